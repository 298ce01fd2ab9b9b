// The window's state in a page's address: the words a window writes fill a
// fresh window into the same state, a fragment is taken whole or not at all,
// and what the window's rules refuse stays refused.

#include "window/state_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/quantity.h"
#include "tests/window/model_fixture.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

using window::Fragment;
using window::ReadFragment;

// A fresh window filled from `fragment`, which must read.
class FilledWindow {
  public:
    explicit FilledWindow(std::string_view fragment) {
        model.StartUp();
        const auto words = ReadFragment(fragment);
        EXPECT_TRUE(words.has_value()) << fragment;
        if (words) {
            window::FillWindow(model, *words);
        }
    }
    window::WindowModel model;
};

class StateWordsTest : public WindowModelTest {};

TEST_F(StateWordsTest, TheTypicalRunReadsAsTheCommandLineWouldSayIt) {
    TypeTypicalExample();
    model.ChooseOutputUnit(Quantity::Stress, 0);
    const std::string fragment = Fragment(State());
    EXPECT_EQ(fragment,
              "find=P,sigma&p=10&t=0.3&Dm=50&h=6&N=10&delta=5&E=200000N/mm^2"
              "&out=P:N,sigma:N/mm^2");
    EXPECT_EQ(FilledWindow(fragment).model.State(), State());
}

TEST_F(StateWordsTest, AFreshWindowWritesOnlyWhatItsTicksSay) {
    EXPECT_EQ(Fragment(State()), "find=P,sigma&out=P:N,sigma:Pa");
    TickOnly("");
    EXPECT_EQ(Fragment(State()), "find=");
    // A unit chosen for an empty box is kept: the user set it.
    model.ChooseInputUnit(Quantity::Load, 1);
    EXPECT_EQ(Fragment(State()), "find=&P=kgf");
    EXPECT_EQ(FilledWindow("find=&P=kgf").model.State(), State());
}

// Selections that warn on the way, units on both sides, odd texts a box holds.
TEST_F(StateWordsTest, WhatAWindowWritesFillsAFreshWindowIntoTheSameState) {
    const std::string_view selections[] = {"", "1", "12", "345", "123456789", "258", "9"};
    for (const std::string_view ticks : selections) {
        TickOnly(ticks);
        for (const QuantityInfo& info : kQuantities) {
            Type(info.quantity, info.digit == '3' ? "1.2.3" : std::string(1, info.digit) + ".5");
        }
        for (const Quantity q : {Quantity::Load, Quantity::Stress, Quantity::Modulus}) {
            model.ChooseInputUnit(q, 1);
            model.ChooseOutputUnit(q, 1);
        }
        messages.Take();
        const FilledWindow filled(Fragment(State()));
        EXPECT_EQ(filled.model.State(), State()) << ticks;
        EXPECT_FALSE(filled.model.AwaitsAnswer()) << ticks;
    }
}

TEST_F(StateWordsTest, AFilledWindowIsNotCalculated) {
    TypeTypicalExample();
    model.RunCalculation();
    const FilledWindow filled(Fragment(State()));
    EXPECT_EQ(filled.model.State().inputs, State().inputs);
    EXPECT_EQ(filled.model.State().results, EmptyPanel());
}

TEST(ReadFragmentTest, ReadsWhatPeopleAndMailProgramsWrite) {
    // Escapes, the symbols, any order; without find the quantities not given are found.
    const auto words = ReadFragment("E=200000kgf%2Fmm%5E2&%CF%83=5Pa&t=0.3&out=P:kgf");
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(words->Text(Quantity::Modulus), "200000");
    EXPECT_EQ(words->InputItem(Quantity::Modulus), 1);
    EXPECT_EQ(words->Text(Quantity::Stress), "5");
    EXPECT_EQ(words->InputItem(Quantity::Stress), 2);
    EXPECT_EQ(words->OutputItem(Quantity::Load), 1);
    QuantitySet found = QuantitySet::FromCode("135678");
    EXPECT_EQ(words->find, found);
    EXPECT_EQ(ReadFragment("find=&p=")->Text(Quantity::Pitch), "");
    // The command line's numbers: E-notation as the plain decimal, MPa as N/mm^2.
    const auto spreadsheet = ReadFragment("t=3E-1&E=2e5%20MPa&out=sigma:MPa");
    ASSERT_TRUE(spreadsheet.has_value());
    EXPECT_EQ(spreadsheet->Text(Quantity::Thickness), "0.3");
    EXPECT_EQ(spreadsheet->Text(Quantity::Modulus), "200000");
    EXPECT_EQ(spreadsheet->InputItem(Quantity::Modulus), 0);
    EXPECT_EQ(spreadsheet->OutputItem(Quantity::Stress), 0);
}

TEST(ReadFragmentTest, AFragmentThatDoesNotReadWholeIsNotReadAtAll) {
    for (const std::string_view fragment : {
             "",
             "p",                 // not NAME=VALUE
             "p=10&&t=1",         // an empty part
             "x=10",              // no such quantity
             "SIGMA=5",           // names are case-sensitive
             "p=10mm",            // no unit to give for p
             "p=-5",              // a box holds digits and "."
             "E=200000psi",       // not a unit of E
             "E=200000n/mm^2",    // nor is this
             "p=10&p=20",         // given twice
             "sigma=5&%CF%83=5",  // the same quantity by both its names
             "find=P&find=t",     // find twice
             "find=P,P",          // a quantity to find named twice
             "find=P,",           // an empty name
             "out=p:mm",          // p has no unit group
             "out=sigma",         // not NAME:UNIT
             "out=sigma:Pa,sigma:N/mm^2",
             "out=P:N&out=E:Pa",
             "p=1%2",  // a cut escape
             "p=1%zz",
         }) {
        EXPECT_FALSE(ReadFragment(fragment).has_value()) << fragment;
    }
    // A value longer than a box holds would be cut into another number.
    EXPECT_FALSE(ReadFragment("find=&h=" + std::string(40000, '1')).has_value());
}

// A link can ask for what a user could not set; the window refuses it as it
// would refuse the user, and takes the rest.
TEST(FillWindowTest, WhatTheWindowRefusesStaysRefused) {
    const FilledWindow filled("find=P,p&P=10&p=5&out=E:Pa,P:kgf&t=1.5&E=7Pa");
    const window::WindowState& state = filled.model.State();
    EXPECT_TRUE(state.Ticked(Quantity::Load));
    EXPECT_EQ(state.Input(Quantity::Load).text, "");   // a ticked box is locked
    EXPECT_EQ(state.Input(Quantity::Pitch).text, "");  // likewise
    EXPECT_EQ(state.OutputUnits(Quantity::Load).Chosen(), 1);
    EXPECT_EQ(state.OutputUnits(Quantity::Modulus).Chosen(), std::nullopt);  // E is given
    EXPECT_EQ(state.Input(Quantity::Thickness).text, "1.5");
    EXPECT_EQ(state.InputUnits(Quantity::Modulus).Chosen(), 2);
}

}  // namespace
}  // namespace velmora::testing
