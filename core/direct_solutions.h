#pragma once

// The selections that the formulas solve for single values: one unknown, P
// with σ, or σ with Dm. Each shows one or two values in the result rows.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/answer.h"
#include "core/evaluators.h"
#include "core/failure.h"

namespace velmora {

struct WorkingValues;

enum class Precision : std::uint8_t { Single, Double };

// One value a direct solution shows, in result row 1 or 2.
struct DirectValue {
    const Evaluator* solve;
    int row;
    Precision precision;
    // P, σ and E are shown in their output unit, its word between the two texts.
    bool inOutputUnit;
    std::string_view item;
    std::string_view unitBefore;
    std::string_view unitAfter;
};

struct DirectRow {
    std::string_view code;
    Layout layout;
    int valueCount;
    std::array<DirectValue, 2> values;
};

namespace direct {
using enum Precision;
inline constexpr std::string_view kLoadTag = "  (P)";
inline constexpr std::string_view kStressTag = "  (σ)";

// A quantity that both formulas contain is shown twice: the load formula's
// value in single precision in the first row, the stress formula's in double in
// the second. E alone of them is shown in a chosen unit.
constexpr DirectRow BothFormulas(std::string_view code, const Evaluator& fromLoad,
                                 const Evaluator& fromStress, std::string_view item,
                                 std::string_view length) {
    const bool modulus = fromLoad.result == Quantity::Modulus;
    return {code,
            Layout::TwoRows,
            2,
            {{{&fromLoad, 1, Single, modulus, item, length, kLoadTag},
              {&fromStress, 2, Double, modulus, item, length, kStressTag}}}};
}

// clang-format off
inline constexpr std::array kRows = std::to_array<DirectRow>({
    {"1", Layout::FirstRow, 1, {{{&SolveLoad, 1, Single, true, "P =", "", ""}}}},
    {"12", Layout::TwoRows, 2, {{{&SolveLoad, 1, Single, true, "P =", "", ""},
                                 {&SolveStress, 2, Single, true, "σ =", "", ""}}}},
    {"2", Layout::SecondRow, 1, {{{&SolveStress, 2, Single, true, "σ =", "", ""}}}},
    // Dm in double precision from the load formula, σ in single; the unit texts
    // of this pair begin with a blank.
    {"25", Layout::TwoRows, 2, {{{&SolveDiameterP, 1, Double, false, "Dm =", " mm  (P)", ""},
                                 {&SolveStress, 2, Single, true, "σ =", " ", ""}}}},
    BothFormulas("3", SolvePitchP, SolvePitchS, "p =", "mm"),
    BothFormulas("4", SolveThicknessP, SolveThicknessS, "t =", "mm"),
    {"5", Layout::FirstRow, 1, {{{&SolveDiameterP, 1, Single, false, "Dm =", "mm", ""}}}},
    BothFormulas("6", SolveHeightP, SolveHeightS, "h =", "mm"),
    BothFormulas("7", SolveCountP, SolveCountS, "N =", ""),
    BothFormulas("8", SolveDeflectionP, SolveDeflectionS, "δ =", "mm"),
    BothFormulas("9", SolveModulusP, SolveModulusS, "E =", ""),
});
// clang-format on
}  // namespace direct

inline constexpr const auto& kDirectRows = direct::kRows;

// The words of a row name the unit word of a value exactly where its quantity
// has units to choose from: P, σ and E, and no other.
constexpr bool UnitWordsFollowUnits(const auto& rows) {
    for (const DirectRow& row : rows) {
        for (int i = 0; i < row.valueCount; ++i) {
            const DirectValue& value = row.values[static_cast<std::size_t>(i)];
            if (value.inOutputUnit != (Info(value.solve->result).units != UnitFamily::None)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(UnitWordsFollowUnits(kDirectRows), "a unit word must be shown for P, σ and E alone");

// Every value of the row, in row order; the first value that has none is the failure.
Result<Answer> RunDirectSolution(const DirectRow& row, Layout layout, const WorkingValues& values);

}  // namespace velmora
