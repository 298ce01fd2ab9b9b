#include "core/expression.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "core/power.h"
#include "core/working_values.h"

namespace velmora {
namespace {

Failure ArithmeticFailure(FailureKind kind, const QuantitySet& zeroInputs) {
    return Failure{kind, Quantity::Load, {}, zeroInputs};
}

// Why a step's value cannot stand, if it cannot: infinite or undefined is out
// of the double range; zero from operands that are not zero means the true
// value, which cannot be zero, was too small to keep; and below the smallest
// normal double a value keeps fewer digits the smaller it is, so every later
// step, however ordinary its size, would be shown with digits it does not have.
std::optional<FailureKind> StepFault(double value, bool fromNonZero) {
    if (!std::isfinite(value)) {
        return FailureKind::NotFinite;
    }
    if ((value == 0.0 && fromNonZero) || (value != 0.0 && std::fabs(value) < DBL_MIN)) {
        return FailureKind::Underflow;
    }
    return std::nullopt;
}

}  // namespace

double OuterStep(Outer outer, double quotient) {
    // The inverse exponents are double quotients, as the formulas write them.
    switch (outer) {
        case Outer::None: break;
        case Outer::CubeRoot: return Power(quotient, Exponent::OneThird);
        case Outer::Root2_5: return Power(quotient, Exponent::OneOverTwoAndHalf);
        case Outer::Root1_5: return Power(quotient, Exponent::OneOverOneAndHalf);
        case Outer::TwiceSquare: return 2.0 * Power(quotient, Exponent::Two);
    }
    return quotient;
}

namespace {

// One evaluation of an expression: where it reads its operands, which inputs
// have read as zero so far, and why it stopped once it has. Each step gives its
// value, or nothing when the evaluation has failed; only the whole evaluation
// hands out a Result, so the many steps of a formula carry no failure with them.
class Evaluation {
  public:
    explicit Evaluation(const Operands& operands) : operands_(operands) {}

    Result<double> Of(const Expression& expression);

  private:
    using Terms = std::array<Term, Expression::kMaxTerms>;

    std::optional<double> Fail(FailureKind kind) {
        failure_ = ArithmeticFailure(kind, zeroInputs_);
        return std::nullopt;
    }

    std::optional<double> Checked(double value, bool fromNonZero) {
        // Normal and finite, as nearly every step is: nothing to look at.
        if (std::fabs(value) >= DBL_MIN && std::fabs(value) <= DBL_MAX) {
            return value;
        }
        if (const std::optional<FailureKind> fault = StepFault(value, fromNonZero)) {
            return Fail(*fault);
        }
        return value;
    }

    std::optional<double> TermValue(Term term);
    std::optional<double> ProductOf(const Terms& terms, int begin, int end);

