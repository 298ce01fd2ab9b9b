#pragma once

// Steps that entries of several families share.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/quantity.h"
#include "core/units.h"

namespace velmora {

struct Expression;
struct WorkingValues;

// The remark beside a value that stays in N and mm whatever output units are chosen.
inline constexpr std::string_view kWorkingUnitsNote = " 計算単位は N, mm";

// A working-unit value as a single-precision row shows it: converted to the
// quantity's output unit, then rounded. Fails beyond the single-precision range.
Result<float> ShownInUnit(double working, UnitCode code);

// A working-unit value converted to its output unit and kept in double
// precision; fails if the conversion leaves the double range.
Result<double> ConvertedToUnit(double working, UnitCode code);

// The unit word of P ("N", "kgf") or of σ and E ("N/mm^2", "kgf/mm^2", "Pa").
std::string_view UnitWordOf(Quantity quantity, UnitCode code);

// The expression's value rounded to single precision, as a result cell holds it.
Result<float> EvaluateSingle(const Expression& expression, const WorkingValues& values);

// The parts of a caption joined with nothing in between.
std::string Joined(std::initializer_list<std::string_view> parts);

// The row of a family's table that answers `code`. The catalogue sends each
// family only its own codes, so a code without a row is a fault of the tables.
template <typename Rows>
const auto& RowFor(const Rows& rows, std::string_view code) {
    for (const auto& row : rows) {
        if (row.code == code) {
            return row;
        }
    }
    throw std::logic_error("no row of this family answers the code");
}

}  // namespace velmora
