#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/quantity.h"
#include "core/result_panel.h"

namespace velmora::window {

// One option button of a unit group.
struct OptionItem {
    bool enabled = true;
    bool chosen = false;
    bool operator==(const OptionItem&) const = default;
};

// A unit group: at most one item is chosen, and a group with none chosen is a
// valid state (a disabled group shows no choice at all). The widgets keep no
// exclusivity of their own; this is the one place that does.
class OptionGroup {
  public:
    explicit OptionGroup(int itemCount = 3) : count_(itemCount) {}

    int Count() const { return count_; }
    const OptionItem& Item(int item) const { return items_[Slot(item)]; }

    // Choosing one item unchooses the others of the group.
    void Choose(int item);
    void Unchoose(int item) { items_[Slot(item)].chosen = false; }
    void SetEnabled(int item, bool enabled) { items_[Slot(item)].enabled = enabled; }

    // Every item enabled or disabled, none chosen, or `item` chosen.
    void SetAll(bool enabled, std::optional<int> chosenItem);

    // The chosen item, or nothing when the group shows no choice.
    std::optional<int> Chosen() const;

    bool operator==(const OptionGroup&) const = default;

  private:
    static std::size_t Slot(int item) { return static_cast<std::size_t>(item); }
    int count_;
    std::array<OptionItem, 3> items_{};
};

// An input box of the input panel.
struct InputBox {
    std::string text;
    bool enabled = true;
    BoxBackground background = BoxBackground::Window;
    bool operator==(const InputBox&) const = default;
};

// The three quantities with unit groups, in the order of their groups
// (opt1_1/opt2_1 P, opt1_2/opt2_2 σ, opt1_3/opt2_3 E).
inline constexpr int kUnitGroupCount = 3;

// The unit group of P, σ or E (0, 1, 2); nothing for the other quantities.
std::optional<int> UnitGroupOf(Quantity q);

// The quantity whose unit groups are number `group` (0 P, 1 σ, 2 E).
Quantity QuantityOfUnitGroup(int group);

// Everything of frm1 that the program reads or writes.
struct WindowState {
    std::array<bool, kQuantityCount> ticked{};  // chk1_1 ... chk1_9
    std::array<OptionGroup, kUnitGroupCount> outputUnits{
        // opt1_1 ... opt1_3
        OptionGroup(2), OptionGroup(3), OptionGroup(3)};
    std::array<OptionGroup, kUnitGroupCount> inputUnits{
        // opt2_1 ... opt2_3
        OptionGroup(2), OptionGroup(3), OptionGroup(3)};
    std::array<InputBox, kQuantityCount> inputs{};  // txt2_1 ... txt2_9
    std::array<bool, kQuantityCount> unitLabelVisible{
        // lbl2_11 ... lbl2_19
        true, true, true, true, true, true, true, true, true};
    ResultPanel results;  // fra3

    bool& Ticked(Quantity q) { return ticked[Slot(q)]; }
    bool Ticked(Quantity q) const { return ticked[Slot(q)]; }
    InputBox& Input(Quantity q) { return inputs[Slot(q)]; }
    const InputBox& Input(Quantity q) const { return inputs[Slot(q)]; }
    // Only for P, σ and E.
    OptionGroup& OutputUnits(Quantity q) { return outputUnits[Group(q)]; }
    const OptionGroup& OutputUnits(Quantity q) const { return outputUnits[Group(q)]; }
    OptionGroup& InputUnits(Quantity q) { return inputUnits[Group(q)]; }
    const OptionGroup& InputUnits(Quantity q) const { return inputUnits[Group(q)]; }

    bool operator==(const WindowState&) const = default;

  private:
    static std::size_t Slot(Quantity q) { return static_cast<std::size_t>(IndexOf(q)); }
    static std::size_t Group(Quantity q) { return static_cast<std::size_t>(*UnitGroupOf(q)); }
};

}  // namespace velmora::window
