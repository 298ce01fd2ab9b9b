/*
 * Holds the wording of three help pages as static lines and joins it into strings. Each page views
 * its array without owning it, so the arrays must last as long as the pages, which static storage
 * ensures.
 */
#include "dialog_texts/help_texts.h"

#include <algorithm>

namespace velmora::dialogs {
namespace {

// Blanks alone place each numerator and denominator against its bar, so changing the lead of one
// line pulls the formula apart.
constexpr std::string_view kFormulaLines[] = {
    "Velmora.",
    "",
    "◆ 計算式について",
    "  本プログラムに用いた計算式は、一般に広く知られる",
    "  次式を用いました。",
    "",
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++",
    "",
    "          2 E Dm t^3 δ",
    "  P = --------------------",
    "       3(p/2)^0.5 h^2.5 N",
    "",
    "",
    "             3 E t δ",
    "  σ = --------------------",
    "        8(p/2)^0.5 h^1.5 N",
    "",
    "",
    "  P : 荷重         σ : 応力",
    "  t : 板厚         δ : たわみ",
    "  p : ピッチ       h  : 山高さ",
    "  N : 山数",
    "  E : 縦弾性係数(ヤング率)",
    "  Dm : ベローズ中心径 (外径＋内径)/2",
    "  (本プログラム中では都合上、平均径と呼びます。)",
    "",
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++",
};

constexpr std::string_view kSelectionLines[] = {
    "Velmora.",
    "",
    "◆ 選択について",
    "  計算で求めるアイテムを選択します。",
    "  荷重と応力を求める時意外は、",
    "  通常 １アイテムを選択します。",
    "  ",
    "  複数のアイテムを選択することは可能ですが、",
    "  算出された値も何らかの算術式の値となってしまいます。",
    "  また、不要だと思われた計算等に属する場合は",
    "  計算されません。その場合、必要であればご連絡下さい。",
    "  ",
    "  算術中単位は、N と mmで処理されます。",
    "  荷重、応力、ヤング率の選択には出力時の単位の設定も",
    "  忘れずに行って下さい。",
};

constexpr std::string_view kInputLines[] = {
    "Velmora.",
    "",
    "◆ 入力について",
    "  求める値として選択されなかったアイテムの各々の値を",
    "  入力します。",
    "",
    "  算術中単位は、N と mmで処理されます。",
    "  荷重、応力、ヤング率の入力には値の単位設定も",
    "  忘れずに行って下さい。",
};

}  // namespace

// The extern declarations in the header give these constants external linkage; a const defined
// without them would be local to this source.
const HelpPage kFormulaHelp{"frm2", " 計算式について", 5910, 5835, false, kFormulaLines};
const HelpPage kSelectionHelp{"frm3", " 選択について", 5880, 5805, true, kSelectionLines};
const HelpPage kInputHelp{"frm4", " 入力について", 5880, 5805, true, kInputLines};

std::string HelpText(const HelpPage& page) {
    std::string text;
    for (const std::string_view line : page.lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string HelpTextName(const HelpPage& page) {
    std::string_view caption = page.caption;
    // A caption of blanks only gives npos, and removing more than the size is undefined, so min
    // caps the count and leaves an empty view. For " 選択について" the count is 1 and the name becomes
    // "選択についての説明".
    caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
    return std::string(caption) + "の説明";
}

}  // namespace velmora::dialogs
