#include "cli/output.h"

#include <algorithm>
#include <array>
#include <charconv>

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

void AppendNumber(OutputBuffer& out, std::size_t number) {
    constexpr std::size_t kDigits = 20;
    char* const at = out.Room(kDigits);
    out.Commit(std::to_chars(at, at + kDigits, number).ptr);
}

class TextWriter : public Writer {
  public:
    explicit TextWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> /*inputs*/, bool /*batch*/) override {}

    void Write(const CaseRecord& record) override {
        if (!record.label.empty()) {
            out_.Append(first_ ? "[" : "\n[");
            out_.Append(record.label);
            out_.Append("]\n");
        }
        first_ = false;
        if (record.shown == nullptr) {
            return;
        }
        lines_.clear();
        window::AppendAnswerLines(*record.shown, lines_);
        out_.Append(lines_);
    }

  private:
    OutputBuffer& out_;
    bool first_ = true;
    std::string lines_;  // its room kept from case to case
};

void AppendJsonString(OutputBuffer& out, std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    // At most six bytes for each byte of the text, and the two quotes.
    char* at = out.Room(6 * text.size() + 2);
    *at++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *at++ = '\\';
            *at++ = c;
        } else if (c == '\n') {
            *at++ = '\\';
            *at++ = 'n';
        } else if (byte < 0x20) {
            for (const char part : {'\\', 'u', '0', '0', kHex[byte >> 4U], kHex[byte & 0xFU]}) {
                *at++ = part;
            }
        } else {
            *at++ = c;
        }
    }
    *at++ = '"';
    out.Commit(at);
}

// The unit column of P, σ and E: "P_unit".
std::string UnitColumn(Quantity q) {
    return std::string(AsciiName(q)) + "_unit";
}

class JsonWriter : public Writer {
  public:
    explicit JsonWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> inputs, bool /*batch*/) override {
        for (const Quantity q : inputs) {
            unitKeys_[static_cast<std::size_t>(IndexOf(q))] = UnitColumn(q);
        }
    }

    void Write(const CaseRecord& record) override {
        out_.Append('{');
        if (record.line) {
            out_.Append("\"line\":");
            AppendNumber(out_, *record.line);
            out_.Append(',');
        }
        out_.Append("\"code\":");
        AppendJsonString(out_, record.code);
        out_.Append(",\"inputs\":{");
        const char* separator = "";
        for (const EchoedInput& input : record.inputs) {
            out_.Append(separator);
            separator = ",";
            Member(AsciiName(input.quantity), input.text);
            if (HasUnits(input.quantity)) {
                out_.Append(',');
                Member(unitKeys_[static_cast<std::size_t>(IndexOf(input.quantity))], input.unit);
            }
        }
        out_.Append('}');
        if (record.shown != nullptr) {
            out_.Append(",\"caption\":");
            AppendJsonString(out_, record.shown->caption);
            out_.Append(",\"rows\":[");
            separator = "";
            for (const ShownRow& row : record.shown->Rows()) {
                out_.Append(separator);
                separator = ",";
                out_.Append('{');
                Member("label", row.label);
                out_.Append(',');
                Member("value", row.value);
                out_.Append(',');
                Member("unit", row.unit);
                out_.Append('}');
            }
            out_.Append("],\"notes\":[");
            separator = "";
            for (const std::string_view note : record.shown->Notes()) {
                out_.Append(separator);
                separator = ",";
                AppendJsonString(out_, note);
            }
            out_.Append(']');
        } else {
            out_.Append(",\"error\":");
            AppendJsonString(out_, record.error);
        }
        out_.Append("}\n");
    }

  private:
    void Member(std::string_view key, std::string_view value) {
        AppendJsonString(out_, key);
        out_.Append(':');
        AppendJsonString(out_, value);
    }

    OutputBuffer& out_;
    std::array<std::string, kQuantityCount> unitKeys_{};
};

class CsvWriter : public Writer {
  public:
    explicit CsvWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> inputs, bool batch) override {
        out_.Append(batch ? "line,code" : "code");
        for (const Quantity q : inputs) {
            out_.Append(',');
            out_.Append(AsciiName(q));
            if (HasUnits(q)) {
                out_.Append(',');
                out_.Append(UnitColumn(q));
            }
        }
        out_.Append(",caption,label1,value1,unit1,label2,value2,unit2");
        for (std::size_t i = 1; i <= kCsvNoteColumns; ++i) {
            out_.Append(",note");
            AppendNumber(out_, i);
        }
        out_.Append(",error\n");
    }

    void Write(const CaseRecord& record) override {
        if (record.line) {
            AppendNumber(out_, *record.line);
            out_.Append(',');
        }
        AppendCsvField(out_, record.code);
        for (const EchoedInput& input : record.inputs) {
            Field(input.text);
            if (HasUnits(input.quantity)) {
                Field(input.unit);
            }
        }
        std::array<ShownRow, 2> rows{};
        std::array<std::string_view, kCsvNoteColumns> notes{};
        std::string_view caption;
        if (record.shown != nullptr) {
            caption = record.shown->caption;
            std::ranges::copy(record.shown->Rows(), rows.begin());
            const std::span<const std::string_view> shown = record.shown->Notes();
            std::copy_n(shown.begin(), std::min(shown.size(), notes.size()), notes.begin());
        }
        Field(caption);
        for (const ShownRow& row : rows) {
            Field(row.label);
            Field(row.value);
            Field(row.unit);
        }
        for (const std::string_view note : notes) {
            Field(note);
        }
        // One line per case: the lines of a message are joined by a blank.
        std::string error(record.error);
        std::ranges::replace(error, '\n', ' ');
        Field(error);
        out_.Append('\n');
    }

  private:
    void Field(std::string_view text) {
        out_.Append(',');
        AppendCsvField(out_, text);
    }

    OutputBuffer& out_;
};

}  // namespace

Writer::~Writer() = default;

std::unique_ptr<Writer> MakeWriter(Format format, OutputBuffer& out) {
    switch (format) {
        case Format::Json: return std::make_unique<JsonWriter>(out);
        case Format::Csv: return std::make_unique<CsvWriter>(out);
        case Format::Text: break;
    }
    return std::make_unique<TextWriter>(out);
}

}  // namespace velmora::cli
