/*
 * Translates between the words of a command line and the program's quantities and unit items.
 * SplitValue cuts the leading number off a value and hands the remainder to UnitItemNamed, whose
 * failure it passes on unchanged. Bad input comes back as a UsageError with its message already
 * worded, so a caller must test ok() before it takes the value.
 */
#include "cli/names.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/units.h"
#include "window/input_filter.h"

namespace velmora::cli {
namespace {

// Looked up by IndexOf, so the order here must follow the quantities' indexes; a swap would still
// compile and misname them.
constexpr std::array<std::string_view, kQuantityCount> kAsciiNames{"P", "sigma", "p",     "t", "Dm",
                                                                   "h", "N",     "delta", "E"};

}  // namespace

std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (const QuantityInfo& info : kQuantities) {
        if (name == info.symbol || name == AsciiName(info.quantity)) {
            return info.quantity;
        }
    }
    return std::nullopt;
}

std::string_view AsciiName(Quantity q) {
    return kAsciiNames[static_cast<std::size_t>(IndexOf(q))];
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
        return UsageError{std::string(AsciiName(q)) + " has no units to choose from"};
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].word == word) {
            // The result is a position within q's own unit group, so it means nothing when paired
            // with another quantity.
            return static_cast<int>(i);
        }
    }
    return UsageError{Quoted(word) + " is not a unit of " + std::string(AsciiName(q)) + " (" +
                      UnitWords(q) + ")"};
}

Checked<GivenValue> SplitValue(Quantity q, std::string_view text) {
    std::size_t end = 0;
    // Stops at the first byte that cannot be part of a number: "100kgf" gives end 3, leaving "100"
    // as the number and "kgf" as the unit word.
    while (end < text.size() && window::IsNumberCharacter(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    GivenValue given{text.substr(0, end), std::nullopt};
    // The window's box takes no longer text, and a cut one would be another number.
    if (given.number.size() > window::kInputTextLimit) {
        return UsageError{"the value of " + std::string(AsciiName(q)) + " has " +
                          std::to_string(given.number.size()) +
                          " characters, more than an input box holds (" +
                          std::to_string(window::kInputTextLimit) + ")"};
    }
    // With no unit written, unitItem stays empty, which a caller can tell from item 0, the first
    // unit of the group.
    if (end == text.size()) {
        return given;
    }
    // Tested ahead of UnitItemNamed, which would refuse such a quantity too, but with a message
    // that doesn't quote the text or say what a value looks like.
    if (UnitsOf(Info(q).units).empty()) {
        return UsageError{Quoted(text) + " is not a value of " + std::string(AsciiName(q)) +
                          ": digits with at most one \".\", and no unit"};
    }
    const Checked<int> item = UnitItemNamed(q, text.substr(end));
    if (!item.ok()) {
        return item.failure();
    }
    given.unitItem = item.value();
    return given;
}

}  // namespace velmora::cli
