#include "dialogs/about_window.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "dialogs/about_texts.h"
#include "dialogs/closing_button.h"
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

void Paint(QWidget& widget, Backdrop backdrop, bool blackText) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, BackdropColour(backdrop, palette));
    if (blackText) {
        palette.setColor(QPalette::WindowText, QColor(Qt::black));
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

void RunAboutWindow(QWidget* parent) {
    QDialog window(parent);
    window.setObjectName(look::Utf8(kAboutWindowName));
    window.setWindowTitle(look::Utf8(kAboutCaption));
    look::SetUpFixedWindow(window, QSize(kAboutWidthTwips, kAboutHeightTwips));
    Paint(window, Backdrop::kTitleBarText, false);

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
        Paint(*label, row.backdrop, row.blackText);
    }

    // Enter presses the default button and Escape rejects a plain dialog, so
    // both close the window just as a click on OK does.
    QPushButton* ok = AddClosingButton(window, u"cmdOK", look::Utf8(kAboutOkCaption),
                                       look::RectFromTwips(kAboutOkPlace), true);
    ok->setAccessibleDescription(look::Utf8(kAboutOkDescription));
    ok->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
