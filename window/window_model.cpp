/*
 * Carries out the window's events on plain state, and lets an event stop halfway at a message. A
 * stopped event leaves its message in waiting_ and the rest of its work in resume_; Answer() takes
 * both away and goes on from there, possibly to another stop. User events check AwaitsAnswer() on
 * entry, while the private tick and reset routines do not, since they also run as part of an event
 * already under way.
 */
#include "window/window_model.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "window/calculate_command.h"
#include "window/input_filter.h"
#include "window/messages.h"
#include "window/result_panel.h"
#include "window/selection_rules.h"

namespace velmora::window {

// The true flag makes the reset end by emptying the result panel, even if advice interrupts it on
// the way.
void WindowModel::StartUp() {
    ResetToDefaults({ResetStep::TickLoad, true});
}

void WindowModel::SetBoxValue(Quantity q, bool ticked) {
    if (AwaitsAnswer() || state_.Ticked(q) == ticked) {
        return;
    }
    if (ticked) {
        // No reset is behind this tick, so nothing follows once its advice is answered.
        Tick(q, std::nullopt);
    } else {
        Untick(q);
    }
}

// Returns true when the caller may go on, which includes a box that was ticked already. On false
// the box shows as ticked but ApplyTick has not run yet; Answer() runs it, and then the reset
// named by `then`, if there is one.
bool WindowModel::Tick(Quantity q, std::optional<DefaultsFrom> then) {
    if (state_.Ticked(q)) {
        return true;
    }
    // The box counts as ticked before the warning looks at the selection.
    state_.Ticked(q) = true;
    const SelectionWarning warning =
        WarnSelectionFor(state_.SelectionCount(), state_.Ticked(Quantity::Load),
                         state_.Ticked(Quantity::Stress), state_.Ticked(Quantity::Diameter));
    if (warning != SelectionWarning::None) {
        waiting_ = Notice{SelectionAdvice{warning}};
        resume_ = AfterAdvice{q, then};
        return false;
    }
    ApplyTick(state_, q);
    return true;
}

void WindowModel::Untick(Quantity q) {
    if (state_.Ticked(q)) {
        state_.Ticked(q) = false;
        ApplyUntick(state_, q);
    }
}

void WindowModel::Answer(bool yes) {
    if (!waiting_) {
        return;
    }
    // Both members are emptied before the work goes on, because that work may stop again and fill
    // them anew; clearing them afterwards would lose the new message. The local copy also keeps
    // `place` and `advice` valid while resume_ is overwritten.
    const Resume resume = std::exchange(resume_, {});
    waiting_.reset();
    if (const auto* place = std::get_if<CalculationPlace>(&resume)) {
        // No leaves the result panel as it was.
        if (yes) {
            StopAt(ContinueCalculation(state_, values_, answer_, *place));
        }
    } else if (const auto* advice = std::get_if<AfterAdvice>(&resume)) {
        // `yes` is not looked at here: the advice only informs, and the tick is completed whatever
        // the answer.
        ApplyTick(state_, advice->q);
        if (advice->then) {
            ResetToDefaults(*advice->then);
        }
    }
}

// Without a stop nothing changes. A stop without onYes leaves an empty resume_, so answering it
// just dismisses the message.
void WindowModel::StopAt(const std::optional<CalculationStop>& stop) {
    if (stop) {
        waiting_ = stop->message;
        resume_ = stop->onYes ? Resume{*stop->onYes} : Resume{};
    }
}

void WindowModel::ChooseOutputUnit(Quantity q, int item) {
    ChooseUnit(state_.OutputUnits(q), item);
}

void WindowModel::ChooseInputUnit(Quantity q, int item) {
    ChooseUnit(state_.InputUnits(q), item);
}

void WindowModel::ChooseUnit(OptionGroup& group, int item) {
    // The range is tested before Item(item) is reached, so an item number outside the group is
    // ignored.
    if (!AwaitsAnswer() && item >= 0 && item < group.Count() && group.Item(item).enabled) {
        group.Choose(item);
    }
}

bool WindowModel::InsertInputText(Quantity q, std::size_t from, std::size_t to,
                                  std::string_view inserted) {
    InputBox& box = state_.Input(q);
    if (AwaitsAnswer() || !box.enabled) {
        return false;
    }
    // Brings any range inside the text: with 5 characters, from 7 and to 9 both become 5, and the
    // piece is appended. A `from` beyond `to` gives an empty range at `to`.
    to = std::clamp(to, std::size_t{0}, box.text.size());
    from = std::min(from, to);
    // The rule is told how many characters remain beside the piece: replacing [1, 3) in a text of
    // 5 leaves 3.
    const std::optional<std::string> piece = InsertedText(inserted, box.text.size() - (to - from));
    if (!piece) {
        return false;
    }
    box.text.replace(from, to - from, *piece);
    return true;
}

bool WindowModel::SetInputText(Quantity q, std::string_view text) {
    return InsertInputText(q, 0, state_.Input(q).text.size(), text);
}

void WindowModel::SetResultText(int box, std::string text) {
    if (!AwaitsAnswer()) {
        state_.results.Box(box).text = std::move(text);
    }
}

void WindowModel::RunCalculation() {
    if (!AwaitsAnswer()) {
        StopAt(StartCalculation(state_, values_, answer_));
    }
}

// The result says whose command it is, not whether it had an effect: a clear refused because a
// message waits still returns true.
bool WindowModel::Run(Command command) {
    switch (command) {
        case Command::Calculate: RunCalculation(); return true;
        case Command::ClearSelection: ClearSelection(); return true;
        case Command::ClearInputs: ClearInputs(); return true;
        case Command::ClearResults: ClearResults(); return true;
        case Command::Exit:
        case Command::FormulaHelp:
        case Command::SelectionHelp:
        case Command::InputHelp:
        case Command::About: break;
    }
    return false;
}

void WindowModel::ClearInputs() {
    if (AwaitsAnswer()) {
        return;
    }
    for (InputBox& box : state_.inputs) {
        box.text.clear();
    }
}

void WindowModel::ClearResults() {
    if (!AwaitsAnswer()) {
        ResetResults(state_.results);
    }
}

void WindowModel::ClearSelection() {
    if (AwaitsAnswer()) {
        return;
    }
    // With the flag false the result panel keeps what it shows.
    ResetToDefaults({ResetStep::TickLoad, false});
}

// Steps before from.step are skipped, so a reset resumed at StressUnit goes straight to choosing
// the stress unit. The ticks come before the unticks, so the warning still counts the old
// selection: with two other boxes ticked, ticking Load makes three.
void WindowModel::ResetToDefaults(DefaultsFrom from) {
    // Each box change runs its own tick or untick actions, warnings included;
    // that is what unlocks the input boxes of quantities that were ticked. A
    // tick's advice stops the reset, which goes on from the next step once the
    // advice is answered.
    if (from.step <= ResetStep::TickLoad &&
        !Tick(Quantity::Load, DefaultsFrom{ResetStep::LoadUnit, from.startUp})) {
        return;
    }
    if (from.step <= ResetStep::LoadUnit) {
        state_.OutputUnits(Quantity::Load).Choose(0);
    }
    if (from.step <= ResetStep::TickStress &&
        !Tick(Quantity::Stress, DefaultsFrom{ResetStep::StressUnit, from.startUp})) {
        return;
    }
    state_.OutputUnits(Quantity::Stress).Choose(2);
    // Load and Stress stand before Pitch in index order, so this unticks everything but the two
    // defaults.
    for (int i = IndexOf(Quantity::Pitch); i < kQuantityCount; ++i) {
        Untick(QuantityAt(i));
    }
    state_.OutputUnits(Quantity::Modulus).SetAll(false, std::nullopt);
    // Must follow the unticks: it does not enable the boxes from Pitch on, and relies on the
    // untick actions having unlocked them.
    SetDefaultInputs();
    if (from.startUp) {
        ResetResults(state_.results);
    }
}

void WindowModel::SetDefaultInputs() {
    // P and σ are calculated by default, so their boxes and input units are
    // locked; the other seven boxes keep whatever enabled state they have.
    for (const Quantity q : {Quantity::Load, Quantity::Stress}) {
        InputBox& box = state_.Input(q);
        box.background = BoxBackground::ButtonFace;
        box.text.clear();
        box.enabled = false;
        state_.InputUnits(q).SetAll(false, std::nullopt);
    }
    for (int i = IndexOf(Quantity::Pitch); i < kQuantityCount; ++i) {
        InputBox& box = state_.Input(QuantityAt(i));
        box.background = BoxBackground::Window;
        box.text.clear();
    }
    state_.InputUnits(Quantity::Modulus).Choose(0);
    // The unit words of P, σ, N and E are design leftovers; the unit groups
    // (and for N nothing at all) say the unit instead.
    for (const Quantity q :
         {Quantity::Load, Quantity::Stress, Quantity::Count, Quantity::Modulus}) {
        state_.unitLabelVisible[static_cast<std::size_t>(IndexOf(q))] = false;
    }
}

}  // namespace velmora::window
