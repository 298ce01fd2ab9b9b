/*
 * A compile-time table gives each listed selection two texts and two expressions, and
 * RunFormulaPair turns one row into an answer. In each row the unknowns of a formula are gathered
 * on one side, and the expression computes the other side from the quantities that are known. The
 * caller chooses the row and passes it with the run's inputs; the load expression is evaluated
 * before the stress expression, and each value is rounded to single precision and set beside its
 * text. The two are not solved together: neither expression uses the other's result.
 */
#pragma once

// Selections of two or more of p, t, h, N, δ and E: neither formula fixes a
// single quantity, but each fixes the group of the unknowns it contains. Both
// groups are shown, one from each formula, as reference values in N and mm.

#include <array>
#include <string_view>

#include "core/answer.h"
#include "core/expression.h"
#include "core/failure.h"

namespace velmora {

struct WorkingValues;

namespace pairs {

// The rows rearrange P = 2·E·Dm·t^3·δ / (3·(p/2)^0.5·h^2.5·N) and Sigma = 3·E·t·δ /
// (8·(p/2)^0.5·h^1.5·N). Unknowns among t, δ and E stand above the slash and those among p, h and
// N below it; when only p, h or N are unknown the group is turned over, as in "36", "37" and "67".
// Text and expression must describe the same rearrangement, because RunFormulaPair does not
// compare them: a mismatch would show a number beside the wrong group.
struct FormulaPairRow {
    // One digit for each unknown, in rising order: 3 for p, 4 for t, 6 for h, 7 for N, 8 for δ and
    // 9 for E. So "3469" leaves p, t, h and E open. The rows are in string order, not numeric
    // order, which puts "346789" before "34679". RunFormulaPair does not read the code.
    std::string_view code;
    // Text for the answer only; no factor is taken from it. All that follows the slash divides, so
    // "t^3 / h^2.5N" means t^3 / (h^2.5·N).
    std::string_view loadTerm;  // the unknowns' group in the load formula
    // Reads P and Dm in every row and must not read a quantity the row leaves unknown, since its
    // box would then decide whether the run fails. The side a factor stands on matters for zeros:
    // a load of 0 makes the group 0 in row "34", but is a zero divisor in row "36", where P is in
    // the denominator.
    Expression loadValue;
    // Differs from loadTerm only in the powers of t and h, t for t^3 and h^1.5 for h^2.5. Where
    // both are known the two texts are the same, and only the relation shows which formula a value
    // came from.
    std::string_view stressTerm;  // the same in the stress formula
    // Reads Sigma in every row and Dm in none. Take row "89" with p = 8, t = 2, h = 4, N = 5, Dm =
    // 20, P = 10 and Sigma = 3: the load side gives 3·2·32·5·10 = 9600 over 2·20·8 = 320, so 30,
    // and this side gives 8·2·8·5·3 = 1920 over 3·2 = 6, so 320. Both are shown for Eδ, unequal as
    // they are.
    Expression stressValue;
};

using enum Term;

// clang-format off
inline constexpr std::array kRows = std::to_array<FormulaPairRow>({
    {"34", "t^3 / (p/2)^0.5", {{Three, H25, N, P}, {Two, Dm, E, Delta}}, "t / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, E, Delta}}},
    {"346", "t^3 / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm, E, Delta}}, "t / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, E, Delta}}},
    {"3467", "t^3 / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm, E, Delta}}, "t / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, E, Delta}}},
    {"34678", "t^3δ / (p/2)^0.5h^2.5N", {{Three, P}, {Two, E, Dm}}, "tδ / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, E}}},
    {"346789", "Et^3δ / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm}}, "Etδ / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three}}},
    {"34679", "Et^3 / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm, Delta}}, "Et / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, Delta}}},
    {"3468", "t^3δ / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, E, Dm}}, "tδ / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, E}}},
    {"34689", "Et^3δ / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm}}, "Etδ / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three}}},
    {"3469", "Et^3 / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm, Delta}}, "Et / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, Delta}}},
    {"347", "t^3 / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm, E, Delta}}, "t / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, E, Delta}}},
    {"3478", "t^3δ / (p/2)^0.5N", {{Three, H25, P}, {Two, E, Dm}}, "tδ / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, E}}},
    {"34789", "Et^3δ / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm}}, "Etδ / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three}}},
    {"3479", "Et^3 / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm, Delta}}, "Et / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, Delta}}},
    {"348", "t^3δ / (p/2)^0.5", {{Three, H25, N, P}, {Two, E, Dm}}, "tδ / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, E}}},
    {"3489", "Et^3δ / (p/2)^0.5", {{Three, H25, N, P}, {Two, Dm}}, "Etδ / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three}}},
    {"349", "Et^3 / (p/2)^0.5", {{Three, H25, N, P}, {Two, Dm, Delta}}, "Et / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, Delta}}},
    {"36", "(p/2)^0.5h^2.5", {{Two, E, Dm, T3, Delta}, {Three, N, P}}, "(p/2)^0.5h^1.5", {{Three, E, T, Delta}, {Eight, N, Sigma}}},
    {"3678", "δ / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm, E, T3}}, "δ / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, E, T}}},
    {"36789", "Eδ / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm, T3}}, "Eδ / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, T}}},
    {"3679", "E / (p/2)^0.5h^2.5N", {{Three, P}, {Two, Dm, T3, Delta}}, "E / (p/2)^0.5h^1.5N", {{Eight, Sigma}, {Three, T, Delta}}},
    {"368", "δ / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm, E, T3}}, "δ / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, E, T}}},
    {"3689", "Eδ / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm, T3}}, "Eδ / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, T}}},
    {"369", "E / (p/2)^0.5h^2.5", {{Three, N, P}, {Two, Dm, T3, Delta}}, "E / (p/2)^0.5h^1.5", {{Eight, N, Sigma}, {Three, T, Delta}}},
    {"37", "(p/2)^0.5N", {{Two, E, Dm, T3, Delta}, {Three, H25, P}}, "(p/2)^0.5N", {{Three, E, T, Delta}, {Eight, H15, Sigma}}},
    {"378", "δ / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm, E, T3}}, "δ / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, E, T}}},
    {"3789", "Eδ / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm, T3}}, "Eδ / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, T}}},
    {"379", "E / (p/2)^0.5N", {{Three, H25, P}, {Two, Dm, T3, Delta}}, "E / (p/2)^0.5N", {{Eight, H15, Sigma}, {Three, T, Delta}}},
    {"38", "δ / (p/2)^0.5", {{Three, H25, N, P}, {Two, Dm, E, T3}}, "δ / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, E, T}}},
    {"389", "Eδ / (p/2)^0.5", {{Three, Open, H25, N, P, Close}, {Two, Dm, T3}}, "Eδ / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, T}}},
    {"39", "E / (p/2)^0.5", {{Three, H25, N, P}, {Two, Dm, T3, Delta}}, "E / (p/2)^0.5", {{Eight, H15, N, Sigma}, {Three, T, Delta}}},
    {"46", "t^3 / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm, E, Delta}}, "t / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, E, Delta}}},
    {"467", "t^3 / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm, E, Delta}}, "t / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, E, Delta}}},
    {"4678", "t^3δ / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, E, Dm}}, "tδ / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, E}}},
    {"46789", "Et^3δ / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm}}, "Etδ / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three}}},
    {"4679", "Et^3 / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm, Delta}}, "Et / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, Delta}}},
    {"468", "t^3δ / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, E, Dm}}, "tδ / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, E}}},
    {"4689", "Et^3δ / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm}}, "Etδ / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three}}},
    {"469", "Et^3 / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm, Delta}}, "Et / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, Delta}}},
    {"47", "t^3 / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm, E, Delta}}, "t / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, E, Delta}}},
    {"478", "t^3δ / N", {{Three, HalfPitchRoot, H25, P}, {Two, E, Dm}}, "tδ / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, E}}},
    {"4789", "Et^3δ / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm}}, "Etδ / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three}}},
    {"479", "Et^3 / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm, Delta}}, "Et / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, Delta}}},
    {"48", "t^3δ", {{Three, HalfPitchRoot, H25, N, P}, {Two, E, Dm}}, "tδ", {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, E}}},
    {"489", "Et^3δ", {{Three, HalfPitchRoot, H25, N, P}, {Two, Dm}}, "Etδ", {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three}}},
    {"49", "Et^3", {{Three, HalfPitchRoot, H25, N, P}, {Two, Dm, Delta}}, "Et", {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, Delta}}},
    {"67", "h^2.5N", {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, P}}, "h^1.5N", {{Three, E, T, Delta}, {Eight, HalfPitchRoot, Sigma}}},
    {"678", "δ / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm, E, T3}}, "δ / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, E, T}}},
    {"6789", "Eδ / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm, T3}}, "Eδ / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, T}}},
    {"679", "E / h^2.5N", {{Three, HalfPitchRoot, P}, {Two, Dm, T3, Delta}}, "E / h^1.5N", {{Eight, HalfPitchRoot, Sigma}, {Three, T, Delta}}},
    {"68", "δ / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm, E, T3}}, "δ / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, E, T}}},
    {"689", "Eδ / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm, T3}}, "Eδ / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, T}}},
    {"69", "E / h^2.5", {{Three, HalfPitchRoot, N, P}, {Two, Dm, T3, Delta}}, "E / h^1.5", {{Eight, HalfPitchRoot, N, Sigma}, {Three, T, Delta}}},
    {"78", "δ / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm, E, T3}}, "δ / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, E, T}}},
    {"789", "Eδ / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm, T3}}, "Eδ / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, T}}},
    {"79", "E / N", {{Three, HalfPitchRoot, H25, P}, {Two, Dm, T3, Delta}}, "E / N", {{Eight, HalfPitchRoot, H15, Sigma}, {Three, T, Delta}}},
    {"89", "Eδ", {{Three, HalfPitchRoot, H25, N, P}, {Two, Dm, T3}}, "Eδ", {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, T}}},
});
// clang-format on

}  // namespace pairs

// A reference to the one table, not a copy. The table sits in its own namespace because using enum
// brings in names as short as N, P and E; this name lets code in velmora reach the rows without
// them.
inline constexpr const auto& kFormulaPairRows = pairs::kRows;

// Both groups' values, the load formula's first; a failure of either is the
// run's, so that no answer holds one group without the other.
Result<Answer> RunFormulaPair(const pairs::FormulaPairRow& row, Layout layout,
                              const WorkingValues& values);

}  // namespace velmora
