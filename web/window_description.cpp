/*
 * Writes the window as JSON in two parts: WindowJson() gives what stays fixed (controls, menus,
 * dialogs, page texts) and StateJson() what the controls show at the moment, with the waiting
 * message. Both walk WindowControls(), and a control's name ties its entry in one to its entry in
 * the other. The helpers write into the object or array their caller has open in a shared
 * JsonWriter. The writer does not check nesting, so each helper must close exactly what it opens.
 */
#include "web/window_description.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_conversion.h"
#include "core/quantity.h"
#include "core/units.h"
#include "dialog_texts/about_texts.h"
#include "dialog_texts/help_texts.h"
#include "web/json_writer.h"
#include "web/page_session.h"
#include "window/accessible_texts.h"
#include "window/control_model.h"
#include "window/result_panel.h"
#include "window/window_commands.h"
#include "window/window_controls.h"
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
// What the page says, in the window's language and in English, where the
// browser cannot run the program at all.
constexpr std::string_view kNoScriptJa =
    "Velmora を起動できません。このブラウザーでは JavaScript が無効になっています。"
    "JavaScript を有効にしてから、このページを開き直して下さい。";
constexpr std::string_view kNoScriptEn =
    "Velmora cannot start: JavaScript is switched off in this browser. Switch it on and open "
    "this page again.";
// Adjacent literals are joined with nothing between them, so the space at the end of a piece is
// part of the sentence.
constexpr std::string_view kNoWebAssemblyJa =
    "Velmora を起動できません。このブラウザーでは WebAssembly "
    "が使えません（無効になっているか、対応していません）。WebAssembly "
    "が使える最新のブラウザーで、このページを開いて下さい。";
constexpr std::string_view kNoWebAssemblyEn =
    "Velmora cannot start: this browser cannot run WebAssembly (it is switched off or not "
    "supported). Open this page in a current browser with WebAssembly switched on.";

// A figure as the text that reads back as it ("0.5", "5"), for the page to
// put in an attribute.
std::string FigureText(double value) {
    // Passed as a string because JsonWriter has no call for fractions: Number() takes an int, and
    // 0.5 would become 0.
    return conversion::GeneralText(value, 15);
}

// The numbers carry no names, so their order, left, top, width, height, is part of the format. The
// key is fixed, so an object can hold one place; a second rectangle needs an object of its own.
void WritePlace(JsonWriter& json, int left, int top, int width, int height) {
    json.Key("place").BeginArray().Number(left).Number(top).Number(width).Number(height).EndArray();
}

void WritePlace(JsonWriter& json, const Twips& place) {
    WritePlace(json, place.left, place.top, place.width, place.height);
}

// Which part of the page carries a command out: the model for the four that
// change the window, the view for ending the program and opening a window.
std::string_view ActionOf(Command command) {
    // For the help and About commands the action is the name of the window to open, the same
    // string that WriteHelpWindows() and WriteAboutWindow() give as "name", so the page can find
    // the window by it.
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
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new command is left out.
    return "";
}

void WriteCommand(JsonWriter& json, Command command) {
    // The number is the enumerator's own value, which velmora_command() casts back to Command.
    // Page and module must therefore come from the same enumeration: reordering it changes what a
    // number runs.
    json.Field("action", ActionOf(command)).Field("command", static_cast<int>(command));
}

std::string_view KindName(window::ControlKind kind) {
    using window::ControlKind;
    // Several kinds share a name where the page needs one sort of element: an input box and a
    // result box are both "text". WriteControl() then tells them apart by other fields, "digit"
    // for the first and "box" for the second.
    switch (kind) {
        case ControlKind::Line: return "line";
        case ControlKind::Panel:
        case ControlKind::UnitFrame: return "frame";
        case ControlKind::CheckBox: return "check";
        case ControlKind::UnitOption: return "radio";
        case ControlKind::InputBox:
        case ControlKind::ResultBox: return "text";
        case ControlKind::NameLabel:
        case ControlKind::UnitLabel:
        case ControlKind::ResultLabel: return "label";
        case ControlKind::Button: return "button";
    }
    return "";
}

