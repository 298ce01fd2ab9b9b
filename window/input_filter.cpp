#include "window/input_filter.h"

#include <algorithm>
#include <array>

namespace velmora::window {
namespace {

constexpr char32_t kBackspace = 8;

// The UTF-8 forms of the characters that the rule knows beyond ASCII.
constexpr std::string_view kFullWidthSpace = "\u3000";
constexpr std::string_view kFullWidthPoint = "\uFF0E";
constexpr std::string_view kFullWidthZero = "\uFF10";  // "０" to "９" differ in the last byte only

// The digit that `text` begins with in its full-width form, or nothing.
std::optional<char> LeadingFullWidthDigit(std::string_view text) {
    if (text.size() < kFullWidthZero.size() || !text.starts_with(kFullWidthZero.substr(0, 2))) {
        return std::nullopt;
    }
    const int offset =
        static_cast<unsigned char>(text[2]) - static_cast<unsigned char>(kFullWidthZero[2]);
    return offset >= 0 && offset <= 9 ? std::optional<char>(static_cast<char>('0' + offset))
                                      : std::nullopt;
}

// The length of the blank that `text` begins with (0 when none).
std::size_t LeadingBlank(std::string_view text) {
    if (text.starts_with(kFullWidthSpace)) {
        return kFullWidthSpace.size();
    }
    constexpr std::array kBlanks{' ', '\t', '\n', '\r'};
    return !text.empty() && std::find(kBlanks.begin(), kBlanks.end(), text.front()) != kBlanks.end()
               ? 1
               : 0;
}

// The length of the blank that `text` ends with (0 when none).
std::size_t TrailingBlank(std::string_view text) {
    if (text.ends_with(kFullWidthSpace)) {
        return kFullWidthSpace.size();
    }
    return LeadingBlank(text.substr(text.empty() ? 0 : text.size() - 1));
}

}  // namespace

bool PassesFilter(char32_t typed) {
    return typed == kBackspace || IsNumberCharacter(typed);
}

std::optional<std::string> InsertedText(std::string_view inserted, std::size_t keptLength) {
    while (const std::size_t blank = LeadingBlank(inserted)) {
        inserted.remove_prefix(blank);
    }
    while (const std::size_t blank = TrailingBlank(inserted)) {
        inserted.remove_suffix(blank);
    }
    std::string text;
    while (!inserted.empty()) {
        const auto first = static_cast<unsigned char>(inserted.front());
        if (IsNumberCharacter(first)) {
            text.push_back(static_cast<char>(first));
            inserted.remove_prefix(1);
        } else if (inserted.starts_with(kFullWidthPoint)) {
            text.push_back('.');
            inserted.remove_prefix(kFullWidthPoint.size());
        } else if (const std::optional<char> digit = LeadingFullWidthDigit(inserted)) {
            text.push_back(*digit);
            inserted.remove_prefix(kFullWidthZero.size());
        } else {
            return std::nullopt;
        }
        if (keptLength + text.size() > kInputTextLimit) {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace velmora::window
