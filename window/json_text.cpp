/*
 * Writes arbitrary bytes as a JSON string into memory the caller has sized. WriteJsonString walks
 * the text from the front and asks CharacterLength about bytes from 0x80 up; the sign of the
 * answer decides between a copy and U+FFFD. AppendJsonString makes room for the worst case, writes
 * in place and trims the rest.
 */
#include "window/json_text.h"

#include <cstdint>

namespace velmora::window {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 character at the start of `text`, or
// the negated length of its maximal ill-formed part (at least one byte).
int CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The text must not be empty; the loop in WriteJsonString sees to that.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80U) {
        return 1;
    }
    int length = 0;
    std::uint8_t low = 0x80U;  // the range of the second byte, which the lead narrows
    std::uint8_t high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        low = lead == 0xE0U ? 0xA0U : 0x80U;   // no overlong forms
        high = lead == 0xEDU ? 0x9FU : 0xBFU;  // no surrogates
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        low = lead == 0xF0U ? 0x90U : 0x80U;
        high = lead == 0xF4U ? 0x8FU : 0xBFU;  // nothing beyond U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= text.size()) {
            return -i;
        }
        const std::uint8_t next = byte(at);
        const bool fits = i == 1 ? next >= low && next <= high : next >= 0x80U && next <= 0xBFU;
        if (!fits) {
            // The byte that does not fit is left out of the bad part and read again as a new
            // start: E2 82 41 gives -2, so one U+FFFD is written and the "A" survives.
            return -i;
        }
    }
    return length;
}

}  // namespace

// There is no bounds check and no closing zero: the caller provides JsonStringRoom(text.size())
// bytes.
char* WriteJsonString(char* at, std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    *at++ = '"';
    while (!text.empty()) {
        const char c = text.front();
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20U && byte < 0x80U) {
            if (c == '"' || c == '\\') {
                *at++ = '\\';
            }
            *at++ = c;
            text.remove_prefix(1);
        } else if (c == '\n') {
            *at++ = '\\';
            *at++ = 'n';
            text.remove_prefix(1);
        } else if (byte < 0x20U) {
            for (const char part : {'\\', 'u', '0', '0', kHex[byte >> 4U], kHex[byte & 0xFU]}) {
                *at++ = part;
            }
            text.remove_prefix(1);
        } else {
            const int length = CharacterLength(text);
            const std::string_view written =
                length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : kReplacement;
            for (const char part : written) {
                *at++ = part;
            }
            text.remove_prefix(static_cast<std::size_t>(length > 0 ? length : -length));
        }
    }
    *at++ = '"';
    return at;
}

void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t used = out.size();
    // Resizing can move the buffer, so the text must not be a view into out, and data() is read
    // only afterwards.
    out.resize(used + JsonStringRoom(text.size()));
    char* const end = WriteJsonString(out.data() + used, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace velmora::window
