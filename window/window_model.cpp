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

// The window's messages, each counted while it waits for its answer.
class WindowModel::CountedMessages : public Messages {
  public:
    CountedMessages(Messages& shown, int& open) : shown_(shown), open_(open) {}
    void Inform(const Notice& notice) override {
        const Open open(open_);
        shown_.Inform(notice);
    }
    bool Ask(const MissingInput& question) override {
        const Open open(open_);
        return shown_.Ask(question);
    }

  private:
    struct Open {
        explicit Open(int& count) : count_(++count) {}
        ~Open() { --count_; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        int& count_;
    };
    Messages& shown_;
    int& open_;
};

WindowModel::WindowModel(Messages& messages)
    : messages_(std::make_unique<CountedMessages>(messages, messagesOpen_)) {}

WindowModel::~WindowModel() = default;

void WindowModel::Restore(const Snapshot& snapshot) {
    state_ = snapshot.state;
    values_ = snapshot.values;
}

void WindowModel::StartUp() {
    SetDefaultSelection();
    SetDefaultInputs();
    ResetResults(state_.results);
}

void WindowModel::SetBoxValue(Quantity q, bool ticked) {
    if (AwaitsAnswer() || state_.Ticked(q) == ticked) {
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
    ChooseUnit(state_.OutputUnits(q), item);
}

void WindowModel::ChooseInputUnit(Quantity q, int item) {
    ChooseUnit(state_.InputUnits(q), item);
}

void WindowModel::ChooseUnit(OptionGroup& group, int item) {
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
    to = std::clamp(to, std::size_t{0}, box.text.size());
    from = std::min(from, to);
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
        window::RunCalculation(state_, values_, answer_, *messages_);
    }
}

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
        messages_->Inform(SelectionAdvice{warning});
    }
}

}  // namespace velmora::window
