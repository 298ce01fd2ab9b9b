#pragma once

// How a script names what it gives: quantities, unit words and values, by the
// rules every case written as text follows (window/case_names.h,
// window/given_value.h), and how a Python float becomes the text the window is
// typed with, so that a script and a user at the window calculate the same case.

#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "window/case_error.h"
#include "window/case_names.h"
#include "window/given_value.h"

namespace velmora::python {

using window::Checked;
using UsageError = window::CaseError;

// The name a script types for q and reads in keys and columns: ASCII ("sigma").
inline std::string_view ScriptName(Quantity q) {
    return window::AsciiName(q);
}

// A value given as text ("0.3", "100kgf", "5e-05"): the text the input box
// gets, and the unit item written after the number.
struct GivenText {
    std::string number;
    std::optional<int> unitItem;
};
Checked<GivenText> SplitValue(Quantity q, std::string_view text);

// The text a double is typed as: its shortest form that reads back as the
// same double, as Python's repr writes it, and an exponent written out as the
// plain decimal it means (5e-05 is typed "0.00005"). Why not, for a NaN, an
// infinity or a negative number, which no input box takes.
Checked<std::string> TypedNumber(Quantity q, double value);

// Why q's text counts as not given ("0", nothing), or nothing when it is given.
std::optional<std::string> NotGivenMessage(Quantity q, std::string_view text);

}  // namespace velmora::python
