/*
 * Lays out the result frame from a cleared panel: ShowFill resets it, runs one layout, then writes
 * the texts the fill brings. Most layouts set only part of the panel and count on that reset, so
 * the order matters. ReadShown works out what a fill would show without needing a panel. It
 * combines the fill with a table of what each layout leaves visible, which LookOf makes once by
 * running ShowFill on blank panels, so a change to a layout reaches both.
 */
#include "window/result_panel.h"

namespace velmora {
namespace {

void ShowEmpty(PanelLabel& label) {
    label.caption.clear();
    label.visible = true;
}

void HideEmpty(PanelLabel& label) {
    label.caption.clear();
    label.visible = false;
}

void ShowInUse(PanelValueBox& box) {
    box.visible = true;
    box.background = BoxBackground::Window;
    box.enabled = true;
    box.text.clear();
}

void PutAway(PanelValueBox& box) {
    box.background = BoxBackground::ButtonFace;
    box.enabled = false;
    box.text.clear();
    box.visible = false;
}

void ShowFirstRowEmpty(ResultPanel& panel) {
    ShowEmpty(panel.Label(1));
    ShowEmpty(panel.Label(2));
    ShowInUse(panel.Box(1));
}

void ShowSecondRowEmpty(ResultPanel& panel) {
    ShowEmpty(panel.Label(3));
    ShowEmpty(panel.Label(4));
    ShowInUse(panel.Box(2));
}

void HideNotes(ResultPanel& panel) {
    HideEmpty(panel.Label(5));
    HideEmpty(panel.Label(6));
}

void ShowNotesEmpty(ResultPanel& panel) {
    ShowEmpty(panel.Label(5));
    ShowEmpty(panel.Label(6));
}

}  // namespace

void ResetResults(ResultPanel& panel) {
    // The item and unit captions stay as they are while hidden; every layout
    // empties them before it shows them again.
    panel.Label(1).visible = false;
    panel.Label(2).visible = false;
    PutAway(panel.Box(1));
    panel.Label(3).visible = false;
    panel.Label(4).visible = false;
    PutAway(panel.Box(2));
    HideNotes(panel);
    panel.frameCaption = kResultsCaption;
}

void LayoutTwoRows(ResultPanel& panel) {
    ShowFirstRowEmpty(panel);
    ShowSecondRowEmpty(panel);
    HideNotes(panel);
    panel.frameCaption = kResultsCaption;
}

// Labels 3 and 4 and the frame caption are not touched here; the ResetResults call that ShowFill
// makes first has hidden the labels and restored the caption.
void LayoutFirstRow(ResultPanel& panel) {
    ShowFirstRowEmpty(panel);
    panel.Box(2).visible = false;
    HideNotes(panel);
}

void LayoutSecondRow(ResultPanel& panel) {
    ShowSecondRowEmpty(panel);
    panel.Box(1).visible = false;
    HideNotes(panel);
}

void LayoutFirstRowNotes(ResultPanel& panel) {
    ShowFirstRowEmpty(panel);
    panel.Box(2).visible = false;
    ShowNotesEmpty(panel);
}

// Leaves both rows as they are, so they are hidden only if the panel was reset before.
void LayoutNotesOnly(ResultPanel& panel) {
    ShowNotesEmpty(panel);
    panel.frameCaption = kFormulasCaption;
}

void ShowFill(ResultPanel& panel, const PanelFill& fill) {
    ResetResults(panel);
    switch (fill.layout) {
        case Layout::TwoRows: LayoutTwoRows(panel); break;
        case Layout::FirstRow: LayoutFirstRow(panel); break;
        case Layout::SecondRow: LayoutSecondRow(panel); break;
        case Layout::FirstRowNotes: LayoutFirstRowNotes(panel); break;
        case Layout::NotesOnly: LayoutNotesOnly(panel); break;
    }
    // The texts come after the layout, which empties captions and would wipe them.
    for (std::size_t i = 0; i < fill.labels.size(); ++i) {
        if (fill.labels[i]) {
            panel.labels[i].caption = *fill.labels[i];
            panel.labels[i].visible = true;
        }
    }
    // A text does not make its box visible: with Layout::FirstRow, a text for box 2 is stored but
    // stays hidden.
    for (std::size_t i = 0; i < fill.boxes.size(); ++i) {
        if (fill.boxes[i]) {
            panel.boxes[i].text = *fill.boxes[i];
        }
    }
}

namespace {

// What a layout shows of the panel before any text is written, taken from the
// layout routines themselves.
struct LayoutLook {
    std::string_view caption;
    std::array<bool, 2> boxes{};
    std::array<bool, 6> labels{};
};

const LayoutLook& LookOf(Layout layout) {
    // Built on the first call and kept for later ones.
    static const auto kLooks = [] {
        constexpr std::array kLayouts{Layout::TwoRows, Layout::FirstRow, Layout::SecondRow,
                                      Layout::FirstRowNotes, Layout::NotesOnly};
        std::array<LayoutLook, kLayouts.size()> looks{};
        for (const Layout each : kLayouts) {
            ResultPanel panel;
            ShowFill(panel, PanelFill{each});
            // The enumerator's number is the index, here and in the return below, so the layouts
            // must be numbered from 0 without gaps, and a new one must join kLayouts too.
            LayoutLook& look = looks[static_cast<std::size_t>(each)];
            // Picks one of the constants because a view of the trial panel's own string would
            // dangle once that panel is gone.
            look.caption =
                panel.frameCaption == kFormulasCaption ? kFormulasCaption : kResultsCaption;
            for (std::size_t i = 0; i < look.boxes.size(); ++i) {
                look.boxes[i] = panel.boxes[i].visible;
            }
            for (std::size_t i = 0; i < look.labels.size(); ++i) {
                look.labels[i] = panel.labels[i].visible;
            }
        }
        return looks;
    }();
    return kLooks[static_cast<std::size_t>(layout)];
}

}  // namespace

ShownPanel ReadShown(const PanelFill& fill) {
    const LayoutLook& look = LookOf(fill.layout);
    ShownPanel shown;
    shown.caption = look.caption;
    std::array<bool, 6> inRow{};
    // Takes the optional by reference, so that the view points into the fill itself.
    const auto text = [](const std::optional<std::string>& written) -> std::string_view {
        return written ? std::string_view(*written) : std::string_view();
    };
    for (std::size_t row = 0; row < fill.boxes.size(); ++row) {
        if (!look.boxes[row]) {
            continue;
        }
        // Row 0 takes labels 0 and 1, row 1 takes labels 2 and 3.
        const std::size_t item = 2 * row;
        // Rows are packed from the front: Layout::SecondRow puts its row in rowSlots[0] and
        // rowCount is 1.
        shown.rowSlots[shown.rowCount++] = {text(fill.labels[item]), text(fill.boxes[row]),
                                            text(fill.labels[item + 1])};
        inRow[item] = inRow[item + 1] = true;
    }
    for (std::size_t i = 0; i < fill.labels.size(); ++i) {
        // A label outside the shown rows counts if it has a text or its layout shows it.
        // Layout::NotesOnly without texts therefore gives two empty notes.
        if (!inRow[i] && (fill.labels[i] || look.labels[i])) {
            shown.noteSlots[shown.noteCount++] = text(fill.labels[i]);
        }
    }
    return shown;
}

}  // namespace velmora
