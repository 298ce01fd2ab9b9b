#include "dialogs/help_window.h"

#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "dialogs/closing_button.h"
#include "dialogs/help_texts.h"
#include "look/text.h"
#include "look/twips.h"
#include "look/window_look.h"

namespace velmora::dialogs {
namespace {

// A dialog that stays open on Escape; the close button and the title bar still
// close it (they do not go through the key handler).
class HelpDialog final : public QDialog {
  public:
    explicit HelpDialog(QWidget* parent) : QDialog(parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!kHelpEscapeCloses && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

// The windows are designed for a 9-point font whose lines are one em (12 pixels)
// apart. IPAGothic rounds its ascent and descent up to 13 pixels, and at that
// spacing the 27 lines of the formula text, which has no scroll bar, would run
// past the bottom of the box. New lines typed in take the same spacing.
void SpaceLinesOneEmApart(QTextEdit& text) {
    QTextBlockFormat spacing;
    spacing.setLineHeight(QFontInfo(text.font()).pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor all(text.document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
}

}  // namespace

void RunHelpWindow(QWidget* parent, const HelpPage& page) {
    HelpDialog window(parent);
    window.setObjectName(look::Utf8(page.windowName));
    window.setWindowTitle(look::Utf8(page.caption));
    look::SetUpFixedWindow(window, QSize(page.widthTwips, page.heightTwips));

    auto* text = new QTextEdit(&window);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(look::RectFromTwips(kHelpTextPlace));
    text->setVerticalScrollBarPolicy(page.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    // Long lines wrap at the box's edge, so a sideways scroll bar is never needed.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the close button, as in the window's tab order; the help
    // texts themselves hold no tab characters.
    text->setTabChangesFocus(true);
    text->setAcceptRichText(false);
    text->setPlainText(look::Utf8(HelpText(page)));
    text->setAccessibleName(look::Utf8(HelpTextName(page)));
    text->setAccessibleDescription(look::Utf8(kHelpTextDescription));
    SpaceLinesOneEmApart(*text);
    text->moveCursor(QTextCursor::Start);

    // Enter belongs to the text box, where it starts a new line.
    AddClosingButton(window, u"cmd1", look::Utf8(kHelpCloseCaption),
                     look::RectFromTwips(kHelpClosePlace), false)
        ->setAccessibleDescription(look::Utf8(kHelpCloseDescription));

    text->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
