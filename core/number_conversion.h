#pragma once

// The two conversions under the number texts: a double to printf's %G text,
// and a plain decimal to the nearest double. The standard library's
// std::to_chars/std::from_chars do both exactly and never look at the locale,
// but not every library has them for floating point (libc++ 14, which the
// WebAssembly build uses, lacks them). The C library's printf and strtod are
// exact as well; the portable versions run them in the "C" locale, so that a
// German or Japanese desktop still gets "." as the decimal point. Both give the
// same texts and the same readings; number_text.cpp takes the standard ones
// where the library has them.

#include <cstdint>
#include <string>
#include <string_view>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define VELMORA_HAS_FLOAT_CHARCONV 1
#else
#define VELMORA_HAS_FLOAT_CHARCONV 0
#endif

namespace velmora::conversion {

// The value rounded to `digits` significant digits, as printf's %.{digits}G
// writes it: scientific when the decimal exponent is below -4 or reaches
// `digits`, trailing zeros dropped, an upper-case E and at least two exponent
// digits. Empty when the value has no such text (infinite or NaN).
std::string PortableGeneralText(double value, int digits);

enum class Reading : std::uint8_t {
    Ok,
    OutOfRange,  // beyond the largest double, or not zero but too small to be anything but 0
    Invalid,     // the text is not read to its end
};

struct Converted {
    Reading reading = Reading::Invalid;
    double value = 0.0;  // meaningful only when Ok; subnormal values are Ok
    bool operator==(const Converted&) const = default;
};

// Reads `text`, which must consist of digits with at most one "." (the caller
// checks that), rounding to the nearest double.
Converted PortableReadFixed(std::string_view text);

#if VELMORA_HAS_FLOAT_CHARCONV
std::string StandardGeneralText(double value, int digits);
Converted StandardReadFixed(std::string_view text);
#endif

// The standard versions where the library has them, the portable ones otherwise.
std::string GeneralText(double value, int digits);
Converted ReadFixed(std::string_view text);

}  // namespace velmora::conversion
