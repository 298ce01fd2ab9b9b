#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "core/quantity.h"

namespace velmora {

// Why a calculation has no value. The core reports these; the window words them.
enum class FailureKind : std::uint8_t {
    NotANumber,       // an input text is not a decimal number (quantity, text)
    InputOutOfRange,  // an input text is a number outside the double range (quantity, text)
    ZeroDivisor,      // a divisor evaluated to zero (zeroInputs names inputs that read as 0)
    NotFinite,        // a value of the calculation is infinite or undefined in double precision
    // A value of the calculation came so close to zero that double precision
    // lost it, although no factor was zero: showing 0, or dividing by it, would
    // be a wrong number, not a small one.
    Underflow,
    BeyondSingle,  // a value to be shown in single precision lies outside its range
};

struct Failure {
    FailureKind kind = FailureKind::NotANumber;
    Quantity quantity = Quantity::Load;  // the input concerned (NotANumber, InputOutOfRange)
    std::string text;                    // its text as typed (NotANumber, InputOutOfRange)
    QuantitySet zeroInputs;              // inputs that read as zero (the arithmetic kinds)

    bool operator==(const Failure&) const = default;
};

// A value or the reason there is none: a Failure of the calculation, or what
// another layer calls its reason.
template <typename T, typename Reason = Failure>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}         // NOLINT: implicit on purpose
    Result(Reason reason) : state_(std::move(reason)) {}  // NOLINT: implicit on purpose

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    T& value() { return std::get<T>(state_); }
    const Reason& failure() const { return std::get<Reason>(state_); }

  private:
    std::variant<T, Reason> state_;
};

}  // namespace velmora
