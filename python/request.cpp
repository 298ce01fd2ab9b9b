/*
 * Turns the names, sets and unit words of a call into a Request, or into a UsageError that says
 * what is wrong. Failures are returned as values and never thrown here, which leaves the way of
 * reporting them to the caller.
 */
#include "python/request.h"

#include <string>

namespace velmora::python {

Checked<Quantity> NamedQuantity(std::string_view name) {
    if (const std::optional<Quantity> q = window::QuantityNamed(name)) {
        return *q;
    }
    return UsageError{"unknown quantity " + window::QuotedText(name) + " (" + window::AsciiNames() +
                      ")"};
}

std::string Names(const QuantitySet& set) {
    std::string names;
    for (const QuantityInfo& info : kQuantities) {
        if (set.Contains(info.quantity)) {
            names += names.empty() ? "" : ", ";
            names += ScriptName(info.quantity);
        }
    }
    return names;
}

Checked<Request> MakeRequest(const QuantitySet& given, const std::optional<QuantitySet>& find,
                             std::span<const std::pair<Quantity, std::string_view>> units) {
    // Without find, nothing is compared and the quantities not given are simply left out of
    // shape.given.
    if (find) {
        QuantitySet givenToo;
        QuantitySet neither;
        // Both mismatches are collected in full, so one message names every quantity concerned.
        // Given P and E with find E and t, E lands in givenToo.
        for (const QuantityInfo& info : kQuantities) {
            const Quantity q = info.quantity;
            if (find->Contains(q) && given.Contains(q)) {
                givenToo.Insert(q);
            } else if (!find->Contains(q) && !given.Contains(q)) {
                neither.Insert(q);
            }
        }
        if (!givenToo.Empty()) {
            return UsageError{"find names quantities that are given: " + Names(givenToo)};
        }
        if (!neither.Empty()) {
            return UsageError{"neither given nor named by find: " + Names(neither)};
        }
    }
    Request request;
    request.shape.given = given;
    for (const auto& [q, word] : units) {
        const Checked<int> item = window::UnitItemNamed(q, word);
        if (!item.ok()) {
            return item.failure();
        }
        // The same word serves either side: typed-in unit for a given quantity, display unit for
        // the others. If a quantity is listed twice, its last word stays.
        auto& slot = given.Contains(q)
                         ? request.inputItems[static_cast<std::size_t>(IndexOf(q))]
                         : request.shape.outputItems[static_cast<std::size_t>(IndexOf(q))];
        slot = item.value();
    }
    return request;
}

}  // namespace velmora::python
