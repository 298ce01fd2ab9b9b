/*
 * Drives the calculate command through the window model, from texts typed into the boxes to the
 * result panel and the messages shown. A test fills the boxes, scripts the answers to expected
 * questions before it runs the command, and then takes the shown messages to compare them with
 * ones built by the small helpers at the top. Whole panels or whole window states are compared
 * with copies taken earlier, so a change anywhere in them is noticed. The cases cover success, a
 * declined or accepted question, a code without an entry, and inputs that cannot be calculated.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "tests/support/case_table.h"
#include "tests/window/model_fixture.h"
#include "window/calculate_command.h"
#include "window/messages.h"
#include "window/result_panel.h"

namespace velmora::testing {
namespace {

Message Question(Quantity q) {
    return window::MissingInput{q};
}

Message UnknownCode(const std::string& code) {
    return window::UnknownCode{code};
}

// The code is fixed at "12" because the failing cases all run with only P and σ ticked, the
// selection the typical example starts from.
Message Failed(Failure failure) {
    return window::CalculationFailed{std::move(failure), "12"};
}

TEST(MissingInputTest, OnlyBlanksAndZerosCountAsMissing) {
    for (const CaseRow& c : ReadCaseTable("missing_inputs.tsv", 2)) {
        SCOPED_TRACE("\"" + c[0] + "\"");
        EXPECT_EQ(window::CountsAsMissing(c[0]), c[1] == "yes");
    }
}

// The stress is shown in Pa: 342.3266 N/mm^2 times 1E6 gives 3.423266E+08.
TEST_F(WindowModelTest, TypicalExampleShowsLoadAndStress) {
    TypeTypicalExample();
    model.RunCalculation();
    const ResultPanel& panel = State().results;
    EXPECT_EQ(panel.Label(1).caption, "P =");
    EXPECT_EQ(panel.Box(1).text, "456.4355");
    EXPECT_EQ(panel.Label(2).caption, "N");
    EXPECT_EQ(panel.Label(3).caption, "σ =");
    EXPECT_EQ(panel.Box(2).text, "3.423266E+08");
    EXPECT_EQ(panel.Label(4).caption, "Pa");
    EXPECT_EQ(model.Values().arithmeticCode, "12");
}

TEST_F(WindowModelTest, NoToAMissingInputEndsTheCommand) {
    TypeTypicalExample();
    model.RunCalculation();
    Type(Quantity::Pitch, "");
    // Copied after the pitch is emptied, so the comparison sees only what the declined command
    // itself changes.
    const window::WindowState before = State();
    messages.Answer({false});
    model.RunCalculation();
    EXPECT_EQ(messages.Take(), std::vector<Message>{Question(Quantity::Pitch)});
    EXPECT_EQ(State(), before) << "the last results and every box stay as they were";
}

TEST_F(WindowModelTest, YesToEveryMissingInputMakesThemUnknowns) {
    const window::WindowState before = State();
    // Seven answers, one for each box from the pitch to the modulus; P and σ are ticked already
    // and raise no question. Each Yes adds a digit to the code, "12" growing to "123456789", which
    // has no entry, so the code message follows the last question.
    messages.Answer({true, true, true, true, true, true, true});
    model.RunCalculation();
    const std::vector<Message> expected{
        Question(Quantity::Pitch),   Question(Quantity::Thickness), Question(Quantity::Diameter),
        Question(Quantity::Height),  Question(Quantity::Count),     Question(Quantity::Deflection),
        Question(Quantity::Modulus), UnknownCode("123456789")};
    EXPECT_EQ(messages.Take(), expected);
    for (int i = IndexOf(Quantity::Pitch); i < kQuantityCount; ++i) {
        EXPECT_EQ(State().Input(QuantityAt(i)).text, "0") << Info(QuantityAt(i)).name;
    }
    EXPECT_EQ(State().results, before.results);
}

TEST_F(WindowModelTest, SelectionsOutsideTheCatalogueAreNamed) {
    struct Case {
        const char* ticked;
    };
    // With nothing ticked no value is asked for, and "367" is a selection without an entry; both
    // must end in the code message alone.
    for (const Case c : {Case{""}, Case{"367"}}) {
        SCOPED_TRACE(std::string("ticked \"") + c.ticked + "\"");
        TickOnly(c.ticked);
        TypeTypicalExample();
        // An unticked P or σ needs a value here, or the missing-input question would come before
        // the code message.
        for (const Quantity q : {Quantity::Load, Quantity::Stress}) {
            if (!State().Ticked(q)) {
                Type(q, "100");
            }
        }
        for (const char digit : std::string_view(c.ticked)) {
            // The digit of a quantity is also its enum value, so '3' - '0' gives the third
            // quantity.
            Type(static_cast<Quantity>(digit - '0'), "");  // locked boxes are never read
        }
        model.RunCalculation();
        EXPECT_EQ(messages.Take(), std::vector<Message>{UnknownCode(c.ticked)});
        EXPECT_EQ(State().results, EmptyPanel());
    }
}

TEST_F(WindowModelTest, HalfAMillimetreWrittenWithoutTheZeroIsAValue) {
    TypeTypicalExample();
    Type(Quantity::Thickness, "0.5");
    model.RunCalculation();
    const ResultPanel withZero = State().results;
    Type(Quantity::Thickness, ".5");
    model.RunCalculation();
    EXPECT_EQ(State().Input(Quantity::Thickness).text, ".5");
    EXPECT_EQ(State().results, withZero);
}

TEST_F(WindowModelTest, EmptyStressAnsweredYesIsCalculatedInItsInputUnit) {
    // Unticking makes the stress an input; the Yes below turns it back into an unknown, which
    // gives code "12" again, but the answer then comes in the unit chosen for the input.
    model.SetBoxValue(Quantity::Stress, false);  // input unit Pa
    TypeTypicalExample();
    messages.Answer({true});
    model.RunCalculation();
    EXPECT_EQ(messages.Take(), std::vector<Message>{Question(Quantity::Stress)});
    EXPECT_EQ(State().Input(Quantity::Stress).text, "0");
    EXPECT_EQ(model.Values().arithmeticCode, "12");
    EXPECT_EQ(model.Values().unitSigma, UnitCode::Pascal);
    EXPECT_EQ(State().results.Label(3).caption, "σ =");
    EXPECT_EQ(State().results.Box(2).text, "3.423266E+08");
    EXPECT_EQ(State().results.Label(4).caption, "Pa");
}

TEST_F(WindowModelTest, CalculatedLoadUsesItsOutputUnit) {
    // Items count from zero, so 1 is the second unit of the load, kgf.
    model.ChooseOutputUnit(Quantity::Load, 1);
    TypeTypicalExample();
    model.RunCalculation();
    EXPECT_EQ(model.Values().unitP, UnitCode::Kilogram);
    EXPECT_EQ(State().results.Label(2).caption, "kgf");
}

TEST_F(WindowModelTest, FailedCalculationClearsResultsAndSaysWhatToFix) {
    struct Case {
        Quantity quantity;
        std::string text;
        Failure failure;
    };
    const auto unreadable = [](FailureKind kind, Quantity q, std::string text) {
        return Failure{kind, q, std::move(text), {}};
    };
    // "00" is not blank and raises no question, yet reads as 0. The load is then divided by the
    // count, so the failure names the load and carries the count in its set of zeros.
    QuantitySet zeroCount;
    zeroCount.Insert(Quantity::Count);
    // Both texts are well-formed numbers outside the double range: 400 nines exceed about 1.8E308,
    // and a 1 after 400 decimal zeros is 1E-401, below the smallest subnormal. They must therefore
    // be reported as out of range, not as unreadable.
    const std::string nines(400, '9');
    const std::string belowTheSmallest = "0." + std::string(400, '0') + "1";
    const std::string points = "1." + std::string(9998, '.');
    const Case cases[] = {
        {Quantity::Thickness, "1..2",
         unreadable(FailureKind::NotANumber, Quantity::Thickness, "1..2")},
        {Quantity::Modulus, "1..2", unreadable(FailureKind::NotANumber, Quantity::Modulus, "1..2")},
        {Quantity::Diameter, nines,
         unreadable(FailureKind::InputOutOfRange, Quantity::Diameter, nines)},
        {Quantity::Modulus, belowTheSmallest,
         unreadable(FailureKind::InputOutOfRange, Quantity::Modulus, belowTheSmallest)},
        {Quantity::Pitch, points, unreadable(FailureKind::NotANumber, Quantity::Pitch, points)},
        {Quantity::Count, "00", Failure{FailureKind::ZeroDivisor, Quantity::Load, {}, zeroCount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Info(c.quantity).name) + " " + c.text.substr(0, 30));
        TypeTypicalExample();
        // A successful run comes first so that there are results to clear; the check on the first
        // box keeps the comparison from passing on an empty panel.
        model.RunCalculation();
        ResultPanel cleared = State().results;
        ASSERT_TRUE(cleared.Box(1).visible);
        ResetResults(cleared);
        Type(c.quantity, c.text);
        model.RunCalculation();
        EXPECT_EQ(messages.Take(), std::vector<Message>{Failed(c.failure)});
        EXPECT_EQ(State().results, cleared) << "no stale result beside the failed inputs";
        // The refused text stays in its box, to be corrected there.
        EXPECT_EQ(State().Input(c.quantity).text, c.text);
    }
}

}  // namespace
}  // namespace velmora::testing
