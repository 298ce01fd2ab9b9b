#include "core/entry_steps.h"

#include <cmath>

#include "core/expression.h"

namespace velmora {

Result<float> ShownInUnit(double working, UnitCode code) {
    return RoundToSingle(ToOutputUnit(working, code));
}

Result<double> ConvertedToUnit(double working, UnitCode code) {
    const double converted = ToOutputUnit(working, code);
    if (!std::isfinite(converted)) {
        return Failure{FailureKind::NotFinite, Quantity::Load, {}, {}};
    }
    return converted;
}

std::string_view UnitWordOf(Quantity quantity, UnitCode code) {
    return quantity == Quantity::Load ? LoadUnitWord(code) : StressUnitWord(code);
}

}  // namespace velmora
