#pragma once

// One case's answer as a script reads it: each value found, named by its
// quantity and the relation it comes from (a code that solves both relations
// finds a quantity twice), the grouped terms, and the panel's own Japanese
// lines. The values are the core's answer; only the panel's lines are texts.

#include <string>
#include <string_view>
#include <vector>

#include "core/answer.h"
#include "core/quantity.h"

namespace velmora::window {
class WindowModel;
}

namespace velmora::python {

// The key a script reads a relation by: "P", "sigma" or "both".
std::string_view SourceName(Relation source);

// A quantity found, or a grouped term (unknowns that one relation fixes only
// together) or side of a relation with its value.
struct FoundValue {
    Quantity quantity = Quantity::Load;
    std::string_view term;  // the formula text of a term; empty for a quantity
    Relation source = Relation::Load;
    double value = 0.0;     // in `unit`, as the panel shows it
    int digits = 0;         // the significant digits the panel shows
    std::string_view unit;  // "N", "kgf/mm^2", "mm"; empty for a count or the working units
};

// The digits the panel shows for a value: "456.4355", "3.423266E+08".
std::string Shown(const FoundValue& value);

struct PanelRow {
    std::string label;
    std::string value;
    std::string unit;
};

struct CaseAnswer {
    std::string code;
    std::vector<FoundValue> found;
    std::vector<FoundValue> terms;
    // The panel as it stands: its caption, rows and note lines, untrimmed.
    std::string caption;
    std::vector<PanelRow> rows;
    std::vector<std::string> notes;
};

// The answer of the last calculate command, which showed one; the panel's
// texts too when `withPanel`.
void ReadAnswer(const window::WindowModel& model, bool withPanel, CaseAnswer& answer);

// The panel's lines as velmora-calc writes them: blanks that pad captions
// trimmed, one blank between a row's parts.
std::vector<std::string> PanelLines(const CaseAnswer& answer);

}  // namespace velmora::python
