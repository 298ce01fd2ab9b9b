#pragma once

#include <cstdint>
#include <optional>

#include "core/quantity.h"

namespace velmora::window {

struct WindowState;

// The advice given when a box is ticked.
enum class SelectionWarning : std::uint8_t {
    None,
    // Two quantities with P or σ among them, but not a pair that one formula
    // answers for single values: typing P or σ would help.
    NeedsLoadOrStress,
    // Any other selection that cannot give one particular value.
    TooMany,
};

// The advice for `count` ticked boxes (the one just ticked included). Only the
// pairs P with σ and σ with Dm are solved for single values from the formulas.
SelectionWarning WarnSelectionFor(int count, bool loadTicked, bool stressTicked,
                                  bool diameterTicked);

// A box's own changes when it is ticked: its output units enabled and reset,
// its input box grey, empty and locked, its input units locked with no choice.
void ApplyTick(WindowState& state, Quantity q);

// A box's own changes when it is unticked: the mirror image of ApplyTick.
void ApplyUntick(WindowState& state, Quantity q);

}  // namespace velmora::window
