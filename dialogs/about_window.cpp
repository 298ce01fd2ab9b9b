#include "dialogs/about_window.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "dialog_texts/about_texts.h"
#include "dialogs/closing_button.h"
#include "look/application.h"
#include "look/modal_window.h"
#include "look/text.h"
#include "look/twips.h"
#include "look/window_look.h"

namespace velmora::dialogs {
namespace {

// The usual large icon size, centred in its slightly larger box.
constexpr int kIconPixels = 32;

// Qt has no palette role for title-bar text; BrightText is its text colour meant
// to stand out on dark faces, which is what a title bar's text does, and like it
// is white in the usual scheme.
QColor BackdropColour(Backdrop backdrop, const QPalette& palette) {
    switch (backdrop) {
        case Backdrop::kTitleBarText: return palette.color(QPalette::BrightText);
        case Backdrop::kHighlightedText: return palette.color(QPalette::HighlightedText);
        case Backdrop::kWhite: break;
    }
    return QColor(Qt::white);
}

// A label's background is fixed by its row, whatever the colour scheme; its text
// takes the colour that stands out on it (black in the usual scheme), never the
// scheme's own text colour, which a dark scheme makes white.
void Paint(QLabel& label, Backdrop backdrop) {
    QPalette palette = label.palette();
    const QColor background = BackdropColour(backdrop, palette);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, look::TextColourOn(background));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

// The window paints its own background instead of taking a palette of its own.
// A palette set on a window is a new palette at every opening, and the buttons
// inherit it; Qt's styles keep their drawn button faces in the pixmap cache by
// palette, so each opening would add another set of faces until the cache was
// full (about 10 MiB, or 18 KiB an opening).
class AboutWindow final : public look::ModalWindow {
  public:
    explicit AboutWindow(QWidget* parent) : ModalWindow(parent) {}

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), BackdropColour(Backdrop::kTitleBarText, palette()));
    }
};

}  // namespace

void RunAboutWindow(QWidget* parent) {
    AboutWindow window(parent);
    window.setObjectName(look::Utf8(kAboutWindowName));
    window.setWindowTitle(look::Utf8(kAboutCaption));
    look::SetUpFixedWindow(window, QSize(kAboutWidthTwips, kAboutHeightTwips));

    auto* icon = new QLabel(&window);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(look::RectFromTwips(kAboutIconPlace));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(look::ProgramIcon().pixmap(QSize(kIconPixels, kIconPixels)));
    icon->setAccessibleName(look::Utf8(kAboutIconName));

    for (const AboutLabel& row : kAboutLabels) {
        auto* label = new QLabel(look::Utf8(row.text), &window);
        label->setObjectName(look::Utf8(row.name));
        label->setGeometry(look::RectFromTwips(row.place));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Paint(*label, row.backdrop);
    }

    // Enter presses the default button and Escape rejects a plain dialog, so
    // both close the window just as a click on OK does. Qt's translation gives
    // the button its caption, as it does every standard button.
    QPushButton* ok =
        AddClosingButton(window, u"cmdOK", look::StandardButtonText(QDialogButtonBox::Ok),
                         look::RectFromTwips(kAboutOkPlace), true);
    ok->setAccessibleDescription(look::Utf8(kAboutOkDescription));
    ok->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
