/*
 * Turns the layout tables, the quantity table, the button table and the accessible texts into one
 * flat list of frm1's controls. A builder object appends to a single vector panel by panel, each
 * frame going in before the controls it holds, and the place in that list also decides what lies
 * in front. Tab order is separate from list order: the constants below give each group of controls
 * its own run of numbers, whatever panel a control belongs to. The list is built once, on the
 * first request, and then shared by reference.
 */
#include "window/window_controls.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/units.h"
#include "window/accessible_texts.h"
#include "window/control_model.h"
#include "window/window_layout.h"

namespace velmora::window {
namespace {

// Tab visits the input boxes, the buttons, the selection boxes, the result
// boxes and the unit options, in that order.
constexpr int kFirstButtonTab = kQuantityCount;
// Each run starts where the one before it ends. With nine quantities, four buttons and two result
// boxes, the input boxes take 0 to 8, the buttons 9 to 12, the selection boxes 13 to 21, the
// result boxes 22 and 23, and the unit options start at 24. A button added to the table moves the
// later runs along by itself.
constexpr int kFirstCheckBoxTab = kFirstButtonTab + static_cast<int>(kButtons.size());
constexpr int kFirstResultBoxTab = kFirstCheckBoxTab + kQuantityCount;
constexpr int kFirstOptionTab = kFirstResultBoxTab + static_cast<int>(layout::kResultBoxes.size());

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// Collects the controls in the order they are added. The panels must be added in a fixed sequence,
// because the unit options draw their tab numbers from one counter that runs on from panel to
// panel.
class ControlList {
  public:
    // Moves the list out, so it is the last call on a builder.
    std::vector<WindowControl> Take() { return std::move(controls_); }

    // The reference points into the vector and holds only until the next Add, which may move the
    // elements. Callers therefore finish setting a control's fields before they add another one.
    WindowControl& Add(ControlKind kind, std::string name, std::string_view parent,
                       const Twips& place, std::string_view caption = {}) {
        WindowControl& control = controls_.emplace_back();
        control.kind = kind;
        control.name = std::move(name);
        control.parent = parent;
        control.place = place;
        control.caption = caption;
        return control;
    }

    void AddPanel(const layout::FrameRow& frame) {
        Add(ControlKind::Panel, frame.name, layout::kWindowName, frame.place, frame.caption);
    }

    void AddButtons(Panel panel, std::string_view parent) {
        // Walks the whole table, not just this panel's buttons, so that i stays the place in the
        // common Tab order. cmd2_2 has index 2 and gets tab 9 + 2 = 11, while cmd1_2, in the panel
        // added earlier, gets 10.
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            const ButtonRow& row = kButtons[i];
            if (row.panel != panel) {
                continue;
            }
            WindowControl& button =
                Add(ControlKind::Button, row.name, parent, row.place, row.caption);
            // Three buttons read "クリア"; the description says which panel each clears.
            button.accessibleName = row.caption;
            button.accessibleDescription = row.description;
            button.tabIndex = kFirstButtonTab + static_cast<int>(i);
            button.command = row.command;
            button.isDefault = i == 0;
        }
    }

    // The unit frames of one side and their options. They come before the
    // boxes of their panel, which lie in front of their top edges.
    void AddUnitGroups(bool output, std::string_view parent) {
        const auto& rows = output ? layout::kOutputGroups : layout::kInputGroups;
        const auto side = output ? accessible::UnitSide::Output : accessible::UnitSide::Input;
        for (int g = 0; g < kUnitGroupCount; ++g) {
            const layout::UnitGroupRow& row = rows[static_cast<std::size_t>(g)];
            const Quantity q = QuantityOfUnitGroup(g);
            WindowControl& frame =
                Add(ControlKind::UnitFrame, row.frameName, parent, row.frame, row.frameCaption);
            // Read in place of the caption: fra2_1's "Frame1" is hidden from the eye too.
            frame.accessibleName = accessible::UnitGroupName(q, side);
            frame.quantity = q;
            frame.output = output;
            const std::span<const UnitItem> units = UnitsOf(Info(q).units);
            // The unit list of the quantity sets the number of options, not the layout row, whose
            // three slots may end in a blank one. A unit list must not be longer than those three
            // slots.
            for (int item = 0; item < static_cast<int>(units.size()); ++item) {
                const auto slot = static_cast<std::size_t>(item);
                WindowControl& option = Add(ControlKind::UnitOption,
                                            std::string(row.groupName) + "_" + std::to_string(item),
                                            row.frameName, row.items[slot], units[slot].word);
                option.accessibleName = accessible::UnitItemName(q, side, units[slot].word);
                option.accessibleDescription = accessible::UnitItemDescription(q, side);
                // Counts on across groups and calls: the selection panel's options come first,
                // from 24, and the input panel's follow them.
                option.tabIndex = nextOptionTab_++;
                option.quantity = q;
                option.output = output;
                option.item = item;
                option.group = row.groupName;
            }
        }
    }

