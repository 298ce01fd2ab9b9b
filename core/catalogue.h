#pragma once

// The catalogue: every selection the program answers, from its arithmetic code
// to the row of the family that answers it.
//
// How one code goes through it, for example "13" (P and p ticked, σ typed):
// FindEntry("13") finds the entry {Reference, FirstRowNotes, row 0}, and the
// reference row "13" says what to do. Its combined value P(p/2)^0.5 comes from
// the known quantities, 2·E·Dm·t^3·δ / (3·h^2.5·N); the stress formula gives p
// (SolvePitchS); the load formula then gives P (SolveLoad) with that p standing
// where it reads p. RunEntry returns an Answer: the layout FirstRowNotes, the
// combined value P(p/2)^0.5 in single precision in the first row, p from the
// stress formula and P from both on the reference lines, each with the words
// its row writes around it. The window's formatter (window/answer_text.h)
// words it for the panel.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/answer.h"
#include "core/failure.h"

namespace velmora {

struct WorkingValues;

struct CatalogueEntry {
    std::string_view code;
    Family family;
    Layout layout;
    std::uint8_t row;  // in its family's table
};

// The entry whose arithmetic code equals `code` exactly; nothing for a code
// that is not built in (the empty code included).
std::optional<CatalogueEntry> FindEntry(std::string_view code);

// Every code of the catalogue, in ascending order as text.
std::span<const std::string_view> AllCodes();

// What the entry answers for this run's inputs, or why it has none.
RunAnswer RunEntry(const CatalogueEntry& entry, const WorkingValues& values);

}  // namespace velmora
