#pragma once

// A value as a case writes it, read into the text the window's input box is
// given and the unit item after it, and the rule for a value the window counts
// as not filled in.

#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "window/case_error.h"

namespace velmora::window {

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

// Why a text the window counts as not filled in (empty, "0", or "." and the
// like) cannot be a given value: a case that means to find the quantity
// leaves it out. Nothing for a text that is given; "0.0" and "00" are typed
// zeros, which the window calculates with, as it does.
std::optional<CaseError> NotGivenText(Quantity q, std::string_view text);
inline std::optional<CaseError> NotGiven(Quantity q, std::string_view text) {
    // A text that sorts after "0" (one that begins after it, or "0" and more,
    // as "0.26" does) is never missing: most texts need no more.
    if (!text.empty() && (text.front() > '0' || (text.front() == '0' && text.size() > 1))) {
        return std::nullopt;
    }
    return NotGivenText(q, text);
}

}  // namespace velmora::window
