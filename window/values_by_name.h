#pragma once

// The values of an answer named as a script reads them. A quantity found is
// named by its quantity and the relation it comes from, since an entry that
// solves both relations finds the same quantity twice, with two values; a
// grouped term or a formula side is named by its formula text.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/answer.h"
#include "core/quantity.h"

namespace velmora::window {

// "P" for the load formula, "sigma" for the stress formula, "both" for a value
// one of them gives from what the other gave.
std::string_view SourceName(Relation source);

// An answer's values by name: the quantities found, then the terms. Each
// value is the answer's own (its number, digits and unit); a formula side that
// the panel writes out without a number carries the number of its relation's
// other side, which is equal to it.
struct ValuesByName {
    // At most two of each: no entry finds more than two values or shows more
    // than two terms. (A batch names the values of every row.)
    std::array<AnswerValue, 2> foundSlots{};
    std::size_t foundCount = 0;
    std::array<AnswerValue, 2> termSlots{};
    std::size_t termCount = 0;

    std::span<const AnswerValue> Found() const { return {foundSlots.data(), foundCount}; }
    std::span<const AnswerValue> Terms() const { return {termSlots.data(), termCount}; }
};

ValuesByName NameValues(const Answer& answer);
// The same into `names`, whose earlier values it replaces: a batch that keeps
// one for all its rows does not build its slots anew for each.
void NameValues(const Answer& answer, ValuesByName& names);

// The names that the answer to a selection has whatever its inputs: the
// window is run once with these quantities ticked and a design typed into the
// others, which every entry of the catalogue answers. Nothing for a selection
// the catalogue does not hold. The numbers of the values are that design's.
std::optional<ValuesByName> NamesOfSelection(const QuantitySet& found);

}  // namespace velmora::window
