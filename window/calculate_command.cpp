#include "window/calculate_command.h"

#include <optional>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/units.h"
#include "core/working_values.h"
#include "window/answer_text.h"
#include "window/control_model.h"
#include "window/messages.h"
#include "window/result_panel.h"

namespace velmora::window {
namespace {

// The unit code of P, σ or E from the group that says how it is given: the
// output group when it is calculated, the input group when it is typed.
UnitCode UnitFromGroup(Quantity q, const OptionGroup& group) {
    return UnitFromChoice(Info(q).units, group.Chosen());
}

void ReportFailure(const Failure& failure, WindowState& state, const WorkingValues& values,
                   Messages& messages) {
    // No result from an earlier run may stand beside the inputs that failed.
    ResetResults(state.results);
    messages.Inform(CalculationFailed{failure, values.arithmeticCode});
}

enum class Pass : std::uint8_t { Complete, Stopped };

// Reads one quantity into the working values; Stopped when the user declined to
// go on without it or its value cannot be read.
Pass ReadQuantity(Quantity q, WindowState& state, WorkingValues& values, Messages& messages) {
    const QuantityInfo& info = Info(q);
    const bool hasUnits = info.units != UnitFamily::None;
    if (state.Ticked(q)) {
        values.arithmeticCode += info.digit;
        if (hasUnits) {
            values.UnitOf(q) = UnitFromGroup(q, state.OutputUnits(q));
        }
        return Pass::Complete;
    }
    InputBox& box = state.Input(q);
    if (CountsAsMissing(box.text)) {
        if (!messages.Ask(MissingInput{q})) {
            return Pass::Stopped;
        }
        // The Yes answer types a zero for the user. (Assigned as one character:
        // GCC 12 mistakes assigning a literal here for an overlapping copy.)
        box.text.assign(1, '0');
        values.arithmeticCode += info.digit;
    }
    // The core reads every typed text; only when a text that is not a number
    // stops the command differs: P, σ and E stop it here, in digit order, the
    // others where a formula uses them.
    if (!hasUnits) {
        values[q].input.emplace<TypedText>(box.text);
        return Pass::Complete;
    }
    const UnitCode unit = UnitFromGroup(q, state.InputUnits(q));
    values.UnitOf(q) = unit;
    const Result<double> working = ReadTypedInput(q, box.text, unit);
    if (!working.ok()) {
        ReportFailure(working.failure(), state, values, messages);
        return Pass::Stopped;
    }
    values[q].input = working.value();
    return Pass::Complete;
}

}  // namespace

bool CountsAsMissing(std::string_view text) {
    if (text > std::string_view("0")) {
        return false;
    }
    const NumberReading reading = ReadNumber(text);
    return reading.status != ReadStatus::Ok || reading.value == 0.0;
}

void RunCalculation(WindowState& state, WorkingValues& values, ShownAnswer& shown,
                    Messages& messages) {
    shown.answer.reset();
    values.ResetForCalculation();
    for (const QuantityInfo& info : kQuantities) {
        if (ReadQuantity(info.quantity, state, values, messages) == Pass::Stopped) {
            return;
        }
    }
    const std::optional<CatalogueEntry> entry = FindEntry(values.arithmeticCode);
    if (!entry) {
        messages.Inform(UnknownCode{values.arithmeticCode});
        return;
    }
    const RunAnswer answer = RunEntry(*entry, values);
    if (!answer.ok()) {
        // The panel is left as it was until the failure empties it: never half-filled.
        ReportFailure(answer.failure(), state, values, messages);
        return;
    }
    ShowAnswer(answer.value(), shown, state.results);
}

}  // namespace velmora::window
