#pragma once

// A Python value given for a quantity, turned into the text the window is
// typed with and the unit it is typed in.

#include <optional>
#include <string>

#include <pybind11/pybind11.h>

#include "core/quantity.h"

namespace velmora::python {

struct GivenValue {
    std::string text;
    std::optional<int> unitItem;  // named by a text ("100kgf")
    // A value no input box takes (NaN, an infinity, a negative number): an
    // error of its case, not of the call. Empty when the value can be typed.
    std::string refusal;
    bool notGiven = false;  // the refusal is of a value that counts as not given
};

// Reads a float, an int, a numpy number or a text. Raises TypeError for any
// other type and ValueError for a text the command line would refuse.
GivenValue ReadGiven(Quantity q, pybind11::handle value);

// The same for a cell of a table: a mistake in one cell is an error of its
// row, never of the call, and an empty cell (None, NaN) is a value left empty.
GivenValue ReadCell(Quantity q, pybind11::handle value);

// The text of a number as it is typed, or why it cannot be. Needs no GIL.
void TypeNumber(Quantity q, double value, GivenValue& given);

}  // namespace velmora::python
