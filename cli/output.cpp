#include "cli/output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cli/csv.h"
#include "cli/names.h"
#include "window/json_text.h"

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

    void Begin(std::span<const Quantity> /*inputs*/, bool /*batch*/,
               std::span<const std::string_view> /*passed*/) override {}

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
        const ShownPanel& shown = *record.shown;
        Line({Trimmed(shown.caption)});
        for (const ShownRow& row : shown.Rows()) {
            Line({Trimmed(row.label), Trimmed(row.value), Trimmed(row.unit)});
        }
        for (const std::string_view note : shown.Notes()) {
            Line({Trimmed(note)});
        }
    }

  private:
    // The non-empty parts, one blank between them.
    void Line(std::initializer_list<std::string_view> parts) {
        bool first = true;
        for (const std::string_view part : parts) {
            if (part.empty()) {
                continue;
            }
            if (!first) {
                out_.Append(' ');
            }
            out_.Append(part);
            first = false;
        }
        out_.Append('\n');
    }

    OutputBuffer& out_;
    bool first_ = true;
};

void AppendJsonString(OutputBuffer& out, std::string_view text) {
    out.Commit(window::WriteJsonString(out.Room(window::JsonStringRoom(text.size())), text));
}

// The unit column of P, σ and E: "P_unit".
std::string UnitColumn(Quantity q) {
    return std::string(AsciiName(q)) + "_unit";
}

class JsonWriter : public Writer {
  public:
    explicit JsonWriter(OutputBuffer& out) : out_(out) {}

    void Begin(std::span<const Quantity> inputs, bool /*batch*/,
               std::span<const std::string_view> passed) override {
        for (const Quantity q : inputs) {
            unitKeys_[static_cast<std::size_t>(IndexOf(q))] = UnitColumn(q);
        }
        // A name twice would make two members of one name: the first holds.
        for (std::size_t i = 0; i < passed.size(); ++i) {
            if (std::find(passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(i),
                          passed[i]) == passed.begin() + static_cast<std::ptrdiff_t>(i)) {
                passed_.emplace_back(i, std::string(passed[i]));
            }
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
        if (!passed_.empty()) {
            out_.Append(",\"passed\":{");
            separator = "";
            for (const auto& [column, name] : passed_) {
                out_.Append(separator);
                separator = ",";
                Member(name, column < record.passed.size() ? record.passed[column] : "");
            }
            out_.Append('}');
        }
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
    std::vector<std::pair<std::size_t, std::string>> passed_;  // column, name
};

class CsvWriter : public Writer {
  public:
    CsvWriter(OutputBuffer& out, char delimiter) : out_(out), delimiter_(delimiter) {}

    void Begin(std::span<const Quantity> inputs, bool batch,
               std::span<const std::string_view> passed) override {
        std::vector<std::string> own;
        for (const Quantity q : inputs) {
            own.emplace_back(AsciiName(q));
            if (HasUnits(q)) {
                own.push_back(UnitColumn(q));
            }
        }
        for (const std::string_view column :
             {"caption", "label1", "value1", "unit1", "label2", "value2", "unit2"}) {
            own.emplace_back(column);
        }
        for (std::size_t i = 1; i <= kCsvNoteColumns; ++i) {
            own.push_back("note" + std::to_string(i));
        }
        own.emplace_back("error");
        // The batch's other columns follow the line number. A column that this
        // program writes itself, as when the output of one run is the batch
        // of the next, is written anew, not twice.
        const auto ownName = [&](std::string_view name) {
            return name == "line" || name == "code" || std::ranges::find(own, name) != own.end();
        };
        std::vector<std::string_view> header;
        if (batch) {
            header.emplace_back("line");
        }
        for (std::size_t i = 0; i < passed.size(); ++i) {
            if (!ownName(Trimmed(passed[i]))) {
                passedKept_.push_back(i);
                header.push_back(passed[i]);
            }
        }
        header.emplace_back("code");
        header.insert(header.end(), own.begin(), own.end());
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (i > 0) {
                out_.Append(delimiter_);
            }
            AppendCsvField(out_, header[i], delimiter_);
        }
        out_.Append('\n');
    }

    void Write(const CaseRecord& record) override {
        if (record.line) {
            AppendNumber(out_, *record.line);
            out_.Append(delimiter_);
        }
        for (const std::size_t column : passedKept_) {
            AppendCsvField(out_, column < record.passed.size() ? record.passed[column] : "",
                           delimiter_);
            out_.Append(delimiter_);
        }
        AppendCsvField(out_, record.code, delimiter_);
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
        out_.Append(delimiter_);
        AppendCsvField(out_, text, delimiter_);
    }

    OutputBuffer& out_;
    char delimiter_;
    std::vector<std::size_t> passedKept_;
};

}  // namespace

Writer::~Writer() = default;

std::unique_ptr<Writer> MakeWriter(Format format, OutputBuffer& out, char delimiter) {
    switch (format) {
        case Format::Json: return std::make_unique<JsonWriter>(out);
        case Format::Csv: return std::make_unique<CsvWriter>(out, delimiter);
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
