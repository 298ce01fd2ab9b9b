#include "core/working_values.h"

#include <stdexcept>

namespace velmora {

namespace {

template <typename Values>
auto& UnitField(Values& values, Quantity q) {
    switch (q) {
        case Quantity::Load: return values.unitP;
        case Quantity::Stress: return values.unitSigma;
        case Quantity::Modulus: return values.unitE;
        default: break;
    }
    throw std::logic_error("only P, σ and E have unit codes");
}

}  // namespace

UnitCode& WorkingValues::UnitOf(Quantity q) {
    return UnitField(*this, q);
}

UnitCode WorkingValues::UnitOf(Quantity q) const {
    return UnitField(*this, q);
}

void WorkingValues::ResetForCalculation() {
    arithmeticCode.clear();
    unitP = unitSigma = unitE = UnitCode::Unset;
}

Result<double> ReadInput(const WorkingValues& values, Quantity q) {
    if (const std::optional<double> number = InputNumber(values, q)) {
        return *number;
    }
    const auto* text = std::get_if<TypedText>(&values[q].input);
    if (text == nullptr) {
        return Failure{FailureKind::NotANumber, q, {}, {}};
    }
    const FailureKind kind = text->reading().status == ReadStatus::OutOfRange
                                 ? FailureKind::InputOutOfRange
                                 : FailureKind::NotANumber;
    return Failure{kind, q, text->text(), {}};
}

}  // namespace velmora
