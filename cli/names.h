#pragma once

// How the command line names quantities and units.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The quantities of a set in digit order, P first.
std::vector<Quantity> InDigitOrder(const QuantitySet& set);

// The words of the units of q, as "N, kgf"; empty for a quantity without units.
std::string UnitWords(Quantity q);

// The item of q's unit group whose word is `word` ("kgf" is item 1 of P).
// "MPa" is taken for N/mm^2, the same unit under the name most tables use.
Checked<int> UnitItemNamed(Quantity q, std::string_view word);

// A value as given: the text that goes into the input box and, for P, σ and
// E, the unit item written after it. "100kgf" is "100" in kgf; "5e-05" is
// typed as "0.00005".
struct GivenValue {
    std::string_view written;          // the number as it was written
    std::optional<std::string> plain;  // E-notation as the plain decimal
    std::optional<int> unitItem;

    // The text the input box gets.
    std::string_view Number() const { return plain ? std::string_view(*plain) : written; }
};

// Splits a value into its number text and unit. A number of digits and "."
// goes to the input box as it is: whether "1..2" reads as a number is the
// window's question, and the window words the answer. A number in E-notation,
// as spreadsheets and pandas write small and large values (3.423266E+08,
// 5e-05), is turned into the plain decimal that means exactly the same
// ("342326600", "0.00005"), since the box takes nothing else. Blanks may
// stand between the number and its unit. Anything else is not a number.
Checked<GivenValue> SplitValue(Quantity q, std::string_view text);

// A text as a message quotes it: in double quotes, cut to its first
// characters when long.
std::string QuotedText(std::string_view text);

}  // namespace velmora::cli
