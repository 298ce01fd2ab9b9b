#pragma once

// One case's answer as a script reads it: each value found, named by its
// quantity and the relation it comes from (a code that solves both relations
// finds a quantity twice), the grouped terms by their formula, and the panel's
// own Japanese lines. The values are the core's answer, named as
// window/values_by_name.h names them; only the panel's lines are texts.

#include <string>
#include <vector>

#include "core/answer.h"
#include "window/case_calculator.h"

namespace velmora::python {

struct PanelRow {
    std::string label;
    std::string value;
    std::string unit;
};

struct CaseAnswer {
    std::string code;
    std::vector<AnswerValue> found;  // ValueKind::Quantity
    std::vector<AnswerValue> terms;  // grouped terms and formula sides, by their `term`
    // The panel as it stands: its caption, rows and note lines, untrimmed.
    std::string caption;
    std::vector<PanelRow> rows;
    std::vector<std::string> notes;
    std::vector<std::string> lines;  // as velmora-calc writes them
};

// The answer of a case that has one; the panel's texts too when `withPanel`.
void ReadAnswer(const window::CaseOutcome& outcome, bool withPanel, CaseAnswer& answer);

}  // namespace velmora::python
