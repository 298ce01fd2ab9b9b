#include "dialogs/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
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
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

#include "dialog_texts/help_texts.h"
#include "dialogs/closing_button.h"
#include "look/application.h"
#include "look/drops.h"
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

// The text's look as the window opens.
void LayOutAsDesigned(QTextEdit& text) {
    SpaceLinesOneEmApart(text);
    KeepDesignedCells(text);
}

// The help text box. A key pressed with Alt is a window's access key, never a
// character: Alt+H must not type "h".
//
// The text holds at most kMaxLength characters, whatever brings a change: a
// key, a paste, a drop, an input method, a screen reader's edit, a call from
// anywhere. Each ends in a change of the document, which the box judges as it
// is reported, before the text is laid out again: a change that makes the text
// longer than that is taken back at once, whole, with a beep. Laying out grows
// with the square of the length, and a megabyte would stop the program for a
// minute.
//
// A text dropped from another program is taken as a copy or not at all; a drag
// within the text itself moves as Qt moves it.
class HelpTextBox final : public QTextEdit {
  public:
    static constexpr qsizetype kMaxLength = 64 * 1024;

    explicit HelpTextBox(QWidget* parent) : QTextEdit(parent) {
        connect(document(), &QTextDocument::contentsChange, this, [this] { Judge(); });
    }

    // Takes the text as the window set it up as the one a refusal goes back to.
    void Opened() { Settle(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
            event->ignore();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    // A drag from elsewhere that the text will not take is refused as it enters
    // and wherever it moves over the text, so that the other program hears
    // "ignored" at the end: what it hears is what the text answered last while
    // the drag went on, not the drop.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (FromElsewhere(*event) && !Takes(*event)) {
            // The beep comes now: no drop follows a refused entry.
            event->ignore();
            if (canInsertFromMimeData(event->mimeData())) {
                QApplication::beep();
            }
            return;
        }
        QTextEdit::dragEnterEvent(event);
        if (FromElsewhere(*event)) {
            look::AsCopy(*event);
        }
    }

    void dragMoveEvent(QDragMoveEvent* event) override {
        if (FromElsewhere(*event) && !Takes(*event)) {
            event->ignore();
            return;
        }
        QTextEdit::dragMoveEvent(event);
        if (FromElsewhere(*event)) {
            look::AsCopy(*event);
        }
    }

    void dropEvent(QDropEvent* event) override {
        if (!FromElsewhere(*event)) {
            QTextEdit::dropEvent(event);
            return;
        }
        if (!look::OffersCopy(*event)) {
            event->ignore();
            QApplication::beep();
            return;
        }
        lastTaken_ = true;
        QTextEdit::dropEvent(event);
        if (lastTaken_) {
            look::AsCopy(*event);
        } else {
            event->ignore();  // the other program keeps its text
        }
    }

  private:
    bool FromElsewhere(const QDropEvent& event) const {
        return event.source() != viewport() && event.source() != this;
    }

    // Whether a drop from elsewhere would be taken: offered as a copy, and
    // short enough to fit beside the text (it replaces nothing).
    bool Takes(const QDropEvent& event) const {
        return look::OffersCopy(event) && Length() + event.mimeData()->text().size() <= kMaxLength;
    }

    // characterCount() counts the paragraph separator after the last line.
    qsizetype Length() const { return document()->characterCount() - 1; }

    void Judge() {
        if (Length() <= kMaxLength) {
            if (!settling_) {
                settling_ = true;
                QTimer::singleShot(0, this, [this] { Settle(); });
            }
            return;
        }
        lastTaken_ = false;
        QTextDocument& text = *document();
        if (text.isUndoRedoEnabled()) {
            // The refused change with whatever Qt joined it to, then every step
            // since the text settled: a screen reader's "replace" deletes first
            // and inserts after, and the deletion goes back too.
            text.undo();
            while (text.availableUndoSteps() > settledSteps_) {
                text.undo();
            }
            PutBackSettled();
            text.clearUndoRedoStacks(QTextDocument::RedoStack);
        } else {
            // Qt replaces a whole text (setText()) with no undo and none of the
            // window's formats.
            PutBackSettled();
            LayOutAsDesigned(*this);
        }
        Settle();
        QApplication::beep();
    }

    // Makes the text the settled one where undoing did not: Qt's undo joins
    // typed characters into one step, so undoing a key refused at the bound
    // also takes the characters typed just before it; a whole-text replacement
    // leaves nothing to undo at all. The stretch between the ends the two texts
    // share is put back.
    void PutBackSettled() {
        const QString now = document()->toRawText();
        if (now == settled_) {
            return;
        }
        const qsizetype shorter = std::min(now.size(), settled_.size());
        qsizetype front = 0;
        while (front < shorter && now[front] == settled_[front]) {
            ++front;
        }
        qsizetype back = 0;
        while (back < shorter - front &&
               now[now.size() - 1 - back] == settled_[settled_.size() - 1 - back]) {
            ++back;
        }
        QTextCursor stretch(document());
        stretch.setPosition(static_cast<int>(front));
        stretch.setPosition(static_cast<int>(now.size() - back), QTextCursor::KeepAnchor);
        stretch.insertText(settled_.mid(front, settled_.size() - front - back));
    }

    // The text as it stood when the program last waited for the user, and the
    // undo steps that led there: what a refused change, and the rest of the
    // action it belongs to, goes back to.
    void Settle() {
        settled_ = document()->toRawText();
        settledSteps_ = document()->availableUndoSteps();
        settling_ = false;
    }

    QString settled_;
    int settledSteps_ = 0;
    bool settling_ = false;
    bool lastTaken_ = true;
};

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
    LayOutAsDesigned(*text);
    text->setUndoRedoEnabled(true);
    text->moveCursor(QTextCursor::Start);
    text->Opened();

    // Enter belongs to the text box, where it starts a new line.
    // Qt's translation gives the button its caption, as it does every standard button.
    AddClosingButton(window, u"cmd1", look::StandardButtonText(QDialogButtonBox::Close),
                     look::RectFromTwips(kHelpClosePlace), false)
        ->setAccessibleDescription(look::Utf8(kHelpCloseDescription));

    text->setFocus();
    window.exec();
}

}  // namespace velmora::dialogs
