/*
 * Holds a constant table that pairs each code of ticked quantities with a rearranged formula, in
 * two forms: text for both sides and a factor list for the right side. RunGroupedTerm takes one
 * row, computes the value from the factor list and shows the texts as they stand. Nothing in the
 * table derives one form from the other, so a change to a row has to be made in the text and in
 * the factors alike. The rows stand in text order of their codes, which puts "14589" before
 * "1459".
 */
#pragma once

// Selections that leave the formulas underdetermined: one formula rearranged
// so that every ticked quantity stands on the left, its right side evaluated
// from the known quantities, and both sides written out beneath the value.

#include <array>
#include <string_view>

#include "core/answer.h"
#include "core/expression.h"
#include "core/failure.h"

namespace velmora {

// A forward declaration is enough here, since the header only names the type in a const reference;
// grouped_terms.cpp includes the full definition.
struct WorkingValues;

namespace grouped {

// Rows are filled by position, and the first three members have the same type, so swapped texts
// would still compile and show the equation the wrong way round. The views own nothing; the
// table's rows point at string literals, which live as long as the program. A row built from
// temporary strings would need those strings to outlive it.
struct GroupedTermRow {
    // The ticked quantities as ascending digits: 1 is P, 2 σ, 3 p, 4 t, 5 Dm, 6 h, 7 N, 8 δ and 9
    // E. "1367" therefore has P, p, h and N on the left, as in P(p/2)^0.5h^2.5N. No code holds
    // both 1 and 2, because each formula gives only one of P and σ. A code with neither uses the
    // load formula, in which σ does not occur.
    std::string_view code;
    // Text only, never evaluated by RunGroupedTerm. Everything after the slash divides, so "Dmt^3
    // / (p/2)^0.5h^2.5" divides by both factors. The powers follow the formula: load rows have t^3
    // and h^2.5, stress rows t and h^1.5.
    std::string_view left;   // the ticked quantities' side
    // Shown twice, as the label of the computed value and as the second written line, so it must
    // describe exactly what the factor list computes. The numeric constants 2, 3 and 8 stay on
    // this side.
    std::string_view right;  // the known quantities' side
    // The first list is multiplied, the second divides, and Outer::CubeRoot, where given, is
    // applied to the quotient. For "145" with p = 8, h = 4, N = 2, E = 3 and δ = 1 that is 3 · 2 ·
    // 32 · 2 = 384 over 2 · 3 · 1 = 6, so 64, and its cube root 4 is the value shown. A ticked
    // quantity must not appear in either list, as it has no known value. Each list starts with a
    // numeric constant, so neither is empty even when no quantity is left for it, as in "3456789".
    Expression value;        // the right side, from the known quantities
};

using enum Term;

// The rows with P and t unknown and p known give a value of the order of t
// itself: the right side is cube-rooted, and the left side says so too, so that
// the panel never states an equation that does not hold.
// clang-format off
inline constexpr std::array kRows = std::to_array<GroupedTermRow>({
    // P to be calculated: the load formula with P on the left side.
    {"134", "P(p/2)^0.5 / t^3", "2EDmδ / 3h^2.5N", {{Two, E, Dm, Delta}, {Three, H25, N}}},
    {"1345", "P(p/2)^0.5 / Dmt^3", "2Eδ / 3h^2.5N", {{Two, E, Delta}, {Three, H25, N}}},
    {"136", "P(p/2)^0.5h^2.5", "2EDmt^3δ / 3N", {{Two, E, Dm, T3, Delta}, {Three, N}}},
    {"1367", "P(p/2)^0.5h^2.5N", "2EDmt^3δ / 3", {{Two, E, Dm, T3, Delta}, {Three}}},
    {"137", "P(p/2)^0.5N", "2EDmt^3δ / 3h^2.5", {{Two, E, Dm, T3, Delta}, {Three, H25}}},
    {"145", "(Dmt^3 / P)^1/3", "(3(p/2)^0.5h^2.5N / 2Eδ)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, E, Delta}, Outer::CubeRoot}},
    {"1458", "(Dmt^3δ / P)^1/3", "(3(p/2)^0.5h^2.5N / 2E)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, E}, Outer::CubeRoot}},
    {"14589", "(EDmt^3δ / P)^1/3", "(3(p/2)^0.5h^2.5N / 2)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two}, Outer::CubeRoot}},
    {"1459", "(EDmt^3 / P)^1/3", "(3(p/2)^0.5h^2.5N / 2δ)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, Delta}, Outer::CubeRoot}},
    {"148", "(t^3δ / P)^1/3", "(3(p/2)^0.5h^2.5N / 2EDm)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, E, Dm}, Outer::CubeRoot}},
    {"1489", "(Et^3δ / P)^1/3", "(3(p/2)^0.5h^2.5N / 2Dm)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, Dm}, Outer::CubeRoot}},
    {"149", "(Et^3 / P)^1/3", "(3(p/2)^0.5h^2.5N / 2Dmδ)^1/3", {{Three, HalfPitchRoot, H25, N}, {Two, Dm, Delta}, Outer::CubeRoot}},
    {"15", "Dm / P", "3(p/2)^0.5h^2.5N / 2Et^3δ", {{Three, HalfPitchRoot, H25, N}, {Two, E, T3, Delta}}},
    {"158", "Dmδ / P", "3(p/2)^0.5h^2.5N / 2Et^3", {{Three, HalfPitchRoot, H25, N}, {Two, E, T3}}},
    {"1589", "EDmδ / P", "3(p/2)^0.5h^2.5N / 2t^3", {{Three, HalfPitchRoot, H25, N}, {Two, T3}}},
    {"159", "EDm / P", "3(p/2)^0.5h^2.5N / 2t^3δ", {{Three, HalfPitchRoot, H25, N}, {Two, T3, Delta}}},
    {"167", "Ph^2.5N", "2EDmt^3δ / 3(p/2)^0.5", {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot}}},
    {"189", "Eδ / P", "3(p/2)^0.5h^2.5N / 2Dmt^3", {{Three, HalfPitchRoot, H25, N}, {Two, Dm, T3}}},
    // σ to be calculated: the stress formula with σ on the left side.
    {"236", "σ(p/2)^0.5h^1.5", "3Etδ / 8N", {{Three, E, T, Delta}, {Eight, N}}},
    {"2367", "σ(p/2)^0.5h^1.5N", "3Etδ / 8", {{Three, E, T, Delta}, {Eight}}},
    {"237", "σ(p/2)^0.5N", "3Etδ / 8h^1.5", {{Three, E, T, Delta}, {Eight, H15}}},
    {"248", "tδ / σ", "8(p/2)^0.5h^1.5N / 3E", {{Eight, HalfPitchRoot, H15, N}, {Three, E}}},
    {"2489", "Etδ / σ", "8(p/2)^0.5h^1.5N / 3", {{Eight, HalfPitchRoot, H15, N}, {Three}}},
    {"249", "Et / σ", "8(p/2)^0.5h^1.5N / 3δ", {{Eight, HalfPitchRoot, H15, N}, {Three, Delta}}},
    {"267", "σh^1.5N", "3Etδ / 8(p/2)^0.5", {{Three, E, T, Delta}, {Eight, HalfPitchRoot}}},
    {"289", "Eδ / σ", "8(p/2)^0.5h^1.5N / 3t", {{Eight, HalfPitchRoot, H15, N}, {Three, T}}},
    // P and σ typed: the load formula with the typed P on the right side.
    {"345", "Dmt^3 / (p/2)^0.5", "3h^2.5NP / 2Eδ", {{Three, H25, N, P}, {Two, E, Delta}}},
    {"3456", "Dmt^3 / (p/2)^0.5h^2.5", "3NP / 2Eδ", {{Three, N, P}, {Two, E, Delta}}},
    {"34567", "Dmt^3 / (p/2)^0.5h^2.5N", "3P / 2Eδ", {{Three, P}, {Two, E, Delta}}},
    {"345678", "Dmt^3δ / (p/2)^0.5h^2.5N", "3P / 2E", {{Three, P}, {Two, E}}},
    {"3456789", "EDmt^3δ / (p/2)^0.5h^2.5N", "3P / 2", {{Three, P}, {Two}}},
    {"345679", "EDmt^3 / (p/2)^0.5h^2.5N", "3P / 2δ", {{Three, P}, {Two, Delta}}},
    {"34568", "Dmt^3δ / (p/2)^0.5h^2.5", "3NP / 2E", {{Three, N, P}, {Two, E}}},
    {"345689", "EDmt^3δ / (p/2)^0.5h^2.5", "3NP / 2", {{Three, N, P}, {Two}}},
    {"34569", "EDmt^3 / (p/2)^0.5h^2.5", "3NP / 2δ", {{Three, N, P}, {Two, Delta}}},
    {"3457", "Dmt^3 / (p/2)^0.5N", "3h^2.5P / 2Eδ", {{Three, H25, P}, {Two, E, Delta}}},
    {"34578", "Dmt^3δ / (p/2)^0.5N", "3h^2.5P / 2E", {{Three, H25, P}, {Two, E}}},
    {"345789", "EDmt^3δ / (p/2)^0.5N", "3h^2.5P / 2", {{Three, H25, P}, {Two}}},
    {"34579", "EDmt^3 / (p/2)^0.5N", "3h^2.5P / 2δ", {{Three, H25, P}, {Two, Delta}}},
    {"3458", "Dmt^3δ / (p/2)^0.5", "3h^2.5NP / 2E", {{Three, H25, N, P}, {Two, E}}},
    {"34589", "EDmt^3δ / (p/2)^0.5", "3h^2.5NP / 2", {{Three, H25, N, P}, {Two}}},
    {"3459", "EDmt^3 / (p/2)^0.5", "3h^2.5NP / 2δ", {{Three, H25, N, P}, {Two, Delta}}},
    {"356", "Dm / (p/2)^0.5h^2.5", "3NP / 2Et^3δ", {{Three, N, P}, {Two, E, T3, Delta}}},
    {"3567", "Dm / (p/2)^0.5h^2.5N", "3P / 2Et^3δ", {{Three, P}, {Two, E, T3, Delta}}},
    {"35678", "Dmδ / (p/2)^0.5h^2.5N", "3P / 2Et^3", {{Three, P}, {Two, E, T3}}},
    {"356789", "EDmδ / (p/2)^0.5h^2.5N", "3P / 2t^3", {{Three, P}, {Two, T3}}},
    {"35679", "EDm / (p/2)^0.5h^2.5N", "3P / 2t^3δ", {{Three, P}, {Two, T3, Delta}}},
    {"3568", "Dmδ / (p/2)^0.5h^2.5", "3NP / 2Et^3", {{Three, N, P}, {Two, E, T3}}},
    {"35689", "EDmδ / (p/2)^0.5h^2.5", "3NP / 2t^3", {{Three, N, P}, {Two, T3}}},
    {"3569", "EDm / (p/2)^0.5h^2.5", "3NP / 2t^3δ", {{Three, N, P}, {Two, T3, Delta}}},
    {"357", "Dm / (p/2)^0.5N", "3h^2.5P / 2Et^3δ", {{Three, H25, P}, {Two, E, T3, Delta}}},
    {"3578", "Dmδ / (p/2)^0.5N", "3h^2.5P / 2Et^3", {{Three, H25, P}, {Two, E, T3}}},
    {"35789", "EDmδ / (p/2)^0.5N", "3h^2.5P / 2t^3", {{Three, H25, P}, {Two, T3}}},
    {"3579", "EDm / (p/2)^0.5N", "3h^2.5P / 2t^3δ", {{Three, H25, P}, {Two, T3, Delta}}},
    {"358", "Dmδ / (p/2)^0.5", "3h^2.5NP / 2Et^3", {{Three, H25, N, P}, {Two, E, T3}}},
    {"3589", "EDmδ / (p/2)^0.5", "3h^2.5NP / 2t^3", {{Three, H25, N, P}, {Two, T3}}},
    {"359", "EDm / (p/2)^0.5", "3h^2.5NP / 2t^3δ", {{Three, H25, N, P}, {Two, T3, Delta}}},
    {"456", "Dmt^3 / h^2.5", "3(p/2)^0.5NP / 2Eδ", {{Three, HalfPitchRoot, N, P}, {Two, E, Delta}}},
    {"4567", "Dmt^3 / h^2.5N", "3(p/2)^0.5P / 2Eδ", {{Three, HalfPitchRoot, P}, {Two, E, Delta}}},
    {"45678", "Dmt^3δ / h^2.5N", "3(p/2)^0.5P / 2E", {{Three, HalfPitchRoot, P}, {Two, E}}},
    {"456789", "EDmt^3δ / h^2.5N", "3(p/2)^0.5P / 2", {{Three, HalfPitchRoot, P}, {Two}}},
    {"45679", "EDmt^3 / h^2.5N", "3(p/2)^0.5P / 2δ", {{Three, HalfPitchRoot, P}, {Two, Delta}}},
    {"4568", "Dmt^3δ / h^2.5", "3(p/2)^0.5NP / 2E", {{Three, HalfPitchRoot, N, P}, {Two, E}}},
    {"45689", "EDmt^3δ / h^2.5", "3(p/2)^0.5NP / 2", {{Three, HalfPitchRoot, N, P}, {Two}}},
    {"4569", "EDmt^3 / h^2.5", "3(p/2)^0.5NP / 2δ", {{Three, HalfPitchRoot, N, P}, {Two, Delta}}},
    {"457", "Dmt^3 / N", "3(p/2)^0.5h^2.5P / 2Eδ", {{Three, HalfPitchRoot, H25, P}, {Two, E, Delta}}},
    {"4578", "Dmt^3δ / N", "3(p/2)^0.5h^2.5P / 2E", {{Three, HalfPitchRoot, H25, P}, {Two, E}}},
    {"45789", "EDmt^3δ / N", "3(p/2)^0.5h^2.5P / 2", {{Three, HalfPitchRoot, H25, P}, {Two}}},
    {"4579", "EDmt^3 / N", "3(p/2)^0.5h^2.5P / 2δ", {{Three, HalfPitchRoot, H25, P}, {Two, Delta}}},
    {"567", "Dm / h^2.5N", "3(p/2)^0.5P / 2Et^3δ", {{Three, HalfPitchRoot, P}, {Two, E, T3, Delta}}},
    {"5678", "Dmδ / h^2.5N", "3(p/2)^0.5P / 2Et^3", {{Three, HalfPitchRoot, P}, {Two, E, T3}}},
    {"56789", "EDmδ / h^2.5N", "3(p/2)^0.5P / 2t^3", {{Three, HalfPitchRoot, P}, {Two, T3}}},
    {"5679", "EDm / h^2.5N", "3(p/2)^0.5P / 2t^3δ", {{Three, HalfPitchRoot, P}, {Two, T3, Delta}}},
    {"568", "Dmδ / h^2.5", "3(p/2)^0.5NP / 2Et^3", {{Three, HalfPitchRoot, N, P}, {Two, E, T3}}},
    {"5689", "EDmδ / h^2.5", "3(p/2)^0.5NP / 2t^3", {{Three, HalfPitchRoot, N, P}, {Two, T3}}},
    {"569", "EDm / h^2.5", "3(p/2)^0.5NP / 2t^3δ", {{Three, HalfPitchRoot, N, P}, {Two, T3, Delta}}},
    {"578", "Dmδ / N", "3(p/2)^0.5h^2.5P / 2Et^3", {{Three, HalfPitchRoot, H25, P}, {Two, E, T3}}},
    {"5789", "EDmδ / N", "3(p/2)^0.5h^2.5P / 2t^3", {{Three, HalfPitchRoot, H25, P}, {Two, T3}}},
    {"579", "EDm / N", "3(p/2)^0.5h^2.5P / 2t^3δ", {{Three, HalfPitchRoot, H25, P}, {Two, T3, Delta}}},
    {"589", "EDmδ", "3(p/2)^0.5h^2.5NP / 2t^3", {{Three, HalfPitchRoot, H25, N, P}, {Two, T3}}},
});
// clang-format on

}  // namespace grouped

// A reference to the same array, not a copy. It gives the table a name outside the inner
// namespace, while the short enumerator names such as E, N and P, brought in by using enum, stay
// inside it.
inline constexpr const auto& kGroupedTermRows = grouped::kRows;

// The right side's value in single precision, and both sides to be written out.
Result<Answer> RunGroupedTerm(const grouped::GroupedTermRow& row, Layout layout,
                              const WorkingValues& values);

}  // namespace velmora
