#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The unit recorded for P, σ or E in one calculate command.
enum class UnitCode : std::uint8_t {
    Unset,     // "" : before the input pass has chosen one
    Newton,    // "n": N, N/mm^2 (the working units)
    Kilogram,  // "k": kgf, kgf/mm^2
    Pascal,    // "p": Pa (σ and E only)
};

// Typed kgf become N by 9.8; shown kgf are N times 0.102. The two are not
// reciprocal on purpose: 1 kgf typed and shown again in kgf reads 0.9996.
inline constexpr double kKgfInputFactor = 9.8;
inline constexpr double kKgfOutputFactor = 0.102;
inline constexpr double kPascalPerNewtonPerMm2 = 1000000.0;

// The one-letter form used in the program's records: "n", "k", "p" or "".
std::string_view Letter(UnitCode code);

// A typed value in its chosen unit, turned into the working unit (N, N/mm^2).
double ToWorkingUnit(double typed, UnitCode code);

// A calculated value in the working unit, turned into the unit it is shown in.
double ToOutputUnit(double working, UnitCode code);

// "N" for Newton, "kgf" for anything else.
std::string_view LoadUnitWord(UnitCode code);

// "N/mm^2", "kgf/mm^2", or "Pa" for anything else.
std::string_view StressUnitWord(UnitCode code);

// The unit code of P from the chosen item of its group (0 "N", 1 "kgf"):
// Newton for item 0, Kilogram otherwise, also when nothing is chosen.
UnitCode LoadUnitFromChoice(std::optional<int> chosenItem);

// The unit code of σ or E from the chosen item (0 "N/mm^2", 1 "kgf/mm^2",
// 2 "Pa"): Pascal when nothing is chosen.
UnitCode StressUnitFromChoice(std::optional<int> chosenItem);

}  // namespace velmora
