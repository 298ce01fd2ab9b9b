/*
 * Pins the unit rules at fixed points: numbers converted to N or N/mm^2 and back, list positions
 * turned into unit codes, and codes turned into words and letters. Output conversions are compared
 * as the single-precision text a reader would see, input conversions as exact doubles.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace velmora {
namespace {

TEST(Units, InputAndOutputConversions) {
    EXPECT_EQ(ToWorkingUnit(1.0, UnitCode::Kilogram), 9.8);
    EXPECT_EQ(ToWorkingUnit(1000000.0, UnitCode::Pascal), 1.0);
    EXPECT_EQ(ToWorkingUnit(3.5, UnitCode::Newton), 3.5);
    // 98 × 0.102 = 9.996, whereas dividing by 9.8 would show 10.
    EXPECT_EQ(FormatSingle(static_cast<float>(ToOutputUnit(98.0, UnitCode::Kilogram))), "9.996");
    // Seven digits is the longest whole number FormatSingle writes plainly; ten times this would
    // read 1E+07.
    EXPECT_EQ(FormatSingle(static_cast<float>(ToOutputUnit(1.0, UnitCode::Pascal))), "1000000");
    EXPECT_EQ(FormatSingle(static_cast<float>(ToOutputUnit(1.0, UnitCode::Kilogram))), "0.102");
    // 0.102 is not the reciprocal of 9.8: a kgf typed and shown again is not 1.
    const double roundTrip =
        ToOutputUnit(ToWorkingUnit(1.0, UnitCode::Kilogram), UnitCode::Kilogram);
    EXPECT_EQ(FormatSingle(static_cast<float>(roundTrip)), "0.9996");
}

TEST(Units, CodesFromChosenItems) {
    EXPECT_EQ(UnitFromChoice(UnitFamily::Force, 0), UnitCode::Newton);
    EXPECT_EQ(UnitFromChoice(UnitFamily::Force, 1), UnitCode::Kilogram);
    // With nothing chosen, the family's last item applies: kgf here, Pa for stress below.
    EXPECT_EQ(UnitFromChoice(UnitFamily::Force, std::nullopt), UnitCode::Kilogram);
    EXPECT_EQ(UnitFromChoice(UnitFamily::Stress, 0), UnitCode::Newton);
    EXPECT_EQ(UnitFromChoice(UnitFamily::Stress, 1), UnitCode::Kilogram);
    EXPECT_EQ(UnitFromChoice(UnitFamily::Stress, 2), UnitCode::Pascal);
    EXPECT_EQ(UnitFromChoice(UnitFamily::Stress, std::nullopt), UnitCode::Pascal);
}

TEST(Units, WordsAndLetters) {
    // The word depends on the family as well as the code: Newton is N as a force but N/mm^2 as a
    // stress.
    EXPECT_EQ(UnitWord(UnitFamily::Force, UnitCode::Newton), "N");
    EXPECT_EQ(UnitWord(UnitFamily::Force, UnitCode::Kilogram), "kgf");
    EXPECT_EQ(UnitWord(UnitFamily::Stress, UnitCode::Newton), "N/mm^2");
    EXPECT_EQ(UnitWord(UnitFamily::Stress, UnitCode::Kilogram), "kgf/mm^2");
    EXPECT_EQ(UnitWord(UnitFamily::Stress, UnitCode::Pascal), "Pa");
    EXPECT_EQ(Letter(UnitCode::Newton), "n");
    EXPECT_EQ(Letter(UnitCode::Kilogram), "k");
    EXPECT_EQ(Letter(UnitCode::Pascal), "p");
    EXPECT_EQ(Letter(UnitCode::Unset), "");
}

}  // namespace
}  // namespace velmora
