#include "window/control_model.h"

namespace velmora::window {

void OptionGroup::Choose(int item) {
    for (int i = 0; i < count_; ++i) {
        items_[Slot(i)].chosen = (i == item);
    }
}

void OptionGroup::SetAll(bool enabled, std::optional<int> chosenItem) {
    for (int i = 0; i < count_; ++i) {
        items_[Slot(i)] = {enabled, chosenItem == i};
    }
}

std::optional<int> OptionGroup::Chosen() const {
    for (int i = 0; i < count_; ++i) {
        if (items_[Slot(i)].chosen) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> UnitGroupOf(Quantity q) {
    switch (q) {
        case Quantity::Load: return 0;
        case Quantity::Stress: return 1;
        case Quantity::Modulus: return 2;
        default: return std::nullopt;
    }
}

Quantity QuantityOfUnitGroup(int group) {
    constexpr std::array kOwners{Quantity::Load, Quantity::Stress, Quantity::Modulus};
    return kOwners[static_cast<std::size_t>(group)];
}

}  // namespace velmora::window
