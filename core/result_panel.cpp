/*
 * Moves the result frame between its layouts, fills it with text and reads back what is visible. A
 * fill runs in three steps: reset everything, show the empty slots of the chosen layout, then
 * write the supplied texts. The layout functions change only part of the panel, so they count on
 * the reset having hidden the rest.
 */
#include "core/result_panel.h"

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

// Clears the text as well as hiding the box, so an old result cannot reappear when the box is next
// shown.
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

// Labels 3 and 4 and the frame caption are not touched here; after a reset they are already hidden
// and set to the results caption.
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

// Leaves both rows as it finds them, so they are hidden only if ResetResults ran before.
void LayoutNotesOnly(ResultPanel& panel) {
    ShowNotesEmpty(panel);
    panel.frameCaption = kFormulasCaption;
}

// The order matters: the layouts empty the slots they show, so texts written earlier would be
// lost.
void ShowFill(ResultPanel& panel, const PanelFill& fill) {
    ResetResults(panel);
    switch (fill.layout) {
        case Layout::TwoRows: LayoutTwoRows(panel); break;
        case Layout::FirstRow: LayoutFirstRow(panel); break;
        case Layout::SecondRow: LayoutSecondRow(panel); break;
        case Layout::FirstRowNotes: LayoutFirstRowNotes(panel); break;
        case Layout::NotesOnly: LayoutNotesOnly(panel); break;
    }
    for (std::size_t i = 0; i < fill.labels.size(); ++i) {
        // An absent entry keeps what the layout left. A present one also makes its label visible,
        // even where the layout had hidden it.
        if (fill.labels[i]) {
            panel.labels[i].caption = *fill.labels[i];
            panel.labels[i].visible = true;
        }
    }
    for (std::size_t i = 0; i < fill.boxes.size(); ++i) {
        // Only the text is set, so a box that the layout hid stays hidden.
        if (fill.boxes[i]) {
            panel.boxes[i].text = *fill.boxes[i];
        }
    }
}

ShownPanel ReadShown(const ResultPanel& panel) {
    ShownPanel shown;
    shown.caption = panel.frameCaption;
    // Marks, by zero-based index, the labels that belong to a visible row, so that they are not
    // listed again as notes.
    std::array<bool, 6> inRow{};
    const auto caption = [&panel](int n) -> std::string_view {
        const PanelLabel& label = panel.Label(n);
        return label.visible ? std::string_view(label.caption) : std::string_view();
    };
    for (int row = 1; row <= 2; ++row) {
        const PanelValueBox& box = panel.Box(row);
        if (!box.visible) {
            continue;
        }
        // Row 1 uses labels 1 and 2, row 2 uses labels 3 and 4: the item caption, then the unit
        // caption.
        const int item = 2 * row - 1;
        // Rows are packed from slot 0, so when only the second box is visible its row is still the
        // first one reported. A hidden label contributes an empty caption.
        shown.rowSlots[shown.rowCount++] = {caption(item), box.text, caption(item + 1)};
        inRow[static_cast<std::size_t>(item - 1)] = inRow[static_cast<std::size_t>(item)] = true;
    }
    // What counts is whether the label's row is visible, not its number: a visible label 3 beside
    // a hidden second box is reported as a note.
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (panel.labels[i].visible && !inRow[i]) {
            shown.noteSlots[shown.noteCount++] = panel.labels[i].caption;
        }
    }
    return shown;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

}  // namespace velmora
