/*
 * Sets and reads the choice of a unit group by walking its items, and counts the ticked boxes.
 */
#include "window/control_model.h"

namespace velmora::window {

// An item outside the group matches no index and so leaves nothing chosen.
void OptionGroup::Choose(int item) {
    for (int i = 0; i < count_; ++i) {
        items_[Slot(i)].chosen = (i == item);
    }
}

void OptionGroup::SetAll(bool enabled, std::optional<int> chosenItem) {
    for (int i = 0; i < count_; ++i) {
        // An empty chosenItem equals no index, so it clears the choice.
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

int WindowState::SelectionCount() const {
    int count = 0;
    for (const bool box : ticked) {
        count += box ? 1 : 0;
    }
    return count;
}

}  // namespace velmora::window
