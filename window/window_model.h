#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "core/working_values.h"
#include "window/answer_text.h"
#include "window/control_model.h"
#include "window/window_commands.h"

namespace velmora::window {

class Messages;

// The behaviour of the main window as plain data and routines: what every
// control shows, and what each user event or command does to it. The widgets
// only mirror this state and forward events here.
//
// While one of its messages waits for an answer the window takes nothing from
// the user: every event below is then refused and changes nothing, so that a
// screen reader's action or a nested event cannot change a command's inputs
// under it. The model does not know of the help and About windows; a view
// that opens them keeps events away itself.
class WindowModel {
  public:
    explicit WindowModel(Messages& messages);
    ~WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    // What the window does before it is first shown: the default selection and
    // inputs, an empty result panel, two boxes counted.
    void StartUp();

    // A selection box set by the user or the program. A change runs the box's
    // tick or untick actions once; setting the state it already has runs nothing.
    void SetBoxValue(Quantity q, bool ticked);

    // An option button chosen by the user (P, σ and E only). Nothing else
    // follows; a disabled item is not chosen.
    void ChooseOutputUnit(Quantity q, int item);
    void ChooseInputUnit(Quantity q, int item);

    // The characters [from, to) of an input box's text replaced by `inserted`,
    // as the rule for a text that arrives in one piece makes it (InsertedText).
    // Returns false, changing nothing, when the rule refuses it, the box is
    // locked or a message waits. A typed key is a piece of one character that
    // has passed the character filter.
    bool InsertInputText(Quantity q, std::size_t from, std::size_t to, std::string_view inserted);
    // The whole text of an input box replaced, judged in the same way.
    bool SetInputText(Quantity q, std::string_view text);
    // The text of txt3_1 or txt3_2 (1, 2) as the user left it; nothing reads it.
    void SetResultText(int box, std::string text);

    // Whether a message waits for the user's answer.
    bool AwaitsAnswer() const { return messagesOpen_ > 0; }

    // The commands of the window's own state: the calculation and the three
    // clears. Returns false, doing nothing, for a command that each view
    // carries out itself (ending the program, the help and About windows).
    bool Run(Command command);

    void RunCalculation();
    void ClearInputs();     // the texts of the nine input boxes, nothing else
    void ClearResults();    // the result panel back to its start-up look
    void ClearSelection();  // selection and inputs back to their defaults

    const WindowState& State() const { return state_; }
    const WorkingValues& Values() const { return values_; }
    // The answer the last calculate command showed on the result panel, in
    // values and in the formatter's words; no answer when that command showed none.
    const ShownAnswer& LastAnswer() const { return answer_; }

    // The window as it stands, to come back to: a view that cannot hold a
    // command open while the user reads a message runs the command again from
    // here with the answers given so far.
    struct Snapshot {
        WindowState state;
        WorkingValues values;
    };
    Snapshot Save() const { return {state_, values_}; }
    void Restore(const Snapshot& snapshot);

  private:
    void ChooseUnit(OptionGroup& group, int item);  // unless a message waits
    void SetDefaultSelection();
    void SetDefaultInputs();
    void WarnSelection();

    class CountedMessages;

    int messagesOpen_ = 0;
    std::unique_ptr<Messages> messages_;  // the given messages, counted in messagesOpen_
    WindowState state_;
    WorkingValues values_;
    ShownAnswer answer_;
};

}  // namespace velmora::window
