#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/failure.h"

namespace velmora {

struct WorkingValues;
struct ResultPanel;

// How an entry answers its selection.
enum class Family : std::uint8_t {
    Direct,       // the unknowns themselves, from the formula(s) that contain them
    Reference,    // a combined value of two unknowns, both unknowns as reference lines
    GroupedTerm,  // one side of one formula, both sides written out
    FormulaPair,  // the grouped term of the unknowns in each formula
};

enum class Layout : std::uint8_t { TwoRows, FirstRow, SecondRow, FirstRowNotes, NotesOnly };

struct CatalogueEntry {
    std::string_view code;
    Family family;
    Layout layout;
};

// The entry whose arithmetic code equals `code` exactly; nothing for a code
// that is not built in (the empty code included).
std::optional<CatalogueEntry> FindEntry(std::string_view code);

// Every code of the catalogue, in ascending order as text.
std::span<const std::string_view> AllCodes();

// Runs the entry for `code` (which FindEntry must know). It reads `values`, writes
// its calculated values back and fills `panel`. A failed entry changes neither:
// there is never a half-filled panel or a half-updated record.
std::optional<Failure> RunEntry(std::string_view code, WorkingValues& values, ResultPanel& panel);

}  // namespace velmora
