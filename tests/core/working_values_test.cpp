/*
 * Checks that a reset before a calculation clears the arithmetic code and the unit codes but keeps
 * the inputs, that an input is interpreted anew when it is read, and that three unit codes are
 * reached through their quantities.
 */
#include "core/working_values.h"

#include <gtest/gtest.h>

#include "tests/core/values_fixture.h"

namespace velmora {
namespace {

TEST(WorkingValues, CalculationResetKeepsInputs) {
    WorkingValues values = testing::WorkedExample();
    // Set to something non-empty, so the empty string expected below can only come from the reset.
    values.arithmeticCode = "12";

    values.ResetForCalculation();

    EXPECT_EQ(values.arithmeticCode, "");
    EXPECT_EQ(values.unitP, UnitCode::Unset);
    EXPECT_EQ(values.unitSigma, UnitCode::Unset);
    EXPECT_EQ(values.unitE, UnitCode::Unset);
    // std::get throws on a mismatched alternative, so these also prove that the load stayed a
    // double and the pitch stayed typed text.
    EXPECT_EQ(std::get<double>(values[Quantity::Load].input), 456.4355);
    EXPECT_EQ(std::get<TypedText>(values[Quantity::Pitch].input).text(), "10");
}

TEST(WorkingValues, InputsAreReadAtEachUse) {
    WorkingValues values;
    values[Quantity::Pitch].input = std::string("12");
    EXPECT_EQ(ReadInput(values, Quantity::Pitch).value(), 12.0);
    values[Quantity::Pitch].input = 7.5;  // an intermediate value a chained entry stored
    EXPECT_EQ(ReadInput(values, Quantity::Pitch).value(), 7.5);
    values[Quantity::Pitch].input = std::string("1..2");
    const Failure failure = ReadInput(values, Quantity::Pitch).failure();
    EXPECT_EQ(failure, (Failure{FailureKind::NotANumber, Quantity::Pitch, "1..2", {}}));
    // No input was stored for the thickness: it reads as a failure, not as zero.
    EXPECT_EQ(ReadInput(values, Quantity::Thickness).failure().kind, FailureKind::NotANumber);
}

TEST(WorkingValues, UnitCodesBelongToTheirQuantities) {
    WorkingValues values;
    values.UnitOf(Quantity::Load) = UnitCode::Kilogram;
    values.UnitOf(Quantity::Stress) = UnitCode::Pascal;
    values.UnitOf(Quantity::Modulus) = UnitCode::Newton;
    EXPECT_EQ(values.unitP, UnitCode::Kilogram);
    EXPECT_EQ(values.unitSigma, UnitCode::Pascal);
    EXPECT_EQ(values.unitE, UnitCode::Newton);
    // Pitch has no unit code, so asking for one throws.
    EXPECT_THROW(values.UnitOf(Quantity::Pitch), std::logic_error);
}

}  // namespace
}  // namespace velmora
