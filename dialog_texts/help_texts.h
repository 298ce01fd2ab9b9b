#pragma once

// The help windows as data, without a toolkit: the desktop's dialogs and the
// page's in-page windows are both built from these.

#include <span>
#include <string>
#include <string_view>

#include "window/twips.h"

namespace velmora::dialogs {

using window::Twips;

// One help window: its name, caption, client size in twips, whether its text
// box has a vertical scroll bar, and its text line by line. Leading blanks are
// part of a line: the formulas are drawn with blanks and hyphens.
struct HelpPage {
    std::string_view windowName;
    std::string_view caption;
    int widthTwips;
    int heightTwips;
    bool verticalScrollBar;
    std::span<const std::string_view> lines;
};

extern const HelpPage kFormulaHelp;    // frm2
extern const HelpPage kSelectionHelp;  // frm3
extern const HelpPage kInputHelp;      // frm4

// The same two controls, at the same places, in all three help windows.
inline constexpr Twips kHelpTextPlace{120, 120, 5655, 5175};   // Text1
inline constexpr Twips kHelpClosePlace{2520, 5400, 975, 375};  // cmd1
inline constexpr std::string_view kHelpCloseCaption = "閉じる";
// Escape leaves a help window open: the reader may be editing the text, and a
// stray Escape must not throw the window away.
inline constexpr bool kHelpEscapeCloses = false;
// The reader may edit the text; the description warns that edits are not kept.
inline constexpr std::string_view kHelpTextDescription = "編集できますが、閉じると元の文に戻ります";
inline constexpr std::string_view kHelpCloseDescription = "このウィンドウを閉じます";

// The page's lines as one text for a text box: every line, the last one included,
// ends with a line break, so the caret can be placed below the last line.
std::string HelpText(const HelpPage& page);

// What a reader announces the text box as, before its text: the window's
// caption without its leading blank, "の説明" after it ("計算式についての説明").
std::string HelpTextName(const HelpPage& page);

}  // namespace velmora::dialogs
