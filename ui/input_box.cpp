#include "ui/input_box.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "look/drops.h"
#include "window/input_filter.h"

namespace velmora::ui {
namespace {

// A key that types a character into a box, as opposed to one that moves the
// caret, changes focus, deletes forward or is an editing shortcut such as paste
// (whatever a shortcut inserts is judged as a paste).
bool TypesCharacter(const QKeyEvent& key) {
    if (key.text().isEmpty() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter: return false;
        default: return true;
    }
}

struct Edit {
    int from = 0;
    int to = 0;
    QString inserted;
};

// The stretch of `before` that an edit replaced to give `after`, and what it
// put there. Qt puts a typed key, a paste, a drop or an input method's text in
// place of the selection, or at the caret, so that stretch is tried first; it
// also tells a pasted " 5" after "1" from a "5" pasted before " 1". Any other
// edit (a deletion around the caret, undo, redo) is the stretch between the
// ends that the two texts share.
Edit EditBetween(const QString& before, const QString& after, int selectionFrom, int selectionTo) {
    const qsizetype behind = before.size() - selectionTo;
    const qsizetype insertedLength = after.size() - selectionFrom - behind;
    if (insertedLength >= 0 &&
        QStringView(after).left(selectionFrom) == QStringView(before).left(selectionFrom) &&
        QStringView(after).right(behind) == QStringView(before).right(behind)) {
        return {selectionFrom, selectionTo, after.mid(selectionFrom, insertedLength)};
    }
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype front = 0;
    while (front < shorter && before[front] == after[front]) {
        ++front;
    }
    qsizetype back = 0;
    while (back < shorter - front &&
           before[before.size() - 1 - back] == after[after.size() - 1 - back]) {
        ++back;
    }
    return {static_cast<int>(front), static_cast<int>(before.size() - back),
            after.mid(front, after.size() - front - back)};
}

}  // namespace

InputBox::InputBox(QWidget* parent, Judge judge) : QLineEdit(parent), judge_(std::move(judge)) {
    // One more than the model takes: a longer text that Qt cuts to this length
    // still reaches the model too long, and is refused whole, never cut.
    setMaxLength(static_cast<int>(window::kInputTextLimit) + 1);
    connect(this, &QLineEdit::textChanged, this, &InputBox::Judged);
    connect(this, &QLineEdit::cursorPositionChanged, this, &InputBox::RememberSelection);
    connect(this, &QLineEdit::selectionChanged, this, &InputBox::RememberSelection);
}

void InputBox::Show(const QString& text) {
    if (this->text() != text) {
        const QSignalBlocker block(this);
        setText(text);
    }
    shown_ = text;
    RememberSelection();
}

void InputBox::RememberSelection() {
    selectionFrom_ = hasSelectedText() ? selectionStart() : cursorPosition();
    selectionTo_ = hasSelectedText() ? selectionEnd() : selectionFrom_;
}

void InputBox::Judged(const QString& text) {
    // setText() leaves nothing to undo, wherever it was called: the whole text
    // was replaced. Every other edit of Qt's own can be undone.
    const Edit edit = isUndoAvailable() ? EditBetween(shown_, text, selectionFrom_, selectionTo_)
                                        : Edit{0, static_cast<int>(shown_.size()), text};
    const int selectionFrom = selectionFrom_;  // the judge's Show forgets them
    const int selectionTo = selectionTo_;
    const qsizetype behind = shown_.size() - edit.to;
    lastTaken_ = judge_(edit.from, edit.to, edit.inserted);
    if (!lastTaken_) {
        setSelection(selectionFrom, selectionTo - selectionFrom);
        emit refused();
    } else if (this->text() != text) {
        // The model trimmed the piece or made it half-width: the caret goes
        // behind what it put in.
        setCursorPosition(static_cast<int>(this->text().size() - behind));
    }
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (TypesCharacter(*event) && !window::PassesFilter(event->text().front().unicode())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool InputBox::OffersText(const QDropEvent& event) const {
    return event.mimeData()->hasText() && !isReadOnly();
}

bool InputBox::Takes(const QDropEvent& event) const {
    return OffersText(event) && look::OffersCopy(event) &&
           window::InsertedText(event.mimeData()->text().toStdString(),
                                static_cast<std::size_t>(text().size()))
               .has_value();
}

// A drag the box will not take is refused as it enters and wherever it moves
// over the box, so that the other program hears "ignored" at the end: what it
// hears is what the box answered last while the drag went on, not the drop.
void InputBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!Takes(*event)) {
        event->ignore();
        // The beep comes now: no drop follows a refused entry.
        if (OffersText(*event)) {
            emit refused();
        }
        return;
    }
    QLineEdit::dragEnterEvent(event);
    look::AsCopy(*event);
}

void InputBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!Takes(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
    look::AsCopy(*event);
}

void InputBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    // Whatever became of the drop, the caret Qt drew where it would land goes.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    if (!OffersText(*event)) {
        event->ignore();
        return;
    }
    if (!look::OffersCopy(*event)) {
        event->ignore();
        emit refused();
        return;
    }
    // Put in where it was let go, and judged as any other edit. A refused drop
    // is ignored, so the other program keeps its text.
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    lastTaken_ = true;
    insert(dropped);
    if (lastTaken_) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace velmora::ui
