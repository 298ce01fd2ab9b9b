#pragma once

// The window's state in velmora-calc's words, as a page keeps it in its
// address: "find=P,sigma&p=10&t=0.3&E=200000N/mm^2&out=sigma:Pa". The words
// say what the user set (the boxes ticked, the texts typed, the units chosen),
// never what the program made of them, so that the same words fill a fresh
// window into the same state through the window's own rules.
//
// NAME=VALUE and the names of --find are those of the command line; "out"
// takes NAME:UNIT, since "=" already divides a fragment's parts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "window/control_model.h"

namespace velmora::window {

class WindowModel;

// What a fragment sets: the quantities to find (the boxes ticked), the text and
// input unit of each given one, the output unit of each found P, σ or E.
struct StateWords {
    QuantitySet find;
    std::array<std::optional<std::string>, kQuantityCount> texts{};
    std::array<std::optional<int>, kQuantityCount> inputItems{};
    std::array<std::optional<int>, kQuantityCount> outputItems{};

    std::optional<std::string>& Text(Quantity q) { return texts[Slot(q)]; }
    const std::optional<std::string>& Text(Quantity q) const { return texts[Slot(q)]; }
    std::optional<int>& InputItem(Quantity q) { return inputItems[Slot(q)]; }
    std::optional<int> InputItem(Quantity q) const { return inputItems[Slot(q)]; }
    std::optional<int>& OutputItem(Quantity q) { return outputItems[Slot(q)]; }
    std::optional<int> OutputItem(Quantity q) const { return outputItems[Slot(q)]; }

    bool operator==(const StateWords&) const = default;

  private:
    static std::size_t Slot(Quantity q) { return static_cast<std::size_t>(IndexOf(q)); }
};

// The state of `window` as a fragment, from the case it stands at
// (window/command_line.h): find first (always, "find=" when nothing is
// ticked), then the given values in digit order, each P, σ and E with its
// unit word, then "out=" with NAME:UNIT items. A given box is left out while
// it is empty in the unit an untick chooses: a fresh window has it so.
std::string Fragment(const WindowState& window);

// A fragment read back: the parts joined by "&", each NAME=VALUE, %XX escapes
// allowed. Names and values are read as the command line reads them
// (window/case_names.h, window/given_value.h: E-notation and MPa included),
// and a value may also be a unit word alone, for an empty box in that unit;
// "find" lists the quantities to find (without it, those not given are
// found, as on the command line); "out" lists NAME:UNIT. Nothing when any
// part does not read, or a quantity is named twice: a fragment is taken whole
// or not at all.
std::optional<StateWords> ReadFragment(std::string_view fragment);

// Fills a started window with `words` as a user would: unticks, then ticks
// in digit order, chooses the output units, types the texts and chooses the
// input units, each through the model's rules, which may refuse a part (a
// text for a ticked box, a unit of a disabled group). The advice a tick gives
// is answered OK without being shown: the words come from a window in which
// it was shown already, and the user of a link asks for the state, not the
// warnings on the way to it.
void FillWindow(WindowModel& model, const StateWords& words);

}  // namespace velmora::window
