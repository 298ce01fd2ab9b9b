#pragma once

// Whether a text is a number in one of the forms the result panel may show:
// a plain decimal ("456.4355") or a mantissa with an exponent ("3.423266E+08").

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace velmora::testing {

inline bool IsShownNumberText(std::string_view text, int maxDigits) {
    const std::size_t e = text.find('E');
    const std::string_view mantissa = text.substr(0, e);
    if (ReadNumber(mantissa).status != ReadStatus::Ok || mantissa.back() == '.' ||
        mantissa.front() == '.') {
        return false;
    }
    int digits = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        if (c >= '0' && c <= '9' && !leading) {
            ++digits;
        }
    }
    if (digits > maxDigits) {
        return false;
    }
    if (e == std::string_view::npos) {
        return true;
    }
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) {
        return false;
    }
    return ReadNumber(exponent.substr(1)).status == ReadStatus::Ok &&
           exponent.find('.') == std::string_view::npos;
}

// The value of a shown or typed number, exponent forms included; NaN when the
// text is none. Unlike std::stod it ignores the locale, so a German or
// Japanese test run reads "12.5" as twelve and a half, not as twelve.
inline double NumberIn(std::string_view text) {
    double value = std::nan("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : std::nan("");
}

// printf's %G with `digits` significant digits as the general conversion writes
// it, with an upper-case E: the form both of the panel's number texts promise.
inline std::string GeneralText(double value, int digits) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    std::string text = error == std::errc{} ? std::string(buffer.data(), end) : std::string{};
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

// `value` with five decimals and a ".", whatever the locale.
inline std::string FixedFiveDecimals(double value) {
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 5);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string{};
}

}  // namespace velmora::testing
