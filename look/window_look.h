#pragma once

#include <QColor>
#include <QPalette>

class QFont;
class QIcon;
class QSize;
class QWidget;

namespace velmora::look {

// "ＭＳ ゴシック" 9 pt where it is installed, otherwise VL Gothic (the same cells,
// legible at 12 pixels), otherwise IPAGothic, otherwise any installed Japanese font. Built once and
// shared by every window.
const QFont& WindowFont();

// Whether any installed font covers Japanese. Without one, Qt draws every
// caption as boxes.
bool JapaneseFontInstalled();

// The program's icon, shared by every window.
const QIcon& ProgramIcon();

// A main window is an ordinary application window (listed in the task bar); a
// dialog stays with the window that opened it.
enum class WindowKind { Main, Dialog };

// Gives a top-level window its fixed client size (in twips), the window font and
// icon, a layout from left to right whatever the application's direction, and a
// title bar with a close box but no minimise or maximise box.
void SetUpFixedWindow(QWidget& window, QSize clientTwips, WindowKind kind = WindowKind::Dialog);

// The two looks of a text box: the button face (grey, not in use) and the field
// background (white in the usual scheme, in use). Taken from the palette, never fixed RGB.
QColor ButtonFaceColour(const QPalette& palette);
QColor FieldColour(const QPalette& palette);

// Black or white, whichever stands out more on `background`: at least 4.5:1 in
// contrast whatever the background, as legible text needs. For a background
// that the program fixes whatever the colour scheme.
QColor TextColourOn(const QColor& background);

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace velmora::look
