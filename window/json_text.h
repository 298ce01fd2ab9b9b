#pragma once

// JSON strings as every face writes them: the command line's output and the
// page's state alike. The text that comes out is always valid JSON in valid
// UTF-8, whatever bytes went in: a cell of a batch or a pasted text may hold
// anything.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::window {

// The most bytes WriteJsonString writes for a text of `size` bytes, quotes
// included: an escaped control character takes six.
constexpr std::size_t JsonStringRoom(std::size_t size) {
    return 6 * size + 2;
}

// Writes `text` as a JSON string at `at` and returns the end. Quotes,
// backslashes and control characters are escaped; a byte that does not
// belong to a well-formed UTF-8 character becomes U+FFFD, one for each
// maximal ill-formed part, as Unicode recommends.
char* WriteJsonString(char* at, std::string_view text);

// The same, appended to a string.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace velmora::window