// Writes the fixed side of one control: first the fields common to the kinds, then those of its
// own kind, then Tab position and place. What can change while the program runs is left to
// WriteControlState().
void WriteControl(JsonWriter& json, const window::WindowControl& c) {
    using window::ControlKind;
    json.BeginObject()
        .Field("kind", KindName(c.kind))
        .Field("name", c.name)
        .Field("parent", c.parent);
    // Lines and text boxes have no caption field at all, rather than an empty one; what a box
    // holds comes as "value" with the state.
    if (c.kind != ControlKind::Line && c.kind != ControlKind::InputBox &&
        c.kind != ControlKind::ResultBox) {
        json.Field("caption", c.caption);
    }
    // Left out when empty, so that the page does not put an empty name over the one the control
    // would have from its caption or label.
    if (!c.accessibleName.empty()) {
        json.Field("ariaName", c.accessibleName);
    }
    if (!c.accessibleDescription.empty()) {
        json.Field("ariaDescription", c.accessibleDescription);
    }
    // Taken for every control but written only for the kinds that stand for a quantity. It is the
    // number the exported functions accept as `digit`, from 1 to kQuantityCount.
    const int digit = static_cast<int>(c.quantity);
    switch (c.kind) {
        case ControlKind::Panel: json.Field("captionStyle", "border"); break;
        case ControlKind::UnitFrame:
            // A unit frame with an empty caption gets "none"; one with a caption gets "covered",
            // and the text itself has already gone out as "caption".
            json.Field("captionStyle", c.caption.empty() ? "none" : "covered");
            break;
        case ControlKind::CheckBox: json.Field("digit", digit); break;
        case ControlKind::UnitOption:
            // "side", "digit" and "item" together are what velmora_choose_unit() needs to find the
            // option; "group" holds together the options that belong to one choice.
            json.Field("group", c.group)
                .Field("side", c.output ? "output" : "input")
                .Field("digit", digit)
                .Field("item", c.item);
            break;
        case ControlKind::NameLabel: json.Field("labelFor", c.buddy); break;
        case ControlKind::InputBox: json.Field("digit", digit).Field("align", "right"); break;
        case ControlKind::ResultLabel:
            json.Field("align", c.rightAligned ? "right" : "left");
            break;
        // Here `item` is the box number, 1 or 2, as velmora_set_result_text() takes it, and not a
        // quantity digit.
        case ControlKind::ResultBox: json.Field("box", c.item).Field("align", "left"); break;
        case ControlKind::Button:
            json.Field("isDefault", c.isDefault);
            WriteCommand(json, c.command);
            break;
        case ControlKind::Line:
        case ControlKind::UnitLabel: break;
    }
    // A control outside the Tab order gets no field, so the page never sees the marker value
    // itself.
    if (c.tabIndex != window::kNoTabStop) {
        json.Field("tabIndex", c.tabIndex);
    }
    WritePlace(json, c.place);
    json.EndObject();
}

void WriteMenus(JsonWriter& json) {
    json.Key("menus").BeginArray();
    for (const window::MenuEntry& entry : window::kMenuEntries) {
        // A command on the bar and one inside a menu both become "item"; "topLevel" keeps them
        // apart. A BarCommand gives "item" with true, an Item gives "item" with false, and a Menu
        // gives "menu" with true.
        const char* role = entry.role == window::MenuRole::Menu        ? "menu"
                           : entry.role == window::MenuRole::Separator ? "separator"
                                                                       : "item";
        json.BeginObject()
            .Field("name", entry.name)
            .Field("caption", entry.caption)
            .Field("topLevel", entry.role == window::MenuRole::BarCommand ||
                                   entry.role == window::MenuRole::Menu)
            .Field("role", role);
        // Only these two roles run something. For a menu or a separator, entry.command means
        // nothing and is not written.
        if (entry.role == window::MenuRole::BarCommand || entry.role == window::MenuRole::Item) {
            WriteCommand(json, entry.command);
        }
        json.EndObject();
    }
    json.EndArray();
}

