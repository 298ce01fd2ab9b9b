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
#include "window/message_texts.h"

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
    // --strict-units: a P, σ or E without a unit is refused, not taken in the
    // window's default unit.
    bool strictUnits = false;
    // --max-cases: the most cases the sweeps may make. A slip of a digit in a
    // step makes a sweep of a trillion cases, which no design study needs.
    std::uint64_t maxCases = kDefaultMaxCases;
    char delimiter = ',';  // --delimiter: between the cells of a batch
    window::Language language = window::Language::Japanese;  // --lang: of the window's messages
    static constexpr std::uint64_t kDefaultMaxCases = 100'000'000;

    std::optional<std::string>& Value(Quantity q) {
        return values[static_cast<std::size_t>(IndexOf(q))];
    }
};

// Reads the arguments after the program name ("--" ends the options: what
// follows is NAME=VALUE only). --help or --version anywhere
// wins over everything else, so that they answer even on a wrong command line.
// Checks what the arguments alone can tell: names, units, sweeps, a quantity
// given twice; what depends on a batch header is checked when it is read.
Checked<Request> ParseArguments(std::span<const std::string_view> args);

}  // namespace velmora::cli
