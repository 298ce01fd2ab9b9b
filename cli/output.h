#pragma once

// The three forms of the output: the result panel as text, one JSON object
// per case, and CSV with a header. JSON and CSV name each value found by its
// quantity and source and each term by its formula (window/values_by_name.h).
// Every text of a result is the panel's own, character for character; only
// the text form (window/answer_lines.h) trims the blanks with which the
// window's captions pad themselves for the eye.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/output_buffer.h"
#include "core/answer.h"
#include "core/quantity.h"
#include "window/answer_lines.h"
#include "window/result_panel.h"

namespace velmora::cli {

// A given quantity as the case typed it: the text and, for P, σ and E, the
// word of the unit it was typed in.
struct EchoedInput {
    Quantity quantity = Quantity::Load;
    std::string_view text;
    std::string_view unit;
    // What the writer need not look at again: the text is digits and "."
    // alone, which never need quotes; the unit is a word of the program's own
    // unit table (a typed case), which lies where it is and never changes,
    // not a cell as read.
    bool textIsNumber = false;
    bool unitIsWord = false;
};

struct CaseRecord {
    std::span<const EchoedInput> inputs;
    std::string_view label;                    // the swept values, "t=0.15"; empty for one case
    std::optional<std::size_t> line;           // the batch line
    std::string_view code;                     // the arithmetic code; empty before one is built
    const ShownPanel* shown = nullptr;         // the panel, when the case has a value
    std::string_view error;                    // why it has none: lines joined by "\n"
    std::span<const std::string_view> passed;  // the batch's other cells, as read
    const Answer* answer = nullptr;            // the values on the panel, with it
    // For CSV: the inputs' cells, delimiters between, as the batch line holds
    // them and exactly as they would be echoed one by one; `inputs` is not
    // looked at then. Empty: `inputs` says what to echo.
    std::string_view rawInputs;
};

class Writer {
  public:
    virtual ~Writer();
    // `inputs`: the given quantities, in digit order, as every case echoes them;
    // `passed`: the names of the batch's columns that are no quantity.
    virtual void Begin(std::span<const Quantity> inputs, bool batch,
                       std::span<const std::string_view> passed) = 0;
    virtual void Write(const CaseRecord& record) = 0;
};

// How the CSV form is written besides the values by name.
struct CsvChoices {
    char delimiter = ',';  // parts the cells
    Digits digits = Digits::Shown;
    bool panel = false;  // the panel's texts, as caption, label1, value1, unit1, ...
};

std::unique_ptr<Writer> MakeWriter(Format format, OutputBuffer& out, const CsvChoices& csv = {});

}  // namespace velmora::cli
