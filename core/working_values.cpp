#include "core/working_values.h"

#include <stdexcept>

#include "core/number_text.h"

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
    const InputValue& input = values[q].input;
    if (const auto* number = std::get_if<double>(&input)) {
        return *number;
    }
    const auto* text = std::get_if<std::string>(&input);
    const std::string typed = text ? *text : std::string{};
    const NumberReading reading = ReadNumber(typed);
    switch (reading.status) {
        case ReadStatus::Ok: return reading.value;
        case ReadStatus::OutOfRange: return Failure{FailureKind::InputOutOfRange, q, typed, {}};
        case ReadStatus::NotANumber: break;
    }
    return Failure{FailureKind::NotANumber, q, typed, {}};
}

}  // namespace velmora
