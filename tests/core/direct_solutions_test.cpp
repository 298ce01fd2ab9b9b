/*
 * Checks codes with one or two unknowns along the whole path: working values go in, ShowCode
 * computes and fills a result panel, and the tests compare captions, texts and visibility. Solve
 * runs the successful cases on a freshly reset panel, while the failure tests call ShowCode
 * directly because they need the failure it returns. Each digit of a code asks for one quantity,
 * from 1 for P and 2 for σ up to 9 for E.
 */
#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "tests/core/values_fixture.h"
#include "tests/support/shown_number.h"
#include "window/result_panel.h"

namespace velmora {
namespace {

using testing::WorkedExample;

struct Row {
    std::string item, value, unit;
};

// Odd labels name the quantity and even ones give its unit, with the box between them: labels 1
// and 2 belong to box 1 here, labels 3 and 4 to box 2 in SecondRow.
Row FirstRow(const ResultPanel& panel) {
    return {panel.Label(1).caption, panel.Box(1).text, panel.Label(2).caption};
}
Row SecondRow(const ResultPanel& panel) {
    return {panel.Label(3).caption, panel.Box(2).text, panel.Label(4).caption};
}

// Texts are compared whole, so the spaces inside a unit caption count. EXPECT lets one run report
// all three mismatches.
void ExpectRow(const Row& row, const char* item, const char* value, const char* unit) {
    EXPECT_EQ(row.item, item);
    EXPECT_EQ(row.value, value);
    EXPECT_EQ(row.unit, unit);
}

// Uses EXPECT because the ASSERT macros need a function that returns void; after a failure the
// caller still gets the panel and its own checks run on.
ResultPanel Solve(std::string_view code, WorkingValues& values) {
    ResultPanel panel;
    ResetResults(panel);
    const auto failure = testing::ShowCode(code, values, panel);
    EXPECT_FALSE(failure.has_value()) << "code " << code;
    return panel;
}

TEST(DirectSolutions, LoadAndStressOfTheWorkedExample) {
    WorkingValues values = WorkedExample();
    const ResultPanel panel = Solve("12", values);
    // With p 10, t 0.3, Dm 50, h 6, N 10, δ 5 and E 200000 the load formula gives 2700000 /
    // 5915.404, which is 456.4355 in seven digits.
    ExpectRow(FirstRow(panel), "P =", "456.4355", "N");
    ExpectRow(SecondRow(panel), "σ =", "342.3266", "N/mm^2");
    EXPECT_TRUE(panel.Box(1).visible && panel.Box(2).visible);
    EXPECT_FALSE(panel.Label(5).visible || panel.Label(6).visible);
}

TEST(DirectSolutions, OutputUnitsConvertTheShownValue) {
    WorkingValues values = WorkedExample();
    values.unitP = UnitCode::Kilogram;
    values.unitSigma = UnitCode::Pascal;
    const ResultPanel panel = Solve("12", values);
    // A newton counts as 0.102 kgf, so 456.4355 becomes 46.55642. The pascal factor is a million,
    // which brings the stress text into exponent form.
    ExpectRow(FirstRow(panel), "P =", "46.55642", "kgf");
    ExpectRow(SecondRow(panel), "σ =", "3.423266E+08", "Pa");

    values.unitSigma = UnitCode::Kilogram;
    // σ keeps the second row even when it is asked for alone, so the first box must stay hidden.
    const ResultPanel stress = Solve("2", values);
    ExpectRow(SecondRow(stress), "σ =", "34.91731", "kgf/mm^2");
    EXPECT_FALSE(stress.Box(1).visible);
    EXPECT_TRUE(stress.Box(2).visible);
}

TEST(DirectSolutions, LoadAloneUsesTheFirstRowOnly) {
    WorkingValues values = WorkedExample();
    const ResultPanel panel = Solve("1", values);
    ExpectRow(FirstRow(panel), "P =", "456.4355", "N");
    EXPECT_FALSE(panel.Box(2).visible);
    EXPECT_FALSE(panel.Label(3).visible);
}

// P and σ typed as the worked example's results: each single unknown comes back.
TEST(DirectSolutions, RoundTripOfEachSingleUnknown) {
    struct Case {
        const char* code;
        const char* item;
        const char* first;
        const char* loadUnit;
        const char* stressUnit;
    };
    // The typed load 456.4355 lies about 8 parts in 10^8 above the unrounded 456.43546. Pitch
    // falls with the square of the load, so 10 comes back as 9.999998; N falls with the load
    // itself and gives 9.999999.
    const Case cases[] = {
        {"3", "p =", "9.999998", "mm  (P)", "mm  (σ)"},
        {"4", "t =", "0.3", "mm  (P)", "mm  (σ)"},
        {"6", "h =", "6", "mm  (P)", "mm  (σ)"},
        {"7", "N =", "9.999999", "  (P)", "  (σ)"},
        {"8", "δ =", "5", "mm  (P)", "mm  (σ)"},
        {"9", "E =", "200000", "N/mm^2  (P)", "N/mm^2  (σ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        WorkingValues values = WorkedExample();
        const ResultPanel panel = Solve(c.code, values);
        ExpectRow(FirstRow(panel), c.item, c.first, c.loadUnit);
        EXPECT_EQ(SecondRow(panel).item, c.item);
        EXPECT_EQ(SecondRow(panel).unit, c.stressUnit);
        // The stress formula's value is a double close to the typed one.
        const double second = testing::NumberIn(SecondRow(panel).value);
        const double first = testing::NumberIn(c.first);
        // The tolerance is relative because the values run from 0.3 to 200000: it allows 0.000003
        // for t and 2 for E.
        EXPECT_NEAR(second, first, first * 1e-5);
    }
}

TEST(DirectSolutions, ModulusInKilogramsConvertsBothRows) {
    WorkingValues values = WorkedExample();
    values.unitE = UnitCode::Kilogram;
    const ResultPanel panel = Solve("9", values);
    // 200000 × 0.102 = 20400, and the stress row must use the same factor.
    ExpectRow(FirstRow(panel), "E =", "20400", "kgf/mm^2  (P)");
    EXPECT_EQ(SecondRow(panel).unit, "kgf/mm^2  (σ)");
    EXPECT_NEAR(testing::NumberIn(SecondRow(panel).value), 20400.0, 0.1);
}

TEST(DirectSolutions, DiameterIgnoresStress) {
    WorkingValues values = WorkedExample();
    // A stress that does not fit the load would change Dm if it entered the formula. Only the load
    // formula contains Dm, so there is one row and no (P) mark on its unit.
    values[Quantity::Stress].input = 1.0;
    const ResultPanel panel = Solve("5", values);
    ExpectRow(FirstRow(panel), "Dm =", "50", "mm");
    EXPECT_FALSE(panel.Box(2).visible);
}

TEST(DirectSolutions, StressAndDiameterShowDoubleThenSingle) {
    WorkingValues values = WorkedExample();
    const ResultPanel panel = Solve("25", values);
    // Dm takes the first row although its digit comes last in the code.
    EXPECT_EQ(FirstRow(panel).item, "Dm =");
    EXPECT_EQ(FirstRow(panel).unit, " mm  (P)");
    // Fifteen significant digits in the first row, seven in the second.
    EXPECT_EQ(FirstRow(panel).value.size(), 16U) << FirstRow(panel).value;
    EXPECT_NEAR(testing::NumberIn(FirstRow(panel).value), 50.0, 1e-4);
    ExpectRow(SecondRow(panel), "σ =", "342.3266", " N/mm^2");
}

TEST(DirectSolutions, FailureLeavesPanelAndValuesUntouched) {
    WorkingValues values = WorkedExample();
    ResultPanel panel = Solve("12", values);
    // The panel already holds a result, so a failure that cleared it would show as clearly as one
    // that wrote to it.
    const ResultPanel before = panel;

    testing::SetText(values, Quantity::Height, "0");
    // Copied after the edit, so the comparison below sees only what ShowCode itself changes.
    const WorkingValues zeroHeight = values;
    const auto failure = testing::ShowCode("1", values, panel);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, FailureKind::ZeroDivisor);
    // Pitch is a divisor too, but it is not zero and must not be blamed.
    EXPECT_TRUE(failure->zeroInputs.Contains(Quantity::Height));
    EXPECT_FALSE(failure->zeroInputs.Contains(Quantity::Pitch));
    EXPECT_EQ(panel, before);
    EXPECT_EQ(values, zeroHeight);
}

TEST(DirectSolutions, EachFailureKindIsReported) {
    struct Case {
        const char* name;
        const char* code;
        Quantity quantity;
        const char* text;
        FailureKind kind;
    };
    // Four hundred nines exceed the largest double, about 1.8e308. The string must outlive the
    // table, which keeps only its c_str pointer.
    const std::string huge(400, '9');
    const Case cases[] = {
        {"two points", "1", Quantity::Thickness, "0..3", FailureKind::NotANumber},
        {"empty", "1", Quantity::Pitch, "", FailureKind::NotANumber},
        {"overflowing text", "1", Quantity::Diameter, huge.c_str(), FailureKind::InputOutOfRange},
        {"zero count", "3", Quantity::Count, "00", FailureKind::ZeroDivisor},
        {"exponent form", "1", Quantity::Deflection, "1e4", FailureKind::NotANumber},
        {"single overflow", "1", Quantity::Diameter, "1000000000000000000000000000000000000000",
         FailureKind::BeyondSingle},
        {"single underflow", "12", Quantity::Thickness, "0.0000000000000000001",
         FailureKind::BeyondSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingValues values = WorkedExample();
        testing::SetText(values, c.quantity, c.text);
        ResultPanel panel;
        const auto failure = testing::ShowCode(c.code, values, panel);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, c.kind);
        // Only a text that cannot be read is traced to one input; the other kinds arise in the
        // calculation.
        if (c.kind == FailureKind::NotANumber || c.kind == FailureKind::InputOutOfRange) {
            EXPECT_EQ(failure->quantity, c.quantity);
            EXPECT_EQ(failure->text, c.text);
        }
        EXPECT_EQ(panel, ResultPanel{});
    }
}

TEST(DirectSolutions, ResultBeyondDoubleRangeIsNotFinite) {
    WorkingValues values = WorkedExample();
    // Both inputs are valid doubles, but the numerator is not: 2 × 200000 × 1e300 × 0.027 × 1e10
    // is about 1.1e314.
    testing::SetText(values, Quantity::Diameter, "1" + std::string(300, '0'));
    testing::SetText(values, Quantity::Deflection, "10000000000");
    ResultPanel panel;
    const auto failure = testing::ShowCode("1", values, panel);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, FailureKind::NotFinite);
    EXPECT_EQ(panel, ResultPanel{});
}

}  // namespace
}  // namespace velmora
