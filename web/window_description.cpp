#include "web/window_description.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "core/result_panel.h"
#include "core/units.h"
#include "dialog_texts/about_texts.h"
#include "dialog_texts/help_texts.h"
#include "web/json_writer.h"
#include "web/page_session.h"
#include "window/accessible_texts.h"
#include "window/control_model.h"
#include "window/window_commands.h"
#include "window/window_layout.h"

namespace velmora::web {
namespace {

namespace layout = window::layout;
using window::Command;
using window::Twips;

// What only the page says: a page cannot close the browser's window, so it says
// that the program has ended and offers to start it again.
constexpr std::string_view kEndedText = "Velmora を終了しました。";
constexpr std::string_view kRestartCaption = "もう一度起動する";
constexpr std::string_view kCloseBoxName = "閉じる";

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

void WritePlace(JsonWriter& json, int left, int top, int width, int height) {
    json.Key("place").BeginArray().Number(left).Number(top).Number(width).Number(height).EndArray();
}

void WritePlace(JsonWriter& json, const Twips& place) {
    WritePlace(json, place.left, place.top, place.width, place.height);
}

// Which part of the page carries a command out: the model for the four that
// change the window, the view for ending the program and opening a window.
std::string_view ActionOf(Command command) {
    switch (command) {
        case Command::Calculate:
        case Command::ClearSelection:
        case Command::ClearInputs:
        case Command::ClearResults: return "model";
        case Command::Exit: return "exit";
        case Command::FormulaHelp: return dialogs::kFormulaHelp.windowName;
        case Command::SelectionHelp: return dialogs::kSelectionHelp.windowName;
        case Command::InputHelp: return dialogs::kInputHelp.windowName;
        case Command::About: return dialogs::kAboutWindowName;
    }
    return "";
}

void WriteCommand(JsonWriter& json, Command command) {
    json.Field("action", ActionOf(command)).Field("command", static_cast<int>(command));
}

// A control's start: its kind, name and the frame (or window) that holds it.
JsonWriter& BeginControl(JsonWriter& json, std::string_view kind, std::string_view name,
                         std::string_view parent) {
    return json.BeginObject().Field("kind", kind).Field("name", name).Field("parent", parent);
}

void WriteFrame(JsonWriter& json, std::string_view name, std::string_view caption,
                std::string_view captionStyle, std::string_view parent, const Twips& place) {
    BeginControl(json, "frame", name, parent)
        .Field("caption", caption)
        .Field("captionStyle", captionStyle);
    WritePlace(json, place);
}

void WriteButtons(JsonWriter& json, window::Panel panel, std::string_view parent) {
    for (std::size_t i = 0; i < window::kButtons.size(); ++i) {
        const window::ButtonRow& button = window::kButtons[i];
        if (button.panel != panel) {
            continue;
        }
        BeginControl(json, "button", button.name, parent)
            .Field("caption", button.caption)
            .Field("ariaName", button.caption)
            .Field("ariaDescription", button.description)
            .Field("isDefault", i == 0);
        WriteCommand(json, button.command);
        WritePlace(json, button.place);
        json.EndObject();
    }
}

// The unit frames of one side and their option buttons. They come before the
// boxes of their panel, which lie in front of their top edges.
void WriteUnitGroups(JsonWriter& json, bool output, std::string_view parent) {
    const auto& groups = output ? layout::kOutputGroups : layout::kInputGroups;
    const auto side =
        output ? window::accessible::UnitSide::Output : window::accessible::UnitSide::Input;
    for (int g = 0; g < window::kUnitGroupCount; ++g) {
        const layout::UnitGroupRow& group = groups[static_cast<std::size_t>(g)];
        const Quantity q = window::QuantityOfUnitGroup(g);
        const std::span<const UnitItem> units = UnitsOf(Info(q).units);
        const bool captioned = *group.frameCaption != '\0';
        WriteFrame(json, group.frameName, group.frameCaption, captioned ? "covered" : "none",
                   parent, group.frame);
        json.Field("ariaName", window::accessible::UnitGroupName(q, side)).EndObject();
        for (int item = 0; item < static_cast<int>(units.size()); ++item) {
            const auto slot = static_cast<std::size_t>(item);
            const std::string name = std::string(group.groupName) + "_" + std::to_string(item);
            BeginControl(json, "radio", name, group.frameName)
                .Field("caption", units[slot].word)
                .Field("group", group.groupName)
                .Field("side", output ? "output" : "input")
                .Field("digit", static_cast<int>(q))
                .Field("item", item)
                .Field("ariaName", window::accessible::UnitItemName(q, side, units[slot].word))
                .Field("ariaDescription", window::accessible::UnitItemDescription(q, side));
            WritePlace(json, group.items[slot]);
            json.EndObject();
        }
    }
}

void WriteSelectionPanel(JsonWriter& json) {
    const layout::FrameRow& frame = layout::kSelectionFrame;
    WriteFrame(json, frame.name, frame.caption, "border", layout::kWindowName, frame.place);
    json.EndObject();
    WriteUnitGroups(json, true, frame.name);
    for (const QuantityInfo& info : kQuantities) {
        const int digit = static_cast<int>(info.quantity);
        BeginControl(json, "check", Numbered("chk1_", digit), frame.name)
            .Field("caption", info.caption)
            .Field("digit", digit)
            .Field("ariaName", window::accessible::SelectionBoxName(info.quantity))
            .Field("ariaDescription", window::accessible::SelectionBoxDescription());
        WritePlace(json, layout::kQuantityRows[static_cast<std::size_t>(digit - 1)].checkBox);
        json.EndObject();
    }
    WriteButtons(json, window::Panel::Selection, frame.name);
}

void WriteInputPanel(JsonWriter& json) {
    const layout::FrameRow& frame = layout::kInputFrame;
    WriteFrame(json, frame.name, frame.caption, "border", layout::kWindowName, frame.place);
    json.EndObject();
    WriteUnitGroups(json, false, frame.name);
    for (const QuantityInfo& info : kQuantities) {
        const int digit = static_cast<int>(info.quantity);
        const layout::QuantityRow& row = layout::kQuantityRows[static_cast<std::size_t>(digit - 1)];
        const std::string box = Numbered("txt2_", digit);
        BeginControl(json, "label", Numbered("lbl2_", digit), frame.name)
            .Field("caption", info.name)
            .Field("labelFor", box);
        WritePlace(json, row.nameLabel);
        json.EndObject();
        BeginControl(json, "text", box, frame.name)
            .Field("digit", digit)
            .Field("align", "right")
            .Field("ariaName", window::accessible::InputBoxName(info.quantity))
            .Field("ariaDescription", window::accessible::InputBoxDescription(info.quantity));
        WritePlace(json, layout::kInputBoxLeft, row.rowTop, layout::kInputBoxWidth,
                   layout::kInputBoxHeight);
        json.EndObject();
        BeginControl(json, "label", Numbered("lbl2_", digit + 10), frame.name)
            .Field("caption", row.unitLabelCaption);
        WritePlace(json, layout::kUnitLabelLeft, row.rowTop, row.unitLabelWidth,
                   layout::kLabelHeight);
        json.EndObject();
    }
    WriteButtons(json, window::Panel::Input, frame.name);
}

void WriteResultPanel(JsonWriter& json) {
    const layout::FrameRow& frame = layout::kResultFrame;
    WriteFrame(json, frame.name, frame.caption, "border", layout::kWindowName, frame.place);
    json.EndObject();
    for (std::size_t i = 0; i < layout::kResultLabels.size(); ++i) {
        const layout::ResultLabelRow& label = layout::kResultLabels[i];
        BeginControl(json, "label", Numbered("lbl3_", static_cast<int>(i) + 1), frame.name)
            .Field("caption", "")
            .Field("align", label.rightAligned ? "right" : "left");
        WritePlace(json, label.place);
        json.EndObject();
    }
    for (std::size_t i = 0; i < layout::kResultBoxes.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        BeginControl(json, "text", Numbered("txt3_", row), frame.name)
            .Field("box", row)
            .Field("align", "left")
            .Field("ariaName", window::accessible::ResultBoxName(row));
        WritePlace(json, layout::kResultBoxes[i]);
        json.EndObject();
    }
    WriteButtons(json, window::Panel::Result, frame.name);
}

void WriteMenus(JsonWriter& json) {
    json.Key("menus").BeginArray();
    for (const window::MenuEntry& entry : window::kMenuEntries) {
        const char* role = entry.role == window::MenuRole::Menu        ? "menu"
                           : entry.role == window::MenuRole::Separator ? "separator"
                                                                       : "item";
        json.BeginObject()
            .Field("name", entry.name)
            .Field("caption", entry.caption)
            .Field("topLevel", entry.role == window::MenuRole::BarCommand ||
                                   entry.role == window::MenuRole::Menu)
            .Field("role", role);
        if (entry.role == window::MenuRole::BarCommand || entry.role == window::MenuRole::Item) {
            WriteCommand(json, entry.command);
        }
        json.EndObject();
    }
    json.EndArray();
}

void WriteTabOrder(JsonWriter& json) {
    json.Key("tabOrder").BeginArray();
    for (int digit = 1; digit <= kQuantityCount; ++digit) {
        json.String(Numbered("txt2_", digit));
    }
    for (const window::ButtonRow& button : window::kButtons) {
        json.String(button.name);
    }
    for (const int digit : window::kCheckBoxTabOrder) {
        json.String(Numbered("chk1_", digit));
    }
    json.String("txt3_1").String("txt3_2");
    for (const auto* groups : {&layout::kOutputGroups, &layout::kInputGroups}) {
        for (int g = 0; g < window::kUnitGroupCount; ++g) {
            const layout::UnitGroupRow& group = (*groups)[static_cast<std::size_t>(g)];
            const auto count = UnitsOf(Info(window::QuantityOfUnitGroup(g)).units).size();
            for (std::size_t item = 0; item < count; ++item) {
                json.String(std::string(group.groupName) + "_" + std::to_string(item));
            }
        }
    }
    json.EndArray();
}

void WriteHelpWindows(JsonWriter& json) {
    json.Key("helpWindows").BeginArray();
    for (const dialogs::HelpPage* page :
         {&dialogs::kFormulaHelp, &dialogs::kSelectionHelp, &dialogs::kInputHelp}) {
        json.BeginObject()
            .Field("name", page->windowName)
            .Field("caption", page->caption)
            .Field("width", page->widthTwips)
            .Field("height", page->heightTwips)
            .Field("scrollBar", page->verticalScrollBar)
            .Field("escapeCloses", dialogs::kHelpEscapeCloses)
            .Field("text", dialogs::HelpText(*page))
            .Field("textName", dialogs::HelpTextName(*page))
            .Field("textDescription", dialogs::kHelpTextDescription);
        json.Key("textBox").BeginObject();
        WritePlace(json, dialogs::kHelpTextPlace);
        json.EndObject().Key("close").BeginObject();
        json.Field("caption", dialogs::kHelpCloseCaption)
            .Field("description", dialogs::kHelpCloseDescription);
        WritePlace(json, dialogs::kHelpClosePlace);
        json.EndObject().EndObject();
    }
    json.EndArray();
}

std::string_view BackdropName(dialogs::Backdrop backdrop) {
    switch (backdrop) {
        case dialogs::Backdrop::kTitleBarText: return "titleBarText";
        case dialogs::Backdrop::kHighlightedText: return "highlightedText";
        case dialogs::Backdrop::kWhite: break;
    }
    return "white";
}

void WriteAboutWindow(JsonWriter& json) {
    json.Key("about")
        .BeginObject()
        .Field("name", dialogs::kAboutWindowName)
        .Field("caption", dialogs::kAboutCaption)
        .Field("width", dialogs::kAboutWidthTwips)
        .Field("height", dialogs::kAboutHeightTwips)
        .Field("escapeCloses", dialogs::kAboutEscapeCloses)
        .Field("iconName", dialogs::kAboutIconName);
    json.Key("icon").BeginObject();
    WritePlace(json, dialogs::kAboutIconPlace);
    json.EndObject().Key("labels").BeginArray();
    for (const dialogs::AboutLabel& label : dialogs::kAboutLabels) {
        json.BeginObject()
            .Field("name", label.name)
            .Field("text", label.text)
            .Field("backdrop", BackdropName(label.backdrop));
        WritePlace(json, label.place);
        json.EndObject();
    }
    json.EndArray().Key("ok").BeginObject();
    json.Field("caption", dialogs::kAboutOkCaption)
        .Field("description", dialogs::kAboutOkDescription);
    WritePlace(json, dialogs::kAboutOkPlace);
    json.EndObject().EndObject();
}

// The state of the unit groups of one side, an entry per option button.
void WriteUnitGroupStates(JsonWriter& json, const std::array<layout::UnitGroupRow, 3>& rows,
                          const std::array<window::OptionGroup, window::kUnitGroupCount>& groups) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int item = 0; item < groups[g].Count(); ++item) {
            const window::OptionItem& option = groups[g].Item(item);
            json.Key(std::string(rows[g].groupName) + "_" + std::to_string(item))
                .BeginObject()
                .Field("checked", option.chosen)
                .Field("disabled", !option.enabled)
                .EndObject();
        }
    }
}

