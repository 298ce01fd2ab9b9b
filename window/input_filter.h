#pragma once

#include <string_view>

namespace velmora::window {

// Whether a character typed into an input box reaches it: digits, "." and
// backspace only. The position of the character and the text as a whole are
// not judged here (several "." may be typed); the calculate command does that.
bool PassesFilter(char32_t typed);

// Whether text that arrives in one piece (a paste or a drop) may go in. It is
// taken whole or refused whole: stripping the other characters would turn
// "1e-5" into "15" or "-5" into "5", a value the user never meant.
bool AcceptsInsertedText(std::string_view text);

}  // namespace velmora::window
