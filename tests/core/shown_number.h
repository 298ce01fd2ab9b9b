#pragma once

// Whether a text is a number in one of the forms the result panel may show:
// a plain decimal ("456.4355") or a mantissa with an exponent ("3.423266E+08").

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

}  // namespace velmora::testing
