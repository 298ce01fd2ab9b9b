#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/quantity.h"
#include "window/result_panel.h"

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
    OptionGroup() = default;
    explicit OptionGroup(int itemCount) : count_(itemCount) {}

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
    int count_ = 3;
    std::array<OptionItem, 3> items_{};
};

// An input box of the input panel.
struct InputBox {
    std::string text;
    bool enabled = true;
    BoxBackground background = BoxBackground::Window;
    bool operator==(const InputBox&) const = default;
};

// The quantities with unit groups (P, σ and E), numbered in digit order:
// group 0 is opt1_1/opt2_1, group 1 opt1_2/opt2_2, group 2 opt1_3/opt2_3.
inline constexpr int kUnitGroupCount = [] {
    int count = 0;
    for (const QuantityInfo& info : kQuantities) {
        count += info.units == UnitFamily::None ? 0 : 1;
    }
    return count;
}();

// The unit group of P, σ or E; nothing for the other quantities.
constexpr std::optional<int> UnitGroupOf(Quantity q) {
    if (Info(q).units == UnitFamily::None) {
        return std::nullopt;
    }
    int group = 0;
    for (const QuantityInfo& info : kQuantities) {
        if (info.quantity == q) {
            break;
        }
        group += info.units == UnitFamily::None ? 0 : 1;
    }
    return group;
}

// The quantity whose unit groups are number `group`.
constexpr Quantity QuantityOfUnitGroup(int group) {
    for (const QuantityInfo& info : kQuantities) {
        if (UnitGroupOf(info.quantity) == group) {
            return info.quantity;
        }
    }
    return Quantity::Load;
}

// One option group per quantity with units, each with as many items as its units.
inline std::array<OptionGroup, kUnitGroupCount> UnitGroups() {
    std::array<OptionGroup, kUnitGroupCount> groups{};
    for (int g = 0; g < kUnitGroupCount; ++g) {
        const auto items = UnitsOf(Info(QuantityOfUnitGroup(g)).units).size();
        groups[static_cast<std::size_t>(g)] = OptionGroup(static_cast<int>(items));
    }
    return groups;
}

// Everything of frm1 that the program reads or writes.
struct WindowState {
    std::array<bool, kQuantityCount> ticked{};                            // chk1_1 ... chk1_9
    std::array<OptionGroup, kUnitGroupCount> outputUnits = UnitGroups();  // opt1_1 ... opt1_3
    std::array<OptionGroup, kUnitGroupCount> inputUnits = UnitGroups();   // opt2_1 ... opt2_3
    std::array<InputBox, kQuantityCount> inputs{};                        // txt2_1 ... txt2_9
    std::array<bool, kQuantityCount> unitLabelVisible{
        // lbl2_11 ... lbl2_19
        true, true, true, true, true, true, true, true, true};
    ResultPanel results;  // fra3

    // The number of ticked boxes, which is what the selection warnings count.
    int SelectionCount() const;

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
