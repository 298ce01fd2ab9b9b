#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/model_fixture.h"
#include "window/selection_rules.h"

namespace velmora::testing {
namespace {

using window::SelectionWarning;

const Message kNeedsLoadOrStress = window::SelectionAdvice{SelectionWarning::NeedsLoadOrStress};
const Message kTooMany = window::SelectionAdvice{SelectionWarning::TooMany};

TEST_F(WindowModelTest, TickingWarnsAboutSelectionsWithoutSingleValues) {
    struct Case {
        const char* tickedBefore;
        Quantity tick;
        std::vector<Message> shown;
    };
    const Case cases[] = {
        {"2", Quantity::Load, {}},
        {"2", Quantity::Diameter, {}},
        {"5", Quantity::Stress, {}},
        {"1", Quantity::Stress, {}},
        {"", Quantity::Thickness, {}},
        {"1", Quantity::Diameter, {kNeedsLoadOrStress}},
        {"5", Quantity::Load, {kNeedsLoadOrStress}},
        {"2", Quantity::Height, {kNeedsLoadOrStress}},
        {"3", Quantity::Count, {kTooMany}},
        {"12", Quantity::Pitch, {kTooMany}},
        {"25", Quantity::Load, {kTooMany}},
        {"345", Quantity::Load, {kTooMany}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ticked ") + c.tickedBefore + ", then " +
                     std::string(Info(c.tick).symbol));
        TickOnly(c.tickedBefore);
        const int before = State().SelectionCount();
        model.SetBoxValue(c.tick, true);
        EXPECT_EQ(messages.Take(), c.shown);
        EXPECT_EQ(State().SelectionCount(), before + 1);
    }
}

TEST_F(WindowModelTest, UntickingNeverWarns) {
    TickOnly("123456789");
    ASSERT_EQ(State().SelectionCount(), 9);
    for (const QuantityInfo& info : kQuantities) {
        model.SetBoxValue(info.quantity, false);
    }
    EXPECT_EQ(messages.Take(), std::vector<Message>{});
    EXPECT_EQ(State().SelectionCount(), 0);
}

TEST_F(WindowModelTest, SelectionClearRunsTheBoxActionsOfEachChange) {
    struct Case {
        const char* tickedBefore;
        std::vector<Message> shownDuringClear;
    };
    const Case cases[] = {
        {"12", {}},
        {"123", {}},
        {"", {}},
        {"16", {kTooMany}},                     // σ makes three
        {"6", {kNeedsLoadOrStress, kTooMany}},  // P with h, then σ makes three
        {"3456789", {kTooMany, kTooMany}},
    };
    ScriptedMessages quiet;
    window::WindowModel fresh(quiet);
    fresh.StartUp();

    TypeTypicalExample();
    model.RunCalculation();
    const ResultPanel results = State().results;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ticked ") + c.tickedBefore);
        TickOnly(c.tickedBefore);
        if (!State().Ticked(Quantity::Load)) {
            model.SetInputText(Quantity::Load, "100");
            model.ChooseInputUnit(Quantity::Load, 1);
        } else {
            model.ChooseOutputUnit(Quantity::Load, 1);
        }
        Type(Quantity::Pitch, "10");

        model.ClearSelection();

        EXPECT_EQ(messages.Take(), c.shownDuringClear);
        window::WindowState expected = fresh.State();
        expected.results = results;  // the last results stay
        EXPECT_EQ(State(), expected);
        EXPECT_EQ(State().SelectionCount(), 2);
    }
}

TEST(WarnSelectionTest, DecisionTable) {
    struct Case {
        int count;
        bool load;
        bool stress;
        bool diameter;
        SelectionWarning warning;
    };
    const Case cases[] = {
        {0, false, false, false, SelectionWarning::None},
        {1, true, false, false, SelectionWarning::None},
        {2, true, true, false, SelectionWarning::None},
        {2, false, true, true, SelectionWarning::None},
        {2, true, false, true, SelectionWarning::NeedsLoadOrStress},
        {2, true, false, false, SelectionWarning::NeedsLoadOrStress},
        {2, false, true, false, SelectionWarning::NeedsLoadOrStress},
        {2, false, false, true, SelectionWarning::TooMany},
        {2, false, false, false, SelectionWarning::TooMany},
        {3, true, true, false, SelectionWarning::TooMany},
        {3, false, true, true, SelectionWarning::TooMany},
        {9, true, true, true, SelectionWarning::TooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << " P " << c.load << " σ "
                                          << c.stress << " Dm " << c.diameter);
        EXPECT_EQ(window::WarnSelectionFor(c.count, c.load, c.stress, c.diameter), c.warning);
    }
}

}  // namespace
}  // namespace velmora::testing
