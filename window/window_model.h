#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/quantity.h"
#include "core/working_values.h"
#include "window/answer_text.h"
#include "window/calculate_command.h"
#include "window/control_model.h"
#include "window/messages.h"
#include "window/window_commands.h"

namespace velmora::window {

// The behaviour of the main window as plain data and routines: what every
// control shows, and what each user event or command does to it. The widgets
// only mirror this state and forward events here.
//
// An event either finishes or stops at a message (Waiting()), the window
// standing as the event has left it so far; Answer() goes on from exactly
// there. While a message waits for its answer the window takes nothing from
// the user: every event below is then refused and changes nothing, so that a
// screen reader's action or a stray event cannot change a command's inputs
// under it. The model does not know of the help and About windows; a view
// that opens them keeps events away itself.
class WindowModel {
  public:
    WindowModel() = default;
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
    bool AwaitsAnswer() const { return waiting_.has_value(); }
    // The message the last event stopped at, while it waits.
    const std::optional<OpenMessage>& Waiting() const { return waiting_; }
    // The user's answer to the waiting message, true for Yes or OK: the event
    // goes on from where it stopped, up to its end or its next message. Does
    // nothing when no message waits.
    void Answer(bool yes);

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

  private:
    // The steps of a reset to the default selection and inputs at which it can
    // go on after a tick's advice.
    enum class ResetStep : std::uint8_t { TickLoad, LoadUnit, TickStress, StressUnit };
    // The rest of a reset: the step it goes on from, and whether it ends with
    // the empty result panel of the start-up.
    struct DefaultsFrom {
        ResetStep step = ResetStep::TickLoad;
        bool startUp = false;
    };
    // A tick stopped at its advice: the box's own changes are still to come,
    // and then the rest of the command that ticked it, if any.
    struct AfterAdvice {
        Quantity q;
        std::optional<DefaultsFrom> then;
    };
    // Where a stopped event goes on from once its message is answered; nothing
    // for a notice that ends it.
    using Resume = std::variant<std::monostate, CalculationPlace, AfterAdvice>;

    void ChooseUnit(OptionGroup& group, int item);  // unless a message waits
    // False when the tick stopped at its advice.
    bool Tick(Quantity q, std::optional<DefaultsFrom> then);
    void Untick(Quantity q);
    void ResetToDefaults(DefaultsFrom from);
    void SetDefaultInputs();
    void StopAt(const std::optional<CalculationStop>& stop);

    std::optional<OpenMessage> waiting_;
    Resume resume_;
    WindowState state_;
    WorkingValues values_;
    ShownAnswer answer_;
};

}  // namespace velmora::window
