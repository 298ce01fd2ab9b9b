#include "core/number_text.h"

#include <algorithm>

#include "core/number_conversion.h"

namespace velmora {
namespace {

// printf's %G: the shortest text of the value rounded to `digits` significant
// digits, scientific when the decimal exponent is below -4 or reaches `digits`.
// The conversion never consults the locale, so "." stays the decimal point.
std::string FormatGeneral(double value, int digits) {
    if (value == 0.0) {
        return "0";  // also for -0, which a result box should never show
    }
    return conversion::GeneralText(value, digits);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatSingle(float value) {
    return FormatGeneral(static_cast<double>(value), 7);
}

std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

NumberReading ReadNumber(std::string_view text) {
    const auto points = std::count(text.begin(), text.end(), '.');
    const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
    const bool plainDecimal =
        digits > 0 && points <= 1 && static_cast<std::size_t>(digits + points) == text.size();
    if (!plainDecimal) {
        return {ReadStatus::NotANumber, 0.0};
    }
    const conversion::Converted read = conversion::ReadFixed(text);
    switch (read.reading) {
        case conversion::Reading::Ok: return {ReadStatus::Ok, read.value};
        case conversion::Reading::OutOfRange: return {ReadStatus::OutOfRange, 0.0};
        case conversion::Reading::Invalid: break;
    }
    return {ReadStatus::NotANumber, 0.0};
}

}  // namespace velmora
