/*
 * Turns a set of given quantities into advice when the catalogue has no entry for the rest. The
 * quantities to find are spelled as a digit code and looked up, and a hit ends the work with
 * nothing to say. On a miss, leaving out one quantity at a time is tried first; only if no such
 * set is held are all codes scanned for the largest one inside the set to find.
 */
#include "cli/catalogue_advice.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "window/case_names.h"
#include "window/given_value.h"

namespace velmora::cli {

using window::AsciiName;
using window::InDigitOrder;
namespace {

// "P, sigma and t"
std::string Listed(const QuantitySet& set, std::string_view last = " and ") {
    const std::vector<Quantity> order = InDigitOrder(set);
    std::string names;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The separator goes in before each name: none before the first, `last` before the final
        // one, so a single name stands alone.
        names += i == 0 ? "" : i + 1 == order.size() ? std::string(last) : ", ";
        names += AsciiName(order[i]);
    }
    return names;
}

QuantitySet Complement(const QuantitySet& set) {
    QuantitySet other;
    for (const QuantityInfo& info : kQuantities) {
        if (!set.Contains(info.quantity)) {
            other.Insert(info.quantity);
        }
    }
    return other;
}

std::size_t SizeOf(const QuantitySet& set) {
    return InDigitOrder(set).size();
}

bool InCatalogue(const QuantitySet& find) {
    std::string code;
    for (const Quantity q : InDigitOrder(find)) {
        code += Info(q).digit;
    }
    // An empty set never counts as held, so dropping the only quantity of a set of one gives no
    // hit.
    return !code.empty() && FindEntry(code).has_value();
}

}  // namespace

std::optional<std::string> OutsideCatalogue(const QuantitySet& given) {
    const QuantitySet find = Complement(given);
    if (find.Empty()) {
        return "nothing to find: every quantity is given; leave one out to find it";
    }
    if (InCatalogue(find)) {
        return std::nullopt;
    }
    std::string text = "the catalogue has no calculation that finds " + Listed(find) + " together";
    // Gathers each quantity whose removal alone leaves a held set: with P, t and h to find and
    // only P with t held, it ends up as h.
    QuantitySet oneMore;
    for (const Quantity q : InDigitOrder(find)) {
        QuantitySet fewer = find;
        fewer.Remove(q);
        if (InCatalogue(fewer)) {
            oneMore.Insert(q);
        }
    }
    if (!oneMore.Empty()) {
        return text + "; give " + (SizeOf(oneMore) == 1 ? "" : "one of ") +
               Listed(oneMore, " or ") + " as well (one fewer to find), for a set it holds";
    }
    // The largest set the catalogue holds among those to find: the others
    // are the fewest to give.
    QuantitySet largest;
    for (const std::string_view code : AllCodes()) {
        const QuantitySet held = QuantitySet::FromCode(code);
        bool inside = true;
        for (const Quantity q : InDigitOrder(held)) {
            inside = inside && find.Contains(q);
        }
        // Strictly larger, so of equal sizes the first in the order of AllCodes stays. When no
        // code fits inside, `largest` stays empty and every quantity to find is listed as one to
        // give.
        if (inside && SizeOf(held) > SizeOf(largest)) {
            largest = held;
        }
    }
    QuantitySet toGive = find;
    for (const Quantity q : InDigitOrder(largest)) {
        toGive.Remove(q);
    }
    return text + "; give at least " + std::to_string(SizeOf(toGive)) + " more, such as " +
           Listed(toGive) + ", for a set it holds";
}

}  // namespace velmora::cli
