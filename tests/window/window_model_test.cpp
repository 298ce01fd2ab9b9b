/*
 * Checks the window model's rules by calling it directly and comparing the state it holds
 * afterwards, often as a whole with a copy taken before, so that an unexpected side effect shows
 * up too. Most expectations follow from the ticks: a ticked quantity is calculated, so its input
 * box is locked and its units are offered on the output side, and for an unticked one it is the
 * reverse. The last test makes its calls from inside a message, to show that state and working
 * values hold still until the message is closed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/window/model_fixture.h"
#include "window/control_model.h"
#include "window/input_filter.h"
#include "window/messages.h"
#include "window/result_panel.h"

namespace velmora::testing {
namespace {

using window::InputBox;
using window::OptionItem;

constexpr OptionItem kOn{true, true};     // enabled and chosen
constexpr OptionItem kFree{true, false};  // enabled, not chosen
constexpr OptionItem kOff{false, false};  // disabled, not chosen

// The list decides how many items are compared, so a call gives one entry for each unit of the
// group: two for P, three for sigma and E.
void ExpectItems(const window::OptionGroup& group, const std::vector<OptionItem>& items) {
    int item = 0;
    for (const OptionItem& expected : items) {
        SCOPED_TRACE("item " + std::to_string(item));
        EXPECT_EQ(group.Item(item), expected);
        ++item;
    }
}

// Both have an empty text, so a comparison with either also checks that the box holds nothing.
const InputBox kLocked{"", false, BoxBackground::ButtonFace};
const InputBox kOpen{"", true, BoxBackground::Window};

TEST_F(WindowModelTest, StartUpLeavesTheDefaultWindow) {
    for (const QuantityInfo& info : kQuantities) {
        SCOPED_TRACE(info.caption);
        const bool calculated =
            info.quantity == Quantity::Load || info.quantity == Quantity::Stress;
        EXPECT_EQ(State().Ticked(info.quantity), calculated);
        EXPECT_EQ(State().Input(info.quantity), calculated ? kLocked : kOpen);
        // Only the five "mm" words beside the length boxes are shown.
        EXPECT_EQ(State().unitLabelVisible[static_cast<std::size_t>(IndexOf(info.quantity))],
                  info.unitLabel == "mm");
    }
    // Each group with an enabled side has one unit chosen on it: N for P, Pa (item 2) for sigma,
    // N/mm^2 for E. The opposite side is disabled with nothing chosen, not merely greyed with its
    // old choice.
    ExpectItems(State().OutputUnits(Quantity::Load), {kOn, kFree});
    ExpectItems(State().OutputUnits(Quantity::Stress), {kFree, kFree, kOn});
    ExpectItems(State().OutputUnits(Quantity::Modulus), {kOff, kOff, kOff});
    ExpectItems(State().InputUnits(Quantity::Load), {kOff, kOff});
    ExpectItems(State().InputUnits(Quantity::Stress), {kOff, kOff, kOff});
    ExpectItems(State().InputUnits(Quantity::Modulus), {kOn, kFree, kFree});
    EXPECT_EQ(State().results, EmptyPanel());
    EXPECT_EQ(State().SelectionCount(), 2);
}

TEST_F(WindowModelTest, TickAndUntickResetTheUnitsOfTheirSide) {
    struct Case {
        Quantity quantity;
        std::vector<OptionItem> inUse;  // the side the quantity is given on
        std::vector<OptionItem> locked;
    };
    const Case cases[] = {
        {Quantity::Load, {kOn, kFree}, {kOff, kOff}},                  // N
        {Quantity::Stress, {kFree, kFree, kOn}, {kOff, kOff, kOff}},   // Pa
        {Quantity::Modulus, {kOn, kFree, kFree}, {kOff, kOff, kOff}},  // N/mm^2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Info(c.quantity).symbol));
        // With nothing ticked the input side is the enabled one, so the choice of item 1 below
        // takes effect and the tick has something to reset.
        TickOnly("");
        model.ChooseInputUnit(c.quantity, 1);  // another unit than the default
        model.SetBoxValue(c.quantity, true);
        ExpectItems(State().OutputUnits(c.quantity), c.inUse);
        ExpectItems(State().InputUnits(c.quantity), c.locked);
        EXPECT_EQ(State().Input(c.quantity), kLocked);
        // The same the other way round: item 1 chosen on the output side must neither stay there
        // nor carry over to the input side, which comes back with its default.
        model.ChooseOutputUnit(c.quantity, 1);
        model.SetBoxValue(c.quantity, false);
        ExpectItems(State().InputUnits(c.quantity), c.inUse);
        ExpectItems(State().OutputUnits(c.quantity), c.locked);
        EXPECT_EQ(State().Input(c.quantity), kOpen);
    }
}

TEST_F(WindowModelTest, TickAndUntickLoseATypedValue) {
    Type(Quantity::Thickness, "0.3");
    model.SetBoxValue(Quantity::Thickness, true);
    // With P and sigma this was a third tick, which brings the selection advice; it is taken away
    // here because this test is about the text.
    messages.Take();
    EXPECT_EQ(State().Input(Quantity::Thickness), kLocked);
    model.SetBoxValue(Quantity::Thickness, false);
    EXPECT_EQ(State().Input(Quantity::Thickness), kOpen) << "the typed value stays lost";
}

TEST_F(WindowModelTest, SettingTheStateABoxHasRunsNothing) {
    Type(Quantity::Pitch, "10");
    const window::WindowState before = State();
    // Both boxes already have these values: p is unticked and P is ticked. If the untick ran
    // again, it would wipe the "10" just typed, since a real untick leaves an empty box.
    model.SetBoxValue(Quantity::Pitch, false);
    model.SetBoxValue(Quantity::Load, true);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(State().SelectionCount(), 2);
}

TEST_F(WindowModelTest, InputClearEmptiesTextsOnly) {
    // Moves ticks and units away from the start-up state first, so that a clear which went back to
    // the defaults would be noticed. Unticking P and ticking the diameter keeps the count at two.
    model.SetBoxValue(Quantity::Load, false);
    model.ChooseInputUnit(Quantity::Load, 1);
    model.SetBoxValue(Quantity::Diameter, true);
    TypeTypicalExample();
    Type(Quantity::Load, "100");
    const window::WindowState before = State();

    model.ClearInputs();

    // Only the texts differ from the copy, so every tick, unit, background and result is held to
    // its old value.
    window::WindowState expected = before;
    for (InputBox& box : expected.inputs) {
        box.text.clear();
    }
    EXPECT_EQ(State(), expected);
    EXPECT_EQ(State().SelectionCount(), 2);
}

TEST_F(WindowModelTest, ResultClearEmptiesOnlyTheResultPanel) {
    TypeTypicalExample();
    model.RunCalculation();
    // Without a visible result the clear would have nothing to empty and the test would prove
    // nothing.
    ASSERT_TRUE(State().results.Box(1).visible);
    const window::WindowState before = State();
    const std::string codeBefore = model.Values().arithmeticCode;

    model.ClearResults();

    window::WindowState expected = before;
    ResetResults(expected.results);
    EXPECT_EQ(State(), expected);
    EXPECT_EQ(model.Values().arithmeticCode, codeBefore);

    // The inputs are still there: the same results come back.
    model.RunCalculation();
    // The whole state is equal again, so clearing the results took away nothing that the
    // calculation needs.
    EXPECT_EQ(State(), before);
}

// Every change of an input box's text, a typed key as much as a paste, is a
// piece put in place of a stretch of the text, judged by the rule for inserted
// text; a locked box takes nothing.
TEST_F(WindowModelTest, InputTextsChangeOnlyAsTheRuleForInsertedTextSays) {
    struct Case {
        const char* name;
        const char* before;
        std::size_t from;
        std::size_t to;
        std::string inserted;
        const char* after;  // the text before, when refused
    };
    // This piece alone is within the limit. Put between the "1" and "2" that stay, it makes limit
    // - 1 + 2 = limit + 1 characters, one too many.
    const std::string tooLong(window::kInputTextLimit - 1, '0');
    const Case cases[] = {
        {"typed key", "1", 1, 1, "0", "10"},
        {"backspace", "10", 1, 2, "", "1"},
        {"cell pasted at the caret", "12", 1, 1, " 5\t", "152"},
        {"full-width digits over a selection", "123", 0, 2, "１０\n", "103"},
        {"a stretch beyond the text", "12", 5, 9, "3", "123"},
        {"refused whole", "12", 2, 2, "e5", "12"},
        {"blank inside", "12", 0, 2, "1 2", "12"},
        {"longer than the box beside the kept text", "12", 1, 1, tooLong, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start from its own text; if this were refused, the insertion would be
        // judged against what the previous case left.
        ASSERT_TRUE(model.SetInputText(Quantity::Pitch, c.before));
        // The call reports whether the piece was taken. Every accepted case here changes the text,
        // so "after differs from before" gives the expected answer: "12" to "152" is true, "12" to
        // "12" false. The std::string makes this a comparison of characters, not of pointers.
        EXPECT_EQ(model.InsertInputText(Quantity::Pitch, c.from, c.to, c.inserted),
                  std::string(c.after) != c.before);
        EXPECT_EQ(State().Input(Quantity::Pitch).text, c.after);
    }

    // Replacing the whole text follows the same rule: blanks and line ends around the number are
    // trimmed, and a refusal leaves the old text, here "5".
    EXPECT_TRUE(model.SetInputText(Quantity::Pitch, " 5\r\n"));
    EXPECT_EQ(State().Input(Quantity::Pitch).text, "5");
    EXPECT_FALSE(model.SetInputText(Quantity::Pitch, "abc10"));
    EXPECT_EQ(State().Input(Quantity::Pitch).text, "5");
    EXPECT_FALSE(model.SetInputText(Quantity::Load, "5")) << "P is ticked, its box locked";
    EXPECT_EQ(State().Input(Quantity::Load), kLocked);
}

TEST_F(WindowModelTest, ADisabledUnitIsNotChosen) {
    const window::WindowState before = State();
    model.ChooseInputUnit(Quantity::Load, 1);      // P is ticked: its input units are locked
    model.ChooseOutputUnit(Quantity::Modulus, 2);  // E is not: its output units are
    EXPECT_EQ(State(), before);
}

// While a message waits, an event from elsewhere (a screen reader, a nested
// event loop) would change the inputs of the command that shows it.
TEST_F(WindowModelTest, NothingChangesWhileAMessageWaits) {
    // Each entry would change something if it were let through. Setting a tick that a box already
    // has runs nothing anyway, so the height is set to the opposite of its current tick, whichever
    // message is open.
    const std::vector<std::function<void()>> events{
        [this] { EXPECT_FALSE(model.SetInputText(Quantity::Thickness, "5")); },
        [this] { EXPECT_FALSE(model.InsertInputText(Quantity::Thickness, 0, 0, "5")); },
        [this] { model.SetBoxValue(Quantity::Thickness, true); },
        [this] { model.SetBoxValue(Quantity::Height, !State().Ticked(Quantity::Height)); },
        [this] { model.ChooseOutputUnit(Quantity::Load, 1); },
        [this] { model.ChooseInputUnit(Quantity::Modulus, 2); },
        [this] { model.SetResultText(1, "1"); },
        [this] { model.ClearInputs(); },
        [this] { model.ClearResults(); },
        [this] { model.ClearSelection(); },
        [this] { model.RunCalculation(); },
    };
    bool inside = false;  // a nested message, should a refusal fail, is not looked into
    // Runs while the message is open, inside the command that shows it.
    messages.OnEachMessage([&] {
        if (std::exchange(inside, true)) {
            return;
        }
        EXPECT_TRUE(model.AwaitsAnswer());
        // The copies are taken here rather than before the command, so what the command itself
        // changed before its message does not count against the events.
        const window::WindowState atMessage = State();
        const WorkingValues valuesAtMessage = model.Values();
        for (const auto& event : events) {
            event();
        }
        EXPECT_EQ(State(), atMessage);
        EXPECT_EQ(model.Values(), valuesAtMessage);
        inside = false;
    });

    TypeTypicalExample();
    model.SetBoxValue(Quantity::Height, true);  // a third box: the selection advice
    EXPECT_EQ(messages.Take(),
              std::vector<Message>{window::SelectionAdvice{window::SelectionWarning::TooMany}});
    EXPECT_TRUE(State().Ticked(Quantity::Height));

    model.SetBoxValue(Quantity::Height, false);
    model.SetInputText(Quantity::Height, "");
    // The answer is prepared before the run because the question is asked, and answered, within
    // RunCalculation.
    messages.Answer({false});
    model.RunCalculation();  // the empty h is asked about
    // The typical example filled the other boxes, so h is the only input asked about, and the
    // refused events added no message of their own.
    EXPECT_EQ(messages.Take(), std::vector<Message>{window::MissingInput{Quantity::Height}});

    EXPECT_FALSE(model.AwaitsAnswer());
    EXPECT_TRUE(model.SetInputText(Quantity::Thickness, "5")) << "taken again once it is closed";
}

}  // namespace
}  // namespace velmora::testing
