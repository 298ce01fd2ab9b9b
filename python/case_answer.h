#pragma once

// One case's answer as a script reads it: each value found, named by its
// quantity and the relation it comes from (a code that solves both relations
// finds a quantity twice), the grouped terms, the remarks, and the panel's
// own Japanese lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"

namespace velmora::window {
class WindowModel;
}

namespace velmora::python {

// The relation a value comes from: the load formula, the stress formula, or both.
enum class Source : std::uint8_t { Load, Stress, Both };

// The key a script reads a source by: "P", "sigma" or "both".
std::string_view SourceName(Source source);

struct FoundValue {
    Quantity quantity = Quantity::Load;
    Source source = Source::Load;
    double value = 0.0;  // in `unit`, as the panel shows it
    std::string shown;   // the panel's digits
    std::string unit;    // "N", "kgf/mm^2", "mm"; empty for a count
};

// A grouped term or one side of a relation: unknowns that one relation fixes
// only together.
struct TermValue {
    std::string term;  // as the panel writes it, "t^3δ"
    Source source = Source::Load;
    double value = 0.0;
    std::string shown;
    std::string unit;  // empty: in the working units, N and mm
};

struct PanelRow {
    std::string label;
    std::string value;
    std::string unit;
};

struct CaseAnswer {
    std::string code;
    std::vector<FoundValue> found;
    std::vector<TermValue> terms;
    // The panel as it stands: its caption, rows and note lines, untrimmed.
    std::string caption;
    std::vector<PanelRow> rows;
    std::vector<std::string> notes;
};

// The answer the window shows after a calculate command that showed one.
void ReadAnswer(const window::WindowModel& model, CaseAnswer& answer);

// The panel's lines as velmora-calc writes them: blanks that pad captions
// trimmed, one blank between a row's parts.
std::vector<std::string> PanelLines(const CaseAnswer& answer);

}  // namespace velmora::python
