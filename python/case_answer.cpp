/*
 * Copies a calculated outcome into a script's CaseAnswer: the code and the values in each case,
 * the panel's texts only on request. The outcome must hold an answer, which is read unchecked.
 */
#include "python/case_answer.h"

#include "window/answer_lines.h"
#include "window/values_by_name.h"

namespace velmora::python {

void ReadAnswer(const window::CaseOutcome& outcome, bool withPanel, CaseAnswer& answer) {
    answer.code = outcome.code;
    const window::ValuesByName names = window::NameValues(*outcome.answer);
    answer.found.assign(names.Found().begin(), names.Found().end());
    answer.terms.assign(names.Terms().begin(), names.Terms().end());
    if (!withPanel) {
        return;
    }
    const ShownPanel& shown = outcome.shown;
    answer.caption = shown.caption;
    // The answer may be reused from case to case, so old entries go before new ones are appended.
    answer.rows.clear();
    answer.notes.clear();
    answer.lines.clear();
    for (const ShownRow& row : shown.Rows()) {
        answer.rows.push_back(
            {std::string(row.label), std::string(row.value), std::string(row.unit)});
    }
    for (const std::string_view note : shown.Notes()) {
        answer.notes.emplace_back(note);
    }
    std::string text;
    window::AppendAnswerLines(shown, text);
    // Splits after each newline, the last line's included: "a\nb\n" gives "a" and "b", and start
    // ends at 4, the size.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        answer.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace velmora::python
