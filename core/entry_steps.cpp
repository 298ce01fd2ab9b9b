/*
 * Turns working-unit numbers into what a row prints: the unit conversion comes first, rounding to
 * single precision last, and a failure at either step replaces the number.
 */
#include "core/entry_steps.h"

#include <cmath>

#include "core/expression.h"
#include "core/working_values.h"

namespace velmora {

Result<float> ShownInUnit(double working, UnitCode code) {
    return RoundToSingle(ToOutputUnit(working, code));
}

Result<double> ConvertedToUnit(double working, UnitCode code) {
    const double converted = ToOutputUnit(working, code);
    // An infinite or NaN value becomes a failure; Quantity::Load in it only fills the field.
    if (!std::isfinite(converted)) {
        return Failure{FailureKind::NotFinite, Quantity::Load, {}, {}};
    }
    return converted;
}

std::string_view UnitWordOf(Quantity quantity, UnitCode code) {
    // Pass only P, σ or E: whatever is not P gets a stress word.
    return quantity == Quantity::Load ? LoadUnitWord(code) : StressUnitWord(code);
}

Result<float> EvaluateSingle(const Expression& expression, const WorkingValues& values) {
    const Result<double> value = Evaluate(expression, values);
    if (!value.ok()) {
        return value.failure();
    }
    return RoundToSingle(value.value());
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

}  // namespace velmora
