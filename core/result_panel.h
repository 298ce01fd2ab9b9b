#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Hides and empties the panel; the captions of lbl3_1 ... lbl3_4 keep their text.
void ResetResults(ResultPanel& panel);
// The layouts: each shows and empties its rows and note lines, ready to be filled.
void LayoutTwoRows(ResultPanel& panel);
void LayoutFirstRow(ResultPanel& panel);
void LayoutSecondRow(ResultPanel& panel);
void LayoutFirstRowNotes(ResultPanel& panel);
void LayoutNotesOnly(ResultPanel& panel);

}  // namespace velmora
