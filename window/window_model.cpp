#include "window/window_model.h"

#include <utility>

#include "core/result_panel.h"
#include "window/calculate_command.h"
#include "window/messages.h"
#include "window/selection_rules.h"

namespace velmora::window {

WindowModel::WindowModel(Messages& messages) : messages_(messages) {}

void WindowModel::StartUp() {
    SetDefaultSelection();
    SetDefaultInputs();
    ResetResults(state_.results);
}

void WindowModel::SetBoxValue(Quantity q, bool ticked) {
    if (state_.Ticked(q) == ticked) {
        return;
    }
    // The box counts as ticked before the warning looks at the selection.
    state_.Ticked(q) = ticked;
    if (ticked) {
        WarnSelection();
        ApplyTick(state_, q);
    } else {
        ApplyUntick(state_, q);
    }
}

void WindowModel::ChooseOutputUnit(Quantity q, int item) {
    state_.OutputUnits(q).Choose(item);
}

void WindowModel::ChooseInputUnit(Quantity q, int item) {
    state_.InputUnits(q).Choose(item);
}

void WindowModel::SetInputText(Quantity q, std::string_view text) {
    // Assigned, not replaced: a box typed into again and again, as a batch
    // does, keeps its storage.
    state_.Input(q).text.assign(text);
}

void WindowModel::SetResultText(int box, std::string text) {
    state_.results.Box(box).text = std::move(text);
}

void WindowModel::RunCalculation() {
    window::RunCalculation(state_, values_, messages_);
}

void WindowModel::ClearInputs() {
    for (InputBox& box : state_.inputs) {
        box.text.clear();
    }
}

void WindowModel::ClearResults() {
    ResetResults(state_.results);
}

void WindowModel::ClearSelection() {
    SetDefaultSelection();
    SetDefaultInputs();
}

void WindowModel::SetDefaultSelection() {
    // Each box change runs its own tick or untick actions, warnings included;
    // that is what unlocks the input boxes of quantities that were ticked.
    SetBoxValue(Quantity::Load, true);
    state_.OutputUnits(Quantity::Load).Choose(0);
    SetBoxValue(Quantity::Stress, true);
    state_.OutputUnits(Quantity::Stress).Choose(2);
    for (int i = IndexOf(Quantity::Pitch); i < kQuantityCount; ++i) {
        SetBoxValue(QuantityAt(i), false);
    }
    state_.OutputUnits(Quantity::Modulus).SetAll(false, std::nullopt);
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

void WindowModel::WarnSelection() {
    const SelectionWarning warning =
        WarnSelectionFor(state_.SelectionCount(), state_.Ticked(Quantity::Load),
                         state_.Ticked(Quantity::Stress), state_.Ticked(Quantity::Diameter));
    if (warning != SelectionWarning::None) {
        messages_.Inform(SelectionAdvice{warning});
    }
}

}  // namespace velmora::window
