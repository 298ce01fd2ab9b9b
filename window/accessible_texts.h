#pragma once

// What a screen reader says for the controls of frm1. Most captions are a single
// unit word or "クリア", which tell a listener nothing without the picture
// around them, so every name carries its quantity and its panel.

#include <string>
#include <string_view>

#include "core/quantity.h"

namespace velmora {
struct ResultPanel;
}

namespace velmora::window::accessible {

enum class UnitSide : bool { Output, Input };

// "荷重 (P) 入力値"
std::string InputBoxName(Quantity q);
// The unit the typed number is in: "数値 (単位 mm)", or the units to choose from.
std::string InputBoxDescription(Quantity q);

// The visible caption first, as a listener hears it said: "荷重(P) を算出".
std::string SelectionBoxName(Quantity q);
std::string SelectionBoxDescription();

// A unit frame ("荷重 (P) 出力単位") and one of its items ("荷重 (P) 出力単位 N").
// P, σ and E only.
std::string UnitGroupName(Quantity q, UnitSide side);
std::string UnitItemName(Quantity q, UnitSide side, std::string_view unit);
// What the item's choice governs: "荷重 (P) を表示する単位".
std::string UnitItemDescription(Quantity q, UnitSide side);

// "計算結果 1 行目" for txt3_1, row 1 or 2.
std::string ResultBoxName(int row);
// The item and unit captions shown beside the box, e.g. "P = N", so that a
// listener knows what the number is; a row that shows neither says so.
std::string ResultBoxDescription(const ResultPanel& panel, int row);

}  // namespace velmora::window::accessible
