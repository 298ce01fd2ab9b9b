#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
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

// Up to 15 digits a whole number is exact in a double, and so is every power
// of ten up to 10^22.
constexpr int kExactDigits = 15;
constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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
    // One pass checks the form and, for the texts people type, gathers the
    // value: digits and power of ten are both exact doubles, so their one
    // quotient is rounded once, to the same nearest double that the general
    // conversion finds.
    std::uint64_t mantissa = 0;
    int significant = 0;
    std::size_t fractionDigits = 0;
    int points = 0;
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.') {
            if (++points > 1) {
                return {ReadStatus::NotANumber, 0.0};
            }
            continue;
        }
        if (!IsDigit(c)) {
            return {ReadStatus::NotANumber, 0.0};
        }
        anyDigit = true;
        fractionDigits += static_cast<std::size_t>(points);
        if (mantissa != 0 || c != '0') {
            if (++significant <= kExactDigits) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
    }
    if (!anyDigit) {
        return {ReadStatus::NotANumber, 0.0};
    }
    if (significant <= kExactDigits && fractionDigits < kPowersOfTen.size()) {
        return {ReadStatus::Ok, static_cast<double>(mantissa) / kPowersOfTen[fractionDigits]};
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
