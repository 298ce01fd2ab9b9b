/*
 * Keeps help wording as UTF-16 literals grouped into pages, with one function that flattens a
 * page. The pages only view the literals and arrays, while HelpText returns a QString with its own
 * copy of the characters.
 */
#include "dialogs/help_texts.h"

#include <QString>

namespace velmora::dialogs {
namespace {

constexpr QStringView kFormulaLines[] = {
    u"Velmora.",
    u"",
    u"◆ 計算式について",
    u"  本プログラムに用いた計算式は、一般に広く知られる",
    u"  次式を用いました。",
    u"",
    u"  ++++++++++++++++++++++++++++++++++++++++++++++++++++",
    u"",
    u"          2 E Dm t^3 δ",
    u"  P = --------------------",
    u"       3(p/2)^0.5 h^2.5 N",
    u"",
    u"",
    u"             3 E t δ",
    u"  σ = --------------------",
    u"        8(p/2)^0.5 h^1.5 N",
    u"",
    u"",
    u"  P : 荷重         σ : 応力",
    u"  t : 板厚         δ : たわみ",
    u"  p : ピッチ       h  : 山高さ",
    u"  N : 山数",
    u"  E : 縦弾性係数(ヤング率)",
    u"  Dm : ベローズ中心径 (外径＋内径)/2",
    u"  (本プログラム中では都合上、平均径と呼びます。)",
    u"",
    u"  ++++++++++++++++++++++++++++++++++++++++++++++++++++",
};

// The lines of two blanks are not empty ones: HelpText carries both blanks through.
constexpr QStringView kSelectionLines[] = {
    u"Velmora.",
    u"",
    u"◆ 選択について",
    u"  計算で求めるアイテムを選択します。",
    u"  荷重と応力を求める時意外は、",
    u"  通常 １アイテムを選択します。",
    u"  ",
    u"  複数のアイテムを選択することは可能ですが、",
    u"  算出された値も何らかの算術式の値となってしまいます。",
    u"  また、不要だと思われた計算等に属する場合は",
    u"  計算されません。その場合、必要であればご連絡下さい。",
    u"  ",
    u"  算術中単位は、N と mmで処理されます。",
    u"  荷重、応力、ヤング率の選択には出力時の単位の設定も",
    u"  忘れずに行って下さい。",
};

constexpr QStringView kInputLines[] = {
    u"Velmora.",
    u"",
    u"◆ 入力について",
    u"  求める値として選択されなかったアイテムの各々の値を",
    u"  入力します。",
    u"",
    u"  算術中単位は、N と mmで処理されます。",
    u"  荷重、応力、ヤング率の入力には値の単位設定も",
    u"  忘れずに行って下さい。",
};

}  // namespace

// The span takes its length from the array's type, so a line added above needs no count changed
// here.
const HelpPage kFormulaHelp{u"frm2", u" 計算式について", {5910, 5835}, false, kFormulaLines};
const HelpPage kSelectionHelp{u"frm3", u" 選択について", {5880, 5805}, true, kSelectionLines};
const HelpPage kInputHelp{u"frm4", u" 入力について", {5880, 5805}, true, kInputLines};

QString HelpText(const HelpPage& page) {
    QString text;
    for (const QStringView line : page.lines) {
        text += line;
        // The break follows each line rather than standing between two, so the nine lines of
        // kInputLines give nine breaks, and a page without lines gives an empty text.
        text += u'\n';
    }
    return text;
}

}  // namespace velmora::dialogs
