#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result_panel.h"
#include "tests/window/model_fixture.h"
#include "window/control_model.h"

namespace velmora::testing {
namespace {

using window::InputBox;
using window::OptionItem;

constexpr OptionItem kOn{true, true};     // enabled and chosen
constexpr OptionItem kFree{true, false};  // enabled, not chosen
constexpr OptionItem kOff{false, false};  // disabled, not chosen

void ExpectItems(const window::OptionGroup& group, const std::vector<OptionItem>& items) {
    int item = 0;
    for (const OptionItem& expected : items) {
        SCOPED_TRACE("item " + std::to_string(item));
        EXPECT_EQ(group.Item(item), expected);
        ++item;
    }
}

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
        TickOnly("");
        model.ChooseInputUnit(c.quantity, 1);  // another unit than the default
        model.SetBoxValue(c.quantity, true);
        ExpectItems(State().OutputUnits(c.quantity), c.inUse);
        ExpectItems(State().InputUnits(c.quantity), c.locked);
        EXPECT_EQ(State().Input(c.quantity), kLocked);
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
    messages.Take();
    EXPECT_EQ(State().Input(Quantity::Thickness), kLocked);
    model.SetBoxValue(Quantity::Thickness, false);
    EXPECT_EQ(State().Input(Quantity::Thickness), kOpen) << "the typed value stays lost";
}

TEST_F(WindowModelTest, SettingTheStateABoxHasRunsNothing) {
    Type(Quantity::Pitch, "10");
    const window::WindowState before = State();
    model.SetBoxValue(Quantity::Pitch, false);
    model.SetBoxValue(Quantity::Load, true);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(State().SelectionCount(), 2);
}

TEST_F(WindowModelTest, InputClearEmptiesTextsOnly) {
    model.SetBoxValue(Quantity::Load, false);
    model.ChooseInputUnit(Quantity::Load, 1);
    model.SetBoxValue(Quantity::Diameter, true);
    TypeTypicalExample();
    Type(Quantity::Load, "100");
    const window::WindowState before = State();

    model.ClearInputs();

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
    EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace velmora::testing
