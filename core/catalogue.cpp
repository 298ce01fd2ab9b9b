#include "core/catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/families.h"
#include "core/result_panel.h"
#include "core/working_values.h"

namespace velmora {
namespace {

using F = Family;
using L = Layout;

// Every selection the program answers, sorted as text so that a lookup is a
// binary search. Any other code, the empty one included, is not built in.
constexpr std::array kEntries = std::to_array<CatalogueEntry>({
    {"1", F::Direct, L::FirstRow},
    {"12", F::Direct, L::TwoRows},
    {"13", F::Reference, L::FirstRowNotes},
    {"134", F::GroupedTerm, L::FirstRowNotes},
    {"1345", F::GroupedTerm, L::FirstRowNotes},
    {"136", F::GroupedTerm, L::FirstRowNotes},
    {"1367", F::GroupedTerm, L::FirstRowNotes},
    {"137", F::GroupedTerm, L::FirstRowNotes},
    {"14", F::Reference, L::FirstRowNotes},
    {"145", F::GroupedTerm, L::FirstRowNotes},
    {"1458", F::GroupedTerm, L::FirstRowNotes},
    {"14589", F::GroupedTerm, L::FirstRowNotes},
    {"1459", F::GroupedTerm, L::FirstRowNotes},
    {"148", F::GroupedTerm, L::FirstRowNotes},
    {"1489", F::GroupedTerm, L::FirstRowNotes},
    {"149", F::GroupedTerm, L::FirstRowNotes},
    {"15", F::GroupedTerm, L::FirstRowNotes},
    {"158", F::GroupedTerm, L::FirstRowNotes},
    {"1589", F::GroupedTerm, L::FirstRowNotes},
    {"159", F::GroupedTerm, L::FirstRowNotes},
    {"16", F::Reference, L::FirstRowNotes},
    {"167", F::GroupedTerm, L::FirstRowNotes},
    {"17", F::Reference, L::FirstRowNotes},
    {"18", F::Reference, L::FirstRowNotes},
    {"189", F::GroupedTerm, L::FirstRowNotes},
    {"19", F::Reference, L::FirstRowNotes},
    {"2", F::Direct, L::SecondRow},
    {"23", F::Reference, L::FirstRowNotes},
    {"236", F::GroupedTerm, L::FirstRowNotes},
    {"2367", F::GroupedTerm, L::FirstRowNotes},
    {"237", F::GroupedTerm, L::FirstRowNotes},
    {"24", F::Reference, L::FirstRowNotes},
    {"248", F::GroupedTerm, L::FirstRowNotes},
    {"2489", F::GroupedTerm, L::FirstRowNotes},
    {"249", F::GroupedTerm, L::FirstRowNotes},
    {"25", F::Direct, L::TwoRows},
    {"26", F::Reference, L::FirstRowNotes},
    {"267", F::GroupedTerm, L::FirstRowNotes},
    {"27", F::Reference, L::FirstRowNotes},
    {"28", F::Reference, L::FirstRowNotes},
    {"289", F::GroupedTerm, L::FirstRowNotes},
    {"29", F::Reference, L::FirstRowNotes},
    {"3", F::Direct, L::TwoRows},
    {"34", F::FormulaPair, L::NotesOnly},
    {"345", F::GroupedTerm, L::FirstRowNotes},
    {"3456", F::GroupedTerm, L::FirstRowNotes},
    {"34567", F::GroupedTerm, L::FirstRowNotes},
    {"345678", F::GroupedTerm, L::FirstRowNotes},
    {"3456789", F::GroupedTerm, L::FirstRowNotes},
    {"345679", F::GroupedTerm, L::FirstRowNotes},
    {"34568", F::GroupedTerm, L::FirstRowNotes},
    {"345689", F::GroupedTerm, L::FirstRowNotes},
    {"34569", F::GroupedTerm, L::FirstRowNotes},
    {"3457", F::GroupedTerm, L::FirstRowNotes},
    {"34578", F::GroupedTerm, L::FirstRowNotes},
    {"345789", F::GroupedTerm, L::FirstRowNotes},
    {"34579", F::GroupedTerm, L::FirstRowNotes},
    {"3458", F::GroupedTerm, L::FirstRowNotes},
    {"34589", F::GroupedTerm, L::FirstRowNotes},
    {"3459", F::GroupedTerm, L::FirstRowNotes},
    {"346", F::FormulaPair, L::NotesOnly},
    {"3467", F::FormulaPair, L::NotesOnly},
    {"34678", F::FormulaPair, L::NotesOnly},
    {"346789", F::FormulaPair, L::NotesOnly},
    {"34679", F::FormulaPair, L::NotesOnly},
    {"3468", F::FormulaPair, L::NotesOnly},
    {"34689", F::FormulaPair, L::NotesOnly},
    {"3469", F::FormulaPair, L::NotesOnly},
    {"347", F::FormulaPair, L::NotesOnly},
    {"3478", F::FormulaPair, L::NotesOnly},
    {"34789", F::FormulaPair, L::NotesOnly},
    {"3479", F::FormulaPair, L::NotesOnly},
    {"348", F::FormulaPair, L::NotesOnly},
    {"3489", F::FormulaPair, L::NotesOnly},
    {"349", F::FormulaPair, L::NotesOnly},
    {"35", F::Reference, L::FirstRowNotes},
    {"356", F::GroupedTerm, L::FirstRowNotes},
    {"3567", F::GroupedTerm, L::FirstRowNotes},
    {"35678", F::GroupedTerm, L::FirstRowNotes},
    {"356789", F::GroupedTerm, L::FirstRowNotes},
    {"35679", F::GroupedTerm, L::FirstRowNotes},
    {"3568", F::GroupedTerm, L::FirstRowNotes},
    {"35689", F::GroupedTerm, L::FirstRowNotes},
    {"3569", F::GroupedTerm, L::FirstRowNotes},
    {"357", F::GroupedTerm, L::FirstRowNotes},
    {"3578", F::GroupedTerm, L::FirstRowNotes},
    {"35789", F::GroupedTerm, L::FirstRowNotes},
    {"3579", F::GroupedTerm, L::FirstRowNotes},
    {"358", F::GroupedTerm, L::FirstRowNotes},
    {"3589", F::GroupedTerm, L::FirstRowNotes},
    {"359", F::GroupedTerm, L::FirstRowNotes},
    {"36", F::FormulaPair, L::NotesOnly},
    {"3678", F::FormulaPair, L::NotesOnly},
    {"36789", F::FormulaPair, L::NotesOnly},
    {"3679", F::FormulaPair, L::NotesOnly},
    {"368", F::FormulaPair, L::NotesOnly},
    {"3689", F::FormulaPair, L::NotesOnly},
    {"369", F::FormulaPair, L::NotesOnly},
    {"37", F::FormulaPair, L::NotesOnly},
    {"378", F::FormulaPair, L::NotesOnly},
    {"3789", F::FormulaPair, L::NotesOnly},
    {"379", F::FormulaPair, L::NotesOnly},
    {"38", F::FormulaPair, L::NotesOnly},
    {"389", F::FormulaPair, L::NotesOnly},
    {"39", F::FormulaPair, L::NotesOnly},
    {"4", F::Direct, L::TwoRows},
    {"45", F::Reference, L::FirstRowNotes},
    {"456", F::GroupedTerm, L::FirstRowNotes},
    {"4567", F::GroupedTerm, L::FirstRowNotes},
    {"45678", F::GroupedTerm, L::FirstRowNotes},
    {"456789", F::GroupedTerm, L::FirstRowNotes},
    {"45679", F::GroupedTerm, L::FirstRowNotes},
    {"4568", F::GroupedTerm, L::FirstRowNotes},
    {"45689", F::GroupedTerm, L::FirstRowNotes},
    {"4569", F::GroupedTerm, L::FirstRowNotes},
    {"457", F::GroupedTerm, L::FirstRowNotes},
    {"4578", F::GroupedTerm, L::FirstRowNotes},
    {"45789", F::GroupedTerm, L::FirstRowNotes},
    {"4579", F::GroupedTerm, L::FirstRowNotes},
    {"46", F::FormulaPair, L::NotesOnly},
    {"467", F::FormulaPair, L::NotesOnly},
    {"4678", F::FormulaPair, L::NotesOnly},
    {"46789", F::FormulaPair, L::NotesOnly},
    {"4679", F::FormulaPair, L::NotesOnly},
    {"468", F::FormulaPair, L::NotesOnly},
    {"4689", F::FormulaPair, L::NotesOnly},
    {"469", F::FormulaPair, L::NotesOnly},
    {"47", F::FormulaPair, L::NotesOnly},
    {"478", F::FormulaPair, L::NotesOnly},
    {"4789", F::FormulaPair, L::NotesOnly},
    {"479", F::FormulaPair, L::NotesOnly},
    {"48", F::FormulaPair, L::NotesOnly},
    {"489", F::FormulaPair, L::NotesOnly},
    {"49", F::FormulaPair, L::NotesOnly},
    {"5", F::Direct, L::FirstRow},
    {"56", F::Reference, L::FirstRowNotes},
    {"567", F::GroupedTerm, L::FirstRowNotes},
    {"5678", F::GroupedTerm, L::FirstRowNotes},
    {"56789", F::GroupedTerm, L::FirstRowNotes},
    {"5679", F::GroupedTerm, L::FirstRowNotes},
    {"568", F::GroupedTerm, L::FirstRowNotes},
    {"5689", F::GroupedTerm, L::FirstRowNotes},
    {"569", F::GroupedTerm, L::FirstRowNotes},
    {"57", F::Reference, L::FirstRowNotes},
    {"578", F::GroupedTerm, L::FirstRowNotes},
    {"5789", F::GroupedTerm, L::FirstRowNotes},
    {"579", F::GroupedTerm, L::FirstRowNotes},
    {"58", F::Reference, L::FirstRowNotes},
    {"589", F::GroupedTerm, L::FirstRowNotes},
    {"59", F::Reference, L::FirstRowNotes},
    {"6", F::Direct, L::TwoRows},
    {"67", F::FormulaPair, L::NotesOnly},
    {"678", F::FormulaPair, L::NotesOnly},
    {"6789", F::FormulaPair, L::NotesOnly},
    {"679", F::FormulaPair, L::NotesOnly},
    {"68", F::FormulaPair, L::NotesOnly},
    {"689", F::FormulaPair, L::NotesOnly},
    {"69", F::FormulaPair, L::NotesOnly},
    {"7", F::Direct, L::TwoRows},
    {"78", F::FormulaPair, L::NotesOnly},
    {"789", F::FormulaPair, L::NotesOnly},
    {"79", F::FormulaPair, L::NotesOnly},
    {"8", F::Direct, L::TwoRows},
    {"89", F::FormulaPair, L::NotesOnly},
    {"9", F::Direct, L::TwoRows},
});

static_assert(kEntries.size() == 165);
constexpr bool CodeBefore(const CatalogueEntry& a, const CatalogueEntry& b) {
    return a.code < b.code;
}
static_assert(std::is_sorted(kEntries.begin(), kEntries.end(), CodeBefore));

constexpr auto kCodes = [] {
    std::array<std::string_view, kEntries.size()> codes{};
    std::transform(kEntries.begin(), kEntries.end(), codes.begin(),
                   [](const CatalogueEntry& entry) { return entry.code; });
    return codes;
}();

}  // namespace

std::optional<CatalogueEntry> FindEntry(std::string_view code) {
    const auto it = std::lower_bound(
        kEntries.begin(), kEntries.end(), code,
        [](const CatalogueEntry& entry, std::string_view wanted) { return entry.code < wanted; });
    if (it == kEntries.end() || it->code != code) {
        return std::nullopt;
    }
    return *it;
}

std::span<const std::string_view> AllCodes() {
    return kCodes;
}

std::optional<Failure> RunEntry(std::string_view code, WorkingValues& values, ResultPanel& panel) {
    const auto entry = FindEntry(code);
    if (!entry) {
        throw std::logic_error("no catalogue entry for this code");
    }
    // The entry works on copies so that a failure part-way leaves the record and
    // the panel exactly as they were.
    WorkingValues scratchValues = values;
    ResultPanel scratchPanel = panel;
    std::optional<Failure> failure;
    switch (entry->family) {
        case Family::Direct: failure = RunDirectSolution(code, scratchValues, scratchPanel); break;
        case Family::Reference:
            failure = RunReferenceSolution(code, scratchValues, scratchPanel);
            break;
        case Family::GroupedTerm:
            failure = RunGroupedTerm(code, scratchValues, scratchPanel);
            break;
        case Family::FormulaPair:
            failure = RunFormulaPair(code, scratchValues, scratchPanel);
            break;
    }
    if (failure) {
        // Intermediate values of the entry's own unknowns are not inputs.
        const QuantitySet unknowns = QuantitySet::FromCode(code);
        for (int i = 0; i < kQuantityCount; ++i) {
            if (unknowns.Contains(QuantityAt(i))) {
                failure->zeroInputs.Remove(QuantityAt(i));
            }
        }
        return failure;
    }
    values = std::move(scratchValues);
    panel = std::move(scratchPanel);
    return std::nullopt;
}

}  // namespace velmora
