#pragma once

// How a script names what it gives: quantities, unit words and numbers. A
// Python float is typed as the text the window would be given for it, so that
// a script and a user at the window calculate the same case.
//
// These rules are the command line's as well, and it keeps them for now; the
// module reaches them only through this header, so that they are read from
// one place once the window model holds them.

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora::python {

// The quantity a name stands for: the symbol (P, σ, p, t, Dm, h, N, δ, E) or
// "sigma" and "delta". Case matters: P is the load, p the pitch.
std::optional<Quantity> QuantityNamed(std::string_view name);

// The name a script types for q and reads in keys and columns: ASCII.
std::string_view ScriptName(Quantity q);

// What q is, in English ("wall thickness").
std::string_view EnglishName(Quantity q);

// The words of the units of q, as "N, kgf"; empty for a quantity without units.
std::string UnitWords(Quantity q);

// A mistake in what a script asks for, in the command line's words.
struct UsageError {
    std::string message;
};
template <typename T>
using Checked = Result<T, UsageError>;

// The item of q's unit group whose word is `word` ("kgf" is item 1 of P).
Checked<int> UnitItemNamed(Quantity q, std::string_view word);

// A value given as text, as the command line takes it: the number as the
// input box would hold it and, for P, σ and E, the unit written after it.
struct GivenText {
    std::string number;
    std::optional<int> unitItem;
};
Checked<GivenText> SplitValue(Quantity q, std::string_view text);

// The text a double is typed as: its shortest form that reads back as the
// same double, as Python's repr writes it, with an exponent written out as
// plain decimal digits ("1e-05" is typed "0.00001"). Nothing for a NaN, an
// infinity or a negative number, which no input box takes.
std::optional<std::string> TypedNumber(double value);

// The error of a case whose value for q cannot be typed at all.
std::string NotTypableMessage(Quantity q, std::string_view shown);

// The error of a case in which q's text counts as not given ("0", or nothing).
std::string NotGivenMessage(Quantity q, std::string_view text);

}  // namespace velmora::python
