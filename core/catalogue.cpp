#include "core/catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/direct_solutions.h"
#include "core/formula_pairs.h"
#include "core/grouped_terms.h"
#include "core/quantity.h"
#include "core/reference_solutions.h"

namespace velmora {
namespace {

constexpr std::size_t kEntryCount =
    kDirectRows.size() + kReferenceRows.size() + kGroupedTermRows.size() + kFormulaPairRows.size();

// A family's rows as entries; the direct solutions name their layout row by
// row, the other families use one layout for all their rows.
template <typename Rows, typename LayoutOf>
constexpr void Append(std::array<CatalogueEntry, kEntryCount>& entries, std::size_t& next,
                      const Rows& rows, Family family, LayoutOf layoutOf) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        entries[next++] = {rows[i].code, family, layoutOf(rows[i]), static_cast<std::uint8_t>(i)};
    }
}

constexpr auto Always(Layout layout) {
    return [layout](const auto& /*row*/) { return layout; };
}

// Every selection the program answers, built from the families' own rows and
// sorted as text, the order AllCodes gives. Plain loops: the algorithms of
// every standard library the program is built with must take it.
constexpr std::array<CatalogueEntry, kEntryCount> kEntries = [] {
    std::array<CatalogueEntry, kEntryCount> entries{};
    std::size_t next = 0;
    Append(entries, next, kDirectRows, Family::Direct,
           [](const DirectRow& row) { return row.layout; });
    Append(entries, next, kReferenceRows, Family::Reference, Always(Layout::FirstRowNotes));
    Append(entries, next, kGroupedTermRows, Family::GroupedTerm, Always(Layout::FirstRowNotes));
    Append(entries, next, kFormulaPairRows, Family::FormulaPair, Always(Layout::NotesOnly));
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t j = i; j > 0 && entries[j].code < entries[j - 1].code; --j) {
            const CatalogueEntry moved = entries[j];
            entries[j] = entries[j - 1];
            entries[j - 1] = moved;
        }
    }
    return entries;
}();

// The quantities an arithmetic code names, a bit for each digit; nothing for a
// text that is not digits 1 to 9 in ascending order, each once, as the
// calculate command builds every code. Such a set names one code alone.
constexpr std::optional<std::size_t> QuantityBits(std::string_view code) {
    std::size_t set = 0;
    char previous = '0';
    for (const char digit : code) {
        if (digit <= previous || digit > '9') {
            return std::nullopt;
        }
        set |= std::size_t{1} << static_cast<unsigned>(digit - '0');
        previous = digit;
    }
    return set;
}

// Each code once, ascending, and a code the calculate command can build: one
// that breaks it could never be found.
constexpr bool IsWellFormed(const std::array<CatalogueEntry, kEntryCount>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view code = entries[i].code;
        if (code.empty() || !QuantityBits(code) || (i > 0 && !(entries[i - 1].code < code))) {
            return false;
        }
    }
    return true;
}

static_assert(kEntries.size() == 165);
static_assert(kGroupedTermRows.size() <= 256, "a row number must fit CatalogueEntry::row");
static_assert(IsWellFormed(kEntries), "catalogue codes must be distinct, sorted digit strings");

// The entries by the quantities their codes name, so that a lookup is one
// step. -1 where the catalogue holds no code for a set.
constexpr auto kEntryOfSet = [] {
    std::array<std::int16_t, std::size_t{1} << (kQuantityCount + 1)> bySet{};
    for (std::int16_t& entry : bySet) {
        entry = -1;
    }
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        bySet[*QuantityBits(kEntries[i].code)] = static_cast<std::int16_t>(i);
    }
    return bySet;
}();

constexpr auto kCodes = [] {
    std::array<std::string_view, kEntries.size()> codes{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        codes[i] = kEntries[i].code;
    }
    return codes;
}();

}  // namespace

std::optional<CatalogueEntry> FindEntry(std::string_view code) {
    const std::optional<std::size_t> set = QuantityBits(code);
    if (!set) {
        return std::nullopt;
    }
    const std::int16_t entry = kEntryOfSet[*set];
    if (entry < 0) {
        return std::nullopt;
    }
    return kEntries[static_cast<std::size_t>(entry)];
}

std::span<const std::string_view> AllCodes() {
    return kCodes;
}

RunAnswer RunEntry(const CatalogueEntry& entry, const WorkingValues& values) {
    switch (entry.family) {
        case Family::Direct: return RunDirectSolution(kDirectRows[entry.row], entry.layout, values);
        case Family::Reference:
            return RunReferenceSolution(kReferenceRows[entry.row], entry.layout, values);
        case Family::GroupedTerm:
            return RunGroupedTerm(kGroupedTermRows[entry.row], entry.layout, values);
        case Family::FormulaPair: break;
    }
    return RunFormulaPair(kFormulaPairRows[entry.row], entry.layout, values);
}

}  // namespace velmora
