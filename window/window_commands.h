#pragma once

// What the buttons and menu items of frm1 are and run, as data that every face
// of the window builds its controls from.

#include <array>
#include <cstdint>

#include "window/twips.h"

namespace velmora::window {

// What the buttons, the Enter key and the menu items run.
enum class Command : std::uint8_t {
    Calculate,
    ClearSelection,
    ClearInputs,
    ClearResults,
    Exit,
    FormulaHelp,
    SelectionHelp,
    InputHelp,
    About,
};

enum class Panel : std::uint8_t { Selection, Input, Result };

struct ButtonRow {
    const char* name;
    const char* caption;
    Panel panel;
    Twips place;
    Command command;
    // Three buttons read "クリア"; a listener learns here which panel each clears.
    const char* description;
};

// In Tab order. The first is the window's default button, which Enter presses.
// clang-format off
inline constexpr std::array kButtons{
    ButtonRow{"cmd2_1", "入力終了", Panel::Input, {2760, 4800, 975, 255}, Command::Calculate,
               "入力値から計算し、計算結果に表示します"},
    ButtonRow{"cmd1_2", "クリア", Panel::Selection, {2280, 4800, 735, 255},
               Command::ClearSelection, "算出アイテムの選択と単位を既定に戻し、入力値を消去します"},
    ButtonRow{"cmd2_2", "クリア", Panel::Input, {1920, 4800, 735, 255}, Command::ClearInputs,
               "入力値をすべて消去します"},
    ButtonRow{"cmd3_2", "クリア", Panel::Result, {6240, 960, 735, 255}, Command::ClearResults,
               "計算結果を消去します"},
};
// clang-format on

enum class MenuRole : std::uint8_t {
    BarCommand,  // acts straight from the menu bar
    Menu,        // opens the items that follow it
    Item,
    Separator,
};

struct MenuEntry {
    const char* name;
    const char* caption;  // "&" marks the access key; a separator's caption "-" is never shown
    MenuRole role;
    Command command;  // what a bar command or an item runs
};

inline constexpr std::array kMenuEntries{
    MenuEntry{"men10", "終了(&X)", MenuRole::BarCommand, Command::Exit},
    MenuEntry{"men20", "コマンド(&C)", MenuRole::Menu, {}},
    MenuEntry{"men21", "結果クリア(&A)", MenuRole::Item, Command::ClearResults},
    MenuEntry{"men22", "-", MenuRole::Separator, {}},
    MenuEntry{"men23", "選択クリア(&C)", MenuRole::Item, Command::ClearSelection},
    MenuEntry{"men24", "入力クリア(&I)", MenuRole::Item, Command::ClearInputs},
    MenuEntry{"men25", "-", MenuRole::Separator, {}},
    MenuEntry{"men26", "入力終了(&E)", MenuRole::Item, Command::Calculate},
    MenuEntry{"men30", "ヘルプ(&H)", MenuRole::Menu, {}},
    MenuEntry{"men31", "計算式について(&C)", MenuRole::Item, Command::FormulaHelp},
    MenuEntry{"men32", "選択について(&S)", MenuRole::Item, Command::SelectionHelp},
    MenuEntry{"men33", "入力について(&I)", MenuRole::Item, Command::InputHelp},
    MenuEntry{"men34", "-", MenuRole::Separator, {}},
    MenuEntry{"men35", "バージョン情報(&V)", MenuRole::Item, Command::About},
};

// The Tab order of the selection boxes, by quantity digit. The whole order is:
// the input boxes, the buttons, these boxes, the result boxes, the unit groups.
inline constexpr std::array kCheckBoxTabOrder{1, 8, 9, 3, 5, 6, 4, 7, 2};

}  // namespace velmora::window
