#pragma once

// The case a calculate command calculated, as velmora-calc is asked for it.

#include <string_view>

#include "window/command_line.h"
#include "window/control_model.h"

namespace velmora::window {

// The quantities of the command's arithmetic code are found: the ticked ones
// in their output units, and each box left empty and answered Yes for (whose
// typed zero asks for it to be calculated too) in the unit its input group
// gave it. Every other quantity is given with its text and input unit. The
// views point into `state`.
CaseSetting CalculatedCase(const WindowState& state, std::string_view arithmeticCode);

}  // namespace velmora::window
