#include "python/script_rules.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora::python {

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
