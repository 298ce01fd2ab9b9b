#pragma once

// solve_many(): a table of cases calculated row for row, without the GIL.

#include <pybind11/pybind11.h>

namespace velmora::python {

pybind11::object SolveMany(const pybind11::object& cases, const pybind11::object& find,
                           const pybind11::object& units);

}  // namespace velmora::python
