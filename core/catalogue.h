#pragma once

// The catalogue: every selection the program answers, from its arithmetic code
// to the row of the family that answers it.
//
// How one code goes through it, for example "13" (P and p ticked, σ typed):
// FindEntry("13") finds the entry {Reference, FirstRowNotes, row 0}, and the
// reference row "13" says what to do. Its combined value P(p/2)^0.5 comes from
// the known quantities, 2·E·Dm·t^3·δ / (3·h^2.5·N); the stress formula gives p
// (SolvePitchS); the load formula then gives P (SolveLoad) with that p standing
// where it reads p. RunEntry returns a PanelFill: the layout FirstRowNotes, the
// combined value in single precision in the first row, "参考値： p = …" and
// "参考値： P = …" on the note lines. ShowFill puts it on the panel.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/failure.h"
#include "core/result_panel.h"

namespace velmora {

struct WorkingValues;

// How an entry answers its selection.
enum class Family : std::uint8_t {
    Direct,       // the unknowns themselves, from the formula(s) that contain them
    Reference,    // a combined value of two unknowns, both unknowns as reference lines
    GroupedTerm,  // one side of one formula, both sides written out
    FormulaPair,  // the grouped term of the unknowns in each formula
};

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

// What the entry shows for this run's inputs, or why it has none.
Result<PanelFill> RunEntry(const CatalogueEntry& entry, const WorkingValues& values);

// Runs the entry and shows its result on `panel`; on a failure the panel stays
// exactly as it was, so there is never a half-filled panel.
[[nodiscard]] std::optional<Failure> ShowEntry(const CatalogueEntry& entry,
                                               const WorkingValues& values, ResultPanel& panel);

}  // namespace velmora
