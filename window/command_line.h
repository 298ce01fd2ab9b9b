#pragma once

// A case written as the velmora-calc command line that calculates it:
//   velmora-calc p=10 t=0.3 Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,sigma --out P=N,sigma=Pa
// A page puts it into its address and its copied text, a script prints it, and
// velmora-calc run with it answers what the window answers for the same case.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"
#include "window/control_model.h"

namespace velmora::window {

// What a case sets in the window: the text of each given quantity (nothing for
// a quantity to be found), the input unit item of a given P, σ or E and the
// output unit item of a found one (nothing: the group shows no choice).
struct CaseSetting {
    std::array<std::optional<std::string_view>, kQuantityCount> given{};
    std::array<std::optional<int>, kQuantityCount> inputItems{};
    std::array<std::optional<int>, kQuantityCount> outputItems{};

    std::optional<std::string_view>& Given(Quantity q) { return given[Slot(q)]; }
    const std::optional<std::string_view>& Given(Quantity q) const { return given[Slot(q)]; }

  private:
    static std::size_t Slot(Quantity q) { return static_cast<std::size_t>(IndexOf(q)); }
};

// The case the window stands at: an unticked box is given with its text and
// input unit, a ticked one found in its output unit. The views point into `state`.
CaseSetting CaseOf(const WindowState& state);

// The arguments after the program's name, each one word for a shell (an input
// box holds only digits and ".", a unit word no blank or quote): the given
// quantities in digit order as NAME=VALUE (P, σ and E with their unit word),
// then "--find" and the quantities to find, then "--out" and their units.
std::vector<std::string> CaseArguments(const CaseSetting& setting);

// "velmora-calc" and the arguments, one blank between them.
std::string CommandLine(const CaseSetting& setting);

}  // namespace velmora::window
