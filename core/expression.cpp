#include "core/expression.h"

#include <cfloat>
#include <cmath>

#include "core/working_values.h"

namespace velmora {
namespace {

Result<double> TermValue(Term term, const WorkingValues& values, QuantitySet& zeroInputs) {
    switch (term) {
        case Term::Two: return 2.0;
        case Term::Three: return 3.0;
        case Term::Eight: return 8.0;
        default: break;
    }
    Quantity quantity = Quantity::Load;
    if (!ReadsQuantity(term, quantity)) {
        return Failure{FailureKind::NotFinite, Quantity::Load, {}, zeroInputs};
    }
    const Result<double> read = ReadInput(values, quantity);
    if (!read.ok()) {
        return read;
    }
    const double x = read.value();
    if (x == 0.0) {
        zeroInputs.Insert(quantity);
    }
    switch (term) {
        case Term::HalfPitchRoot: return std::pow(x / 2.0, 0.5);
        case Term::T3: return std::pow(x, 3.0);
        case Term::H15: return std::pow(x, 1.5);
        case Term::H25: return std::pow(x, 2.5);
        default: return x;
    }
}

// The product of terms[begin, end) formed strictly from the left; a bracketed
// group is multiplied out first and then joins the product as one factor.
Result<double> ProductOf(const std::array<Term, Expression::kMaxTerms>& terms, int begin, int end,
                         const WorkingValues& values, QuantitySet& zeroInputs) {
    std::optional<double> product;
    for (int i = begin; i < end; ++i) {
        const auto at = [&](int k) { return terms[static_cast<std::size_t>(k)]; };
        Result<double> factor = 0.0;
        if (at(i) == Term::Open) {
            int close = i + 1;
            for (int depth = 1; close < end; ++close) {
                depth += at(close) == Term::Open ? 1 : at(close) == Term::Close ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            factor = ProductOf(terms, i + 1, close, values, zeroInputs);
            i = close;
        } else {
            factor = TermValue(at(i), values, zeroInputs);
        }
        if (!factor.ok()) {
            return factor;
        }
        product = product ? *product * factor.value() : factor.value();
    }
    return product.value_or(1.0);
}

Failure ArithmeticFailure(FailureKind kind, const QuantitySet& zeroInputs) {
    return Failure{kind, Quantity::Load, {}, zeroInputs};
}

}  // namespace

Result<double> Evaluate(const Expression& expression, const WorkingValues& values) {
    QuantitySet zeroInputs;
    const Result<double> numerator =
        ProductOf(expression.numerator, 0, expression.numeratorCount, values, zeroInputs);
    if (!numerator.ok()) {
        return numerator;
    }
    double quotient = numerator.value();
    if (expression.denominatorCount > 0) {
        const Result<double> denominator =
            ProductOf(expression.denominator, 0, expression.denominatorCount, values, zeroInputs);
        if (!denominator.ok()) {
            return denominator;
        }
        if (denominator.value() == 0.0) {
            return ArithmeticFailure(FailureKind::ZeroDivisor, zeroInputs);
        }
        quotient = numerator.value() / denominator.value();
    }
    // The inverse exponents are double quotients, as the formulas write them.
    switch (expression.outer) {
        case Outer::None: break;
        case Outer::CubeRoot: quotient = std::pow(quotient, 1.0 / 3.0); break;
        case Outer::Root2_5: quotient = std::pow(quotient, 1.0 / 2.5); break;
        case Outer::Root1_5: quotient = std::pow(quotient, 1.0 / 1.5); break;
        case Outer::TwiceSquare: quotient = 2.0 * std::pow(quotient, 2.0); break;
    }
    if (!std::isfinite(quotient)) {
        return ArithmeticFailure(FailureKind::NotFinite, zeroInputs);
    }
    return quotient;
}

Result<float> RoundToSingle(double value) {
    if (!std::isfinite(value)) {
        return ArithmeticFailure(FailureKind::NotFinite, {});
    }
    // Casting a double beyond the float range is undefined, so it is refused first.
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return ArithmeticFailure(FailureKind::BeyondSingle, {});
    }
    // A value too small for single precision would read as 0: a wrong number,
    // not a small one, so it is refused as well.
    const auto rounded = static_cast<float>(value);
    if (rounded == 0.0F && value != 0.0) {
        return ArithmeticFailure(FailureKind::BeyondSingle, {});
    }
    return rounded;
}

}  // namespace velmora
