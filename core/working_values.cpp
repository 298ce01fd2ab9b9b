/*
 * Turns typed texts into numbers in working units, or into a Failure that names the quantity and
 * quotes the text. ReadTyped parses and converts, and ReadTypedInput wraps its answer as a Result.
 * ReadInput starts from a stored input instead, and looks for a reason only after InputNumber has
 * come back empty.
 */
#include "core/working_values.h"

#include <cmath>
#include <stdexcept>

namespace velmora {

namespace {

// A template so that both UnitOf overloads share one switch; the reference is const when Values
// is.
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

Failure Unreadable(Quantity q, std::string_view text, ReadStatus status) {
    const FailureKind kind =
        status == ReadStatus::OutOfRange ? FailureKind::InputOutOfRange : FailureKind::NotANumber;
    return Failure{kind, q, std::string(text), {}};
}

}  // namespace

NumberReading ReadTyped(std::string_view text, UnitCode unit) {
    NumberReading reading = ReadNumber(text);
    if (reading.status == ReadStatus::Ok) {
        reading.value = ToWorkingUnit(reading.value, unit);
        // A finite number can still overflow in the conversion: 1e308 in kgf becomes 9.8e308, past
        // the double range, hence infinite.
        if (!std::isfinite(reading.value)) {
            reading.status = ReadStatus::OutOfRange;
        }
    }
    return reading;
}

Result<double> ReadTypedInput(Quantity q, std::string_view text, UnitCode unit) {
    const NumberReading reading = ReadTyped(text, unit);
    if (reading.status != ReadStatus::Ok) {
        return Unreadable(q, text, reading.status);
    }
    return reading.value;
}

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
    // A stored double has already returned above, so finding no text here means an empty input.
    if (text == nullptr) {
        return Failure{FailureKind::NotANumber, q, {}, {}};
    }
    return Unreadable(q, text->text(), text->reading().status);
}

}  // namespace velmora
