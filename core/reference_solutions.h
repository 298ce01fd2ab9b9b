#pragma once

// Two unknowns that one formula holds together: the group of the two that this
// formula fixes from the known quantities, then each unknown on its own as a
// reference line, the second from the other formula and the main one from
// this formula with the second filled in.

#include <array>
#include <string_view>

#include "core/answer.h"
#include "core/evaluators.h"
#include "core/expression.h"
#include "core/failure.h"

namespace velmora {

struct WorkingValues;

namespace reference {

// The unknown that the formula containing both ticked quantities gives last.
struct MainLine {
    const Evaluator* solve;
    std::string_view prefix;
    // Dm has no output unit and is shown as a double with this text after it;
    // P and σ are shown rounded, with the word of their output unit.
    std::string_view diameterUnit;
};

inline constexpr MainLine kLoadLine{&SolveLoad, "参考値： P = ", ""};
inline constexpr MainLine kStressLine{&SolveStress, "参考値： σ = ", ""};
inline constexpr MainLine kDiameterLine{&SolveDiameterP, "参考値： Dm = ", " mm  (P)"};
// Only the pitch row names both formulas in Dm's tag: its Dm rests on the p
// that the stress formula gave. The other rows name the load formula alone.
inline constexpr MainLine kDiameterFromPitchLine{&SolveDiameterP, "参考値： Dm = ", " mm  (σ,P)"};

struct ReferenceRow {
    std::string_view code;
    const MainLine* main;
    Expression combined;  // the group named by `item`, from the known quantities
    std::string_view item;
    bool workingUnits;        // the first row's unit label names the working units
    const Evaluator* second;  // from the other formula
    std::string_view secondPrefix;
    // After the second value; a calculated E gets the word of its output unit before it.
    std::string_view secondUnit;
};

inline constexpr bool kNoRemark = false;
inline constexpr bool kWorkingUnits = true;

using enum Term;

// clang-format off
inline constexpr std::array kRows = std::to_array<ReferenceRow>({
    // σ known: the stress formula gives the second quantity, the load formula P.
    {"13", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, H25, N}}, "P(p/2)^0.5 =", kNoRemark, &SolvePitchS, "参考値： p = ", " mm  (σ)"},
    {"14", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, E, Dm, Delta}, Outer::CubeRoot}, "(t^3/P)^1/3 =", kNoRemark, &SolveThicknessS, "参考値： t = ", " mm  (σ)"},
    {"16", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, N}}, "Ph^2.5 =", kNoRemark, &SolveHeightS, "参考値： h = ", " mm  (σ)"},
    {"17", &kLoadLine, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, H25}}, "PN =", kNoRemark, &SolveCountS, "参考値： N = ", "  (σ)"},
    {"18", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, E, Dm, T3}}, "δ/P =", kNoRemark, &SolveDeflectionS, "参考値： δ = ", " mm  (σ)"},
    {"19", &kLoadLine, {{Three, HalfPitchRoot, H25, N}, {Two, Dm, T3, Delta}}, "E/P =", kWorkingUnits, &SolveModulusS, "参考値： E = ", "  (σ)"},
    // P known: the load formula gives the second quantity, the stress formula σ.
    {"23", &kStressLine, {{Three, E, T, Delta}, {Eight, H15, N}}, " σ(p/2)^0.5=", kWorkingUnits, &SolvePitchP, "参考値： p = ", " mm  (P)"},
    {"24", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, E, Delta}}, " t/σ=", kWorkingUnits, &SolveThicknessP, "参考値： t = ", " mm  (P)"},
    {"26", &kStressLine, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, N}}, " σh^1.5=", kWorkingUnits, &SolveHeightP, "参考値： h = ", " mm  (P)"},
    {"27", &kStressLine, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, H15}}, " σN=", kWorkingUnits, &SolveCountP, "参考値： N = ", "  (P)"},
    {"28", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, E, T}}, " δ/σ=", kWorkingUnits, &SolveDeflectionP, "参考値： δ = ", " mm  (P)"},
    {"29", &kStressLine, {{Eight, HalfPitchRoot, H15, N}, {Three, T, Delta}}, " E/σ=", kWorkingUnits, &SolveModulusP, "参考値： E = ", "  (P)"},
    // P and σ known: the stress formula gives the second quantity, the load formula Dm.
    {"35", &kDiameterFromPitchLine, {{Three, H25, N, P}, {Two, E, T3, Delta}}, "Dm/(p/2)^0.5 =", kNoRemark, &SolvePitchS, "参考値： p = ", " mm  (σ)"},
    {"45", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, Delta}}, " Dmt^3=", kWorkingUnits, &SolveThicknessS, "参考値： t = ", " mm  (σ)"},
    {"56", &kDiameterLine, {{Three, HalfPitchRoot, N, P}, {Two, E, T3, Delta}}, " Dm / h^2.5 =", kWorkingUnits, &SolveHeightS, "参考値： h = ", " mm  (σ)"},
    {"57", &kDiameterLine, {{Three, HalfPitchRoot, H25, P}, {Two, E, T3, Delta}}, " Dm / N =", kWorkingUnits, &SolveCountS, "参考値： N = ", "  (σ)"},
    {"58", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, T3}}, " Dmδ =", kWorkingUnits, &SolveDeflectionS, "参考値： δ = ", " mm  (σ)"},
    {"59", &kDiameterLine, {{Three, HalfPitchRoot, H25, N, P}, {Two, T3, Delta}}, " EDm =", kWorkingUnits, &SolveModulusS, "参考値： E = ", "  (σ)"},
});
// clang-format on

}  // namespace reference

inline constexpr const auto& kReferenceRows = reference::kRows;

// The combined value, the second unknown, then the main one; the first of them
// that has no value is the failure.
Result<Answer> RunReferenceSolution(const reference::ReferenceRow& row, Layout layout,
                                    const WorkingValues& values);

}  // namespace velmora
