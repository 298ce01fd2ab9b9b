#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "core/failure.h"
#include "core/power.h"
#include "core/quantity.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora {

struct WorkingValues;

// One factor of a formula as the texts write it. (p/2)^0.5 is one factor that
// belongs to p. Open and Close bracket a group that is multiplied out on its
// own before it joins the product, as in 3·(h^2.5·N·P).
enum class Term : std::uint8_t {
    Two,
    Three,
    Eight,
    P,              // load
    Sigma,          // stress
    HalfPitchRoot,  // (p/2)^0.5
    T,              // t
    T3,             // t^3
    Dm,
    H15,  // h^1.5
    H25,  // h^2.5
    N,
    Delta,  // δ
    E,
    Open,
    Close,
};

// What is done with the quotient once it is formed.
enum class Outer : std::uint8_t {
    None,
    CubeRoot,     // ^(1/3)
    Root2_5,      // ^(1/2.5)
    Root1_5,      // ^(1/1.5)
    TwiceSquare,  // 2·(quotient)^2, how the pitch comes out of (p/2)^0.5
};

// numerator / (denominator), each a product formed strictly from the left in the
// order written, then one division, then the outer step. An empty denominator
// means no division. The last digits of a 15-digit result depend on this order.
struct Expression {
    static constexpr int kMaxTerms = 10;

    constexpr Expression(std::initializer_list<Term> num, std::initializer_list<Term> den,
                         Outer outerStep = Outer::None)
        : outer(outerStep) {
        for (const Term t : num) {
            numerator[static_cast<std::size_t>(numeratorCount++)] = t;
        }
        for (const Term t : den) {
            denominator[static_cast<std::size_t>(denominatorCount++)] = t;
        }
    }

    std::array<Term, kMaxTerms> numerator{};
    std::array<Term, kMaxTerms> denominator{};
    int numeratorCount = 0;
    int denominatorCount = 0;
    Outer outer = Outer::None;
};

// The quantity a term reads, if any (constants and brackets read none).
constexpr bool ReadsQuantity(Term term, Quantity& quantity) {
    switch (term) {
        case Term::P: quantity = Quantity::Load; return true;
        case Term::Sigma: quantity = Quantity::Stress; return true;
        case Term::HalfPitchRoot: quantity = Quantity::Pitch; return true;
        case Term::T:
        case Term::T3: quantity = Quantity::Thickness; return true;
        case Term::Dm: quantity = Quantity::Diameter; return true;
        case Term::H15:
        case Term::H25: quantity = Quantity::Height; return true;
        case Term::N: quantity = Quantity::Count; return true;
        case Term::Delta: quantity = Quantity::Deflection; return true;
        case Term::E: quantity = Quantity::Modulus; return true;
        default: return false;
    }
}

// Where an expression reads its quantities: the run's inputs, and for an entry
// that chains two formulas, the value it calculated first, standing where the
// second formula reads that quantity.
//
// The texts typed for p, t, Dm, h, N and δ count as numbers, or fail, only
// where a formula uses them. That decides which failure a run gives: an entry
// never fails on a box it does not read, and of several texts that are not
// numbers the first one in the order the formula is written is named.
class Operands {
  public:
    Operands(const WorkingValues& values) : values_(&values) {}  // NOLINT: implicit on purpose

    // The same inputs with `value` standing for `q`, which is then no input.
    Operands With(Quantity q, double value) const;

    // The number `q` reads as; nothing when it reads as none, and then Failed
    // says why.
    std::optional<double> Read(Quantity q) const {
        return standIn_ == q ? std::optional<double>(standInValue_) : InputNumber(*values_, q);
    }
    Failure Failed(Quantity q) const;

    // False for the value a chained entry calculated: a zero there is not a
    // zero the user typed, and a failure does not name it as one.
    bool IsInput(Quantity q) const { return standIn_ != q; }

  private:
    const WorkingValues* values_;
    std::optional<Quantity> standIn_;
    double standInValue_ = 0.0;
};

// Each quantity's number in its working unit, by IndexOf: what a run that has
// read all its inputs already hands to EvaluatePlainly.
using PlainInputs = std::array<double, kQuantityCount>;

