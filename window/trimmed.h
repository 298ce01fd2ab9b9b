#pragma once

#include <cstddef>
#include <string_view>

namespace velmora::window {

// A text with its leading and trailing blanks removed: the panel pads its
// captions for the eye, and a spreadsheet pads its cells.
inline std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace velmora::window
