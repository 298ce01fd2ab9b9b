#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "core/quantity.h"
#include "window/window_commands.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora::window {
class Messages;
class WindowModel;
struct WindowControl;
}  // namespace velmora::window

namespace velmora::ui {

class InputBox;

using window::Command;

// frm1, the program's one lasting window. Its widgets mirror a WindowModel:
// every user event is handed to the model, then every mirrored property is
// pushed back from the model into the widgets.
//
// An event is whatever a control reports of a change to it, not how the change
// came about: a selection box's or unit option's toggled() (a click, the space
// key, a screen reader's toggle or press, setChecked() from anywhere) is a click
// to the model, and every change of an input box's text is an edit that the
// model judges (ui/input_box.h). So no route can leave a widget showing what
// the model does not hold. While a message or another window is modal, every
// event is refused and the widgets show the model again.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Messages as modal QMessageBox windows.
    explicit MainWindow(QWidget* parent = nullptr);
    // Messages through `messages` (a test answers them by script).
    explicit MainWindow(std::unique_ptr<window::Messages> messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    void Run(Command command);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The window's controls from the model's list of them, in its Tab order.
    void BuildControls(QWidget& client);
    QWidget* BuildControl(const window::WindowControl& control, QWidget& parent);
    void BuildMenus();
    void ConnectEnterKey();
    void OnEnter();
    // Runs `event` unless the window takes no input now, then mirrors the model;
    // returns what `event` returned, or false when it did not run.
    bool Handle(const std::function<bool()>& event);
    // Shows each message the last event stopped at and hands its answer back,
    // until the event has ended.
    void AnswerMessages();
    bool TakesInput() const;
    void Refresh();

    std::unique_ptr<window::Messages> messages_;
    std::unique_ptr<window::WindowModel> model_;

    std::array<QCheckBox*, kQuantityCount> checkBoxes_{};
    std::array<InputBox*, kQuantityCount> inputBoxes_{};
    std::array<QLabel*, kQuantityCount> unitLabels_{};
    // [group][item], groups in the order P, σ, E; unused items stay null.
    std::array<std::array<QRadioButton*, 3>, 3> outputItems_{};
    std::array<std::array<QRadioButton*, 3>, 3> inputItems_{};
    QGroupBox* resultFrame_ = nullptr;
    std::array<QLabel*, 6> resultLabels_{};
    std::array<QLineEdit*, 2> resultBoxes_{};
    std::array<QPushButton*, 4> commandButtons_{};  // in the order they are made
};

}  // namespace velmora::ui
