/*
 * Tests the evaluation of formulas held as data, a list of numerator terms and a list of
 * denominator terms, against the same formulas written in C++. Inputs pass through WorkingValues
 * exactly as Evaluate reads them, so results can be compared to the last bit. The remaining tests
 * cover the limits: zero divisors, steps that overflow or underflow, and rounding to single. They
 * separate a true zero, which is a valid result, from a zero that only appears because digits were
 * lost.
 */
#include "core/expression.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/evaluators.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/working_values.h"
#include "tests/core/values_fixture.h"
#include "window/result_panel.h"

namespace velmora {
namespace {

struct Inputs {
    double P, s, p, t, Dm, h, N, d, E;
};

// Load, stress and modulus are stored as numbers, the other six as text. AsRead must follow the
// same split, or the exact comparisons fail.
WorkingValues ValuesOf(const Inputs& in) {
    WorkingValues values;
    values[Quantity::Load].input = in.P;
    values[Quantity::Stress].input = in.s;
    values[Quantity::Pitch].input = FormatDouble(in.p);
    values[Quantity::Thickness].input = FormatDouble(in.t);
    values[Quantity::Diameter].input = FormatDouble(in.Dm);
    values[Quantity::Height].input = FormatDouble(in.h);
    values[Quantity::Count].input = FormatDouble(in.N);
    values[Quantity::Deflection].input = FormatDouble(in.d);
    values[Quantity::Modulus].input = in.E;
    return values;
}

// Text inputs pass through their 15-digit text; read them back the same way.
Inputs AsRead(const Inputs& in) {
    // A double can need 17 significant digits, so 15-digit text may alter its last bits. The
    // written formula must start from the altered value, as Evaluate does.
    const auto r = [](double x) { return ReadNumber(FormatDouble(x)).value; };
    return {in.P, in.s, r(in.p), r(in.t), r(in.Dm), r(in.h), r(in.N), r(in.d), in.E};
}

// Each evaluator against the same formula written out in C++, whose operators
// associate from the left exactly as the formulas are to be evaluated: any
// change of order or grouping shows in the last bits.
TEST(Expression, EvaluatorsFollowTheWrittenOrderExactly) {
    // The formulas' powers, by the core's own correctly rounded power.
    const auto pow = [](double x, double q) {
        // Finds the exponent by exact equality, so a formula must write 1.0 / 3.0 or 1.0 / 2.5 in
        // a form that gives the very double ExponentValue returns. An unlisted exponent fails the
        // test instead of falling back on another power function.
        for (const Exponent e : {Exponent::Half, Exponent::ThreeHalves, Exponent::Two,
                                 Exponent::FiveHalves, Exponent::Three, Exponent::OneThird,
                                 Exponent::OneOverTwoAndHalf, Exponent::OneOverOneAndHalf}) {
            if (ExponentValue(e) == q) {
                return Power(x, e);
            }
        }
        ADD_FAILURE() << "no formula raises to " << q;
        return 0.0;
    };
    struct Case {
        const char* name;
        const Evaluator* evaluator;
        std::function<double(const Inputs&)> written;
    };
    // The root of p / 2 is rounded once and then enters a product as a single factor; spreading it
    // out would change the last bits.
    const auto hp = [&](const Inputs& v) { return pow(v.p / 2.0, 0.5); };
    const Case cases[] = {
        {"SolveLoad", &SolveLoad,
         [&](const Inputs& v) {
             // Numerator and denominator are each multiplied from the left and divided once at the
             // end. Dividing factor by factor would round differently.
             return 2.0 * v.E * v.Dm * pow(v.t, 3.0) * v.d / (3.0 * hp(v) * pow(v.h, 2.5) * v.N);
         }},
        {"SolveStress", &SolveStress,
         [&](const Inputs& v) {
             return 3.0 * v.E * v.t * v.d / (8.0 * hp(v) * pow(v.h, 1.5) * v.N);
         }},
        {"SolvePitchP", &SolvePitchP,
         [&](const Inputs& v) {
             // The load formula solved for p: the quotient without the root equals the square root
             // of p / 2, so it is squared and doubled. In the worked example it is about 2.236,
             // its square 5 and the pitch 10.
             return 2.0 *
                    pow(2.0 * v.E * v.Dm * pow(v.t, 3.0) * v.d / (3.0 * pow(v.h, 2.5) * v.N * v.P),
                        2.0);
         }},
        {"SolveThicknessP", &SolveThicknessP,
         [&](const Inputs& v) {
             return pow(3.0 * hp(v) * pow(v.h, 2.5) * v.N * v.P / (2.0 * v.E * v.Dm * v.d),
                        1.0 / 3.0);
         }},
        {"SolveHeightP", &SolveHeightP,
         [&](const Inputs& v) {
             // Height stands to the power 2.5 in the load formula and 1.5 in the stress formula,
             // hence the roots 1 / 2.5 here and 1 / 1.5 in SolveHeightS.
             return pow(2.0 * v.E * v.Dm * pow(v.t, 3.0) * v.d / (3.0 * hp(v) * v.N * v.P),
                        1.0 / 2.5);
         }},
        {"SolveHeightS", &SolveHeightS,
         [&](const Inputs& v) {
             return pow(3.0 * v.E * v.t * v.d / (8.0 * hp(v) * v.N * v.s), 1.0 / 1.5);
         }},
        {"SolveModulusS", &SolveModulusS,
         [&](const Inputs& v) {
             return 8.0 * hp(v) * pow(v.h, 1.5) * v.N * v.s / (3.0 * v.t * v.d);
         }},
    };
    // The fixed seed repeats the same draws on each run with a given library, so a mismatch can be
    // reproduced.
    std::mt19937 random(20261222);
    // Starting at 0.1 keeps zero divisors out, and the moderate range keeps each step far from
    // overflow and underflow.
    std::uniform_real_distribution<double> spread(0.1, 900.0);
    for (int round = 0; round < 200; ++round) {
        // Braced initialisation evaluates from left to right, so the draws reach the fields in a
        // fixed order. The modulus is scaled to between 100 and 900000.
        const Inputs in{spread(random), spread(random), spread(random),
                        spread(random), spread(random), spread(random),
                        spread(random), spread(random), spread(random) * 1000.0};
        const WorkingValues values = ValuesOf(in);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Result<double> result = Evaluate(c.evaluator->expression, values);
            ASSERT_TRUE(result.ok());
            // Exact equality is intended: a tolerance would hide a changed order of
            // multiplication.
            EXPECT_EQ(result.value(), c.written(AsRead(in)));
        }
    }
}

TEST(Expression, BracketedGroupIsMultipliedOutFirst) {
    using enum Term;
    // Open and Close make H25, N and P one product before Three multiplies it. Without them the
    // order would be ((3 × h^2.5) × N) × P, which can differ in the last bit.
    const Expression grouped{{Three, Open, H25, N, P, Close}, {Two, Dm, T3}};
    const Inputs in{123.456, 1, 7.77, 0.37, 41.3, 5.9, 13, 2.2, 1};
    const WorkingValues values = ValuesOf(in);
    const Inputs v = AsRead(in);
    const double expected = 3.0 * (Power(v.h, Exponent::FiveHalves) * v.N * v.P) /
                            (2.0 * v.Dm * Power(v.t, Exponent::Three));
    const Result<double> result = Evaluate(grouped, values);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), expected);
}

