/*
 * Holds the load and stress formulas and their rearrangements as constant data that Evaluate works
 * out term by term. Numerator and denominator are multiplied separately and divided, and the outer
 * step then undoes the power in which the wanted quantity stands. The direct solution rows point
 * at these objects, so a change here reaches their answers.
 */
#pragma once

#include "core/answer.h"
#include "core/expression.h"
#include "core/failure.h"
#include "core/quantity.h"

namespace velmora {

// A formula rearranged for one quantity.
struct Evaluator {
    Quantity result;
    Relation relation;
    // Factors multiply strictly from the left, so reordering terms can change the last digits of
    // the result.
    Expression expression;
};

namespace formulas {
using enum Term;

// One line a formula, so that the table reads like the formulas it holds.
// clang-format off
// The two relations as they stand.
inline constexpr Evaluator SolveLoad{Quantity::Load, Relation::Load, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, H25, N}}};
inline constexpr Evaluator SolveStress{Quantity::Stress, Relation::Stress, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, H15, N}}};
// Rearranged for one quantity; ...P from the load formula, ...S from the stress formula.
inline constexpr Evaluator SolvePitchP{Quantity::Pitch, Relation::Load, {{Two, E, Dm, T3, Delta}, {Three, H25, N, P}, Outer::TwiceSquare}};
// The quotient is (p/2)^0.5, so p is twice its square: a quotient of 3 gives 18, and (18/2)^0.5 is
// 3 again.
inline constexpr Evaluator SolvePitchS{Quantity::Pitch, Relation::Stress, {{Three, E, T, Delta}, {Eight, H15, N, Sigma}, Outer::TwiceSquare}};
inline constexpr Evaluator SolveThicknessP{Quantity::Thickness, Relation::Load, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, Dm, Delta}, Outer::CubeRoot}};
// No outer step: the stress formula holds t to the first power, where the load formula holds t^3.
inline constexpr Evaluator SolveThicknessS{Quantity::Thickness, Relation::Stress, {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, E, Delta}}};
inline constexpr Evaluator SolveDiameterP{Quantity::Diameter, Relation::Load, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, T3, Delta}}};
// The quotient is h^2.5, so 32 gives h = 4; the stress formula leaves h^1.5, where 8 gives 4.
inline constexpr Evaluator SolveHeightP{Quantity::Height, Relation::Load, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, N, P}, Outer::Root2_5}};
inline constexpr Evaluator SolveHeightS{Quantity::Height, Relation::Stress, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, N, Sigma}, Outer::Root1_5}};
// P divides here, so a load of 0 fails as ZeroDivisor; in a numerator, as in SolveDeflectionP, it
// gives 0.
inline constexpr Evaluator SolveCountP{Quantity::Count, Relation::Load, {{Two, E, Dm, T3, Delta}, {Three, HalfPitchRoot, H25, P}}};
inline constexpr Evaluator SolveCountS{Quantity::Count, Relation::Stress, {{Three, E, T, Delta}, {Eight, HalfPitchRoot, H15, Sigma}}};
inline constexpr Evaluator SolveDeflectionP{Quantity::Deflection, Relation::Load, {{Three, HalfPitchRoot, H25, N, P}, {Two, E, Dm, T3}}};
inline constexpr Evaluator SolveDeflectionS{Quantity::Deflection, Relation::Stress, {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, E, T}}};
inline constexpr Evaluator SolveModulusP{Quantity::Modulus, Relation::Load, {{Three, HalfPitchRoot, H25, N, P}, {Two, Dm, T3, Delta}}};
inline constexpr Evaluator SolveModulusS{Quantity::Modulus, Relation::Stress, {{Eight, HalfPitchRoot, H15, N, Sigma}, {Three, T, Delta}}};

// clang-format on
}  // namespace formulas

using formulas::SolveCountP;
using formulas::SolveCountS;
using formulas::SolveDeflectionP;
using formulas::SolveDeflectionS;
using formulas::SolveDiameterP;
using formulas::SolveHeightP;
using formulas::SolveHeightS;
using formulas::SolveLoad;
using formulas::SolveModulusP;
using formulas::SolveModulusS;
using formulas::SolvePitchP;
using formulas::SolvePitchS;
using formulas::SolveStress;
using formulas::SolveThicknessP;
using formulas::SolveThicknessS;

}  // namespace velmora
