/*
 * Starts from the case the window stands at and turns each unticked quantity that the arithmetic
 * code finds from given into found.
 */
#include "window/calculated_case.h"

#include <cstddef>

#include "core/quantity.h"

namespace velmora::window {

CaseSetting CalculatedCase(const WindowState& state, std::string_view arithmeticCode) {
    CaseSetting setting = CaseOf(state);
    const QuantitySet found = QuantitySet::FromCode(arithmeticCode);
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!found.Contains(q) || state.Ticked(q)) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        setting.Given(q).reset();
        // Copied before the reset below, so that the result comes in the unit chosen for the
        // input.
        setting.outputItems[slot] = setting.inputItems[slot];
        setting.inputItems[slot].reset();
    }
    return setting;
}

}  // namespace velmora::window
