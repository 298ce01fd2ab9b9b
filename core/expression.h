#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/failure.h"
#include "core/quantity.h"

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

// Evaluates the expression from the `input` fields in double precision. Fails on
// an unreadable input, a zero divisor, or a result that is not finite; the
// arithmetic failures list the quantities that read as zero.
Result<double> Evaluate(const Expression& expression, const WorkingValues& values);

// The double rounded to the nearest single-precision value; fails (BeyondSingle)
// when it lies beyond the single-precision range, or is not zero but too small
// to be anything but zero in single precision.
Result<float> RoundToSingle(double value);

}  // namespace velmora
