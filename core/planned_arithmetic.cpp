/*
 * Compiles expressions into index lists over one shared operand array, then evaluates them
 * repeatedly with new inputs. The array starts with the input slots; powers and constants are
 * appended behind them while the plan is built. Constants are stored at that point, whereas power
 * operands are filled by each run from the current inputs. Building must therefore succeed before
 * inputs are set, and the inputs must be set before a run.
 */
#include "core/planned_arithmetic.h"

#include <limits>

namespace velmora {

using Kind = PlainExpression::Kind;

std::optional<PlannedArithmetic> PlannedArithmetic::Make(
    std::span<const Expression* const> expressions) {
    if (expressions.size() > kMaxValues) {
        return std::nullopt;
    }
    PlannedArithmetic run;
    // An input that is not set reads as no number.
    for (std::size_t slot = 0; slot < kQuantityCount; ++slot) {
        run.operands_[slot] = std::numeric_limits<double>::quiet_NaN();
    }
    for (const Expression* expression : expressions) {
        Quotient& quotient = run.quotients_[run.valueCount_++];
        const std::optional<Product> numerator =
            run.Lay(expression->numerator, expression->numeratorCount);
        const std::optional<Product> denominator =
            run.Lay(expression->denominator, expression->denominatorCount);
        // An empty denominator means no division, but an empty numerator is refused because
        // Multiplied reads the first operand unconditionally.
        if (!numerator || numerator->count == 0 || !denominator) {
            return std::nullopt;
        }
        quotient = {*numerator, *denominator, expression->outer};
    }
    return run;
}

std::optional<PlannedArithmetic::Product> PlannedArithmetic::Lay(
    const std::array<Term, Expression::kMaxTerms>& terms, int count) {
    Product product;
    for (int i = 0; i < count; ++i) {
        const std::optional<std::uint8_t> operand =
            OperandOf(PlainFactorOf(terms[static_cast<std::size_t>(i)]));
        if (!operand) {
            return std::nullopt;
        }
        product.operands[product.count++] = *operand;
    }
    return product;
}

// Gives the index a factor is read from, appending an operand where needed. If slot 3 is squared
// in both expressions, the first use takes index kQuantityCount and the second finds the same
// entry, so both products name one operand.
std::optional<std::uint8_t> PlannedArithmetic::OperandOf(const PlainFactor& factor) {
    switch (factor.kind) {
        case Kind::Input: return factor.slot;
        case Kind::Raised:
        case Kind::HalvedRaised: {
            const bool halved = factor.kind == Kind::HalvedRaised;
            for (std::size_t i = 0; i < raisedCount_; ++i) {
                const Raised& raised = raised_[i];
                if (raised.input == factor.slot && raised.halved == halved &&
                    raised.exponent == factor.exponent) {
                    return raised.operand;
                }
            }
            if (raisedCount_ == kMaxRaised || operandCount_ == kMaxOperands) {
                return std::nullopt;
            }
            const auto operand = static_cast<std::uint8_t>(operandCount_++);
            // Only the recipe is recorded here; the operand's value is written by Run.
            raised_[raisedCount_++] = {factor.slot, operand, halved, factor.exponent};
            return operand;
        }
        case Kind::Constant:
            if (operandCount_ == kMaxOperands) {
                return std::nullopt;
            }
            operands_[operandCount_] = factor.constant;
            return static_cast<std::uint8_t>(operandCount_++);
        // A bracket has no operand, so the empty result passes up through Lay and makes Make
        // refuse the whole plan.
        case Kind::Open:
        case Kind::Close: break;
    }
    return std::nullopt;
}

// Needs at least one operand in the product. Each partial product is checked, so 1e200 · 1e200 ·
// 1e-200 fails at the first step although the full product would be in range.
bool PlannedArithmetic::Multiplied(const Product& product, double& value) const {
    // The first factor as it is: an input that is not normal is NaN already,
    // and a power that is not was refused before any product was formed.
    double result = operands_[product.operands[0]];
    for (std::size_t i = 1; i < product.count; ++i) {
        result *= operands_[product.operands[i]];
        if (!IsNormal(result)) {
            return false;
        }
    }
    value = result;
    return true;
}

bool PlannedArithmetic::Run() {
    // Each power once, before any product: one that is not normal leaves
    // every value of the run without a plain answer, whichever would use it.
    for (std::size_t i = 0; i < raisedCount_; ++i) {
        const Raised& raised = raised_[i];
        const double input = operands_[raised.input];
        // With p = 8, a halved power of one half gives (8 / 2)^0.5 = 2.
        const double power = Power(raised.halved ? input / 2.0 : input, raised.exponent);
        if (!IsNormal(power)) {
            return false;
        }
        operands_[raised.operand] = power;
    }
    for (std::size_t v = 0; v < valueCount_; ++v) {
        const Quotient& quotient = quotients_[v];
        double value = 0.0;
        if (!Multiplied(quotient.numerator, value)) {
            return false;
        }
        if (quotient.denominator.count > 0) {
            double denominator = 0.0;
            if (!Multiplied(quotient.denominator, denominator)) {
                return false;
            }
            value /= denominator;
            // A lone denominator factor is not checked by Multiplied; if it is NaN, the quotient
            // is NaN and stops here.
            if (!IsNormal(value)) {
                return false;
            }
        }
        value = OuterStep(quotient.outer, value);
        // For a single numerator factor without a denominator, this is the first check its value
        // meets.
        if (!IsNormal(value)) {
            return false;
        }
        // A failure in a later expression leaves this value already replaced, so values_ is a
        // consistent set only after Run returns true.
        values_[v] = value;
    }
    return true;
}

}  // namespace velmora
