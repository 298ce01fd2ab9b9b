#pragma once

// The geometry of frm1 in twips, left/top relative to the client area below
// the menu bar or to the frame that holds the control.

#include <array>

#include "core/quantity.h"
#include "window/twips.h"

namespace velmora::window::layout {

inline constexpr const char* kWindowName = "frm1";
inline constexpr const char* kWindowCaption = " Velmora.";
inline constexpr int kClientWidth = 7350;
inline constexpr int kClientHeight = 6975;
// Two pixels high: an etched line needs a dark and a light pixel row.
inline constexpr Twips kLine1{0, 0, 7320, 30};

struct FrameRow {
    const char* name;
    const char* caption;
    Twips place;
};

inline constexpr FrameRow kSelectionFrame{"fra1", " 算出アイテムの選択 ", {120, 240, 3135, 5175}};
inline constexpr FrameRow kInputFrame{"fra2", " 入力値 ", {3360, 240, 3855, 5175}};
inline constexpr FrameRow kResultFrame{"fra3", " 計算結果 ", {120, 5520, 7095, 1335}};

// One row per quantity: its selection box in fra1, its name label, input box
// and unit label in fra2. Captions come from the quantity table.
struct QuantityRow {
    Twips checkBox;
    Twips nameLabel;
    int rowTop;          // top of the input box and the unit label
    int unitLabelWidth;  // unit label at x 2880
    const char* unitLabelCaption;
};

inline constexpr int kInputBoxLeft = 1080;
inline constexpr int kInputBoxWidth = 1695;
inline constexpr int kInputBoxHeight = 270;
inline constexpr int kUnitLabelLeft = 2880;
inline constexpr int kLabelHeight = 255;

inline constexpr std::array<QuantityRow, kQuantityCount> kQuantityRows{{
    {{240, 360, 975, 255}, {360, 360, 495, 255}, 360, 735, "unit"},
    {{240, 1080, 1095, 255}, {360, 1080, 495, 255}, 1080, 735, "unit"},
    {{240, 1800, 1215, 255}, {360, 1800, 615, 255}, 1800, 615, "mm"},
    {{240, 2160, 975, 255}, {360, 2160, 375, 255}, 2160, 615, "mm"},
    {{240, 2520, 1215, 255}, {360, 2520, 615, 255}, 2520, 615, "mm"},
    {{240, 2880, 1215, 255}, {360, 2880, 615, 255}, 2880, 615, "mm"},
    {{240, 3240, 975, 255}, {360, 3240, 375, 255}, 3240, 615, "整数"},
    {{240, 3600, 1215, 255}, {360, 3600, 615, 255}, 3600, 615, "mm"},
    {{240, 3960, 1335, 255}, {240, 3960, 735, 255}, 3960, 735, "unit"},
}};

// A unit frame and its option buttons (positions inside the frame). The items'
// captions and their number come from the units of the group's quantity.
struct UnitGroupRow {
    const char* frameName;
    const char* frameCaption;  // only fra2_1 has one, and its box hides it
    Twips frame;
    const char* groupName;  // items are <groupName>_0, _1, _2
    std::array<Twips, 3> items;
};

inline constexpr std::array<Twips, 3> kStressItems{
    {{120, 120, 855, 255}, {960, 120, 1095, 255}, {2040, 120, 495, 255}}};

// Output groups (in fra1) and input groups (in fra2), each in the order P, σ, E.
inline constexpr std::array<UnitGroupRow, 3> kOutputGroups{{
    {"fra1_1",
     "",
     {360, 480, 2655, 450},
     "opt1_1",
     {{{120, 120, 495, 255}, {960, 120, 615, 255}, {}}}},
    {"fra1_2", "", {360, 1200, 2655, 450}, "opt1_2", kStressItems},
    {"fra1_3", "", {375, 4095, 2655, 450}, "opt1_3", kStressItems},
}};
inline constexpr std::array<UnitGroupRow, 3> kInputGroups{{
    {"fra2_1",
     "Frame1",
     {1080, 510, 2655, 450},
     "opt2_1",
     {{{120, 120, 615, 255}, {960, 120, 615, 255}, {}}}},
    {"fra2_2", "", {1080, 1230, 2655, 450}, "opt2_2", kStressItems},
    {"fra2_3", "", {1080, 4110, 2655, 450}, "opt2_3", kStressItems},
}};

// The result panel: item labels are right-aligned.
struct ResultLabelRow {
    Twips place;
    bool rightAligned;
};
inline constexpr std::array<ResultLabelRow, 6> kResultLabels{{
    {{120, 360, 2775, 255}, true},    // lbl3_1
    {{4800, 360, 2175, 255}, false},  // lbl3_2
    {{120, 840, 2775, 255}, true},    // lbl3_3
    {{4800, 840, 1335, 255}, false},  // lbl3_4
    {{120, 720, 5895, 180}, false},   // lbl3_5
    {{120, 960, 6015, 180}, false},   // lbl3_6
}};
inline constexpr std::array<Twips, 2> kResultBoxes{{
    {3000, 360, 1695, 270},  // txt3_1
    {3000, 840, 1695, 270},  // txt3_2
}};

}  // namespace velmora::window::layout
