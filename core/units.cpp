/*
 * Translates between a unit code, its position in its family's list, its display word and its
 * letter. Where a choice or code does not match the list, the last item of the family stands in.
 */
#include "core/units.h"

#include <cstddef>

namespace velmora {

std::optional<int> ItemOf(UnitFamily family, UnitCode code) {
    const std::span<const UnitItem> items = UnitsOf(family);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

UnitCode UnitFromChoice(UnitFamily family, std::optional<int> chosenItem) {
    const std::span<const UnitItem> items = UnitsOf(family);
    // An empty list has no last item to fall back on, so it must be handled before the index is
    // formed.
    if (items.empty()) {
        return UnitCode::Unset;
    }
    const auto last = static_cast<int>(items.size()) - 1;
    // With three items, a choice of -1, 3 or none gives index 2.
    const int item = chosenItem && *chosenItem >= 0 && *chosenItem <= last ? *chosenItem : last;
    return items[static_cast<std::size_t>(item)].code;
}

std::string_view UnitWord(UnitFamily family, UnitCode code) {
    const std::span<const UnitItem> items = UnitsOf(family);
    if (items.empty()) {
        return {};
    }
    const std::optional<int> item = ItemOf(family, code);
    // A code that is not in the family gets the last item's word, the same fallback as
    // UnitFromChoice.
    return items[static_cast<std::size_t>(item.value_or(static_cast<int>(items.size()) - 1))].word;
}

std::string_view Letter(UnitCode code) {
    switch (code) {
        case UnitCode::Newton: return "n";
        case UnitCode::Kilogram: return "k";
        case UnitCode::Pascal: return "p";
        case UnitCode::Unset: break;
    }
    return "";
}

}  // namespace velmora
