#include "web/copied_result.h"

#include <initializer_list>

#include "window/answer_lines.h"
#include "window/trimmed.h"

namespace velmora::web {
namespace {

void AppendEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
        }
    }
}

// A row of one cell across the table's three columns.
void AppendWideRow(std::string& html, std::string_view text) {
    html += "<tr><td colspan=\"3\">";
    AppendEscaped(html, text);
    html += "</td></tr>";
}

void AppendRow(std::string& html, std::initializer_list<std::string_view> cells) {
    html += "<tr>";
    for (const std::string_view cell : cells) {
        html += "<td>";
        AppendEscaped(html, cell);
        html += "</td>";
    }
    html += "</tr>";
}

}  // namespace

CopiedResult CopyOf(std::string_view commandLine, const ShownPanel& shown) {
    CopiedResult copied;
    copied.text = commandLine;
    copied.text += '\n';
    window::AppendAnswerLines(shown, copied.text);

    // The charset first: a spreadsheet that reads the table on its own would
    // take the Japanese captions in its local code page.
    std::string& html = copied.html;
    html = "<meta charset=\"utf-8\"><table>";
    AppendWideRow(html, commandLine);
    AppendWideRow(html, window::Trimmed(shown.caption));
    for (const ShownRow& row : shown.Rows()) {
        AppendRow(html, {window::Trimmed(row.label), window::Trimmed(row.value),
                         window::Trimmed(row.unit)});
    }
    for (const std::string_view note : shown.Notes()) {
        AppendWideRow(html, window::Trimmed(note));
    }
    html += "</table>";
    return copied;
}

}  // namespace velmora::web
