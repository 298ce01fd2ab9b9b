#include "window/selection_rules.h"

#include <array>

#include "window/control_model.h"

namespace velmora::window {
namespace {

// How a rule looks at one box: it must be ticked, or it does not matter.
enum class Box : std::uint8_t { Ticked, Any };
enum class Count : std::uint8_t { BelowTwo, Two, AboveTwo };

struct WarningRule {
    Count count;
    Box load;
    Box stress;
    Box diameter;
    SelectionWarning warning;
};

// Read from the top; the first rule that fits decides. A rule for "P or σ"
// needs two rows, one for each.
constexpr std::array kWarningRules{
    WarningRule{Count::BelowTwo, Box::Any, Box::Any, Box::Any, SelectionWarning::None},
    WarningRule{Count::Two, Box::Ticked, Box::Ticked, Box::Any, SelectionWarning::None},
    WarningRule{Count::Two, Box::Any, Box::Ticked, Box::Ticked, SelectionWarning::None},
    WarningRule{Count::Two, Box::Ticked, Box::Any, Box::Any, SelectionWarning::NeedsLoadOrStress},
    WarningRule{Count::Two, Box::Any, Box::Ticked, Box::Any, SelectionWarning::NeedsLoadOrStress},
    WarningRule{Count::Two, Box::Any, Box::Any, Box::Any, SelectionWarning::TooMany},
    WarningRule{Count::AboveTwo, Box::Any, Box::Any, Box::Any, SelectionWarning::TooMany},
};

bool Fits(Box rule, bool ticked) {
    return rule == Box::Any || ticked;
}

Count CountClass(int count) {
    if (count < 2) {
        return Count::BelowTwo;
    }
    return count == 2 ? Count::Two : Count::AboveTwo;
}

}  // namespace

SelectionWarning WarnSelectionFor(int count, bool loadTicked, bool stressTicked,
                                  bool diameterTicked) {
    const Count countClass = CountClass(count);
    for (const WarningRule& rule : kWarningRules) {
        if (rule.count == countClass && Fits(rule.load, loadTicked) &&
            Fits(rule.stress, stressTicked) && Fits(rule.diameter, diameterTicked)) {
            return rule.warning;
        }
    }
    return SelectionWarning::None;
}

namespace {

// Ticking and unticking are mirror images: the side that is in use gets its
// units enabled with the default chosen, the other side is locked and blank.
void ApplySelection(WindowState& state, Quantity q, bool ticked) {
    const QuantityInfo& info = Info(q);
    const std::optional<int> unit = ItemOf(info.units, info.defaultUnit);
    if (unit) {
        state.OutputUnits(q).SetAll(ticked, ticked ? unit : std::nullopt);
    }
    InputBox& box = state.Input(q);
    box.background = ticked ? BoxBackground::ButtonFace : BoxBackground::Window;
    box.text.clear();
    box.enabled = !ticked;
    if (unit) {
        state.InputUnits(q).SetAll(!ticked, ticked ? std::nullopt : unit);
    }
}

}  // namespace

void ApplyTick(WindowState& state, Quantity q) {
    ApplySelection(state, q, true);
}

void ApplyUntick(WindowState& state, Quantity q) {
    ApplySelection(state, q, false);
}

}  // namespace velmora::window
