#pragma once

// How the command line names quantities and units.

#include <optional>
#include <string>
#include <string_view>

#include "cli/usage_error.h"
#include "core/quantity.h"

namespace velmora::cli {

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

// The words of the units of q, as "N, kgf"; empty for a quantity without units.
std::string UnitWords(Quantity q);

// The item of q's unit group whose word is `word` ("kgf" is item 1 of P).
Checked<int> UnitItemNamed(Quantity q, std::string_view word);

// A value as given: the text that goes into the input box and, for P, σ and
// E, the unit item written after it. "100kgf" is "100" in kgf.
struct GivenValue {
    std::string_view number;
    std::optional<int> unitItem;
};

// Splits a value into its number text and unit. The number text is every
// digit and "." from the start, exactly what the window's input box would hold;
// whether it reads as a number is the window's question, not this one's.
Checked<GivenValue> SplitValue(Quantity q, std::string_view text);

}  // namespace velmora::cli
