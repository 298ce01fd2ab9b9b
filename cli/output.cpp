#include "cli/output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "cli/csv.h"
#include "cli/names.h"
#include "window/answer_text.h"
#include "window/values_by_name.h"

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

// A double as the shortest text that reads back as the same double: "0.3",
// "3.00000001366477e-07".
void AppendFullNumber(OutputBuffer& out, double value) {
    constexpr std::size_t kLongest = 32;
    char* const at = out.Room(kLongest);
    out.Commit(std::to_chars(at, at + kLongest, value).ptr);
}

// A found value's column in CSV, "t@sigma": no quantity's name, so that the
// output read back as a batch never takes it for a value given.
std::string FoundColumn(const AnswerValue& value) {
    return std::string(AsciiName(value.quantity)) + "@" +
           std::string(window::SourceName(value.source));
}

bool HasUnitColumn(Quantity q) {
    return HasUnits(q) || !Info(q).unitLabel.empty();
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
            if (record.answer != nullptr) {
                ValuesByName(window::NameValues(*record.answer));
            }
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

    // "value" as a JSON number, then "shown", the panel's digits.
    void Number(const AnswerValue& value) {
        out_.Append("\"value\":");
        if (std::isfinite(value.value)) {
            AppendFullNumber(out_, value.value);
        } else {
            out_.Append("null");
        }
        out_.Append(',');
        Member("shown", ShownNumber(value));
    }

    // "found": each quantity, then each source it comes from; "terms": a list.
    void ValuesByName(const window::ValuesByName& names) {
        out_.Append(",\"found\":{");
        const std::span<const AnswerValue> found = names.Found();
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Quantity q = found[i].quantity;
            if (std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(i),
                            [q](const AnswerValue& earlier) { return earlier.quantity == q; })) {
                continue;
            }
            out_.Append(i == 0 ? "" : ",");
            AppendJsonString(out_, AsciiName(q));
            out_.Append(":{");
            const char* separator = "";
            for (const AnswerValue& value : found.subspan(i)) {
                if (value.quantity != q) {
                    continue;
                }
                out_.Append(separator);
                separator = ",";
                AppendJsonString(out_, window::SourceName(value.source));
                out_.Append(":{");
                Number(value);
                out_.Append(',');
                Member("unit", value.unit);
                out_.Append('}');
            }
            out_.Append('}');
        }
        out_.Append("},\"terms\":[");
        const char* separator = "";
        for (const AnswerValue& term : names.Terms()) {
            out_.Append(separator);
            separator = ",";
            out_.Append('{');
            Member("term", term.term);
            out_.Append(',');
            Number(term);
            out_.Append(',');
            Member("source", window::SourceName(term.source));
            out_.Append('}');
        }
        out_.Append(']');
    }

    OutputBuffer& out_;
    std::array<std::string, kQuantityCount> unitKeys_{};
};

class CsvWriter : public Writer {
  public:
    CsvWriter(const CsvChoices& choices, OutputBuffer& out) : choices_(choices), out_(out) {}

    void Begin(std::span<const Quantity> inputs, bool batch) override {
        out_.Append(batch ? "line,code" : "code");
        QuantitySet found;
        for (const QuantityInfo& info : kQuantities) {
            found.Insert(info.quantity);
        }
        for (const Quantity q : inputs) {
            found.Remove(q);
            out_.Append(',');
            out_.Append(AsciiName(q));
            if (HasUnits(q)) {
                out_.Append(',');
                out_.Append(UnitColumn(q));
            }
        }
        // The columns of the values that the selection's entry answers with.
        if (const std::optional<window::ValuesByName> names = window::NamesOfSelection(found)) {
            columns_ = *names;
        }
        for (const AnswerValue& value : columns_.Found()) {
            const std::string column = FoundColumn(value);
            Field(column);
            if (HasUnitColumn(value.quantity)) {
                Field(column + "_unit");
            }
        }
        for (std::size_t i = 1; i <= columns_.termCount; ++i) {
            const std::string column = "term" + std::to_string(i);
            for (const std::string_view suffix : {"", "_value", "_source"}) {
                Field(column + std::string(suffix));
            }
        }
        if (choices_.panel) {
            out_.Append(",caption,label1,value1,unit1,label2,value2,unit2");
            for (std::size_t i = 1; i <= kCsvNoteColumns; ++i) {
                out_.Append(",note");
                AppendNumber(out_, i);
            }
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
        const window::ValuesByName names =
            record.answer != nullptr ? window::NameValues(*record.answer) : window::ValuesByName{};
        for (const AnswerValue& column : columns_.Found()) {
            const auto value = std::ranges::find_if(names.Found(), [&column](const AnswerValue& v) {
                return v.quantity == column.quantity && v.source == column.source;
            });
            const bool has = value != names.Found().end();
            Value(has ? &*value : nullptr);
            if (HasUnitColumn(column.quantity)) {
                Field(has ? value->unit : std::string_view());
            }
        }
        for (std::size_t i = 0; i < columns_.termCount; ++i) {
            const AnswerValue* term = i < names.termCount ? &names.termSlots[i] : nullptr;
            Field(term != nullptr ? term->term : std::string_view());
            Value(term);
            Field(term != nullptr ? window::SourceName(term->source) : std::string_view());
        }
        if (choices_.panel) {
            Panel(record.shown);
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

    void Value(const AnswerValue* value) {
        out_.Append(',');
        if (value == nullptr) {
            return;
        }
        if (choices_.digits == Digits::Full) {
            AppendFullNumber(out_, value->value);
        } else {
            AppendCsvField(out_, ShownNumber(*value));
        }
    }

    void Panel(const ShownPanel* shown) {
        std::array<ShownRow, 2> rows{};
        std::array<std::string_view, kCsvNoteColumns> notes{};
        std::string_view caption;
        if (shown != nullptr) {
            caption = shown->caption;
            std::ranges::copy(shown->Rows(), rows.begin());
            const std::span<const std::string_view> lines = shown->Notes();
            std::copy_n(lines.begin(), std::min(lines.size(), notes.size()), notes.begin());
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
    }

    CsvChoices choices_;
    OutputBuffer& out_;
    window::ValuesByName columns_;  // the values named in the header
};

}  // namespace

Writer::~Writer() = default;

std::unique_ptr<Writer> MakeWriter(Format format, const CsvChoices& csv, OutputBuffer& out) {
    switch (format) {
        case Format::Json: return std::make_unique<JsonWriter>(out);
        case Format::Csv: return std::make_unique<CsvWriter>(csv, out);
        case Format::Text: break;
    }
    return std::make_unique<TextWriter>(out);
}

}  // namespace velmora::cli
