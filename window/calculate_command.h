#pragma once

#include <string_view>

#include "core/quantity.h"

namespace velmora {
struct ShownAnswer;
struct WorkingValues;
}  // namespace velmora

namespace velmora::window {

class Messages;
struct WindowState;

// Whether an input box counts as not filled in: empty, "0", or any text that
// sorts at or before "0" ("." for example), unless it reads as a number other
// than zero. ".5" is half a millimetre, not a blank; "00" and "0.0" are typed
// zeros and go on to the calculation.
bool CountsAsMissing(std::string_view text);

// The calculate command: reads every quantity that is not ticked (asking what
// to do about each missing one), stores the inputs in working units, builds the
// arithmetic code from the ticked boxes and the Yes answers, and runs its
// catalogue entry, whose answer it shows on the result panel and keeps in
// `shown`. A No answer or an unknown code leaves the result panel as it was; a
// failed calculation empties it and says what to fix. `shown` holds an answer
// only when this command showed one.
void RunCalculation(WindowState& state, WorkingValues& values, ShownAnswer& shown,
                    Messages& messages);

}  // namespace velmora::window
