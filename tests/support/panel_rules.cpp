/*
 * Finds the permitted looks by running the layout routines themselves on reset panels, so no
 * expected look is written out by hand. A panel is first reduced to a look without box texts and
 * searched for among these; BrokenPanelRule then judges the texts one by one. The list of all
 * looks is built on first use and shared by later calls, and its first element has to stay the
 * reset look because IsResetLook takes it by position.
 */
#include "tests/support/panel_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/shown_number.h"

namespace velmora::testing {
namespace {

// What of the panel a layout decides: which controls are shown, how the value
// boxes look and the frame caption. The texts are judged separately.
struct PanelLook {
    std::array<bool, 6> labelShown{};
    std::array<PanelValueBox, 2> boxes{};  // texts left empty
    std::string frameCaption;
    // Compares the box texts too, so two looks match only if LookOf has cleared them on both
    // sides.
    bool operator==(const PanelLook&) const = default;
};

PanelLook LookOf(const ResultPanel& panel) {
    PanelLook look;
    for (int n = 1; n <= 6; ++n) {
        // Labels count from 1 and the array from 0, so label 6 lands at index 5.
        look.labelShown[static_cast<std::size_t>(n - 1)] = panel.Label(n).visible;
    }
    look.boxes = panel.boxes;
    for (PanelValueBox& box : look.boxes) {
        box.text.clear();
    }
    look.frameCaption = panel.frameCaption;
    return look;
}

using LayoutRoutine = void (*)(ResultPanel&);

// A null routine leaves the panel as ResetResults made it, which is how the reset look is
// obtained.
PanelLook LookAfter(LayoutRoutine layout) {
    ResultPanel panel;
    ResetResults(panel);
    if (layout != nullptr) {
        layout(panel);
    }
    return LookOf(panel);
}

LayoutRoutine RoutineOf(Layout layout) {
    switch (layout) {
        case Layout::TwoRows: return LayoutTwoRows;
        case Layout::FirstRow: return LayoutFirstRow;
        case Layout::SecondRow: return LayoutSecondRow;
        case Layout::FirstRowNotes: return LayoutFirstRowNotes;
        case Layout::NotesOnly: break;
    }
    return LayoutNotesOnly;
}

// The looks an entry of `layout` may leave: the layout's own, and for the notes
// alone also with the first row's unit label naming the working units.
std::vector<PanelLook> LooksOf(Layout layout) {
    std::vector<PanelLook> looks{LookAfter(RoutineOf(layout))};
    if (layout == Layout::NotesOnly) {
        PanelLook withUnits = looks.front();
        // Index 1 is label 2, the one label in which the two permitted looks differ.
        withUnits.labelShown[1] = true;
        looks.push_back(withUnits);
    }
    return looks;
}

// Every look the panel can have between two user actions.
const std::vector<PanelLook>& AllLooks() {
    static const std::vector<PanelLook> looks = [] {
        // Must stay first: IsResetLook reads front(). Equal looks further on do no harm, as the
        // list is only searched for a match.
        std::vector<PanelLook> all{LookAfter(nullptr)};
        for (const Layout layout : {Layout::TwoRows, Layout::FirstRow, Layout::SecondRow,
                                    Layout::FirstRowNotes, Layout::NotesOnly}) {
            const std::vector<PanelLook> more = LooksOf(layout);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }();
    return looks;
}

std::string Describe(std::string_view what, int n, std::string_view text) {
    return std::string(what) + std::to_string(n) + " \"" + std::string(text) + "\"";
}

}  // namespace

bool ShowsNoNumber(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

std::string BrokenPanelRule(const ResultPanel& panel) {
    if (std::ranges::find(AllLooks(), LookOf(panel)) == AllLooks().end()) {
        return "result panel in a look no layout gives";
    }
    for (int n = 1; n <= 6; ++n) {
        const PanelLabel& label = panel.Label(n);
        if (ShowsNoNumber(label.caption)) {
            return Describe("label lbl3_", n, label.caption);
        }
        // True for labels 1, 3, 5 and 6; labels 2 and 4 may be shown empty.
        const bool mustBeWritten = n == 1 || n == 3 || n >= 5;  // unit words may be empty
        if (label.visible && mustBeWritten && label.caption.empty()) {
            return Describe("half-filled panel: empty lbl3_", n, "");
        }
        // Only labels 5 and 6 must be empty while hidden; hidden labels 1 to 4 may keep their
        // captions.
        if (!label.visible && n >= 5 && !label.caption.empty()) {
            return Describe("hidden note line lbl3_", n, label.caption);
        }
    }
    for (int n = 1; n <= 2; ++n) {
        const PanelValueBox& box = panel.Box(n);
        // A shown box needs a number of at most 15 digits, counted from the first non-zero one, so
        // "0.0012" counts as 2. A hidden box must hold no text at all.
        if (box.visible ? !IsShownNumberText(box.text, 15) : !box.text.empty()) {
            return Describe("value box txt3_", n, box.text);
        }
    }
    return {};
}

bool IsResetLook(const ResultPanel& panel) {
    return LookOf(panel) == AllLooks().front();
}

bool IsInLayout(const ResultPanel& panel, Layout layout) {
    const std::vector<PanelLook> looks = LooksOf(layout);
    return std::ranges::find(looks, LookOf(panel)) != looks.end();
}

}  // namespace velmora::testing
