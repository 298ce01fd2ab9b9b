#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "window/case_calculator.h"
#include "window/given_value.h"

namespace velmora::window {

// The texts one case types, and what it echoes: the number as written, the
// unit cell as read where the line could not be typed.
struct CaseValues {
    CaseValues() = default;
    CaseValues(const CaseValues&) = delete;
    CaseValues& operator=(const CaseValues&) = delete;

    // The views of `given` must outlive the case; its plain decimal is kept here.
    void Set(Quantity q, GivenValue given) {
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        if (given.plain) {
            typed[slot] = std::move(*given.plain);
            inputs.texts[slot] = typed[slot];
        } else {
            inputs.texts[slot] = given.written;
        }
        written[slot] = given.written;
        inputs.unitItems[slot] = given.unitItem;
    }

    // A number of digits and "." alone, typed as it is written.
    void SetPlain(Quantity q, std::string_view number, std::optional<int> unitItem) {
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        inputs.texts[slot] = number;
        written[slot] = number;
        inputs.unitItems[slot] = unitItem;
    }

    // The same, by the quantity's slot, with no unit item: the caller sets it
    // where the case has one.
    void SetPlainAt(std::size_t slot, std::string_view number) {
        inputs.texts[slot] = number;
        written[slot] = number;
        inputs.unitItems[slot].reset();
    }

    // A cell as read, before it is typed: the echo of a line that cannot be.
    void Echo(Quantity q, std::string_view cell, std::string_view unitCell) {
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        inputs.texts[slot] = cell;
        inputs.unitItems[slot].reset();
        written[slot] = cell;
        unitWritten[slot] = unitCell;
    }

    CaseInputs inputs;
    std::array<std::string, kQuantityCount> typed{};
    std::array<std::string_view, kQuantityCount> written{};
    std::array<std::string_view, kQuantityCount> unitWritten{};
};

}  // namespace velmora::window
