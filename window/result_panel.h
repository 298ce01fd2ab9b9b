#pragma once

// The result frame as the window model keeps it: what each caption and value
// box shows, which are visible and in use, and the layouts that arrange them.
// It does not calculate: window/answer_text.h words an answer for it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/answer.h"

namespace velmora {

// The two looks of a text box: grey when not in use, the field colour when in use.
enum class BoxBackground : std::uint8_t { ButtonFace, Window };

struct PanelLabel {
    std::string caption;
    bool visible = false;
    bool operator==(const PanelLabel&) const = default;
};

struct PanelValueBox {
    std::string text;
    bool visible = false;
    bool enabled = false;
    BoxBackground background = BoxBackground::ButtonFace;
    bool operator==(const PanelValueBox&) const = default;
};

inline constexpr const char* kResultsCaption = " 計算結果 ";
inline constexpr const char* kFormulasCaption = " 計算式 ";

// The result frame fra3 as plain data: lbl3_1 ... lbl3_6, txt3_1, txt3_2 and the
// frame caption. The clear button cmd3_2 is always shown and has no state here.
struct ResultPanel {
    std::string frameCaption = kResultsCaption;
    std::array<PanelLabel, 6> labels{};    // lbl3_1 ... lbl3_6
    std::array<PanelValueBox, 2> boxes{};  // txt3_1, txt3_2

    // 1-based, as the controls are named: Label(5) is lbl3_5, Box(2) is txt3_2.
    PanelLabel& Label(int n) { return labels[static_cast<std::size_t>(n - 1)]; }
    const PanelLabel& Label(int n) const { return labels[static_cast<std::size_t>(n - 1)]; }
    PanelValueBox& Box(int n) { return boxes[static_cast<std::size_t>(n - 1)]; }
    const PanelValueBox& Box(int n) const { return boxes[static_cast<std::size_t>(n - 1)]; }

    bool operator==(const ResultPanel&) const = default;
};

// What an answer shows: its layout (each made visible and empty by the layout
// routine of the same name) and the texts it writes into it.
// A label given a text is shown, even one its layout leaves hidden (the unit
// note of the formula pairs). What is not given keeps what the layout left.
struct PanelFill {
    Layout layout = Layout::TwoRows;
    std::array<std::optional<std::string>, 6> labels{};  // lbl3_1 ... lbl3_6
    std::array<std::optional<std::string>, 2> boxes{};   // txt3_1, txt3_2

    // 1-based, as the controls are named.
    std::optional<std::string>& Label(int n) { return labels[static_cast<std::size_t>(n - 1)]; }
    std::optional<std::string>& Box(int n) { return boxes[static_cast<std::size_t>(n - 1)]; }

    bool operator==(const PanelFill&) const = default;
};

// Puts an entry's result on the panel as every entry does: ResetResults, its
// layout, then its texts. Captions the fill does not name keep their words
// while hidden, as they would on the window.
void ShowFill(ResultPanel& panel, const PanelFill& fill);

// One result row as it reads on the panel: item label, value, unit. A caption
// that is hidden reads as empty.
struct ShownRow {
    std::string_view label;
    std::string_view value;
    std::string_view unit;
};

// What a fill shows on the panel, in reading order, for a face that writes it
// out as text: the frame caption, each row whose value box its layout shows,
// then every other caption it shows as a line of its own (the notes, and the
// working-units remark that the formula pairs show without a row). The views
// point into the fill and hold only while it is unchanged.
struct ShownPanel {
    std::string_view caption;
    std::array<ShownRow, 2> rowSlots{};
    std::size_t rowCount = 0;
    std::array<std::string_view, 6> noteSlots{};
    std::size_t noteCount = 0;

    std::span<const ShownRow> Rows() const { return {rowSlots.data(), rowCount}; }
    std::span<const std::string_view> Notes() const { return {noteSlots.data(), noteCount}; }
};

ShownPanel ReadShown(const PanelFill& fill);

// Hides and empties the panel; the captions of lbl3_1 ... lbl3_4 keep their text.
void ResetResults(ResultPanel& panel);
// The layouts: each shows and empties its rows and note lines, ready to be filled.
void LayoutTwoRows(ResultPanel& panel);
void LayoutFirstRow(ResultPanel& panel);
void LayoutSecondRow(ResultPanel& panel);
void LayoutFirstRowNotes(ResultPanel& panel);
void LayoutNotesOnly(ResultPanel& panel);

}  // namespace velmora
