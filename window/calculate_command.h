#pragma once

#include <optional>
#include <string_view>

#include "core/failure.h"
#include "core/quantity.h"
#include "core/units.h"
#include "window/messages.h"

namespace velmora {
struct ShownAnswer;
struct WorkingValues;
}  // namespace velmora

namespace velmora::window {

struct WindowState;

// Whether an input box counts as not filled in: empty, "0", or any text that
// sorts at or before "0" ("." for example), unless it reads as a number other
// than zero. ".5" is half a millimetre, not a blank; "00" and "0.0" are typed
// zeros and go on to the calculation.
bool CountsAsMissing(std::string_view text);

// What the typed text of a given quantity (in `unit` for P, σ and E) puts into
// the working values, read as every calculate command reads it: a P, σ or E
// as its number in the working unit, whose failure stops the command; another
// quantity as its text, read where a formula uses it.
std::optional<Failure> StoreTypedInput(Quantity q, std::string_view text, UnitCode unit,
                                       WorkingValues& values);

// How far a calculate command has come: the quantities before `next` are read,
// and `next` is the one whose missing value was just asked about.
struct CalculationPlace {
    int next = 0;
    bool operator==(const CalculationPlace&) const = default;
};

// Where a calculate command stopped: the message it shows, and for the
// question, the place it goes on from after a Yes. A notice ends the command.
struct CalculationStop {
    OpenMessage message;
    std::optional<CalculationPlace> onYes;
};

// The calculate command: reads every quantity that is not ticked (asking what
// to do about each missing one), stores the inputs in working units, builds the
// arithmetic code from the ticked boxes and the Yes answers, and runs its
// catalogue entry, whose answer it shows on the result panel and keeps in
// `shown`. A No answer or an unknown code leaves the result panel as it was; a
// failed calculation empties it and says what to fix. `shown` holds an answer
// only when this command showed one. Runs up to the end or the first message,
// which it returns.
std::optional<CalculationStop> StartCalculation(WindowState& state, WorkingValues& values,
                                                ShownAnswer& shown);

// The command stopped at the question about `place.next`, answered Yes: a zero
// is typed for the user and the command goes on from there, up to its end or
// its next message.
std::optional<CalculationStop> ContinueCalculation(WindowState& state, WorkingValues& values,
                                                   ShownAnswer& shown, CalculationPlace place);

}  // namespace velmora::window
