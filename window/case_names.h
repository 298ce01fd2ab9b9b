#pragma once

// How a case written as text names its quantities, units and values: the
// words of velmora-calc's command line and batches, of the page's address and
// of a script, one set of rules for all of them.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"
#include "core/units.h"
#include "window/case_error.h"

namespace velmora::window {

// The quantity a name stands for: its symbol as the formulas write it (P, σ,
// p, t, Dm, h, N, δ, E), or "sigma" and "delta" for keyboards without Greek.
// Case matters: P is the load, p the pitch.
std::optional<Quantity> QuantityNamed(std::string_view name);

// The name that headers and keys of the output use: ASCII, so that a script can
// type it ("sigma", "delta").
std::string_view AsciiName(Quantity q);

// Every quantity's ASCII name in digit order, "P, sigma, p, ..., E"; or the
// unit columns of those with units, "P_unit, sigma_unit, E_unit".
std::string AsciiNames(bool unitColumns = false);

// The quantities of a set in digit order, P first.
std::vector<Quantity> InDigitOrder(const QuantitySet& set);

// The words of the units of q, as "N, kgf"; empty for a quantity without units.
std::string UnitWords(Quantity q);

// The word of item `item` of q's unit group; empty for none, or a quantity without units.
inline std::string_view UnitWordOf(Quantity q, std::optional<int> item) {
    const std::span<const UnitItem> units = UnitsOf(Info(q).units);
    if (!item || static_cast<std::size_t>(*item) >= units.size()) {
        return {};
    }
    return units[static_cast<std::size_t>(*item)].word;
}

// The item of q's unit group whose word is `word` ("kgf" is item 1 of P).
// "MPa" is taken for N/mm^2, the same unit under the name most tables use.
Checked<int> UnitItemNamed(Quantity q, std::string_view word);

// A text as a message quotes it: in double quotes, cut to its first
// characters when long.
std::string QuotedText(std::string_view text);

}  // namespace velmora::window
