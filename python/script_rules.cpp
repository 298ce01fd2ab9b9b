#include "python/script_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <span>
#include <system_error>

#include "core/units.h"
#include "window/input_filter.h"

namespace velmora::python {
namespace {

std::string Quoted(std::string_view words) {
    std::string quoted;
    quoted.reserve(words.size() + 2);
    return quoted.append(1, '"').append(words).append(1, '"');
}

std::string Name(Quantity q) {
    return std::string(ScriptName(q));
}

}  // namespace

std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (const QuantityInfo& info : kQuantities) {
        if (name == info.symbol || name == ScriptName(info.quantity)) {
            return info.quantity;
        }
    }
    return std::nullopt;
}

std::string_view ScriptName(Quantity q) {
    return Info(q).ascii;
}

std::string_view EnglishName(Quantity q) {
    return Info(q).english;
}

std::string UnitWords(Quantity q) {
    std::string words;
    for (const UnitItem& item : UnitsOf(Info(q).units)) {
        words += words.empty() ? "" : ", ";
        words += item.word;
    }
    return words;
}

Checked<int> UnitItemNamed(Quantity q, std::string_view word) {
    const std::span<const UnitItem> items = UnitsOf(Info(q).units);
    if (items.empty()) {
        return UsageError{Name(q) + " has no units to choose from"};
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].word == word) {
            return static_cast<int>(i);
        }
    }
    return UsageError{Quoted(word) + " is not a unit of " + Name(q) + " (" + UnitWords(q) + ")"};
}

Checked<GivenText> SplitValue(Quantity q, std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && window::IsNumberCharacter(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    GivenText given{std::string(text.substr(0, end)), std::nullopt};
    if (given.number.size() > window::kInputTextLimit) {
        return UsageError{"the value of " + Name(q) + " has " +
                          std::to_string(given.number.size()) +
                          " characters, more than an input box holds (" +
                          std::to_string(window::kInputTextLimit) + ")"};
    }
    if (end == text.size()) {
        return given;
    }
    if (UnitsOf(Info(q).units).empty()) {
        return UsageError{Quoted(text) + " is not a value of " + Name(q) +
                          ": a number without a unit"};
    }
    const Checked<int> item = UnitItemNamed(q, text.substr(end));
    if (!item.ok()) {
        return item.failure();
    }
    given.unitItem = item.value();
    return given;
}

std::optional<std::string> TypedNumber(double value) {
    if (!std::isfinite(value) || std::signbit(value)) {
        return std::nullopt;
    }
    // Python's repr: the shortest digits that read back, in plain notation
    // between 1e-4 and 1e16, with ".0" after a whole number.
    std::array<char, 400> buffer{};
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const std::to_chars_result written =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed);
    std::string text(buffer.data(), written.ptr);
    if (plain && text.find('.') == std::string::npos && text.find('e') == std::string::npos) {
        text += ".0";
    }
    // The general form may still choose an exponent for a whole number with
    // trailing zeros ("1e+15"); the input box takes digits only.
    if (text.find('e') != std::string::npos) {
        const std::to_chars_result fixed = std::to_chars(
            buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
        text.assign(buffer.data(), fixed.ptr);
        if (text.find('.') == std::string::npos) {
            text += ".0";
        }
    }
    return text;
}

std::string NotTypableMessage(Quantity q, std::string_view shown) {
    return Quoted(shown) + " is not a number (" + Name(q) +
           "): digits with at most one \".\", or E-notation as 5e-05";
}

std::string NotGivenMessage(Quantity q, std::string_view text) {
    return (text.empty() ? std::string("an empty value") : std::string(text)) +
           " counts as not given; leave " + Name(q) + " out to find it";
}

}  // namespace velmora::python
