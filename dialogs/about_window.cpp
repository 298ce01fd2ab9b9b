#include "dialogs/about_window.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringView>

#include "dialogs/closing_button.h"
#include "look/application.h"
#include "look/modal_window.h"
#include "ui/look/twips.h"
#include "ui/look/window_look.h"

namespace velmora::dialogs {
namespace {

constexpr QSize kClientTwips{5850, 2460};
constexpr QRect kIconTwips = look::RectFromTwips(240, 240, 540, 540);
constexpr QRect kOkTwips = look::RectFromTwips(4440, 2040, 1380, 345);
// The usual large icon size, centred in its slightly larger box.
constexpr int kIconPixels = 32;

// Where a label's background colour comes from. The window follows the system's
// colour scheme, so the two system colours are read from the palette; the
// contact and copyright lines are plain white whatever the scheme.
enum class Backdrop { kTitleBarText, kHighlightedText, kWhite };

struct AboutLabel {
    QStringView name;
    QStringView text;
    QRect geometry;
    Backdrop backdrop;
    bool blackText;
};

// The program has no maker with a mailbox or a web site, so the contact lines say
// so plainly rather than show an address that leads nowhere.
const AboutLabel kLabels[] = {
    {u"Label1", u"ソフトウェア名", look::RectFromTwips(960, 240, 1335, 255),
     Backdrop::kHighlightedText, false},
    {u"lblTitle", u"： Velmora", look::RectFromTwips(2280, 240, 2445, 240), Backdrop::kTitleBarText,
     true},
    {u"Label3", u"(Velmora)", look::RectFromTwips(1440, 480, 4215, 255), Backdrop::kHighlightedText,
     false},
    {u"Label2", u"バージョン", look::RectFromTwips(960, 720, 1215, 255), Backdrop::kHighlightedText,
     false},
    {u"lblVersion", u"： Version : v" VELMORA_VERSION, look::RectFromTwips(2280, 720, 1845, 225),
     Backdrop::kTitleBarText, false},
    {u"Label4", u"E-Mail", look::RectFromTwips(480, 1200, 735, 255), Backdrop::kHighlightedText,
     false},
    {u"Label7", u": (連絡先はありません)", look::RectFromTwips(1080, 1200, 2295, 255),
     Backdrop::kWhite, false},
    {u"Label8", u"URL", look::RectFromTwips(480, 1560, 255, 255), Backdrop::kWhite, false},
    {u"Label9", u": (Web ページはありません)", look::RectFromTwips(840, 1560, 4695, 255),
     Backdrop::kWhite, false},
    {u"Label5", u"Copyright (C) 2026 Velmora の開発者", look::RectFromTwips(120, 2040, 4095, 255),
     Backdrop::kWhite, false},
};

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
    look::ModalWindow window(parent);
    window.setObjectName(QStringLiteral("frm5"));
    window.setWindowTitle(QStringLiteral(" バージョン情報"));
    look::SetUpFixedWindow(window, kClientTwips);
    Paint(window, Backdrop::kTitleBarText, false);

    auto* icon = new QLabel(&window);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(kIconTwips);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(look::ProgramIcon().pixmap(QSize(kIconPixels, kIconPixels)));
    // A picture has no text of its own for a reader to fall back on.
    icon->setAccessibleName(QStringLiteral("Velmora のアイコン"));

    for (const AboutLabel& row : kLabels) {
        auto* label = new QLabel(row.text.toString(), &window);
        label->setObjectName(row.name.toString());
        label->setGeometry(row.geometry);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Paint(*label, row.backdrop, row.blackText);
    }

    // Enter presses the default button and Escape rejects a plain dialog, so
    // both close the window just as a click on OK does.
    QPushButton* ok = AddClosingButton(
        window, u"cmdOK", look::StandardButtonText(QDialogButtonBox::Ok), kOkTwips, true);
    ok->setAccessibleDescription(QStringLiteral("バージョン情報を閉じます"));
    ok->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
