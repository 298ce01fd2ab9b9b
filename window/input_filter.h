#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::window {

// Whether a character typed into an input box reaches it: digits, "." and
// backspace only. The position of the character and the text as a whole are
// not judged here (several "." may be typed); the calculate command does that.
bool PassesFilter(char32_t typed);

// A digit or ".": all that an input box ever holds.
constexpr bool IsNumberCharacter(char32_t c) {
    return c == U'.' || (c >= U'0' && c <= U'9');
}

// The most characters an input box holds: as many as a Qt line edit holds by
// default, far more than any number needs. A text that would make the box
// longer is refused whole, never cut: cut, 40,000 zeros and a "5" read as 0.
inline constexpr std::size_t kInputTextLimit = 32767;

// What a text that arrives in one piece (a paste, a drop, an input method's
// commit, a text set by an assistive tool) puts into an input box that keeps
// `keptLength` other characters; nothing when the piece is refused whole.
//
// Blanks, tabs, line breaks and full-width spaces around the piece are dropped
// (a spreadsheet cell comes as "200000\n"), and full-width digits and "．"
// become their half-width forms, as a Japanese input method writes them. What
// is left must be digits and "." only, and fit in the box beside the kept
// characters: stripping any other character would turn "1e-5" into "15" or
// "-5" into "5", and cutting a long text would keep a different number, so
// the piece is taken whole or not at all. Returns an empty text for a piece
// of blanks alone.
std::optional<std::string> InsertedText(std::string_view inserted, std::size_t keptLength);

}  // namespace velmora::window
