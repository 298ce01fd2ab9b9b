#include "python/case_answer.h"

#include <initializer_list>

#include "core/number_text.h"
#include "window/answer_text.h"
#include "window/result_panel.h"
#include "window/window_model.h"

namespace velmora::python {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Add(const AnswerValue& value, CaseAnswer& answer) {
    const FoundValue found{value.quantity, value.term,   value.source,
                           value.value,    value.digits, value.unit};
    if (value.kind == ValueKind::Quantity) {
        answer.found.push_back(found);
    } else if (value.digits > 0) {
        answer.terms.push_back(found);  // a side written out without a number is only a text
    }
}

}  // namespace

std::string_view SourceName(Relation source) {
    switch (source) {
        case Relation::Load: return "P";
        case Relation::Stress: return "sigma";
        case Relation::Both: break;
    }
    return "both";
}

std::string Shown(const FoundValue& value) {
    return value.digits == kSingleDigits ? FormatSingle(static_cast<float>(value.value))
                                         : FormatDouble(value.value);
}

void ReadAnswer(const window::WindowModel& model, bool withPanel, CaseAnswer& answer) {
    answer.code = model.Values().arithmeticCode;
    answer.found.clear();
    answer.terms.clear();
    const Answer& values = *model.LastAnswer().answer;
    for (const auto& slots : {values.rows, values.lines}) {
        for (const std::optional<AnswerValue>& value : slots) {
            if (value) {
                Add(*value, answer);
            }
        }
    }
    if (!withPanel) {
        return;
    }
    const ShownPanel shown = ReadShown(model.LastAnswer().texts);
    answer.caption = shown.caption;
    answer.rows.clear();
    answer.notes.clear();
    for (const ShownRow& row : shown.Rows()) {
        answer.rows.push_back(
            {std::string(row.label), std::string(row.value), std::string(row.unit)});
    }
    for (const std::string_view note : shown.Notes()) {
        answer.notes.emplace_back(note);
    }
}

std::vector<std::string> PanelLines(const CaseAnswer& answer) {
    std::vector<std::string> lines;
    lines.emplace_back(Trimmed(answer.caption));
    for (const PanelRow& row : answer.rows) {
        std::string line;
        for (const std::string_view part :
             {Trimmed(row.label), Trimmed(row.value), Trimmed(row.unit)}) {
            if (part.empty()) {
                continue;
            }
            line += line.empty() ? "" : " ";
            line += part;
        }
        lines.push_back(std::move(line));
    }
    for (const std::string& note : answer.notes) {
        lines.emplace_back(Trimmed(note));
    }
    return lines;
}

}  // namespace velmora::python