// Normal and finite: the exponent field neither all zeros (zero, subnormal)
// nor all ones (infinite, NaN).
inline bool IsNormal(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return ((bits >> 52U) & 0x7FFU) - 1U < 0x7FEU;
}

// An expression resolved into the steps of its plain evaluation: where each
// factor reads its number and what power it is raised to. Nearly every input
// and every step of nearly every evaluation is a normal double; then none of
// the checks of Evaluate has anything to say, and its value is this one, made
// by the same operations in the same order (Evaluate takes it from here).
// Where an input or a step is not normal it has no value, and Evaluate says
// what went wrong. A batch resolves its few expressions once.
class PlainExpression {
  public:
    explicit PlainExpression(const Expression& expression);

    // Each input is a normal double, or NaN where it is not (no number, zero,
    // below the smallest normal double, infinite): a NaN goes through every
    // later step, which no check lets by, so it leaves no value, as the input
    // itself would, without a look at each input that a factor reads.
    std::optional<double> Value(const PlainInputs& inputs) const;

    enum class Kind : std::uint8_t { Constant, Input, Raised, HalvedRaised, Open, Close };

  private:
    struct Step {
        Kind kind = Kind::Constant;
        std::uint8_t slot = 0;  // of the input, by IndexOf
        Exponent exponent = Exponent::Two;
        double constant = 0.0;
    };
    struct Product {
        Product(const std::array<Term, Expression::kMaxTerms>& terms, int termCount);
        std::optional<double> Value(const PlainInputs& inputs) const;
        std::optional<double> Bracketed(const PlainInputs& inputs) const;
        std::array<Step, Expression::kMaxTerms> steps{};
        int count = 0;
        bool brackets = false;  // nearly no formula has any: those without take a shorter way
    };

    Product numerator_;
    Product denominator_;
    Outer outer_;
};

// What a term stands for in a plain evaluation: a constant, an input (raised
// to a power, or halved and then raised), or a bracket; `slot` is the input's,
// by IndexOf. For a run that lays out the factors of its expressions itself.
struct PlainFactor {
    PlainExpression::Kind kind = PlainExpression::Kind::Constant;
    std::uint8_t slot = 0;
    Exponent exponent = Exponent::Two;
    double constant = 0.0;
};
PlainFactor PlainFactorOf(Term term);

// The quotient after the outer step, with no check of its own.
double OuterStep(Outer outer, double quotient);

// Evaluates the expression in double precision, every power correctly rounded.
// Fails on an unreadable input, a zero divisor, or any step of the product, the
// division or the outer step whose value leaves the double range, is lost to
// zero although none of its factors was zero, or falls below the smallest
// normal double (Underflow); the arithmetic failures list the inputs that read
// as zero.
Result<double> Evaluate(const Expression& expression, const Operands& operands);

// The double rounded to the nearest single-precision value; fails (BeyondSingle)
// when it lies beyond the single-precision range, or is not zero but too small
// to be anything but zero in single precision, and (Underflow) when it rounds
// below the smallest normal float.
Result<float> RoundToSingle(double value);

// The rounding RoundToSingle makes, when the value lies within the float
// range and rounds to a normal float; nothing otherwise (RoundToSingle words why).
inline std::optional<float> RoundToSinglePlainly(double value) {
    // Within the float range and rounded to a normal float: none of the
    // checks of RoundToSingle has anything to say.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) {
        return std::nullopt;
    }
    const auto rounded = static_cast<float>(value);
    if (!(std::fabs(rounded) >= FLT_MIN)) {
        return std::nullopt;
    }
    return rounded;
}

// A value a row shows in single precision, and the double it was rounded from.
struct SingleValue {
    float shown = 0.0F;
    double calculated = 0.0;
};

// The expression's value rounded to single precision, as a single-precision row shows it.
Result<SingleValue> EvaluateSingle(const Expression& expression, const Operands& operands);

// A working-unit value converted to the unit it is shown in, kept in double
// precision; fails if the conversion leaves the double range, loses it to zero
// or takes it below the smallest normal double.
Result<double> ConvertedToUnit(double working, UnitCode code);

// A working-unit value as a single-precision row shows it: converted, then rounded.
Result<SingleValue> ShownInUnit(double working, UnitCode code);

}  // namespace velmora
