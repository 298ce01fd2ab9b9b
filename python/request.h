#pragma once

// What a call asks for, checked as the command line checks its arguments:
// which quantities are given, which are to be found, and the units of each.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/quantity.h"
#include "python/case_runner.h"
#include "python/script_rules.h"

namespace velmora::python {

struct Request {
    CaseShape shape;
    // The unit item each given P, σ or E is typed in unless a case says otherwise.
    std::array<std::optional<int>, kQuantityCount> inputItems{};
};

// The quantity a name stands for, or the command line's words for a name that stands for none.
Checked<Quantity> NamedQuantity(std::string_view name);

// `find`, when given, must name exactly the quantities not given; `units`
// names the unit a given quantity is typed in or a found one is shown in.
Checked<Request> MakeRequest(const QuantitySet& given, const std::optional<QuantitySet>& find,
                             std::span<const std::pair<Quantity, std::string_view>> units);

// The names of a set, in digit order: "P, sigma".
std::string Names(const QuantitySet& set);

}  // namespace velmora::python
