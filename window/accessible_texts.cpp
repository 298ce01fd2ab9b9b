/*
 * Builds the spoken names and descriptions of the input boxes, selection boxes, unit choices and
 * result rows as new strings, with no state kept between calls. The quantity texts are put
 * together from what Info and UnitsOf return, so a changed symbol or unit word there reaches them
 * without an edit here. Only the description of a result row reads the panel, so it must be asked
 * for again once the panel has changed.
 */
#include "window/accessible_texts.h"

#include <cstddef>
#include <optional>
#include <string>

#include "core/units.h"
#include "window/result_panel.h"

namespace velmora::window::accessible {
namespace {

// "荷重 (P)": the input panel's name with the symbol the formulas use.
std::string Title(Quantity q) {
    const QuantityInfo& info = Info(q);
    std::string title(info.name);
    title += " (";
    title += info.symbol;
    title += ")";
    return title;
}

const char* SideWord(UnitSide side) {
    return side == UnitSide::Output ? "出力単位" : "入力単位";
}

// Words separated by single blanks, without leading or trailing ones: the
// captions pad themselves with blanks for the eye, which a reader would only
// stumble over.
std::string Squeezed(std::string_view text) {
    std::string squeezed;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            // A blank is only remembered here and written before the next other character, so
            // trailing ones vanish; before the first character it is not even remembered. "  P =
            // N " becomes "P = N".
            blank = !squeezed.empty();
            continue;
        }
        if (blank) {
            squeezed += ' ';
            blank = false;
        }
        squeezed += c;
    }
    return squeezed;
}

}  // namespace

std::string InputBoxName(Quantity q) {
    return Title(q) + " 入力値";
}

std::string InputBoxDescription(Quantity q) {
    if (const std::span<const UnitItem> choices = UnitsOf(Info(q).units); !choices.empty()) {
        std::string units;
        for (const UnitItem& choice : choices) {
            units += units.empty() ? "" : ", ";
            units += choice.word;
        }
        return "数値 (単位は " + units + " から選択)";
    }
    const std::string_view unit = Info(q).unitLabel;
    return unit.empty() ? "数値 (単位なし)" : "数値 (単位 " + std::string(unit) + ")";
}

std::string SelectionBoxName(Quantity q) {
    return std::string(Info(q).caption) + " を算出";
}

std::string SelectionBoxDescription() {
    return "チェックすると計算で求め、入力値は使いません。外すと入力値を入力します";
}

std::string UnitGroupName(Quantity q, UnitSide side) {
    return Title(q) + " " + SideWord(side);
}

std::string UnitItemName(Quantity q, UnitSide side, std::string_view unit) {
    return UnitGroupName(q, side) + " " + std::string(unit);
}

std::string UnitItemDescription(Quantity q, UnitSide side) {
    return Title(q) + (side == UnitSide::Output ? " を表示する単位" : " を入力する単位");
}

std::string ResultBoxName(int row) {
    return "計算結果 " + std::to_string(row) + " 行目";
}

std::string ResultBoxDescription(const ResultPanel& panel, int row) {
    std::string shown;
    // Row 1 takes labels 1 and 2, row 2 takes 3 and 4: the item, then its unit, the same numbering
    // WordRow fills.
    for (const PanelLabel* label : {&panel.Label(2 * row - 1), &panel.Label(2 * row)}) {
        if (label->visible) {
            shown += " " + label->caption;
        }
    }
    shown = Squeezed(shown);
    return shown.empty() ? "この行は表示されていません" : shown;
}

}  // namespace velmora::window::accessible
