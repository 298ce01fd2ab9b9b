#pragma once

// An answer as lines of plain text, the form velmora-calc writes and a page or
// a script copies: the frame caption, each row as "P = 456.4355 N", then each
// note, one line each. The texts are the panel's own, character for character;
// only the blanks with which the window's captions pad themselves for the eye
// are trimmed.

#include <cstddef>
#include <string>
#include <string_view>

#include "window/result_panel.h"

namespace velmora::window {

// Appends the lines of `shown` to `text`, each ended by "\n".
void AppendAnswerLines(const ShownPanel& shown, std::string& text);

}  // namespace velmora::window