    void AddSelectionPanel() {
        const layout::FrameRow& frame = layout::kSelectionFrame;
        AddPanel(frame);
        // Goes in before the boxes so that they stay visible: chk1_1 reaches from 360 down to 615,
        // while the frame fra1_1 already starts at 480.
        AddUnitGroups(true, frame.name);
        for (const QuantityInfo& info : kQuantities) {
            // The digit is the quantity's enum value and goes into control names and the Tab
            // table; the slot from IndexOf is what indexes the layout rows. The two are not
            // interchangeable.
            const int digit = static_cast<int>(info.quantity);
            const auto slot = static_cast<std::size_t>(IndexOf(info.quantity));
            WindowControl& box = Add(ControlKind::CheckBox, Numbered("chk1_", digit), frame.name,
                                     layout::kQuantityRows[slot].checkBox, info.caption);
            box.accessibleName = accessible::SelectionBoxName(info.quantity);
            box.accessibleDescription = accessible::SelectionBoxDescription();
            // The place of the digit in the table gives the tab number: digit 8 stands second and
            // gets 13 + 1 = 14, digit 2 stands last and gets 21. The table must list every digit,
            // since one not found would get 22, the number of the first result box.
            const auto* at = std::find(kCheckBoxTabOrder.begin(), kCheckBoxTabOrder.end(), digit);
            box.tabIndex = kFirstCheckBoxTab + static_cast<int>(at - kCheckBoxTabOrder.begin());
            box.quantity = info.quantity;
        }
        AddButtons(Panel::Selection, frame.name);
    }

    void AddInputPanel() {
        const layout::FrameRow& frame = layout::kInputFrame;
        AddPanel(frame);
        AddUnitGroups(false, frame.name);
        for (const QuantityInfo& info : kQuantities) {
            const Quantity q = info.quantity;
            const int digit = static_cast<int>(q);
            const layout::QuantityRow& row =
                layout::kQuantityRows[static_cast<std::size_t>(IndexOf(q))];
            const std::string boxName = Numbered("txt2_", digit);
            WindowControl& name = Add(ControlKind::NameLabel, Numbered("lbl2_", digit), frame.name,
                                      row.nameLabel, info.name);
            name.quantity = q;
            // Ties the label to its box by name, so both must use the same boxName.
            name.buddy = boxName;
            WindowControl& box = Add(ControlKind::InputBox, boxName, frame.name,
                                     {layout::kInputBoxLeft, row.rowTop, layout::kInputBoxWidth,
                                      layout::kInputBoxHeight});
            box.accessibleName = accessible::InputBoxName(q);
            box.accessibleDescription = accessible::InputBoxDescription(q);
            box.tabIndex = IndexOf(q);
            box.quantity = q;
            box.rightAligned = true;
            // Shares the lbl2_ prefix with the name labels; adding 10 to the digit keeps the names
            // apart, as in lbl2_3 for the name and lbl2_13 for the unit.
            WindowControl& unit =
                Add(ControlKind::UnitLabel, Numbered("lbl2_", digit + 10), frame.name,
                    {layout::kUnitLabelLeft, row.rowTop, row.unitLabelWidth, layout::kLabelHeight},
                    row.unitLabelCaption);
            unit.quantity = q;
        }
        AddButtons(Panel::Input, frame.name);
    }

    void AddResultPanel() {
        const layout::FrameRow& frame = layout::kResultFrame;
        AddPanel(frame);
        // The labels are made without captions, and item holds the row counted from 1, matching
        // the number in the name.
        for (std::size_t i = 0; i < layout::kResultLabels.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            WindowControl& label = Add(ControlKind::ResultLabel, Numbered("lbl3_", row), frame.name,
                                       layout::kResultLabels[i].place);
            label.item = row;
            label.rightAligned = layout::kResultLabels[i].rightAligned;
        }
        for (std::size_t i = 0; i < layout::kResultBoxes.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            WindowControl& box = Add(ControlKind::ResultBox, Numbered("txt3_", row), frame.name,
                                     layout::kResultBoxes[i]);
            // The description follows what the panel shows beside the box.
            box.accessibleName = accessible::ResultBoxName(row);
            box.tabIndex = kFirstResultBoxTab + static_cast<int>(i);
            box.item = row;
        }
        AddButtons(Panel::Result, frame.name);
    }

  private:
    std::vector<WindowControl> controls_;
    int nextOptionTab_ = kFirstOptionTab;
};

// The line comes first and so lies behind everything else. Selection before input is what puts the
// output unit options ahead of the input ones in the Tab order.
std::vector<WindowControl> MakeControls() {
    ControlList list;
    list.Add(ControlKind::Line, "Line1", layout::kWindowName, layout::kLine1);
    list.AddSelectionPanel();
    list.AddInputPanel();
    list.AddResultPanel();
    return list.Take();
}

}  // namespace

const std::vector<WindowControl>& WindowControls() {
    // Initialised on the first call, once even if several threads arrive together, and kept until
    // the program ends, so callers may hold on to the reference.
    static const std::vector<WindowControl> controls = MakeControls();
    return controls;
}

}  // namespace velmora::window
