#include "core/units.h"

namespace velmora {

std::string_view Letter(UnitCode code) {
    switch (code) {
        case UnitCode::Newton: return "n";
        case UnitCode::Kilogram: return "k";
        case UnitCode::Pascal: return "p";
        case UnitCode::Unset: break;
    }
    return "";
}

double ToWorkingUnit(double typed, UnitCode code) {
    switch (code) {
        case UnitCode::Kilogram: return typed * kKgfInputFactor;
        case UnitCode::Pascal: return typed / kPascalPerNewtonPerMm2;
        case UnitCode::Newton:
        case UnitCode::Unset: break;
    }
    return typed;
}

double ToOutputUnit(double working, UnitCode code) {
    switch (code) {
        case UnitCode::Kilogram: return working * kKgfOutputFactor;
        case UnitCode::Pascal: return working * kPascalPerNewtonPerMm2;
        case UnitCode::Newton:
        case UnitCode::Unset: break;
    }
    return working;
}

std::string_view LoadUnitWord(UnitCode code) {
    return code == UnitCode::Newton ? "N" : "kgf";
}

std::string_view StressUnitWord(UnitCode code) {
    switch (code) {
        case UnitCode::Newton: return "N/mm^2";
        case UnitCode::Kilogram: return "kgf/mm^2";
        case UnitCode::Pascal:
        case UnitCode::Unset: break;
    }
    return "Pa";
}

UnitCode LoadUnitFromChoice(std::optional<int> chosenItem) {
    return chosenItem == 0 ? UnitCode::Newton : UnitCode::Kilogram;
}

UnitCode StressUnitFromChoice(std::optional<int> chosenItem) {
    if (chosenItem == 0) {
        return UnitCode::Newton;
    }
    if (chosenItem == 1) {
        return UnitCode::Kilogram;
    }
    return UnitCode::Pascal;
}

}  // namespace velmora
