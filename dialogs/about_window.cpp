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
};

// The program has no maker with a mailbox or a web site, so the contact lines say
// so plainly rather than show an address that leads nowhere.
const AboutLabel kLabels[] = {
    {u"Label1", u"ソフトウェア名", look::RectFromTwips(960, 240, 1335, 255),
     Backdrop::kHighlightedText},
    {u"lblTitle", u"： Velmora", look::RectFromTwips(2280, 240, 2445, 240),
     Backdrop::kTitleBarText},
    {u"Label3", u"(Velmora)", look::RectFromTwips(1440, 480, 4215, 255),
     Backdrop::kHighlightedText},
    {u"Label2", u"バージョン", look::RectFromTwips(960, 720, 1215, 255),
     Backdrop::kHighlightedText},
    {u"lblVersion", u"： Version : v" VELMORA_VERSION, look::RectFromTwips(2280, 720, 1845, 225),
     Backdrop::kTitleBarText},
    {u"Label4", u"E-Mail", look::RectFromTwips(480, 1200, 735, 255), Backdrop::kHighlightedText},
    {u"Label7", u": (連絡先はありません)", look::RectFromTwips(1080, 1200, 2295, 255),
     Backdrop::kWhite},
    {u"Label8", u"URL", look::RectFromTwips(480, 1560, 255, 255), Backdrop::kWhite},
    {u"Label9", u": (Web ページはありません)", look::RectFromTwips(840, 1560, 4695, 255),
     Backdrop::kWhite},
    {u"Label5", u"Copyright (C) 2026 Velmora の開発者", look::RectFromTwips(120, 2040, 4095, 255),
     Backdrop::kWhite},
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
    window.setObjectName(QStringLiteral("frm5"));
    window.setWindowTitle(QStringLiteral(" バージョン情報"));
    look::SetUpFixedWindow(window, kClientTwips);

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
        Paint(*label, row.backdrop);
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
