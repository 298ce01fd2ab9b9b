#include "python/script_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora::python {
namespace {

constexpr std::array<double, 18> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                                                 1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// Below this a scaled value keeps its integer exact, and the decimals that
// read back as one double are so close together that at most one integer
// lies among them: the one nearest the scaled value.
constexpr double kExactScale = 0x1p50;

// The shortest plain text of a positive `value`, found as the fewest decimals
// k for which the nearest integer m to value * 10^k reads back (m / 10^k is
// the double that the text m * 10^-k reads as); the same text as the general
// shortest conversion, at a fraction of its cost for the few decimals typed
// values have. Nothing when value has too many digits for that.
std::optional<std::string_view> QuickPlainText(double value, std::array<char, 64>& buffer) {
    for (std::size_t k = 0; k < kPowersOfTen.size(); ++k) {
        const double scaled = std::nearbyint(value * kPowersOfTen[k]);
        if (!(scaled < kExactScale)) {
            return std::nullopt;
        }
        if (scaled / kPowersOfTen[k] != value) {
            continue;
        }
        std::array<char, 24> digits{};
        const char* const begin = digits.data();
        const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                              static_cast<std::uint64_t>(scaled))
                                    .ptr;
        const std::size_t length = static_cast<std::size_t>(end - begin);
        char* out = buffer.data();
        if (k == 0) {
            out = std::copy(begin, end, out);
            *out++ = '.';
            *out++ = '0';
        } else if (length <= k) {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, k - length, '0');
            out = std::copy(begin, end, out);
        } else {
            out = std::copy(begin, end - k, out);
            *out++ = '.';
            out = std::copy(end - k, end, out);
        }
        return std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    }
    return std::nullopt;
}

}  // namespace

Checked<GivenText> SplitValue(Quantity q, std::string_view text) {
    const Checked<window::GivenValue> given = window::SplitValue(q, text);
    if (!given.ok()) {
        return given.failure();
    }
    return GivenText{std::string(given.value().Number()), given.value().unitItem};
}

Checked<std::string> TypedNumber(Quantity q, double value) {
    // Python's repr: the shortest digits that read back, in plain notation
    // from 1e-4 up to 1e16 with ".0" after a whole number, else with an exponent.
    std::array<char, 64> buffer{};
    const double magnitude = std::fabs(value);
    const bool plain =
        std::isfinite(value) && (magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16));
    if (plain && value > 0) {
        if (const std::optional<std::string_view> quick = QuickPlainText(value, buffer)) {
            return std::string(*quick);
        }
    }
    const std::to_chars_result written =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific);
    std::string text(buffer.data(), written.ptr);
    if (std::isnan(value)) {
        text = "nan";
    } else if (std::isinf(value)) {
        text = value > 0 ? "inf" : "-inf";
    } else if (plain && text.find('.') == std::string::npos) {
        text += ".0";
    }
    // Digits with one point are their own split value; an exponent, a sign or
    // a NaN goes through the rule for values written as text.
    if (plain && !std::signbit(value)) {
        return text;
    }
    Checked<GivenText> typed = SplitValue(q, text);
    if (!typed.ok()) {
        return typed.failure();
    }
    return std::move(typed.value().number);
}

std::optional<std::string> NotGivenMessage(Quantity q, std::string_view text) {
    if (std::optional<window::CaseError> error = window::NotGiven(q, text)) {
        return std::move(error->message);
    }
    return std::nullopt;
}

}  // namespace velmora::python
