#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace velmora::ui {

// A selection box of the selection panel. Its tick may open a message; when a
// screen reader ticks it, the click waits until the reader's call has returned,
// so that the message does not hold the reader's answer until it is closed.
class SelectionBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;
};

// An option button of a unit group. The window model keeps each group's single
// choice and allows a group with none, which Qt's own exclusivity would not, so
// the button is not auto-exclusive. Qt then reports it to assistive tools as a
// check box; this button still tells them it is one of a group of options.
class UnitOption : public QRadioButton {
    Q_OBJECT

  public:
    explicit UnitOption(QWidget* parent = nullptr);

  protected:
    // The arrow keys choose the next or previous enabled option of the group,
    // round the end, by clicking it: the window hears of the choice exactly as
    // of a click. Without this a non-exclusive button only moves the focus.
    void keyPressEvent(QKeyEvent* event) override;
};

// Lets screen readers toggle selection boxes and unit options as a click would,
// and see unit options as option buttons. Cheap and idempotent: it only
// registers how to describe one when a reader first asks.
void InstallChoiceAccessibility();

}  // namespace velmora::ui
