#pragma once

#include <string>
#include <string_view>

#include "core/quantity.h"
#include "core/working_values.h"
#include "window/control_model.h"

namespace velmora::window {

class Messages;

// The behaviour of the main window as plain data and routines: what every
// control shows, and what each user event or command does to it. The widgets
// only mirror this state and forward events here.
class WindowModel {
  public:
    explicit WindowModel(Messages& messages);

    // What the window does before it is first shown: the default selection and
    // inputs, an empty result panel, two boxes counted.
    void StartUp();

    // A selection box set by the user or the program. A change runs the box's
    // tick or untick actions once; setting the state it already has runs nothing.
    void SetBoxValue(Quantity q, bool ticked);

    // An option button chosen by the user (P, σ and E only). Nothing else follows.
    void ChooseOutputUnit(Quantity q, int item);
    void ChooseInputUnit(Quantity q, int item);

    // The text of an input box as the user left it (after the character filter).
    void SetInputText(Quantity q, std::string_view text);
    // The text of txt3_1 or txt3_2 (1, 2) as the user left it; nothing reads it.
    void SetResultText(int box, std::string text);

    void RunCalculation();
    void ClearInputs();     // the texts of the nine input boxes, nothing else
    void ClearResults();    // the result panel back to its start-up look
    void ClearSelection();  // selection and inputs back to their defaults

    const WindowState& State() const { return state_; }
    const WorkingValues& Values() const { return values_; }

  private:
    void SetDefaultSelection();
    void SetDefaultInputs();
    void WarnSelection();

    Messages& messages_;
    WindowState state_;
    WorkingValues values_;
};

}  // namespace velmora::window
