// Two unknowns that one formula holds together: the group of the two that this
// formula fixes from the known quantities, then each unknown on its own as a
// reference line, the second from the other formula and the main one from
// this formula with the second filled in.

#include <array>
#include <optional>
#include <string>

#include "core/entry_steps.h"
#include "core/evaluators.h"
#include "core/expression.h"
#include "core/families.h"
#include "core/number_text.h"
#include "core/result_panel.h"
#include "core/working_values.h"

namespace velmora {
namespace {

// The unknown that the formula containing both ticked quantities gives last.
struct MainLine {
    const Evaluator* solve;
    std::string_view prefix;
    // Dm has no output unit and is shown as a double with this text after it;
    // P and σ are shown rounded, with the word of their output unit.
    std::string_view diameterUnit;
};

constexpr MainLine kLoadLine{&SolveLoad, "参考値： P = ", ""};
constexpr MainLine kStressLine{&SolveStress, "参考値： σ = ", ""};
constexpr MainLine kDiameterLine{&SolveDiameterP, "参考値： Dm = ", " mm  (P)"};
// Only the pitch row names both formulas in Dm's tag: its Dm rests on the p
// that the stress formula gave. The other rows name the load formula alone.
constexpr MainLine kDiameterFromPitchLine{&SolveDiameterP, "参考値： Dm = ", " mm  (σ,P)"};

struct ReferenceRow {
    std::string_view code;
    const MainLine* main;
    Expression combined;  // the group named by `item`, from the known quantities
    std::string_view item;
    std::string_view unitNote;  // the first row's unit label
    const Evaluator* second;    // from the other formula
    std::string_view secondPrefix;
    // After the second value; a calculated E gets the word of its output unit before it.
    std::string_view secondUnit;
};

constexpr std::string_view kNone = "";

using enum Term;

// clang-format off
constexpr std::array kRows = std::to_array<ReferenceRow>({
    // σ known: the stress formula gives the second quantity, the load formula P.
    {"13", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, H25, N}}, "P(p/2)^0.5 =", kNone, &SolvePitchS, "参考値： p = ", " mm  (σ)"},
    {"14", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, E, Dm, Delta}, Outer::CubeRoot}, "(t^3/P)^1/3 =", kNone, &SolveThicknessS, "参考値： t = ", " mm  (σ)"},
    {"16", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, N}}, "Ph^2.5 =", kNone, &SolveHeightS, "参考値： h = ", " mm  (σ)"},
    {"17", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, H25}}, "PN =", kNone, &SolveCountS, "参考値： N = ", "  (σ)"},
    {"18", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, E, Dm, T3}}, "δ/P =", kNone, &SolveDeflectionS, "参考値： δ = ", " mm  (σ)"},
    {"19", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, Dm, T3, Delta}}, "E/P =", kWorkingUnitsNote, &SolveModulusS, "参考値： E = ", "  (σ)"},
    // P known: the load formula gives the second quantity, the stress formula σ.
    {"23", &kStressLine, {{Three, E, T, Delta}, {Eight, H15, N}}, " σ(p/2)^0.5=", kWorkingUnitsNote, &SolvePitchP, "参考値： p = ", " mm  (P)"},
    {"24", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, E, Delta}}, " t/σ=", kWorkingUnitsNote, &SolveThicknessP, "参考値： t = ", " mm  (P)"},
    {"26", &kStressLine, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, N}}, " σh^1.5=", kWorkingUnitsNote, &SolveHeightP, "参考値： h = ", " mm  (P)"},
    {"27", &kStressLine, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, H15}}, " σN=", kWorkingUnitsNote, &SolveCountP, "参考値： N = ", "  (P)"},
    {"28", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, E, T}}, " δ/σ=", kWorkingUnitsNote, &SolveDeflectionP, "参考値： δ = ", " mm  (P)"},
    {"29", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, T, Delta}}, " E/σ=", kWorkingUnitsNote, &SolveModulusP, "参考値： E = ", "  (P)"},
    // P and σ known: the stress formula gives the second quantity, the load formula Dm.
    {"35", &kDiameterFromPitchLine, {{Three, H25, N, P}, {Two, E, T3, Delta}}, "Dm/(p/2)^0.5 =", kNone, &SolvePitchS, "参考値： p = ", " mm  (σ)"},
    {"45", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, Delta}}, " Dmt^3=", kWorkingUnitsNote, &SolveThicknessS, "参考値： t = ", " mm  (σ)"},
    {"56", &kDiameterLine, {{Three, HalfPitchRoot, N, P}, {Two, E, T3, Delta}}, " Dm / h^2.5 =", kWorkingUnitsNote, &SolveHeightS, "参考値： h = ", " mm  (σ)"},
    {"57", &kDiameterLine, {{Three, HalfPitchRoot, H25, P}, {Two, E, T3, Delta}}, " Dm / N =", kWorkingUnitsNote, &SolveCountS, "参考値： N = ", "  (σ)"},
    {"58", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, T3}}, " Dmδ =", kWorkingUnitsNote, &SolveDeflectionS, "参考値： δ = ", " mm  (σ)"},
    {"59", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, T3, Delta}}, " EDm =", kWorkingUnitsNote, &SolveModulusS, "参考値： E = ", "  (σ)"},
});
// clang-format on

