#include "cli/output.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "cli/csv.h"
#include "cli/names.h"

namespace velmora::cli {
namespace {

// The formula pairs show the most lines beside their rows: the working-units
// remark and one line for each formula.
constexpr std::size_t kCsvNoteColumns = 3;

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

class TextWriter : public Writer {
  public:
    explicit TextWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> /*inputs*/, bool /*batch*/) override {}

    void Write(const CaseRecord& record) override {
        std::string& text = out_.Text();
        if (!record.label.empty()) {
            text += first_ ? "" : "\n";
            text += "[";
            text += record.label;
            text += "]\n";
        }
        first_ = false;
        if (record.shown != nullptr) {
            const ShownPanel& shown = *record.shown;
            Line(text, {Trimmed(shown.caption)});
            for (const ShownRow& row : shown.Rows()) {
                Line(text, {Trimmed(row.label), Trimmed(row.value), Trimmed(row.unit)});
            }
            for (const std::string_view note : shown.Notes()) {
                Line(text, {Trimmed(note)});
            }
        }
        out_.Written();
    }

  private:
    // The non-empty parts, one blank between them.
    static void Line(std::string& text, std::initializer_list<std::string_view> parts) {
        bool first = true;
        for (const std::string_view part : parts) {
            if (part.empty()) {
                continue;
            }
            text += first ? "" : " ";
            text += part;
            first = false;
        }
        text += '\n';
    }

    OutputBuffer& out_;
    bool first_ = true;
};

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The unit column of P, σ and E: "P_unit".
std::string UnitColumn(Quantity q) {
    return std::string(AsciiName(q)) + "_unit";
}

class JsonWriter : public Writer {
  public:
    explicit JsonWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> /*inputs*/, bool /*batch*/) override {}

    void Write(const CaseRecord& record) override {
        std::string& out = out_.Text();
        out += '{';
        if (record.line) {
            out += "\"line\":";
            out += std::to_string(*record.line);
            out += ',';
        }
        out += "\"code\":";
        AppendJsonString(out, record.code);
        out += ",\"inputs\":{";
        bool first = true;
        for (const EchoedInput& input : record.inputs) {
            out += first ? "" : ",";
            first = false;
            AppendJsonString(out, AsciiName(input.quantity));
            out += ':';
            AppendJsonString(out, input.text);
            if (HasUnits(input.quantity)) {
                out += ',';
                AppendJsonString(out, UnitColumn(input.quantity));
                out += ':';
                AppendJsonString(out, input.unit);
            }
        }
        out += '}';
        if (record.shown != nullptr) {
            out += ",\"caption\":";
            AppendJsonString(out, record.shown->caption);
            out += ",\"rows\":[";
            first = true;
            for (const ShownRow& row : record.shown->Rows()) {
                out += first ? "{\"label\":" : ",{\"label\":";
                first = false;
                AppendJsonString(out, row.label);
                out += ",\"value\":";
                AppendJsonString(out, row.value);
                out += ",\"unit\":";
                AppendJsonString(out, row.unit);
                out += '}';
            }
            out += "],\"notes\":[";
            first = true;
            for (const std::string_view note : record.shown->Notes()) {
                out += first ? "" : ",";
                first = false;
                AppendJsonString(out, note);
            }
            out += ']';
        } else {
            out += ",\"error\":";
            AppendJsonString(out, record.error);
        }
        out += "}\n";
        out_.Written();
    }

  private:
    OutputBuffer& out_;
};

class CsvWriter : public Writer {
  public:
    explicit CsvWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> inputs, bool batch) override {
        std::string& out = out_.Text();
        out += batch ? "line,code" : "code";
        for (const Quantity q : inputs) {
            out += ',';
            out += AsciiName(q);
            if (HasUnits(q)) {
                out += ',';
                out += UnitColumn(q);
            }
        }
        out += ",caption,label1,value1,unit1,label2,value2,unit2";
        for (std::size_t i = 1; i <= kCsvNoteColumns; ++i) {
            out += ",note";
            out += std::to_string(i);
        }
        out += ",error\n";
        out_.Written();
    }

    void Write(const CaseRecord& record) override {
        std::string& out = out_.Text();
        if (record.line) {
            out += std::to_string(*record.line);
            out += ',';
        }
        AppendCsvField(out, record.code);
        for (const EchoedInput& input : record.inputs) {
            out += ',';
            AppendCsvField(out, input.text);
            if (HasUnits(input.quantity)) {
                out += ',';
                AppendCsvField(out, input.unit);
            }
        }
        out += ',';
        std::array<ShownRow, 2> rows{};
        std::array<std::string_view, kCsvNoteColumns> notes{};
        if (record.shown != nullptr) {
            AppendCsvField(out, record.shown->caption);
            std::ranges::copy(record.shown->Rows(), rows.begin());
            const std::span<const std::string_view> shownNotes = record.shown->Notes();
            std::copy_n(shownNotes.begin(), std::min(shownNotes.size(), notes.size()),
                        notes.begin());
        }
        for (const ShownRow& row : rows) {
            for (const std::string_view text : {row.label, row.value, row.unit}) {
                out += ',';
                AppendCsvField(out, text);
            }
        }
        for (const std::string_view note : notes) {
            out += ',';
            AppendCsvField(out, note);
        }
        out += ',';
        // One line per case: the lines of a message are joined by a blank.
        std::string_view error = record.error;
        if (error.find('\n') == std::string_view::npos) {
            AppendCsvField(out, error);
        } else {
            std::string joined(error);
            std::ranges::replace(joined, '\n', ' ');
            AppendCsvField(out, joined);
        }
        out += '\n';
        out_.Written();
    }

  private:
    OutputBuffer& out_;
};

}  // namespace

void OutputBuffer::Flush() {
    if (!text_.empty()) {
        std::fwrite(text_.data(), 1, text_.size(), out_);
        text_.clear();
    }
}

Writer::~Writer() = default;

std::unique_ptr<Writer> MakeWriter(Format format, OutputBuffer& out) {
    switch (format) {
        case Format::Json: return std::make_unique<JsonWriter>(out);
        case Format::Csv: return std::make_unique<CsvWriter>(out);
        case Format::Text: break;
    }
    return std::make_unique<TextWriter>(out);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace velmora::cli
