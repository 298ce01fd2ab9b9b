#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace velmora::ui {

// An input box of the input panel. Its text is the window model's: the box
// makes no change of its own.
//
// Whatever changes the text (a typed key, a paste by key, menu or middle
// button, a drop, an input method, undo and redo, setText() from anywhere,
// which is also what a screen reader's edits come to), Qt reports it as
// textChanged, and the box turns each report into one edit for its judge: the
// stretch of the text shown before and the piece put in its place. The judge
// takes or refuses it and has the box show the model's text again, so a
// refused change is undone at once and the box never holds a text that the
// model does not. The box does not judge texts itself; a drag it answers as
// it enters by the window's rule for a piece of text, since that answer, not
// the drop's, is what the other program hears.
class InputBox : public QLineEdit {
    Q_OBJECT

  public:
    // Takes or refuses the characters [from, to) of the text shown before,
    // replaced by `inserted`, and shows the outcome with Show; returns whether
    // it took them.
    using Judge = std::function<bool(int from, int to, const QString& inserted)>;

    InputBox(QWidget* parent, Judge judge);

    // Shows the model's text. No edit of the user's: the judge hears nothing.
    void Show(const QString& text);

  signals:
    // A change or a drop that the judge did not take, or a drag that the box
    // will not take as it enters.
    void refused();

  protected:
    // Discards the typed characters that an input box does not take.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Whether `event` brings a text and the box takes drops at all.
    bool OffersText(const QDropEvent& event) const;
    // Whether the box takes what `event` brings: a text, offered as a copy,
    // that the rule for a piece of text lets in beside the box's own.
    bool Takes(const QDropEvent& event) const;
    void RememberSelection();
    void Judged(const QString& text);

    Judge judge_;
    QString shown_;  // what the model holds, until the next edit is judged
    // The selection in shown_, or the caret on its own, as the next edit finds it.
    int selectionFrom_ = 0;
    int selectionTo_ = 0;
    bool lastTaken_ = true;
};

}  // namespace velmora::ui
