#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/number_conversion.h"

namespace velmora {
namespace {

// Up to 15 digits a whole number is exact in a double, and so is every power
// of ten up to 10^22.
constexpr int kExactDigits = 15;
constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct RoundedValue {
    std::uint64_t digits;  // the significant digits as a whole number: 4564355
    int exponent;          // the decimal exponent of the first: 2 for 456.4355
};

// A positive value rounded to `digits` significant digits by one multiplication
// or division with an exact power of ten. That one step rounds, by less than
// the last bit of its result, so it decides the rounding unless the value lies
// that close to a half; then, and where no exact power serves, nothing.
std::optional<RoundedValue> RoundedByPowerOfTen(double value, int digits) {
    const double low = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
    const double high = kPowersOfTen[static_cast<std::size_t>(digits)];
    // The binary exponent times log10(2) (1233 / 4096) is the decimal one or one
    // below; the scaling then says which.
    // (The bits are copied, not bit_cast: not every standard library the
    // program is built with has std::bit_cast.)
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int binaryExponent = static_cast<int>((bits >> 52U) & 0x7FFU) - 1023;
    int exponent = (binaryExponent * 1233) >> 12;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int shift = digits - 1 - exponent;
        const auto power = static_cast<std::size_t>(shift < 0 ? -shift : shift);
        if (power >= kPowersOfTen.size()) {
            return std::nullopt;
        }
        const double scaled =
            shift >= 0 ? value * kPowersOfTen[power] : value / kPowersOfTen[power];
        if (scaled < low) {
            --exponent;
            continue;
        }
        if (scaled >= high) {
            ++exponent;
            continue;
        }
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) <= scaled * 0x1p-51) {
            return std::nullopt;
        }
        auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1U : 0U);
        if (rounded == static_cast<std::uint64_t>(high)) {
            rounded /= 10;
            ++exponent;
        }
        return RoundedValue{rounded, exponent};
    }
    return std::nullopt;
}

// The characters from `from` to `to` written at `at`: a plain loop, as the
// few digits of a number are too short to be worth a call to memmove.
char* CopyDigits(const char* from, const char* to, char* at) {
    while (from != to) {
        *at++ = *from++;
    }
    return at;
}

// Writes at `at` the text printf's %G gives the rounded value: fixed from
// 1E-04 up to the number of digits, scientific outside, trailing zeros dropped.
char* WritePrintfText(char* at, const RoundedValue& rounded, int digits) {
    // The rounding leaves exactly `digits` digits, written from the last.
    std::array<char, 24> significant;  // NOLINT: every digit used is written first
    char* last = significant.data() + digits;
    std::uint64_t rest = rounded.digits;
    for (char* put = last; put != significant.data();) {
        *--put = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    while (last - significant.data() > 1 && last[-1] == '0') {
        --last;
    }
    const char* digit = significant.data();
    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= digits) {
        *at++ = *digit++;
        if (digit != last) {
            *at++ = '.';
            at = CopyDigits(digit, last, at);
        }
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        // At least two digits: E+08, E-05, E+38, E-308.
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) {
            *at++ = static_cast<char>('0' + magnitude / 100);
        }
        *at++ = static_cast<char>('0' + magnitude / 10 % 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        for (int zero = -exponent - 1; zero > 0; --zero) {
            *at++ = '0';
        }
        at = CopyDigits(digit, last, at);
    } else {
        for (int k = 0; k <= exponent; ++k) {
            *at++ = digit != last ? *digit++ : '0';
        }
        if (digit != last) {
            *at++ = '.';
            at = CopyDigits(digit, last, at);
        }
    }
    return at;
}

// printf's %G: the shortest text of the value rounded to `digits` significant
// digits, scientific when the decimal exponent is below -4 or reaches `digits`.
// A batch shows millions of values; most are rounded here without the general
// conversion, which takes several times as long and gives the same text.
char* WriteGeneral(char* at, double value, int digits) {
    if (value == 0.0) {
        *at++ = '0';  // also for -0, which a result box should never show
        return at;
    }
    if (value > 0.0 && std::isfinite(value)) {
        if (const std::optional<RoundedValue> rounded = RoundedByPowerOfTen(value, digits)) {
            return WritePrintfText(at, *rounded, digits);
        }
    }
    const std::string text = conversion::GeneralText(value, digits);
    return std::copy(text.begin(), text.end(), at);
}

std::string FormatGeneral(double value, int digits) {
    std::array<char, kNumberTextRoom> text{};
    return {text.data(), WriteGeneral(text.data(), value, digits)};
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

char* WriteSingle(char* at, float value) {
    return WriteGeneral(at, static_cast<double>(value), 7);
}

char* WriteDouble(char* at, double value) {
    return WriteGeneral(at, value, 15);
}

NumberReading ReadNumber(std::string_view text) {
    // A text of at most 15 characters holds at most 15 digits, every one of
    // them exact in the whole number they make; the digits before and after
    // the point are gathered in two plain runs, with the quotient below.
    if (text.size() <= static_cast<std::size_t>(kExactDigits)) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* at = begin;
        std::uint64_t mantissa = 0;
        for (; at != end && IsDigit(*at); ++at) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        bool anyDigit = at != begin;
        std::size_t fractionDigits = 0;
        if (at != end && *at == '.') {
            const char* const fraction = ++at;
            for (; at != end && IsDigit(*at); ++at) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
            }
            fractionDigits = static_cast<std::size_t>(at - fraction);
            anyDigit = anyDigit || fractionDigits > 0;
        }
        if (at == end && anyDigit) {
            return {ReadStatus::Ok, static_cast<double>(mantissa) / kPowersOfTen[fractionDigits]};
        }
    }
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
    const conversion::Converted read = conversion::ReadFixed(text);
    switch (read.reading) {
        case conversion::Reading::Ok: return {ReadStatus::Ok, read.value};
        case conversion::Reading::OutOfRange: return {ReadStatus::OutOfRange, 0.0};
        case conversion::Reading::Invalid: break;
    }
    return {ReadStatus::NotANumber, 0.0};
}

}  // namespace velmora
