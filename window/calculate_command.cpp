#include "window/calculate_command.h"

#include <cmath>
#include <optional>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/result_panel.h"
#include "core/units.h"
#include "core/working_values.h"
#include "window/control_model.h"
#include "window/messages.h"

namespace velmora::window {
namespace {

// The unit code of P, σ or E from the group that says how it is given: the
// output group when it is calculated, the input group when it is typed.
UnitCode UnitFromGroup(Quantity q, const OptionGroup& group) {
    return UnitFromChoice(Info(q).units, group.Chosen());
}

// P, σ and E are numbers from the start, in working units.
Result<double> TypedValueInWorkingUnit(Quantity q, const std::string& text, UnitCode unit) {
    const NumberReading reading = ReadNumber(text);
    if (reading.status == ReadStatus::NotANumber) {
        return Failure{FailureKind::NotANumber, q, text, {}};
    }
    const double working = ToWorkingUnit(reading.value, unit);
    if (reading.status == ReadStatus::OutOfRange || !std::isfinite(working)) {
        return Failure{FailureKind::InputOutOfRange, q, text, {}};
    }
    return working;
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
    if (!hasUnits) {
        values[q].input.emplace<TypedText>(box.text);
        return Pass::Complete;
    }
    const UnitCode unit = UnitFromGroup(q, state.InputUnits(q));
    values.UnitOf(q) = unit;
    const Result<double> working = TypedValueInWorkingUnit(q, box.text, unit);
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

void RunCalculation(WindowState& state, WorkingValues& values, Messages& messages) {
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
    if (const std::optional<Failure> failure = ShowEntry(*entry, values, state.results)) {
        ReportFailure(*failure, state, values, messages);
    }
}

}  // namespace velmora::window
