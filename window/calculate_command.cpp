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

CalculationStop ReportFailure(const Failure& failure, WindowState& state,
                              const WorkingValues& values) {
    // No result from an earlier run may stand beside the inputs that failed.
    ResetResults(state.results);
    return {Notice{CalculationFailed{failure, values.arithmeticCode}}, std::nullopt};
}

// Reads one quantity into the working values; stops where the user is asked
// about its missing value, or its value cannot be read. `answeredYes` when the
// user has already said to go on without it.
std::optional<CalculationStop> ReadQuantity(int index, bool answeredYes, WindowState& state,
                                            WorkingValues& values) {
    const QuantityInfo& info = kQuantities[static_cast<std::size_t>(index)];
    const Quantity q = info.quantity;
    const bool hasUnits = info.units != UnitFamily::None;
    if (state.Ticked(q)) {
        values.arithmeticCode += info.digit;
        if (hasUnits) {
            values.UnitOf(q) = UnitFromGroup(q, state.OutputUnits(q));
        }
        return std::nullopt;
    }
    InputBox& box = state.Input(q);
    if (answeredYes) {
        // The Yes answer types a zero for the user. (Assigned as one character:
        // GCC 12 mistakes assigning a literal here for an overlapping copy.)
        box.text.assign(1, '0');
        values.arithmeticCode += info.digit;
    } else if (CountsAsMissing(box.text)) {
        return CalculationStop{MissingInput{q}, CalculationPlace{index}};
    }
    if (!hasUnits) {
        values[q].input.emplace<TypedText>(box.text);
        return std::nullopt;
    }
    const UnitCode unit = UnitFromGroup(q, state.InputUnits(q));
    values.UnitOf(q) = unit;
    const Result<double> working = TypedValueInWorkingUnit(q, box.text, unit);
    if (!working.ok()) {
        return ReportFailure(working.failure(), state, values);
    }
    values[q].input = working.value();
    return std::nullopt;
}

// Reads the quantities from `first` on (the first of them answered Yes when
// `answeredYes`), then runs the code's catalogue entry.
std::optional<CalculationStop> CalculateFrom(int first, bool answeredYes, WindowState& state,
                                             WorkingValues& values) {
    for (int i = first; i < kQuantityCount; ++i) {
        if (std::optional<CalculationStop> stop =
                ReadQuantity(i, answeredYes && i == first, state, values)) {
            return stop;
        }
    }
    const std::optional<CatalogueEntry> entry = FindEntry(values.arithmeticCode);
    if (!entry) {
        return CalculationStop{Notice{UnknownCode{values.arithmeticCode}}, std::nullopt};
    }
    if (const std::optional<Failure> failure = ShowEntry(*entry, values, state.results)) {
        return ReportFailure(*failure, state, values);
    }
    return std::nullopt;
}

}  // namespace

bool CountsAsMissing(std::string_view text) {
    if (text > std::string_view("0")) {
        return false;
    }
    const NumberReading reading = ReadNumber(text);
    return reading.status != ReadStatus::Ok || reading.value == 0.0;
}

std::optional<CalculationStop> StartCalculation(WindowState& state, WorkingValues& values) {
    values.ResetForCalculation();
    return CalculateFrom(0, false, state, values);
}

std::optional<CalculationStop> ContinueCalculation(WindowState& state, WorkingValues& values,
                                                   CalculationPlace place) {
    return CalculateFrom(place.next, true, state, values);
}

}  // namespace velmora::window
