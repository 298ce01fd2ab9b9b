#include "core/number_conversion.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace velmora::conversion {
namespace {

// The "C" locale for the calling thread while it lives. printf and strtod follow
// the thread's locale, and the program's own is the desktop's (Qt sets it from
// the environment), which may write "12,5".
class CNumericLocale {
  public:
    CNumericLocale() : previous_(uselocale(Numeric())) {}
    ~CNumericLocale() { uselocale(previous_); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

  private:
    static locale_t Numeric() {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

// A finite reading that came out as 0 from a text with a non-zero digit was
// too small for a double; one that came out infinite was too large.
Converted Classify(double value, std::string_view text) {
    if (std::isinf(value)) {
        return {Reading::OutOfRange, 0.0};
    }
    const bool nonZeroDigit = text.find_first_of("123456789") != std::string_view::npos;
    if (value == 0.0 && nonZeroDigit) {
        return {Reading::OutOfRange, 0.0};
    }
    return {Reading::Ok, value};
}

}  // namespace

std::string PortableGeneralText(double value, int digits) {
    if (!std::isfinite(value)) {
        return {};
    }
    // Up to 17 significant digits, a sign, a point and "E-324".
    std::array<char, 64> buffer{};
    const CNumericLocale c;
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*G", digits, value);
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

Converted PortableReadFixed(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    double value = 0.0;
    {
        const CNumericLocale c;
        value = std::strtod(terminated.c_str(), &end);
    }
    if (end != terminated.c_str() + terminated.size()) {
        return {Reading::Invalid, 0.0};
    }
    // strtod also flags a subnormal result as out of range; only the value says
    // whether the text was beyond what a double holds.
    return Classify(value, text);
}

#if VELMORA_HAS_FLOAT_CHARCONV
std::string StandardGeneralText(double value, int digits) {
    // to_chars writes "e" as printf's %g does; the program shows "E", as %G.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    if (error != std::errc{} || !std::isfinite(value)) {
        return {};
    }
    std::string text(buffer.data(), end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

Converted StandardReadFixed(std::string_view text) {
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        return {Reading::OutOfRange, 0.0};
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return {Reading::Invalid, 0.0};
    }
    return Classify(value, text);
}
#endif

std::string GeneralText(double value, int digits) {
#if VELMORA_HAS_FLOAT_CHARCONV
    return StandardGeneralText(value, digits);
#else
    return PortableGeneralText(value, digits);
#endif
}

Converted ReadFixed(std::string_view text) {
#if VELMORA_HAS_FLOAT_CHARCONV
    return StandardReadFixed(text);
#else
    return PortableReadFixed(text);
#endif
}

}  // namespace velmora::conversion
