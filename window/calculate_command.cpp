#include "window/calculate_command.h"

#include <optional>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/units.h"
#include "core/working_values.h"
#include "window/answer_text.h"
#include "window/control_model.h"
#include "window/result_panel.h"

namespace velmora::window {
namespace {

// The unit code of P, σ or E from the group that says how it is given: the
// output group when it is calculated, the input group when it is typed.
UnitCode UnitFromGroup(Quantity q, const OptionGroup& group) {
    return UnitFromChoice(Info(q).units, group.Chosen());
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
    // The core reads every typed text; only when a text that is not a number
    // stops the command differs: P, σ and E stop it here, in digit order, the
    // others where a formula uses them.
    const UnitCode unit = hasUnits ? UnitFromGroup(q, state.InputUnits(q)) : UnitCode::Unset;
    if (hasUnits) {
        values.UnitOf(q) = unit;
    }
    if (const std::optional<Failure> failure = StoreTypedInput(q, box.text, unit, values)) {
        return ReportFailure(*failure, state, values);
    }
    return std::nullopt;
}

// Reads the quantities from `first` on (the first of them answered Yes when
// `answeredYes`), then runs the code's catalogue entry.
std::optional<CalculationStop> CalculateFrom(int first, bool answeredYes, WindowState& state,
                                             WorkingValues& values, ShownAnswer& shown) {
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
    const RunAnswer answer = RunEntry(*entry, values);
    if (!answer.ok()) {
        // The panel is left as it was until the failure empties it: never half-filled.
        return ReportFailure(answer.failure(), state, values);
    }
    ShowAnswer(answer.value(), shown, state.results);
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

std::optional<Failure> StoreTypedInput(Quantity q, std::string_view text, UnitCode unit,
                                       WorkingValues& values) {
    if (Info(q).units == UnitFamily::None) {
        if (auto* typed = std::get_if<TypedText>(&values[q].input)) {
            typed->Retype(text);
        } else {
            values[q].input.emplace<TypedText>(std::string(text));
        }
        return std::nullopt;
    }
    const Result<double> working = ReadTypedInput(q, text, unit);
    if (!working.ok()) {
        return working.failure();
    }
    values[q].input = working.value();
    return std::nullopt;
}

std::optional<CalculationStop> StartCalculation(WindowState& state, WorkingValues& values,
                                                ShownAnswer& shown) {
    shown.answer.reset();
    values.ResetForCalculation();
    return CalculateFrom(0, false, state, values, shown);
}

std::optional<CalculationStop> ContinueCalculation(WindowState& state, WorkingValues& values,
                                                   ShownAnswer& shown, CalculationPlace place) {
    return CalculateFrom(place.next, true, state, values, shown);
}

}  // namespace velmora::window
