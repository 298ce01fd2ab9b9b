#pragma once

// What the buttons and menu items of frm1 are and run, as data that every face
// of the window builds its controls from.

#include <array>
#include <cstdint>
#include <optional>

#include "ui/window_layout.h"

namespace velmora::ui {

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

struct ButtonSpec {
    const char* name;
    const char* caption;
    Panel panel;
    layout::Twips place;
    Command command;
    // Three buttons read "クリア"; a listener learns here which panel each clears.
    const char* description;
};

// In Tab order. The first is the window's default button, which Enter presses.
// clang-format off
inline constexpr std::array kButtons{
    ButtonSpec{"cmd2_1", "入力終了", Panel::Input, {2760, 4800, 975, 255}, Command::Calculate,
               "入力値から計算し、計算結果に表示します"},
    ButtonSpec{"cmd1_2", "クリア", Panel::Selection, {2280, 4800, 735, 255},
               Command::ClearSelection, "算出アイテムの選択と単位を既定に戻し、入力値を消去します"},
    ButtonSpec{"cmd2_2", "クリア", Panel::Input, {1920, 4800, 735, 255}, Command::ClearInputs,
               "入力値をすべて消去します"},
    ButtonSpec{"cmd3_2", "クリア", Panel::Result, {6240, 960, 735, 255}, Command::ClearResults,
               "計算結果を消去します"},
};
// clang-format on

enum class MenuRole : std::uint8_t {
    Menu,       // a top-level entry that opens the entries below it
    Item,       // runs its command, from the bar or from a menu
    Separator,  // a line between the items of a menu
};

struct MenuEntry {
    const char* name;
    const char* caption;  // "&" marks the access key; a separator's caption is "-"
    bool topLevel;
    MenuRole role;
    std::optional<Command> command;  // for items only
};

inline constexpr std::array kMenuEntries{
    MenuEntry{"men10", "終了(&X)", true, MenuRole::Item, Command::Exit},
    MenuEntry{"men20", "コマンド(&C)", true, MenuRole::Menu, std::nullopt},
    MenuEntry{"men21", "結果クリア(&A)", false, MenuRole::Item, Command::ClearResults},
    MenuEntry{"men22", "-", false, MenuRole::Separator, std::nullopt},
    MenuEntry{"men23", "選択クリア(&C)", false, MenuRole::Item, Command::ClearSelection},
    MenuEntry{"men24", "入力クリア(&I)", false, MenuRole::Item, Command::ClearInputs},
    MenuEntry{"men25", "-", false, MenuRole::Separator, std::nullopt},
    MenuEntry{"men26", "入力終了(&E)", false, MenuRole::Item, Command::Calculate},
    MenuEntry{"men30", "ヘルプ(&H)", true, MenuRole::Menu, std::nullopt},
    MenuEntry{"men31", "計算式について(&C)", false, MenuRole::Item, Command::FormulaHelp},
    MenuEntry{"men32", "選択について(&S)", false, MenuRole::Item, Command::SelectionHelp},
    MenuEntry{"men33", "入力について(&I)", false, MenuRole::Item, Command::InputHelp},
    MenuEntry{"men34", "-", false, MenuRole::Separator, std::nullopt},
    MenuEntry{"men35", "バージョン情報(&V)", false, MenuRole::Item, Command::About},
};

// The Tab order of the selection boxes, by quantity digit. The whole order is:
// the input boxes, the buttons, these boxes, the result boxes, the unit groups.
inline constexpr std::array kCheckBoxTabOrder{1, 8, 9, 3, 5, 6, 4, 7, 2};

}  // namespace velmora::ui
