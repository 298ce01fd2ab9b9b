#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// The unit recorded for P, σ or E in one calculate command.
enum class UnitCode : std::uint8_t {
    Unset,     // "" : before the input pass has chosen one
    Newton,    // "n": N, N/mm^2 (the working units)
    Kilogram,  // "k": kgf, kgf/mm^2
    Pascal,    // "p": Pa (σ and E only)
};

// Which units a quantity is typed and shown in: P in N or kgf, σ and E in
// N/mm^2, kgf/mm^2 or Pa; the others have no choice (mm, or a plain count).
enum class UnitFamily : std::uint8_t { None, Force, Stress };

// Typed kgf become N by 9.8; shown kgf are N times 0.102. The two are not
// reciprocal on purpose: 1 kgf typed and shown again in kgf reads 0.9996.
inline constexpr double kKgfInputFactor = 9.8;
inline constexpr double kKgfOutputFactor = 0.102;
inline constexpr double kPascalPerNewtonPerMm2 = 1000000.0;

// One unit of a family, as an option group offers it and a result shows it.
struct UnitItem {
    UnitCode code;
    std::string_view word;
};

// The units of each family in the order of their option items: item 0 "N",
// item 1 "kgf"; item 0 "N/mm^2", item 1 "kgf/mm^2", item 2 "Pa".
inline constexpr std::array<UnitItem, 2> kForceUnits{{
    {UnitCode::Newton, "N"},
    {UnitCode::Kilogram, "kgf"},
}};
inline constexpr std::array<UnitItem, 3> kStressUnits{{
    {UnitCode::Newton, "N/mm^2"},
    {UnitCode::Kilogram, "kgf/mm^2"},
    {UnitCode::Pascal, "Pa"},
}};

// The units of a family, item by item; none for UnitFamily::None.
constexpr std::span<const UnitItem> UnitsOf(UnitFamily family) {
    switch (family) {
        case UnitFamily::Force: return kForceUnits;
        case UnitFamily::Stress: return kStressUnits;
        case UnitFamily::None: break;
    }
    return {};
}

// The item of `code` in its family, or nothing when the family has no such unit.
std::optional<int> ItemOf(UnitFamily family, UnitCode code);

// The unit code of the chosen item. A group that shows no choice reads as its
// last item: kgf for a force, Pa for a stress.
UnitCode UnitFromChoice(UnitFamily family, std::optional<int> chosenItem);

// The word shown beside a value in `code`; a code the family lacks (Unset, or
// Pa for a force) reads as its last item, as a group with no choice would.
std::string_view UnitWord(UnitFamily family, UnitCode code);

// The one-letter form used in the program's records: "n", "k", "p" or "".
std::string_view Letter(UnitCode code);

// A typed value in its chosen unit, turned into the working unit (N, N/mm^2).
// (In line: a batch turns millions of values; one product or quotient alone,
// which no compiler can contract with anything.)
inline double ToWorkingUnit(double typed, UnitCode code) {
    switch (code) {
        case UnitCode::Kilogram: return typed * kKgfInputFactor;
        case UnitCode::Pascal: return typed / kPascalPerNewtonPerMm2;
        case UnitCode::Newton:
        case UnitCode::Unset: break;
    }
    return typed;
}

// A calculated value in the working unit, turned into the unit it is shown in.
inline double ToOutputUnit(double working, UnitCode code) {
    switch (code) {
        case UnitCode::Kilogram: return working * kKgfOutputFactor;
        case UnitCode::Pascal: return working * kPascalPerNewtonPerMm2;
        case UnitCode::Newton:
        case UnitCode::Unset: break;
    }
    return working;
}

}  // namespace velmora
