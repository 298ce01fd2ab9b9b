#pragma once

#include <QMainWindow>

#include <array>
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
}  // namespace velmora::window

namespace velmora::ui {

using window::Command;

// frm1, the program's one lasting window. Its widgets mirror a WindowModel:
// every user event is handed to the model, then every mirrored property is
// pushed back from the model into the widgets.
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
    void BuildControls(QWidget& client);
    void BuildSelectionPanel(QGroupBox& frame);
    void BuildInputPanel(QGroupBox& frame);
    void BuildResultPanel(QGroupBox& frame);
    void BuildUnitGroups(QGroupBox& panel, bool output);
    void BuildCommandButtons(QGroupBox& selection, QGroupBox& input, QGroupBox& result);
    void BuildMenus();
    void SetTabOrder();
    void ConnectEnterKey();
    void OnEnter();
    void Refresh();

    std::unique_ptr<window::Messages> messages_;
    std::unique_ptr<window::Messages> refreshFirst_;  // messages_, after a Refresh
    std::unique_ptr<window::WindowModel> model_;

    std::array<QCheckBox*, kQuantityCount> checkBoxes_{};
    std::array<QLineEdit*, kQuantityCount> inputBoxes_{};
    std::array<QLabel*, kQuantityCount> unitLabels_{};
    // [group][item], groups in the order P, σ, E; unused items stay null.
    std::array<std::array<QRadioButton*, 3>, 3> outputItems_{};
    std::array<std::array<QRadioButton*, 3>, 3> inputItems_{};
    QGroupBox* resultFrame_ = nullptr;
    std::array<QLabel*, 6> resultLabels_{};
    std::array<QLineEdit*, 2> resultBoxes_{};
    std::array<QPushButton*, 4> commandButtons_{};  // cmd2_1, cmd1_2, cmd2_2, cmd3_2
};

}  // namespace velmora::ui
