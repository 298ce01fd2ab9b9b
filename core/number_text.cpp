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

using number_reading::kExactDigits;
using number_reading::kPowersOfTen;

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
        // Below 10^15, so the conversion to a whole number truncates exactly:
        // it is the floor, without the call or the sequence std::floor takes.
        const auto whole = static_cast<std::int64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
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

// "00" to "99": a number's digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The last `count` digits of `n`, leading zeros kept, written so that they end at `end`.
void WriteDigitsBefore(char* end, std::uint64_t n, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        end -= 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
    }
    if (count == 1) {
        end[-1] = static_cast<char>('0' + n % 10);
    }
}

// Writes at `at` the text printf's %G gives the rounded value: fixed from
// 1E-04 up to the number of digits, scientific outside, trailing zeros dropped.
char* WritePrintfText(char* at, const RoundedValue& rounded, int digits) {
    // The rounding leaves exactly `digits` digits; those that end it in zeros go.
    std::uint64_t significant = rounded.digits;
    int count = digits;
    while (count > 1 && significant % 10 == 0) {
        significant /= 10;
        --count;
    }
    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= digits) {
        // The first digit, then the point and the others after it, if any.
        WriteDigitsBefore(at + 1 + count, significant, count);
        at[0] = at[1];
        if (count > 1) {
            at[1] = '.';
            at += count + 1;
        } else {
            ++at;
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
        return at;
    }
    if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        for (int zero = -exponent - 1; zero > 0; --zero) {
            *at++ = '0';
        }
        WriteDigitsBefore(at + count, significant, count);
        return at + count;
    }
    const int whole = exponent + 1;
    if (count <= whole) {
        // A whole number: its digits, then the zeros the rounding dropped.
        WriteDigitsBefore(at + count, significant, count);
        at += count;
        for (int zero = whole - count; zero > 0; --zero) {
            *at++ = '0';
        }
        return at;
    }
    // All the digits one place on, then the few of the whole part moved back
    // before the point: cheaper than splitting the number by a power of ten.
    WriteDigitsBefore(at + count + 1, significant, count);
    for (int k = 0; k < whole; ++k) {
        at[k] = at[k + 1];
    }
    at[whole] = '.';
    return at + count + 1;
}

// The seven digits of a whole number below 10^7, in ASCII, each in the byte
// of a word that stands where it is written (the first digit in the lowest),
// the eighth byte zero; and how many of them are left once the zeros that end
// them go. Both halves of four digits, then their halves of two, then their
// single digits are split side by side in the lanes of one word, by
// multiplications that divide exactly in the range each lane holds.
struct SevenDigits {
    std::uint64_t ascii;
    int count;
};
SevenDigits SevenDigitsOf(std::uint64_t n) {
    // "0" and the seven digits as eight, in two lanes of four: n / 10^4, n % 10^4.
    const std::uint64_t fours = (n / 10000) | ((n % 10000) << 32U);
    // Each lane of four (below 10^4) by 100: v * 10486 >> 20 is v / 100 there.
    const std::uint64_t hundreds = ((fours * 10486) >> 20U) & 0x0000007F0000007FU;
    const std::uint64_t twos = hundreds | ((fours - hundreds * 100) << 16U);
    // Each lane of two (below 100) by 10: v * 103 >> 10 is v / 10 there.
    const std::uint64_t tens = ((twos * 103) >> 10U) & 0x000F000F000F000FU;
    const std::uint64_t digits = (tens | ((twos - tens * 10) << 8U)) >> 8U;
    // The first digit is not zero; the ending zeros are the word's high zero bytes.
    const int count = 8 - __builtin_clzll(digits) / 8;
    return {digits + 0x0030303030303030U, count};
}

void WriteWord(char* at, std::uint64_t word) {
    std::memcpy(at, &word, sizeof word);
}

// WritePrintfText for seven significant digits, as a float shows: each part
// of the text is written by a word or two. Bytes beyond the text's end, within
// its room, may be written over.
char* WriteSevenDigitText(char* at, const RoundedValue& rounded) {
    constexpr int kDigits = 7;
    const SevenDigits seven = SevenDigitsOf(rounded.digits);
    const int count = seven.count;
    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= kDigits) {
        // The first digit, then the point and the others after it, if any.
        WriteWord(at + 1, (seven.ascii & ~std::uint64_t{0xFF}) | '.');
        at[0] = static_cast<char>(seven.ascii & 0xFFU);
        at += count > 1 ? count + 1 : 1;
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        // Two digits: a float's decimal exponent is below 100.
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *at++ = static_cast<char>('0' + magnitude / 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
        return at;
    }
    if (exponent < 0) {
        // "0." and the zeros before the first digit, at most three.
        WriteWord(at, 0x3030303030302E30U);
        at += 1 - exponent;
        WriteWord(at, seven.ascii);
        return at + count;
    }
    // The digits of the whole part, then, where digits follow, the point and them.
    const int whole = exponent + 1;
    WriteWord(at, seven.ascii);
    if (count <= whole) {
        return at + whole;  // the zeros the rounding dropped are the digits' own
    }
    WriteWord(at + whole + 1, seven.ascii >> (8U * static_cast<unsigned>(whole)));
    at[whole] = '.';
    return at + count + 1;
}

// The text of the general conversion, for the values the rounding above
// leaves to it: on its own, so that the common way keeps no string on its stack.
[[gnu::noinline]] char* WriteConverted(char* at, double value, int digits) {
    const std::string text = conversion::GeneralText(value, digits);
    return std::copy(text.begin(), text.end(), at);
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
            return digits == 7 ? WriteSevenDigitText(at, *rounded)
                               : WritePrintfText(at, *rounded, digits);
        }
    }
    return WriteConverted(at, value, digits);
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

NumberReading number_reading::ReadLongNumber(std::string_view text) {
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
