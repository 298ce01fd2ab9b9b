#pragma once

// The command line of velmora-calc, read into what it asks for.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/sweep.h"
#include "cli/usage_error.h"
#include "core/quantity.h"

namespace velmora::cli {

enum class Format : std::uint8_t { Text, Json, Csv };

// The digits of a found value in CSV: the panel's, or the shortest text that
// reads back as the same double.
enum class Digits : std::uint8_t { Shown, Full };

struct Request {
    enum class Action : std::uint8_t { Calculate, Help, Version };
    Action action = Action::Calculate;
    // Nothing chosen: text, or CSV for a batch (whose lines are one case each).
    std::optional<Format> format;
    // NAME=VALUE: the VALUE text of each quantity given so, unit included.
    std::array<std::optional<std::string>, kQuantityCount> values{};
    std::vector<Sweep> sweeps;  // in the order given; the first varies slowest
    std::optional<std::string> batch;
    std::optional<QuantitySet> find;
    Digits digits = Digits::Shown;
    bool panel = false;  // --panel: CSV keeps the panel's text columns too
    // --out: the output unit item chosen for P, σ or E.
    std::array<std::optional<int>, kQuantityCount> outputItems{};

    std::optional<std::string>& Value(Quantity q) {
        return values[static_cast<std::size_t>(IndexOf(q))];
    }
};

// Reads the arguments after the program name. --help or --version anywhere
// wins over everything else, so that they answer even on a wrong command line.
// Checks what the arguments alone can tell: names, units, sweeps, a quantity
// given twice; what depends on a batch header is checked when it is read.
Checked<Request> ParseArguments(std::span<const std::string_view> args);

}  // namespace velmora::cli