void WriteResultStates(JsonWriter& json, const ResultPanel& results) {
    json.Key(layout::kResultFrame.name)
        .BeginObject()
        .Field("caption", results.frameCaption)
        .EndObject();
    for (std::size_t i = 0; i < results.labels.size(); ++i) {
        const PanelLabel& label = results.labels[i];
        json.Key(Numbered("lbl3_", static_cast<int>(i) + 1))
            .BeginObject()
            .Field("text", label.caption)
            .Field("hidden", !label.visible)
            .EndObject();
    }
    for (std::size_t i = 0; i < results.boxes.size(); ++i) {
        const PanelValueBox& box = results.boxes[i];
        const int row = static_cast<int>(i) + 1;
        json.Key(Numbered("txt3_", row))
            .BeginObject()
            .Field("value", box.text)
            .Field("hidden", !box.visible)
            .Field("disabled", !box.enabled)
            .Field("grey", box.background == BoxBackground::ButtonFace)
            // What the number beside it is of, for a reader.
            .Field("description", window::accessible::ResultBoxDescription(results, row))
            .EndObject();
    }
}

void WriteMessage(JsonWriter& json, const std::optional<PendingMessage>& message) {
    json.Key("message");
    if (!message) {
        json.Null();
        return;
    }
    json.BeginObject().Field("title", message->title).Key("lines").BeginArray();
    std::string_view rest = message->text;
    for (std::size_t end = rest.find('\r');; end = rest.find('\r')) {
        json.String(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    json.EndArray().Key("buttons").BeginArray();
    for (const MessageButton& button : message->buttons) {
        json.BeginObject()
            .Field("caption", button.caption)
            .Field("answer", button.answer)
            .Field("isDefault", button.isDefault)
            .Field("isEscape", button.isEscape)
            .EndObject();
    }
    json.EndArray().EndObject();
}

}  // namespace

std::string WindowJson() {
    JsonWriter json;
    json.BeginObject()
        .Key("window")
        .BeginObject()
        .Field("name", layout::kWindowName)
        .Field("caption", layout::kWindowCaption)
        .Field("width", layout::kClientWidth)
        .Field("height", layout::kClientHeight)
        .EndObject();
    json.Key("controls").BeginArray();
    BeginControl(json, "line", "Line1", layout::kWindowName);
    WritePlace(json, layout::kLine1);
    json.EndObject();
    WriteSelectionPanel(json);
    WriteInputPanel(json);
    WriteResultPanel(json);
    json.EndArray();
    WriteMenus(json);
    WriteTabOrder(json);
    WriteHelpWindows(json);
    WriteAboutWindow(json);
    json.Key("page")
        .BeginObject()
        .Field("ended", kEndedText)
        .Field("restart", kRestartCaption)
        .Field("closeBox", kCloseBoxName)
        .EndObject();
    json.EndObject();
    return json.Text();
}

std::string StateJson(const PageSession& session) {
    const window::WindowState& state = session.Shown();
    JsonWriter json;
    json.BeginObject().Key("controls").BeginObject();
    for (int digit = 1; digit <= kQuantityCount; ++digit) {
        const auto slot = static_cast<std::size_t>(digit - 1);
        const window::InputBox& box = state.inputs[slot];
        json.Key(Numbered("chk1_", digit))
            .BeginObject()
            .Field("checked", state.ticked[slot])
            .EndObject()
            .Key(Numbered("txt2_", digit))
            .BeginObject()
            .Field("value", box.text)
            .Field("disabled", !box.enabled)
            .Field("grey", box.background == BoxBackground::ButtonFace)
            .EndObject()
            .Key(Numbered("lbl2_", digit + 10))
            .BeginObject()
            .Field("hidden", !state.unitLabelVisible[slot])
            .EndObject();
    }
    WriteUnitGroupStates(json, layout::kOutputGroups, state.outputUnits);
    WriteUnitGroupStates(json, layout::kInputGroups, state.inputUnits);
    WriteResultStates(json, state.results);
    json.EndObject();
    WriteMessage(json, session.Pending());
    json.EndObject();
    return json.Text();
}

}  // namespace velmora::web
