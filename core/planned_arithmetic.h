#pragma once

// The plain evaluations of one plan's expressions (one or two), laid out once
// as a flat run over one array of operands: the inputs, each power an
// expression raises an input to, and the constants. A run then computes each
// power once, however many factors use it (the same power of the same input
// is the same double), and forms each product by multiplying the operands its
// factors name, strictly from the left, with no look at what kind each factor
// is. The values are those of PlainExpression: the same operations in the
// same order, and none where an input or a step is not a normal double.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/expression.h"
#include "core/power.h"

namespace velmora {

class PlannedArithmetic {
  public:
    static constexpr std::size_t kMaxValues = 2;

    // The run of `expressions`; nothing where one has brackets or no
    // numerator, which only the expression's own evaluation takes.
    static std::optional<PlannedArithmetic> Make(std::span<const Expression* const> expressions);

    // The input of `slot` (by IndexOf) for the next run: a normal double, or
    // NaN, which no step lets by. An input no expression reads is never looked at.
    void SetInput(std::size_t slot, double value) { operands_[slot] = value; }

    // Every value, or false where any input or step of any of them is not normal.
    bool Run();
    double Value(std::size_t i) const { return values_[i]; }

  private:
    // Every factor of every product an operand of its own, at the most.
    static constexpr std::size_t kMaxRaised = kMaxValues * 2 * Expression::kMaxTerms;
    static constexpr std::size_t kMaxOperands = kQuantityCount + kMaxRaised;

    // A power of an input, stored as an operand of its own.
    struct Raised {
        std::uint8_t input = 0;
        std::uint8_t operand = 0;
        bool halved = false;  // (p/2)^0.5: the input halved before it is raised
        Exponent exponent = Exponent::Two;
    };
    // The operands a product multiplies, in the order written.
    struct Product {
        std::array<std::uint8_t, Expression::kMaxTerms> operands{};
        std::uint8_t count = 0;
    };
    struct Quotient {
        Product numerator;
        Product denominator;  // empty: no division
        Outer outer = Outer::None;
    };

    PlannedArithmetic() = default;
    std::optional<Product> Lay(const std::array<Term, Expression::kMaxTerms>& terms, int count);
    std::optional<std::uint8_t> OperandOf(const PlainFactor& factor);
    bool Multiplied(const Product& product, double& value) const;

    std::array<double, kMaxOperands> operands_{};
    std::size_t operandCount_ = kQuantityCount;
    std::array<Raised, kMaxRaised> raised_{};
    std::size_t raisedCount_ = 0;
    std::array<Quotient, kMaxValues> quotients_{};
    std::size_t valueCount_ = 0;
    std::array<double, kMaxValues> values_{};
};

}  // namespace velmora
