/*
 * Appends the caption, rows and notes of a shown panel, in that order, after whatever the caller's
 * text already holds.
 */
#include "window/answer_lines.h"
#include "window/trimmed.h"

#include <initializer_list>

namespace velmora::window {
namespace {

// The non-empty parts, one blank between them.
void AppendLine(std::string& text, std::initializer_list<std::string_view> parts) {
    bool first = true;
    for (const std::string_view part : parts) {
        // Skipped before the separator is added, so an empty value leaves no double blank: "P =",
        // "", "N" gives "P = N". If every part is empty, a bare line end is still written.
        if (part.empty()) {
            continue;
        }
        if (!first) {
            text += ' ';
        }
        text += part;
        first = false;
    }
    text += '\n';
}

}  // namespace

void AppendAnswerLines(const ShownPanel& shown, std::string& text) {
    AppendLine(text, {Trimmed(shown.caption)});
    for (const ShownRow& row : shown.Rows()) {
        AppendLine(text, {Trimmed(row.label), Trimmed(row.value), Trimmed(row.unit)});
    }
    for (const std::string_view note : shown.Notes()) {
        AppendLine(text, {Trimmed(note)});
    }
}

}  // namespace velmora::window