    const Operands& operands_;
    QuantitySet zeroInputs_;
    Failure failure_;
};

std::optional<double> Evaluation::TermValue(Term term) {
    switch (term) {
        case Term::Two: return 2.0;
        case Term::Three: return 3.0;
        case Term::Eight: return 8.0;
        default: break;
    }
    Quantity quantity = Quantity::Load;
    if (!ReadsQuantity(term, quantity)) {
        return Fail(FailureKind::NotFinite);
    }
    const std::optional<double> read = operands_.Read(quantity);
    if (!read) {
        failure_ = operands_.Failed(quantity);
        return std::nullopt;
    }
    const double x = *read;
    if (x == 0.0 && operands_.IsInput(quantity)) {
        zeroInputs_.Insert(quantity);
    }
    switch (term) {
        case Term::HalfPitchRoot: return Checked(Power(x / 2.0, Exponent::Half), x != 0.0);
        case Term::T3: return Checked(Power(x, Exponent::Three), x != 0.0);
        case Term::H15: return Checked(Power(x, Exponent::ThreeHalves), x != 0.0);
        case Term::H25: return Checked(Power(x, Exponent::FiveHalves), x != 0.0);
        // An input below the smallest normal double has lost digits already.
        default: return Checked(x, false);
    }
}

// The product of terms[begin, end) formed strictly from the left; a bracketed
// group is multiplied out first and then joins the product as one factor.
std::optional<double> Evaluation::ProductOf(const Terms& terms, int begin, int end) {
    double product = 1.0;
    bool first = true;
    for (int i = begin; i < end; ++i) {
        const Term term = terms[static_cast<std::size_t>(i)];
        std::optional<double> factor;
        if (term == Term::Open) {
            int close = i + 1;
            for (int depth = 1; close < end; ++close) {
                const Term inner = terms[static_cast<std::size_t>(close)];
                depth += inner == Term::Open ? 1 : inner == Term::Close ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            factor = ProductOf(terms, i + 1, close);
            i = close;
        } else {
            factor = TermValue(term);
        }
        if (!factor) {
            return std::nullopt;
        }
        if (first) {
            product = *factor;
            first = false;
            continue;
        }
        const double next = product * *factor;
        const std::optional<double> checked = Checked(next, product != 0.0 && *factor != 0.0);
        if (!checked) {
            return std::nullopt;
        }
        product = *checked;
    }
    return product;
}

Result<double> Evaluation::Of(const Expression& expression) {
    const std::optional<double> numerator =
        ProductOf(expression.numerator, 0, expression.numeratorCount);
    if (!numerator) {
        return failure_;
    }
    double quotient = *numerator;
    if (expression.denominatorCount > 0) {
        const std::optional<double> denominator =
            ProductOf(expression.denominator, 0, expression.denominatorCount);
        if (!denominator) {
            return failure_;
        }
        if (*denominator == 0.0) {
            return ArithmeticFailure(FailureKind::ZeroDivisor, zeroInputs_);
        }
        const std::optional<double> divided = Checked(*numerator / *denominator, *numerator != 0.0);
        if (!divided) {
            return failure_;
        }
        quotient = *divided;
    }
    const std::optional<double> value =
        Checked(OuterStep(expression.outer, quotient), quotient != 0.0);
    if (!value) {
        return failure_;
    }
    return *value;
}

using Kind = PlainExpression::Kind;

// What each term stands for: a constant, an input (raised to a power, or
// halved and then raised), or a bracket.
struct TermRule {
    Kind kind = Kind::Open;
    double constant = 0.0;
    Quantity quantity = Quantity::Load;
    Exponent exponent = Exponent::Two;
};

constexpr int kTermCount = static_cast<int>(Term::Close) + 1;

constexpr std::array<TermRule, kTermCount> kTermRules = [] {
    std::array<TermRule, kTermCount> rules{};
    for (int i = 0; i < kTermCount; ++i) {
        const auto term = static_cast<Term>(i);
        TermRule& rule = rules[static_cast<std::size_t>(i)];
        switch (term) {
            case Term::Two: rule = {Kind::Constant, 2.0}; break;
            case Term::Three: rule = {Kind::Constant, 3.0}; break;
            case Term::Eight: rule = {Kind::Constant, 8.0}; break;
            case Term::Open: rule = {Kind::Open}; break;
            case Term::Close: rule = {Kind::Close}; break;
            default: {
                Quantity quantity = Quantity::Load;
                ReadsQuantity(term, quantity);
                rule = {Kind::Input, 0.0, quantity};
                break;
            }
        }
        switch (term) {
            case Term::HalfPitchRoot:
                rule.kind = Kind::HalvedRaised;
                rule.exponent = Exponent::Half;
                break;
            case Term::T3:
                rule.kind = Kind::Raised;
                rule.exponent = Exponent::Three;
                break;
            case Term::H15:
                rule.kind = Kind::Raised;
                rule.exponent = Exponent::ThreeHalves;
                break;
            case Term::H25:
                rule.kind = Kind::Raised;
                rule.exponent = Exponent::FiveHalves;
                break;
            default: break;
        }
    }
    return rules;
}();

// Every quantity's number, NaN for one that reads as none, which no plain
// evaluation takes.
PlainInputs InputsOf(const Operands& operands) {
    PlainInputs inputs{};
    for (const QuantityInfo& info : kQuantities) {
        const std::optional<double> read = operands.Read(info.quantity);
        inputs[static_cast<std::size_t>(IndexOf(info.quantity))] =
            read && IsNormal(*read) ? *read : std::numeric_limits<double>::quiet_NaN();
    }
    return inputs;
}

}  // namespace

PlainFactor PlainFactorOf(Term term) {
    const TermRule& rule = kTermRules[static_cast<std::size_t>(term)];
    return {rule.kind, static_cast<std::uint8_t>(IndexOf(rule.quantity)), rule.exponent,
            rule.constant};
}

PlainExpression::Product::Product(const std::array<Term, Expression::kMaxTerms>& terms,
                                  int termCount)
    : count(termCount) {
    for (int i = 0; i < count; ++i) {
        const TermRule& rule =
            kTermRules[static_cast<std::size_t>(terms[static_cast<std::size_t>(i)])];
        steps[static_cast<std::size_t>(i)] = {rule.kind,
                                              static_cast<std::uint8_t>(IndexOf(rule.quantity)),
                                              rule.exponent, rule.constant};
        brackets = brackets || rule.kind == Kind::Open || rule.kind == Kind::Close;
    }
}

PlainExpression::PlainExpression(const Expression& expression)
    : numerator_(expression.numerator, expression.numeratorCount),
      denominator_(expression.denominator, expression.denominatorCount),
      outer_(expression.outer) {}

// The factor of a step that reads an input: the input itself, or raised to
// its power, or halved and then raised.
double FactorOf(double input, Kind kind, Exponent exponent) {
    switch (kind) {
        case Kind::Raised: return Power(input, exponent);
        case Kind::HalvedRaised: return Power(input / 2.0, exponent);
        default: break;
    }
    return input;
}

// The product formed strictly from the left, each step checked.
std::optional<double> PlainExpression::Product::Value(const PlainInputs& inputs) const {
    if (brackets) {
        return Bracketed(inputs);
    }
    double product = 1.0;
    const int stepCount = count;
    for (int i = 0; i < stepCount; ++i) {
        const Step& step = steps[static_cast<std::size_t>(i)];
        double factor = step.constant;
        if (step.kind == Kind::Input) {
            factor = inputs[step.slot];
        } else if (step.kind != Kind::Constant) {
            // FactorOf, written out: this loop runs for every value of every row.
            factor =
                Power(step.kind == Kind::HalvedRaised ? inputs[step.slot] / 2.0 : inputs[step.slot],
                      step.exponent);
            if (!IsNormal(factor)) {
                return std::nullopt;
            }
        }
        if (i == 0) {
            product = factor;
            continue;
        }
        product *= factor;
        if (!IsNormal(product)) {
            return std::nullopt;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return product;
}

// The same with a bracketed group multiplied out first, then joining the
// product as one factor.
std::optional<double> PlainExpression::Product::Bracketed(const PlainInputs& inputs) const {
    constexpr int kMaxDepth = 4;
    std::array<double, kMaxDepth> outerProducts{};
    std::array<bool, kMaxDepth> outerFirst{};
    int depth = 0;
    double product = 1.0;
    bool first = true;
    for (int i = 0; i < count; ++i) {
        const Step& step = steps[static_cast<std::size_t>(i)];
        double factor = step.constant;
        if (step.kind == Kind::Open) {
            if (depth == kMaxDepth) {
                return std::nullopt;
            }
            outerProducts[static_cast<std::size_t>(depth)] = product;
            outerFirst[static_cast<std::size_t>(depth)] = first;
            ++depth;
            product = 1.0;
            first = true;
            continue;
        }
        if (step.kind == Kind::Close) {
            if (depth == 0 || first) {
                return std::nullopt;
            }
            --depth;
            factor = product;
            product = outerProducts[static_cast<std::size_t>(depth)];
            first = outerFirst[static_cast<std::size_t>(depth)];
        } else if (step.kind == Kind::Input) {
            factor = inputs[step.slot];
        } else if (step.kind != Kind::Constant) {
            factor = FactorOf(inputs[step.slot], step.kind, step.exponent);
            if (!IsNormal(factor)) {
                return std::nullopt;
            }
        }
        if (first) {
            product = factor;
            first = false;
            continue;
        }
        product *= factor;
        if (!IsNormal(product)) {
            return std::nullopt;
        }
    }
    if (depth != 0 || first) {
        return std::nullopt;
    }
    return product;
}

std::optional<double> PlainExpression::Value(const PlainInputs& inputs) const {
    const std::optional<double> numerator = numerator_.Value(inputs);
    if (!numerator) {
        return std::nullopt;
    }
    double quotient = *numerator;
    if (denominator_.count > 0) {
        const std::optional<double> denominator = denominator_.Value(inputs);
        if (!denominator) {
            return std::nullopt;
        }
        quotient /= *denominator;
        if (!IsNormal(quotient)) {
            return std::nullopt;
        }
    }
    const double value = OuterStep(outer_, quotient);
    if (!IsNormal(value)) {
        return std::nullopt;
    }
    return value;
}

Operands Operands::With(Quantity q, double value) const {
    Operands chained = *this;
    chained.standIn_ = q;
    chained.standInValue_ = value;
    return chained;
}

Failure Operands::Failed(Quantity q) const {
    return ReadInput(*values_, q).failure();
}

Result<double> Evaluate(const Expression& expression, const Operands& operands) {
    if (const std::optional<double> plain = PlainExpression(expression).Value(InputsOf(operands))) {
        return *plain;
    }
    return Evaluation(operands).Of(expression);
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
    // Below the smallest normal float it would keep fewer than its 7 digits:
    // 2.802597E-45 stands for anything from 2.1E-45 to 3.5E-45.
    if (rounded != 0.0F && std::fabs(rounded) < FLT_MIN) {
        return ArithmeticFailure(FailureKind::Underflow, {});
    }
    return rounded;
}

Result<SingleValue> EvaluateSingle(const Expression& expression, const Operands& operands) {
    const Result<double> value = Evaluate(expression, operands);
    if (!value.ok()) {
        return value.failure();
    }
    const Result<float> rounded = RoundToSingle(value.value());
    if (!rounded.ok()) {
        return rounded.failure();
    }
    return SingleValue{rounded.value(), value.value()};
}

Result<double> ConvertedToUnit(double working, UnitCode code) {
    const double converted = ToOutputUnit(working, code);
    if (const std::optional<FailureKind> fault = StepFault(converted, working != 0.0)) {
        return ArithmeticFailure(*fault, {});
    }
    return converted;
}

Result<SingleValue> ShownInUnit(double working, UnitCode code) {
    const Result<double> converted = ConvertedToUnit(working, code);
    if (!converted.ok()) {
        return converted.failure();
    }
    const Result<float> rounded = RoundToSingle(converted.value());
    if (!rounded.ok()) {
        return rounded.failure();
    }
    return SingleValue{rounded.value(), converted.value()};
}

}  // namespace velmora
