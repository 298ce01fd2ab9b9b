#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace velmora {
namespace {

// printf's %G: the shortest text of the value rounded to `digits` significant
// digits, scientific when the decimal exponent is below -4 or reaches `digits`.
// std::to_chars never consults the locale, so "." stays the decimal point.
std::string FormatGeneral(double value, int digits) {
    if (value == 0.0) {
        return "0";  // also for -0, which a result box should never show
    }
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
    std::ranges::replace(text, 'e', 'E');
    return text;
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
    const auto points = std::ranges::count(text, '.');
    const auto digits = std::ranges::count_if(text, IsDigit);
    const bool plainDecimal =
        digits > 0 && points <= 1 && static_cast<std::size_t>(digits + points) == text.size();
    if (!plainDecimal) {
        return {ReadStatus::NotANumber, 0.0};
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        return {ReadStatus::OutOfRange, 0.0};
    }
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return {ReadStatus::NotANumber, 0.0};
    }
    return {ReadStatus::Ok, value};
}

}  // namespace velmora