void WriteHelpWindows(JsonWriter& json) {
    json.Key("helpWindows").BeginArray();
    // Pointers keep the pages from being copied into the list. The order here is the order of the
    // array, but the page can go by "name", which matches the action of the command that opens the
    // window.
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
        // The text box and the close button each get an object because each has a "place" of its
        // own; the window has only a width and a height.
        json.Key("textBox").BeginObject();
        WritePlace(json, dialogs::kHelpTextPlace);
        json.EndObject().Key("close").BeginObject();
        json.Field("caption", dialogs::kHelpCloseCaption)
            .Field("description", dialogs::kHelpCloseDescription);
        WritePlace(json, dialogs::kHelpClosePlace);
        // The first call closes "close", the second the help window itself.
        json.EndObject().EndObject();
    }
    json.EndArray();
}

std::string_view BackdropName(dialogs::Backdrop backdrop) {
    switch (backdrop) {
        case dialogs::Backdrop::kTitleBarText: return "titleBarText";
        case dialogs::Backdrop::kHighlightedText: return "highlightedText";
        // White leaves the switch and shares the final return with any value outside the
        // enumeration, so an unknown backdrop also reads as "white".
        case dialogs::Backdrop::kWhite: break;
    }
    return "white";
}

// Writes the About window as one object, with the icon, the labels and the OK button nested in it,
// each with its own place. The labels keep the order of kAboutLabels.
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

// What one control shows now, for the controls that change.
void WriteControlState(JsonWriter& json, const window::WindowControl& c,
                       const window::WindowState& state) {
    using window::ControlKind;
    // Worked out for every control, but used as an index only by the kinds that belong to a
    // quantity. The state's arrays go by this slot, not by the digit the page is given.
    const auto slot = static_cast<std::size_t>(IndexOf(c.quantity));
    const ResultPanel& results = state.results;
    switch (c.kind) {
        case ControlKind::CheckBox:
            json.Key(c.name).BeginObject().Field("checked", state.ticked[slot]).EndObject();
            break;
        // "disabled" and "grey" come from separate fields of the model, so the page must not work
        // out one from the other.
        case ControlKind::InputBox: {
            const window::InputBox& box = state.inputs[slot];
            json.Key(c.name)
                .BeginObject()
                .Field("value", box.text)
                .Field("disabled", !box.enabled)
                .Field("grey", box.background == BoxBackground::ButtonFace)
                .EndObject();
            break;
        }
        case ControlKind::UnitLabel:
            json.Key(c.name)
                .BeginObject()
                .Field("hidden", !state.unitLabelVisible[slot])
                .EndObject();
            break;
        case ControlKind::UnitOption: {
            // The same quantity can have a group on each side, so the side has to be chosen before
            // the item is looked up.
            const window::OptionGroup& group =
                c.output ? state.OutputUnits(c.quantity) : state.InputUnits(c.quantity);
            const window::OptionItem& option = group.Item(c.item);
            json.Key(c.name)
                .BeginObject()
                .Field("checked", option.chosen)
                .Field("disabled", !option.enabled)
                .EndObject();
            break;
        }
        case ControlKind::Panel:
            // Of the panels only the result frame changes its caption; the others write nothing
            // here and keep the one from WindowJson().
            if (c.name == layout::kResultFrame.name) {
                json.Key(c.name).BeginObject().Field("caption", results.frameCaption).EndObject();
            }
            break;
        case ControlKind::ResultLabel: {
            // Result labels and boxes are numbered from 1 and the arrays from 0, so item 1 is
            // labels[0]. An item of 0 would wrap round to a huge index.
            const PanelLabel& label = results.labels[static_cast<std::size_t>(c.item - 1)];
            json.Key(c.name)
                .BeginObject()
                .Field("text", label.caption)
                .Field("hidden", !label.visible)
                .EndObject();
            break;
        }
        case ControlKind::ResultBox: {
            const PanelValueBox& box = results.boxes[static_cast<std::size_t>(c.item - 1)];
            json.Key(c.name)
                .BeginObject()
                .Field("value", box.text)
                .Field("hidden", !box.visible)
                .Field("disabled", !box.enabled)
                .Field("grey", box.background == BoxBackground::ButtonFace)
                // What the number beside it is of, for a reader.
                .Field("description", window::accessible::ResultBoxDescription(results, c.item))
                .EndObject();
            break;
        }
        // These kinds write no entry. They are listed rather than caught by a default, so that a
        // compiler can point out a new kind that nobody has placed.
        case ControlKind::Line:
        case ControlKind::UnitFrame:
        case ControlKind::NameLabel:
        case ControlKind::Button: break;
    }
}

