#include "window/input_filter.h"

#include <algorithm>

namespace velmora::window {
namespace {

constexpr char32_t kBackspace = 8;

bool IsNumberCharacter(char32_t c) {
    return c == U'.' || (c >= U'0' && c <= U'9');
}

}  // namespace

bool PassesFilter(char32_t typed) {
    return typed == kBackspace || IsNumberCharacter(typed);
}

bool AcceptsInsertedText(std::string_view text) {
    // Any byte of a multi-byte UTF-8 character is outside ASCII, so byte-wise is enough.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsNumberCharacter(static_cast<unsigned char>(c)); });
}

}  // namespace velmora::window
