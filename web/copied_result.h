#pragma once

// What the page puts on the clipboard for a copy of its result panel: the
// case as the velmora-calc command line that calculates it, then the panel as
// velmora-calc writes it; and the same as a small table, which a spreadsheet
// pastes into cells, a number to a cell.

#include <string>
#include <string_view>

#include "window/result_panel.h"

namespace velmora::web {

struct CopiedResult {
    std::string text;  // lines ended by "\n"
    std::string html;  // a table: the command line, the caption, a row per result, the notes
};

CopiedResult CopyOf(std::string_view commandLine, const ShownPanel& shown);

}  // namespace velmora::web
