#include "core/expression.h"

#include <cfloat>
#include <cmath>

#include "core/working_values.h"

namespace velmora {
namespace {

Failure ArithmeticFailure(FailureKind kind, const QuantitySet& zeroInputs) {
    return Failure{kind, Quantity::Load, {}, zeroInputs};
}

// A value that a step of the calculation gave from operands that are not zero.
// Infinite or undefined is out of the double range; zero means the true value,
// which cannot be zero, was too small to keep.
Result<double> Checked(double value, bool fromNonZero, const QuantitySet& zeroInputs) {
    if (!std::isfinite(value)) {
        return ArithmeticFailure(FailureKind::NotFinite, zeroInputs);
    }
    if (value == 0.0 && fromNonZero) {
        return ArithmeticFailure(FailureKind::Underflow, zeroInputs);
    }
    return value;
}

Result<double> TermValue(Term term, const Operands& operands, QuantitySet& zeroInputs) {
    switch (term) {
        case Term::Two: return 2.0;
        case Term::Three: return 3.0;
        case Term::Eight: return 8.0;
        default: break;
    }
    Quantity quantity = Quantity::Load;
    if (!ReadsQuantity(term, quantity)) {
        return ArithmeticFailure(FailureKind::NotFinite, zeroInputs);
    }
    const Result<double> read = operands.Read(quantity);
    if (!read.ok()) {
        return read;
    }
    const double x = read.value();
    if (x == 0.0 && operands.IsInput(quantity)) {
        zeroInputs.Insert(quantity);
    }
    switch (term) {
        case Term::HalfPitchRoot: return Checked(std::pow(x / 2.0, 0.5), x != 0.0, zeroInputs);
        case Term::T3: return Checked(std::pow(x, 3.0), x != 0.0, zeroInputs);
        case Term::H15: return Checked(std::pow(x, 1.5), x != 0.0, zeroInputs);
        case Term::H25: return Checked(std::pow(x, 2.5), x != 0.0, zeroInputs);
        default: return x;
    }
}

// The product of terms[begin, end) formed strictly from the left; a bracketed
// group is multiplied out first and then joins the product as one factor.
Result<double> ProductOf(const std::array<Term, Expression::kMaxTerms>& terms, int begin, int end,
                         const Operands& operands, QuantitySet& zeroInputs) {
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
            factor = ProductOf(terms, i + 1, close, operands, zeroInputs);
            i = close;
        } else {
            factor = TermValue(at(i), operands, zeroInputs);
        }
        if (!factor.ok()) {
            return factor;
        }
        if (!product) {
            product = factor.value();
            continue;
        }
        const Result<double> next = Checked(*product * factor.value(),
                                            *product != 0.0 && factor.value() != 0.0, zeroInputs);
        if (!next.ok()) {
            return next;
        }
        product = next.value();
    }
    return product.value_or(1.0);
}

double OuterStep(Outer outer, double quotient) {
    // The inverse exponents are double quotients, as the formulas write them.
    switch (outer) {
        case Outer::None: break;
        case Outer::CubeRoot: return std::pow(quotient, 1.0 / 3.0);
        case Outer::Root2_5: return std::pow(quotient, 1.0 / 2.5);
        case Outer::Root1_5: return std::pow(quotient, 1.0 / 1.5);
        case Outer::TwiceSquare: return 2.0 * std::pow(quotient, 2.0);
    }
    return quotient;
}

}  // namespace

Operands Operands::With(Quantity q, double value) const {
    Operands chained = *this;
    chained.standIn_ = q;
    chained.standInValue_ = value;
    return chained;
}

Result<double> Operands::Read(Quantity q) const {
    if (standIn_ == q) {
        return standInValue_;
    }
    return ReadInput(*values_, q);
}

Result<double> Evaluate(const Expression& expression, const Operands& operands) {
    QuantitySet zeroInputs;
    const Result<double> numerator =
        ProductOf(expression.numerator, 0, expression.numeratorCount, operands, zeroInputs);
    if (!numerator.ok()) {
        return numerator;
    }
    double quotient = numerator.value();
    if (expression.denominatorCount > 0) {
        const Result<double> denominator =
            ProductOf(expression.denominator, 0, expression.denominatorCount, operands, zeroInputs);
        if (!denominator.ok()) {
            return denominator;
        }
        if (denominator.value() == 0.0) {
            return ArithmeticFailure(FailureKind::ZeroDivisor, zeroInputs);
        }
        const Result<double> divided =
            Checked(numerator.value() / denominator.value(), numerator.value() != 0.0, zeroInputs);
        if (!divided.ok()) {
            return divided;
        }
        quotient = divided.value();
    }
    return Checked(OuterStep(expression.outer, quotient), quotient != 0.0, zeroInputs);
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

Result<float> EvaluateSingle(const Expression& expression, const Operands& operands) {
    const Result<double> value = Evaluate(expression, operands);
    if (!value.ok()) {
        return value.failure();
    }
    return RoundToSingle(value.value());
}

Result<double> ConvertedToUnit(double working, UnitCode code) {
    return Checked(ToOutputUnit(working, code), working != 0.0, {});
}

Result<float> ShownInUnit(double working, UnitCode code) {
    const Result<double> converted = ConvertedToUnit(working, code);
    if (!converted.ok()) {
        return converted.failure();
    }
    return RoundToSingle(converted.value());
}

}  // namespace velmora
