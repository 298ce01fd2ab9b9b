/*
 * Checks the advice given when boxes are ticked, first through the whole window model and then on
 * the bare rule function. The fixture's model sends its messages to a recorder, and each test
 * takes them after the step it judges. TickOnly empties the recorder once the boxes are set, so
 * only messages from the following step are compared. Expected messages come from case tables that
 * name them in words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/case_table.h"
#include "tests/window/model_fixture.h"
#include "window/selection_rules.h"

namespace velmora::testing {
namespace {

using window::SelectionWarning;

const Message kNeedsLoadOrStress = window::SelectionAdvice{SelectionWarning::NeedsLoadOrStress};
const Message kTooMany = window::SelectionAdvice{SelectionWarning::TooMany};

// The messages a case of tests/cases names, joined by ", ".
std::vector<Message> NamedMessages(const std::string& names) {
    // An empty cell never enters the loop and so means that no message is expected. Order and
    // repeats count, because the result is compared as a whole list.
    std::vector<Message> shown;
    for (std::size_t start = 0; start < names.size();) {
        // After the last name find returns npos, which min cuts down to the length. For "too many,
        // too many" the ends are 8 and 18 and the starts 0 and 10; the next start, 20, ends the
        // loop.
        const std::size_t end = std::min(names.find(", ", start), names.size());
        const std::string name = names.substr(start, end - start);
        if (name == "needs P or σ") {
            shown.push_back(kNeedsLoadOrStress);
        } else if (name == "too many") {
            shown.push_back(kTooMany);
        } else {
            ADD_FAILURE() << "no message named " << name;
        }
        start = end + 2;
    }
    return shown;
}

TEST_F(WindowModelTest, TickingWarnsAboutSelectionsWithoutSingleValues) {
    // Columns: the digits of the boxes already ticked, the number of the quantity to tick next,
    // and the expected messages.
    for (const CaseRow& c : ReadCaseTable("selection_warnings.tsv", 3)) {
        const auto tick = static_cast<Quantity>(std::stoi(c[1]));
        SCOPED_TRACE("ticked " + c[0] + ", then " + std::string(Info(tick).symbol));
        TickOnly(c[0]);
        const int before = State().SelectionCount();
        model.SetBoxValue(tick, true);
        EXPECT_EQ(messages.Take(), NamedMessages(c[2]));
        // The warning is advice only: the tick stands whether or not a message was shown. This
        // also requires that the row's box was not ticked before.
        EXPECT_EQ(State().SelectionCount(), before + 1);
    }
}

TEST_F(WindowModelTest, UntickingNeverWarns) {
    // Starting from all nine boxes takes the unticking through every count from nine down to zero,
    // including those at which a tick would warn.
    TickOnly("123456789");
    ASSERT_EQ(State().SelectionCount(), 9);
    for (const QuantityInfo& info : kQuantities) {
        model.SetBoxValue(info.quantity, false);
    }
    EXPECT_EQ(messages.Take(), std::vector<Message>{});
    EXPECT_EQ(State().SelectionCount(), 0);
}

TEST_F(WindowModelTest, SelectionClearRunsTheBoxActionsOfEachChange) {
    // A second model with its own recorder supplies the start-up state to compare with, without
    // adding messages to the fixture's.
    ScriptedMessages quiet;
    AnsweredModel fresh(quiet);
    fresh.StartUp();

    TypeTypicalExample();
    model.RunCalculation();
    // Calculated once and kept for all rows, so neither the ticking nor the clear may alter the
    // panel in any of them.
    const ResultPanel results = State().results;
    for (const CaseRow& c : ReadCaseTable("selection_clear.tsv", 2)) {
        SCOPED_TRACE("ticked " + c[0]);
        TickOnly(c[0]);
        // Moves the load away from its start-up setting on the side its box selects: text and
        // input unit when unticked, output unit when ticked. The clear must bring either back.
        if (!State().Ticked(Quantity::Load)) {
            model.SetInputText(Quantity::Load, "100");
            model.ChooseInputUnit(Quantity::Load, 1);
        } else {
            model.ChooseOutputUnit(Quantity::Load, 1);
        }
        Type(Quantity::Pitch, "10");

        model.ClearSelection();

        EXPECT_EQ(messages.Take(), NamedMessages(c[1]));
        window::WindowState expected = fresh.State();
        expected.results = results;  // the last results stay
        EXPECT_EQ(State(), expected);
        EXPECT_EQ(State().SelectionCount(), 2);
    }
}

// Calls the rule with a bare count and three flags, so no model is needed. At count 2, σ with Dm
// passes, while P with Dm, or σ without P or Dm, asks for P or σ; two boxes that include neither P
// nor σ are too many, as are the rows with three or nine.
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