bool HasOutputUnit(Quantity q) {
    return q == Quantity::Load || q == Quantity::Stress || q == Quantity::Modulus;
}

std::optional<Failure> RunRow(const ReferenceRow& row, WorkingValues& values, ResultPanel& panel) {
    const Result<float> combined = EvaluateSingle(row.combined, values);
    if (!combined.ok()) {
        return combined.failure();
    }
    values.SetResultCell(row.code, combined.value());

    const Quantity second = row.second->result;
    if (auto failure = Run(*row.second, values)) {
        return failure;
    }
    // The main quantity's formula reads the second quantity where it reads the known ones.
    values[second].input = *values[second].calc;

    const Quantity main = row.main->solve->result;
    if (auto failure = Run(*row.main->solve, values)) {
        return failure;
    }
    if (HasOutputUnit(main)) {
        const Result<float> shown = ShownInUnit(*values[main].calc, values.UnitOf(main));
        if (!shown.ok()) {
            return shown.failure();
        }
        values[main].shown = shown.value();
    }
    // E is converted only now: the main quantity needed it in N/mm^2.
    std::string secondUnit(row.secondUnit);
    if (HasOutputUnit(second)) {
        const Result<double> converted =
            ConvertedToUnit(*values[second].calc, values.UnitOf(second));
        if (!converted.ok()) {
            return converted.failure();
        }
        values[second].calc = converted.value();
        secondUnit = Joined({" ", UnitWordOf(second, values.UnitOf(second)), row.secondUnit});
    }

    ResetResults(panel);
    LayoutFirstRowNotes(panel);
    panel.Label(1).caption = row.item;
    panel.Box(1).text = FormatSingle(values.ResultCell(row.code));
    panel.Label(2).caption = row.unitNote;
    panel.Label(5).caption =
        Joined({row.secondPrefix, FormatDouble(*values[second].calc), secondUnit});
    panel.Label(6).caption =
        HasOutputUnit(main)
            ? Joined({row.main->prefix, FormatSingle(values[main].shown), " ",
                      UnitWordOf(main, values.UnitOf(main))})
            : Joined({row.main->prefix, FormatDouble(*values[main].calc), row.main->diameterUnit});
    return std::nullopt;
}

}  // namespace

std::optional<Failure> RunReferenceSolution(std::string_view code, WorkingValues& values,
                                            ResultPanel& panel) {
    return RunRow(RowFor(kRows, code), values, panel);
}

}  // namespace velmora