void WriteMessage(JsonWriter& json, const std::optional<PendingMessage>& message) {
    // The key is written even when nothing waits: null is how the page learns that a box it was
    // showing has been answered.
    json.Key("message");
    if (!message) {
        json.Null();
        return;
    }
    json.BeginObject().Field("title", message->title).Key("lines").BeginArray();
    std::string_view rest = message->text;
    // Splits the text at the carriage returns: "A\rB" gives "A" and, as no further one is found,
    // all of the rest, "B". An empty text gives one empty line, and a carriage return at the end
    // gives an empty last line.
    for (std::size_t end = rest.find('\r');; end = rest.find('\r')) {
        json.String(rest.substr(0, end));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be removed
        // and the loop would not end.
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

// Needs no session, as everything here comes from constant tables and WindowControls(). The result
// can therefore be taken once, when the page is made.
std::string WindowJson() {
    JsonWriter json;
    json.BeginObject()
        .Key("window")
        .BeginObject()
        .Field("name", layout::kWindowName)
        .Field("caption", layout::kWindowCaption)
        .Field("width", layout::kClientWidth)
        .Field("height", layout::kClientHeight)
        .Field("twipsPerPixel", window::kTwipsPerPixel);
    // "fit" lies inside "window", which the chain above left open; the second EndObject() below
    // closes it.
    json.Key("fit")
        .BeginObject()
        .Field("step", FigureText(window::kResultTextFit.step))
        .Field("smallest", FigureText(window::kResultTextFit.smallest))
        .EndObject()
        .EndObject();
    json.Key("controls").BeginArray();
    for (const window::WindowControl& control : window::WindowControls()) {
        WriteControl(json, control);
    }
    json.EndArray();
    WriteMenus(json);
    WriteHelpWindows(json);
    WriteAboutWindow(json);
    // In the two arrays the position tells the language: Japanese first, then English.
    json.Key("page")
        .BeginObject()
        .Field("ended", kEndedText)
        .Field("restart", kRestartCaption)
        .Field("closeBox", kCloseBoxName)
        .Key("noScript")
        .BeginArray()
        .String(kNoScriptJa)
        .String(kNoScriptEn)
        .EndArray()
        .Key("noWebAssembly")
        .BeginArray()
        .String(kNoWebAssemblyJa)
        .String(kNoWebAssemblyEn)
        .EndArray()
        .EndObject();
    json.EndObject();
    return json.Text();
}

// Writes the full state each time, not just what the last event changed, so the page can set every
// listed control from it without knowing what came before. The session must have been started,
// since Shown() reads the model.
std::string StateJson(const PageSession& session) {
    const window::WindowState& state = session.Shown();
    JsonWriter json;
    json.BeginObject().Key("controls").BeginObject();
    // Each entry is keyed by the control's name, so names must be unique: of two equal keys, a
    // JSON parser in the browser keeps the last.
    for (const window::WindowControl& control : window::WindowControls()) {
        WriteControlState(json, control, state);
    }
    json.EndObject();
    // While a message waits, the controls above show the window as far as the stopped event has
    // brought it, so the page can draw them behind the box.
    WriteMessage(json, session.Pending());
    json.EndObject();
    return json.Text();
}

}  // namespace velmora::web
