#pragma once

// The arguments solve() and solve_many() share, read from Python objects with
// the command line's words for every mistake, and the errors they raise.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/pybind11.h>

#include "core/quantity.h"
#include "python/case_runner.h"
#include "python/request.h"

namespace velmora::python {

// The quantity a keyword or column names; TypeError for a name that is none.
Quantity KeywordQuantity(const std::string& name);

// find=: None, one name, or an iterable of names.
std::optional<QuantitySet> ReadFind(pybind11::handle find);

// units=: None or a mapping of names to unit words.
std::vector<std::pair<Quantity, std::string>> ReadUnits(pybind11::handle units);

// The request of a call; ValueError for one the command line would refuse.
Request CheckedRequest(const QuantitySet& given, const std::optional<QuantitySet>& find,
                       const std::vector<std::pair<Quantity, std::string>>& units);

// Says once which unit a value given without one was taken in: a σ typed
// without a unit is in Pa, a million times less than N/mm^2.
void WarnDefaultUnits(const QuantitySet& withoutUnit, const CaseRunner& runner);

// Raises velmora.CalculationError for the failure.
[[noreturn]] void RaiseFailure(const CaseFailure& failure);

// Makes velmora.CalculationError; once, when the module is imported.
void DefineCalculationError(pybind11::module_& module);

}  // namespace velmora::python
