#include "dialogs/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPushButton>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "dialog_texts/help_texts.h"
#include "dialogs/closing_button.h"
#include "look/application.h"
#include "look/modal_window.h"
#include "look/text.h"
#include "look/twips.h"
#include "look/window_look.h"

namespace velmora::dialogs {
namespace {

// A dialog that stays open on Escape. The reader may be editing the text, and a
// stray Escape must not throw the window away; the close button and the title bar
// still close it (they do not go through the key handler). Enter on the focused
// close button presses it, as Enter on a focused button does everywhere else,
// although the button is not the dialog's default.
class HelpDialog final : public look::ModalWindow {
  public:
    explicit HelpDialog(QWidget* parent) : ModalWindow(parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!kHelpEscapeCloses && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
                return;
            }
        }
        QDialog::keyPressEvent(event);
    }
};

// The help text box. A key pressed with Alt is a window's access key, never a
// character: Alt+H must not type "h". A paste or drop that would make the text
// longer than kMaxLength is refused whole, with a beep: the text layout grows
// with the square of the length, and a megabyte would stop the program for a
// minute.
class HelpTextBox final : public QTextEdit {
  public:
    static constexpr qsizetype kMaxLength = 64 * 1024;

    explicit HelpTextBox(QWidget* parent) : QTextEdit(parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
            event->ignore();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override {
        // characterCount() counts the paragraph separator after the last line.
        const qsizetype kept = document()->characterCount() - 1 -
                               (textCursor().selectionEnd() - textCursor().selectionStart());
        if (kept + source->text().size() > kMaxLength) {
            QApplication::beep();
            return;
        }
        QTextEdit::insertFromMimeData(source);
    }
};

// The windows are designed for a 9-point font whose lines are one em (12 pixels)
// apart. Some fonts (IPAGothic) round their ascent and descent up to 13 pixels, and at that
// spacing the 27 lines of the formula text, which has no scroll bar, would run
// past the bottom of the box. New lines typed in take the same spacing.
void SpaceLinesOneEmApart(QTextEdit& text) {
    QTextBlockFormat spacing;
    spacing.setLineHeight(QFontInfo(text.font()).pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor all(text.document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
}

// The formulas and the legend are drawn with blanks, so they line up only where
// every character takes the cells it has in the designed font: one for ASCII
// and half-width kana, two for everything else. Some fonts draw Greek letters
// in one cell ("δ : たわみ" would then stand one cell left of "h  : 山高さ");
// such a letter keeps its glyph and gets the missing width as spacing after it.
void KeepDesignedCells(QTextEdit& text) {
    const QFontMetricsF metrics(text.font());
    const qreal fullCell = 2 * metrics.horizontalAdvance(u' ');
    QTextCursor cursor(text.document());
    const QString plain = text.toPlainText();
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const char16_t c = plain.at(i).unicode();
        const bool halfWidth = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
        const qreal advance = metrics.horizontalAdvance(plain.at(i));
        if (halfWidth || advance >= fullCell - 0.5) {
            continue;
        }
        QTextCharFormat widened;
        widened.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        widened.setFontLetterSpacing(fullCell - advance);
        cursor.setPosition(static_cast<int>(i));
        cursor.setPosition(static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(widened);
    }
}

}  // namespace

void RunHelpWindow(QWidget* parent, const HelpPage& page) {
    HelpDialog window(parent);
    window.setObjectName(look::Utf8(page.windowName));
    window.setWindowTitle(look::Utf8(page.caption));
    look::SetUpFixedWindow(window, QSize(page.widthTwips, page.heightTwips));

    auto* text = new HelpTextBox(&window);
    // What the window sets up is its design, not an edit: Ctrl+Z must not take
    // back the line spacing, or the formula text would overflow its box.
    text->setUndoRedoEnabled(false);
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
    KeepDesignedCells(*text);
    text->setUndoRedoEnabled(true);
    text->moveCursor(QTextCursor::Start);

    // Enter belongs to the text box, where it starts a new line.
    // Qt's translation gives the button its caption, as it does every standard button.
    AddClosingButton(window, u"cmd1", look::StandardButtonText(QDialogButtonBox::Close),
                     look::RectFromTwips(kHelpClosePlace), false)
        ->setAccessibleDescription(look::Utf8(kHelpCloseDescription));

    text->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