TEST(Expression, ZeroDivisorNamesTheZeroInputs) {
    WorkingValues values = testing::WorkedExample();
    // Two zeros in different spellings: both must be named, since correcting one alone would still
    // leave a zero divisor.
    testing::SetText(values, Quantity::Count, "0.0");
    testing::SetText(values, Quantity::Height, "00");
    const Result<double> result = Evaluate(SolveLoad.expression, values);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, FailureKind::ZeroDivisor);
    EXPECT_TRUE(result.failure().zeroInputs.Contains(Quantity::Count));
    EXPECT_TRUE(result.failure().zeroInputs.Contains(Quantity::Height));
    EXPECT_FALSE(result.failure().zeroInputs.Contains(Quantity::Modulus));
}

TEST(Expression, ZeroInTheNumeratorIsAValue) {
    WorkingValues values = testing::WorkedExample();
    testing::SetText(values, Quantity::Deflection, "0");
    const Result<double> result = Evaluate(SolveLoad.expression, values);
    ASSERT_TRUE(result.ok());
    // Zero deflection truly means zero load, so the zero must not be taken for an underflow.
    EXPECT_EQ(result.value(), 0.0);
}

// A step that leaves the double range, or loses a value that cannot be zero,
// must not end in a shown number: finite / infinite would show 0, a wrong load.
TEST(Expression, NoFamilyShowsAValueLostOnTheWay) {
    struct Case {
        const char* name;
        const char* code;
        std::vector<std::pair<Quantity, std::string>> texts;
        double load;
        double modulus;
        FailureKind kind;
    };
    // These give 1e307, 1e-110 and 1e-100, written without exponents because typed texts do not
    // accept them.
    const std::string hugeCount = "1" + std::string(307, '0');
    const std::string tinyThickness = "0." + std::string(109, '0') + "1";
    const std::string tinyCount = "0." + std::string(99, '0') + "1";
    // In the first case the denominator is about 591.5 × 1e307, beyond the double range, while the
    // numerator stays near 1.35e301; the plain quotient would be 0. In the second, t^3 would be
    // 1e-330, below the smallest double. In the last, N × P would be 1e-400.
    const Case cases[] = {
        {"denominator overflows",
         "1",
         {{Quantity::Count, hugeCount}},
         0,
         1e300,
         FailureKind::NotFinite},
        {"t^3 underflows",
         "1",
         {{Quantity::Thickness, tinyThickness}},
         0,
         1e300,
         FailureKind::Underflow},
        {"reference group", "13", {{Quantity::Count, hugeCount}}, 0, 1e300, FailureKind::NotFinite},
        {"grouped right side",
         "134",
         {{Quantity::Count, hugeCount}},
         0,
         1e300,
         FailureKind::NotFinite},
        {"pair product underflows",
         "34",
         {{Quantity::Count, tinyCount}},
         1e-300,
         200000,
         FailureKind::Underflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingValues values = testing::WorkedExample();
        for (const auto& [quantity, text] : c.texts) {
            testing::SetText(values, quantity, text);
        }
        // The load is 0 where the code contains 1, since it is then the unknown; only code 34
        // takes it as an input.
        values[Quantity::Load].input = c.load;
        values[Quantity::Modulus].input = c.modulus;
        ResultPanel panel;
        const auto failure = testing::ShowCode(c.code, values, panel);
        ASSERT_TRUE(failure.has_value()) << "shown: " << panel.Box(1).text;
        EXPECT_EQ(failure->kind, c.kind);
        // The zero arose during the calculation, so no input may be reported as zero.
        EXPECT_TRUE(failure->zeroInputs.Empty());
    }
}

// A true zero stays a value, also when it reaches a formula through a value
// that another formula gave: σ = 0 gives E = 0, and then P = 0.
TEST(Expression, AZeroThatFollowsFromAZeroInputIsShown) {
    WorkingValues values = testing::WorkedExample();
    values[Quantity::Stress].input = 0.0;
    ResultPanel panel;
    ASSERT_FALSE(testing::ShowCode("19", values, panel).has_value());
    // With E and P both unknown, the load appears as a reference value in label 6 and not in a row
    // of its own.
    EXPECT_EQ(panel.Label(6).caption, "参考値： P = 0 N");
}

TEST(Expression, RoundingToSingleRefusesWhatDoesNotFit) {
    // The argument is the exact value of the single nearest to 456.4355, so nothing is lost.
    EXPECT_EQ(RoundToSingle(456.43548583984375).value(), 456.4355F);
    EXPECT_EQ(RoundToSingle(3.0e38).value(), 3.0e38F);
    // The largest single is about 3.4e38, so 1e39 is finite as a double but has no single;
    // infinity and NaN are a different failure.
    EXPECT_EQ(RoundToSingle(1e39).failure().kind, FailureKind::BeyondSingle);
    EXPECT_EQ(RoundToSingle(-1e39).failure().kind, FailureKind::BeyondSingle);
    EXPECT_EQ(RoundToSingle(INFINITY).failure().kind, FailureKind::NotFinite);
    EXPECT_EQ(RoundToSingle(NAN).failure().kind, FailureKind::NotFinite);
    EXPECT_EQ(RoundToSingle(0.0).value(), 0.0F);
    EXPECT_EQ(RoundToSingle(FLT_MIN).value(), FLT_MIN);
    EXPECT_EQ(RoundToSingle(-FLT_MIN).value(), -FLT_MIN);
    EXPECT_EQ(RoundToSingle(std::nextafter(FLT_MIN, 0.0F)).failure().kind, FailureKind::Underflow)
        << "a subnormal float has lost digits";
    // 1e-40 still has a subnormal single and counts as Underflow, while 1e-50 would round to zero
    // and counts as BeyondSingle.
    EXPECT_EQ(RoundToSingle(1e-40).failure().kind, FailureKind::Underflow);
    EXPECT_EQ(RoundToSingle(1e-50).failure().kind, FailureKind::BeyondSingle)
        << "not zero, yet it would read as 0";
}

// Below the smallest normal double a step keeps fewer digits; a later step of
// ordinary size would show them all.
TEST(Expression, StepBelowTheSmallestNormalDoubleFails) {
    const double justBelow = std::nextafter(DBL_MIN, 0.0);
    // Newton leaves the number unchanged, so these lines test the range check alone, on both sides
    // of the limit and for both signs.
    EXPECT_EQ(ConvertedToUnit(DBL_MIN, UnitCode::Newton).value(), DBL_MIN);
    EXPECT_EQ(ConvertedToUnit(justBelow, UnitCode::Newton).failure().kind, FailureKind::Underflow);
    EXPECT_EQ(ConvertedToUnit(-justBelow, UnitCode::Newton).failure().kind, FailureKind::Underflow);

    using enum Term;
    // The two expressions put the limit in different places: in a power computed on the way, and
    // in the input itself.
    const Expression cubeOverCube{{T3}, {Dm, Dm, Dm}};
    const Expression ratio{{T}, {Dm}};
    WorkingValues values = testing::WorkedExample();
    // Typed texts have no exponent: 10^-n as 0.00…01.
    const auto tenTo = [](int n) {
        // tenTo(-3) puts two zeros after the point and gives 0.001. The exponent must be negative,
        // or the count of zeros would wrap to a huge size.
        return "0." + std::string(static_cast<std::size_t>(-n - 1), '0') + "1";
    };
    // This text reads as DBL_MIN, about 2.2e-308; the next one, a digit shorter, lies just below
    // it.
    const std::string smallestNormal = "0." + std::string(307, '0') + "22250738585072014";
    const std::string belowNormal = "0." + std::string(307, '0') + "2225073858507201";
    // 1e-102 cubed is 1e-306, still normal, but 1e-103 cubed is 1e-309 and must fail although the
    // quotient would be an ordinary 1e-9. The ratio rows do the same with an input on either side
    // of DBL_MIN.
    for (const auto& [expression, t, dm, fails] :
         {std::tuple<const Expression*, std::string, std::string, bool>{&cubeOverCube, tenTo(-102),
                                                                        tenTo(-100), false},
          {&cubeOverCube, tenTo(-103), tenTo(-100), true},
          {&ratio, smallestNormal, tenTo(-300), false},
          {&ratio, belowNormal, tenTo(-300), true}}) {
        // The texts run to hundreds of characters and begin alike, so the trace adds the length to
        // tell them apart.
        SCOPED_TRACE(t.substr(0, 12) + "… " + std::to_string(t.size()));
        testing::SetText(values, Quantity::Thickness, t);
        testing::SetText(values, Quantity::Diameter, dm);
        const Result<double> result = Evaluate(*expression, values);
        EXPECT_EQ(!result.ok(), fails);
        if (fails) {
            EXPECT_EQ(result.failure().kind, FailureKind::Underflow);
        }
    }
}

}  // namespace
}  // namespace velmora
