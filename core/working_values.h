#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/failure.h"
#include "core/quantity.h"
#include "core/units.h"

namespace velmora {

// What a quantity's `input` holds: nothing yet, a number (P, σ and E after the
// input pass in working units, or an intermediate value that a chained entry
// stored), or the text typed for p, t, Dm, h, N or δ, read anew at each use.
using InputValue = std::variant<std::monostate, double, std::string>;

struct QuantityValues {
    InputValue input;
    std::optional<double> calc;  // last value an evaluator calculated, working unit
    float shown = 0.0F;          // value as a result row showed it, output unit
};

// The program-wide record shared by the panels and the catalogue.
struct WorkingValues {
    std::string arithmeticCode;
    std::int16_t selectionCount = 0;
    std::array<QuantityValues, kQuantityCount> quantities{};
    UnitCode unitP = UnitCode::Unset;
    UnitCode unitSigma = UnitCode::Unset;
    UnitCode unitE = UnitCode::Unset;
    // One single-precision cell per entry of the combined-value families, keyed
    // by code. A cell reads 0 until its entry first runs and is never cleared.
    std::map<std::string, float, std::less<>> resultCells;

    QuantityValues& operator[](Quantity q) { return quantities[Slot(q)]; }
    const QuantityValues& operator[](Quantity q) const { return quantities[Slot(q)]; }

    // The unit code that belongs to P, σ or E (unitP, unitSigma, unitE).
    UnitCode& UnitOf(Quantity q);
    UnitCode UnitOf(Quantity q) const;

    float ResultCell(std::string_view code) const;
    void SetResultCell(std::string_view code, float value);

    // What every calculate command clears before it reads any input: the code,
    // the unit codes and the shown values. `input`, `calc`, the selection count
    // and the result cells survive.
    void ResetForCalculation();

  private:
    static std::size_t Slot(Quantity q) { return static_cast<std::size_t>(IndexOf(q)); }
};

// The quantity's `input` read as a double in its working unit. A text is read as a
// decimal number each time; an empty input is reported as a text that is not a number.
Result<double> ReadInput(const WorkingValues& values, Quantity q);

}  // namespace velmora
