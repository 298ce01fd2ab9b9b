#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The text of a single-precision value: at most 7 significant digits, no
// trailing zeros, "." as decimal point whatever the locale. Magnitudes below
// 1E-04 or from 1E+07 up are written in scientific form with an upper-case E,
// a sign and at least two exponent digits: 3.423266E+08, 1.5E-05.
std::string FormatSingle(float value);

// The same for a double, with at most 15 significant digits; scientific
// from 1E+15 up and below 1E-04.
std::string FormatDouble(double value);

// The most characters either text has: 15 digits, a sign, a point and "E-308",
// or "0.000" before 15 digits.
inline constexpr std::size_t kNumberTextRoom = 32;

// The same texts written at `at`, which has room for kNumberTextRoom
// characters; the end of the text is returned, and what follows it within
// the room may have been written over. For a batch, which writes millions of
// numbers straight into its output.
char* WriteSingle(char* at, float value);
char* WriteDouble(char* at, double value);

enum class ReadStatus : std::uint8_t {
    Ok,
    NotANumber,  // not digits with at most one "."
    OutOfRange,  // a number, but too large (or too finely small) for a double
};

struct NumberReading {
    ReadStatus status = ReadStatus::NotANumber;
    double value = 0.0;  // meaningful only when status is Ok
};

namespace number_reading {

// Up to 15 digits a whole number is exact in a double, and so is every power
// of ten up to 10^22.
inline constexpr int kExactDigits = 15;
inline constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// ReadNumber for every text but the short ones it reads itself.
NumberReading ReadLongNumber(std::string_view text);

}  // namespace number_reading

// Reads a plain decimal number: one or more digits with at most one "." anywhere
// (".5" and "12." are numbers). Signs, exponents, blanks, "inf" and the like are
// not numbers. Independent of the locale.
//
// A text of at most 15 characters holds at most 15 digits, every one of them
// exact in the whole number they make: the digits on both sides of the point
// are gathered in one plain run, and their one quotient by an exact power of
// ten is rounded once, to the nearest double. That is nearly every text typed,
// and a batch reads millions of them, so it is read here, where the caller
// needs no call for it.
inline NumberReading ReadNumber(std::string_view text) {
    if (text.size() <= static_cast<std::size_t>(number_reading::kExactDigits)) {
        const char* at = text.data();
        const char* const end = at + text.size();
        std::uint64_t mantissa = 0;
        // The digits up to the end or a point, then those after the point.
        const auto gather = [&mantissa, &at, end] {
            for (; at != end; ++at) {
                const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
                if (digit >= 10) {
                    return;
                }
                mantissa = mantissa * 10 + digit;
            }
        };
        gather();
        if (at == end) {
            // A whole number is its own nearest double: no quotient to round.
            if (!text.empty()) {
                return {ReadStatus::Ok, static_cast<double>(mantissa)};
            }
        } else if (*at == '.') {
            const char* const point = ++at;
            gather();
            // Read to its end, with a digit: not "." alone.
            if (at == end && text.size() > 1) {
                const auto fractionDigits = static_cast<std::size_t>(end - point);
                return {ReadStatus::Ok, static_cast<double>(mantissa) /
                                            number_reading::kPowersOfTen[fractionDigits]};
            }
        }
    }
    return number_reading::ReadLongNumber(text);
}

}  // namespace velmora
