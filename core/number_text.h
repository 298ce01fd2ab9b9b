#pragma once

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
// characters; the end of the text is returned. For a batch, which writes
// millions of numbers straight into its output.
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

// Reads a plain decimal number: one or more digits with at most one "." anywhere
// (".5" and "12." are numbers). Signs, exponents, blanks, "inf" and the like are
// not numbers. Independent of the locale.
NumberReading ReadNumber(std::string_view text);

}  // namespace velmora
