/*
 * Translates between the words of a written case and the window's quantities and unit item
 * numbers. The lookups and lists walk kQuantities or the unit table of a quantity, so those tables
 * fix both the accepted words and their order. Names and units must match exactly, with no
 * trimming or case folding. A unit word that fails comes back as a CaseError that lists the
 * accepted words.
 */
#include "window/case_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "core/units.h"
#include "window/message_texts.h"

namespace velmora::window {
namespace {

constexpr std::string_view kMegapascal = "MPa";
constexpr std::string_view kMegapascalMeans = "N/mm^2";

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
    return Info(q).ascii;
}

std::string AsciiNames(bool unitColumns) {
    std::string names;
    for (const QuantityInfo& info : kQuantities) {
        if (unitColumns && info.units == UnitFamily::None) {
            continue;
        }
        names += names.empty() ? "" : ", ";
        names += info.ascii;
        names += unitColumns ? "_unit" : "";
    }
    return names;
}

std::vector<Quantity> InDigitOrder(const QuantitySet& set) {
    std::vector<Quantity> order;
    for (const QuantityInfo& info : kQuantities) {
        if (set.Contains(info.quantity)) {
            order.push_back(info.quantity);
        }
    }
    return order;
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
    // Tested before the search, since the message at the end would otherwise list no units between
    // its brackets.
    if (items.empty()) {
        return CaseError{std::string(AsciiName(q)) + " has no units to choose from"};
    }
    // MPa is searched for under the word of its equal unit, so both words give the same item
    // number.
    const std::string_view meant = word == kMegapascal ? kMegapascalMeans : word;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For P the alias never matches, whatever its unit table holds, in step with the message
        // below, which offers MPa only for the other quantities.
        if (items[i].word == meant && (word != kMegapascal || q != Quantity::Load)) {
            return static_cast<int>(i);
        }
    }
    return CaseError{QuotedText(word) + " is not a unit of " + std::string(AsciiName(q)) + " (" +
                     UnitWords(q) + (q == Quantity::Load ? "" : ", or MPa for N/mm^2") + ")"};
}

std::string QuotedText(std::string_view text) {
    return Quoted(TypedTextShown(text, Language::English));
}

}  // namespace velmora::window
