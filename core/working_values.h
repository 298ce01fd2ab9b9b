#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/failure.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/units.h"

namespace velmora {

// What a typed text reads as in its quantity's working unit, from `unit`, the
// unit it is typed in (Unset for the quantities without units): every input
// box of the window is read by this one rule. A number whose conversion leaves
// the double range reads as out of range.
NumberReading ReadTyped(std::string_view text, UnitCode unit);

// The typed text of `q` as a number in its working unit, or why it is none.
Result<double> ReadTypedInput(Quantity q, std::string_view text, UnitCode unit);

// The text typed for p, t, Dm, h, N or δ, with what it reads as. A text always
// reads the same, so it is read once, when it is stored, however many terms of
// a run's formulas use it; whether it is a number only matters, and fails a
// run, where a formula reads it.
class TypedText {
  public:
    TypedText(std::string text)  // NOLINT: implicit, a text is stored as typed
        : text_(std::move(text)), reading_(ReadTyped(text_, UnitCode::Unset)) {}

    const std::string& text() const { return text_; }

    // Another text stored in the same place, its room kept: a batch types
    // millions of texts into the same few boxes.
    void Retype(std::string_view text) {
        text_.assign(text);
        reading_ = ReadTyped(text_, UnitCode::Unset);
    }
    const NumberReading& reading() const { return reading_; }

    bool operator==(const TypedText& other) const { return text_ == other.text_; }

  private:
    std::string text_;
    NumberReading reading_;
};

// What a quantity's `input` holds: nothing (a quantity this run calculates), a
// number (P, σ and E, read when the input pass stores them, in working units),
// or the text typed for p, t, Dm, h, N or δ, which a run reads where it uses it.
using InputValue = std::variant<std::monostate, double, TypedText>;

struct QuantityValues {
    InputValue input;
    bool operator==(const QuantityValues&) const = default;
};

// What one calculate command hands to its catalogue entry: the arithmetic code,
// each quantity's input and the unit codes of P, σ and E.
//
// It does not hold what an entry calculates: an entry works in local variables
// and returns the texts the result panel shows, so no run can read a value that
// another run left behind. Nor does it count the ticked boxes: the window
// counts them where it keeps them.
struct WorkingValues {
    std::string arithmeticCode;
    std::array<QuantityValues, kQuantityCount> quantities{};
    UnitCode unitP = UnitCode::Unset;
    UnitCode unitSigma = UnitCode::Unset;
    UnitCode unitE = UnitCode::Unset;

    QuantityValues& operator[](Quantity q) { return quantities[Slot(q)]; }
    const QuantityValues& operator[](Quantity q) const { return quantities[Slot(q)]; }

    // The unit code that belongs to P, σ or E (unitP, unitSigma, unitE).
    UnitCode& UnitOf(Quantity q);
    UnitCode UnitOf(Quantity q) const;

    // What every calculate command clears before it reads any input: the code
    // and the unit codes. The inputs are overwritten by the input pass.
    void ResetForCalculation();

    bool operator==(const WorkingValues&) const = default;

  private:
    static std::size_t Slot(Quantity q) { return static_cast<std::size_t>(IndexOf(q)); }
};

// The quantity's `input` read as a double in its working unit. A text is read as a
// decimal number; an empty input is reported as a text that is not a number.
Result<double> ReadInput(const WorkingValues& values, Quantity q);

// The same number, or nothing where ReadInput gives a failure: for the formulas,
// which read inputs far more often than they fail on one, and read them here,
// where they can do it without a call.
inline std::optional<double> InputNumber(const WorkingValues& values, Quantity q) {
    const InputValue& input = values[q].input;
    if (const auto* number = std::get_if<double>(&input)) {
        return *number;
    }
    const auto* text = std::get_if<TypedText>(&input);
    if (text == nullptr || text->reading().status != ReadStatus::Ok) {
        return std::nullopt;
    }
    return text->reading().value;
}

}  // namespace velmora
