#include "cli/output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cli/csv.h"
#include "window/answer_text.h"
#include "window/case_names.h"
#include "window/given_value.h"
#include "window/json_text.h"
#include "window/trimmed.h"
#include "window/values_by_name.h"

namespace velmora::cli {

using window::Trimmed;

using window::AsciiName;
namespace {

// The formula pairs show the most lines beside their rows: the working-units
// remark and one line for each formula.
constexpr std::size_t kCsvNoteColumns = 3;

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// The line numbers of a batch as text: each is most often the one before and
// one more, whose text is the one before with a digit or two turned, not a
// number divided out anew.
class LineNumberText {
  public:
    std::string_view Of(std::size_t line) {
        if (line != number_ + 1 || first_ == kDigits) {
            first_ = static_cast<std::size_t>(
                std::to_chars(digits_.data(), digits_.data() + kDigits, line).ptr - digits_.data());
            // Kept at the end, so that a carry has room before the first digit.
            std::copy_backward(digits_.data(), digits_.data() + first_, digits_.data() + kDigits);
            first_ = kDigits - first_;
        } else {
            std::size_t at = kDigits;
            while (at > first_ && digits_[at - 1] == '9') {
                digits_[--at] = '0';
            }
            if (at == first_) {
                digits_[--first_] = '1';
            } else {
                ++digits_[at - 1];
            }
        }
        number_ = line;
        return {digits_.data() + first_, kDigits - first_};
    }

  private:
    static constexpr std::size_t kDigits = 21;  // one more than any std::size_t has
    std::array<char, kDigits> digits_{};
    std::size_t first_ = kDigits;  // where the digits begin; kDigits before the first line
    std::size_t number_ = 0;
};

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
        lines_.clear();
        window::AppendAnswerLines(*record.shown, lines_);
        out_.Append(lines_);
    }

  private:
    OutputBuffer& out_;
    bool first_ = true;
    std::string lines_;  // its room kept from case to case
};

// The bytes a JSON string holds as they are: printable ASCII but the quote
// and the backslash (WriteJsonString leaves DEL as it is, too).
constexpr std::array<bool, 256> kJsonAsItIs = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0x20; byte < 0x80; ++byte) {
        table[byte] = byte != '"' && byte != '\\';
    }
    return table;
}();

// A JSON string. Nearly every key and value is plain ASCII: copied between its
// quotes with a look at each byte on the way, and written by the escaping
// writer only when a byte asks for it (an escape, a character beyond ASCII).
void AppendJsonString(OutputBuffer& out, std::string_view text) {
    char* const start = out.Room(window::JsonStringRoom(text.size()));
    char* at = start;
    *at++ = '"';
    bool asItIs = true;
    for (const char c : text) {
        asItIs &= kJsonAsItIs[static_cast<unsigned char>(c)];
        *at++ = c;
    }
    if (!asItIs) {
        out.Commit(window::WriteJsonString(start, text));
        return;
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
            out_.Append(lineNumber_.Of(*record.line));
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
            if (record.answer != nullptr) {
                window::NameValues(*record.answer, names_);
                ValuesByName(names_);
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
        if (std::isfinite(value.calculated)) {
            AppendFullNumber(out_, value.calculated);
        } else {
            out_.Append("null");
        }
        out_.Append(',');
        AppendJsonString(out_, "shown");
        // The digits of a number need no escapes: they go straight between the quotes.
        out_.Append(":\"");
        out_.Commit(WriteShownNumber(out_.Room(kShownNumberRoom), value));
        out_.Append('"');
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
    std::vector<std::pair<std::size_t, std::string>> passed_;  // column, name
    window::ValuesByName names_;  // the case's values, its slots kept from case to case
    LineNumberText lineNumber_;
};

class CsvWriter : public Writer {
  public:
    CsvWriter(OutputBuffer& out, const CsvChoices& choices)
        : out_(out), delimiter_(choices.delimiter), choices_(choices) {
        for (const char c : {',', '"', '\r', '\n', delimiter_}) {
            quoted_[static_cast<unsigned char>(c)] = true;
        }
        // A number's text holds digits, letters ("E", "INF", "NAN"), '.', '+'
        // and '-' alone: any other delimiter never stands in one.
        const auto byte = static_cast<unsigned char>(delimiter_);
        numbersMayHoldDelimiter_ =
            std::isalnum(byte) != 0 || delimiter_ == '.' || delimiter_ == '+' || delimiter_ == '-';
    }

    void Begin(std::span<const Quantity> inputs, bool batch,
               std::span<const std::string_view> passed) override {
        std::vector<std::string> own;
        QuantitySet found;
        for (const QuantityInfo& info : kQuantities) {
            found.Insert(info.quantity);
        }
        for (const Quantity q : inputs) {
            found.Remove(q);
            own.emplace_back(AsciiName(q));
            if (HasUnits(q)) {
                own.push_back(UnitColumn(q));
            }
        }
        // The columns of the values that the selection's entry answers with.
        if (const std::optional<window::ValuesByName> names = window::NamesOfSelection(found)) {
            columns_ = *names;
        }
        for (const AnswerValue& value : columns_.Found()) {
            own.push_back(FoundColumn(value));
            if (HasUnitColumn(value.quantity)) {
                own.push_back(FoundColumn(value) + "_unit");
            }
        }
        for (std::size_t i = 1; i <= columns_.termCount; ++i) {
            for (const std::string_view suffix : {"", "_value", "_source"}) {
                own.push_back("term" + std::to_string(i) + std::string(suffix));
            }
        }
        if (choices_.panel) {
            for (const std::string_view column :
                 {"caption", "label1", "value1", "unit1", "label2", "value2", "unit2"}) {
                own.emplace_back(column);
            }
            for (std::size_t i = 1; i <= kCsvNoteColumns; ++i) {
                own.push_back("note" + std::to_string(i));
            }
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
            out_.Append(lineNumber_.Of(*record.line));
            out_.Append(delimiter_);
        }
        for (const std::size_t column : passedKept_) {
            AppendCsvField(out_, column < record.passed.size() ? record.passed[column] : "",
                           delimiter_);
            out_.Append(delimiter_);
        }
        Field(record.code, false);
        if (!record.rawInputs.empty()) {
            FieldAsItIs(record.rawInputs);
        }
        for (const EchoedInput& input : record.inputs) {
            if (input.textIsNumber) {
                FieldAsItIs(input.text);
            } else {
                Field(input.text);
            }
            if (HasUnits(input.quantity)) {
                if (input.unitIsWord) {
                    TableField(input.unit);
                } else {
                    Field(input.unit);
                }
            }
        }
        if (record.answer != nullptr) {
            window::NameValues(*record.answer, names_);
        } else {
            names_.foundCount = 0;
            names_.termCount = 0;
        }
        Values(names_);
        if (choices_.panel) {
            Panel(record.shown);
        }
        if (record.error.empty()) {
            char* const at = out_.Room(2);
            at[0] = delimiter_;
            at[1] = '\n';
            out_.Commit(at + 2);
            return;
        }
        // One line per case: the lines of a message are joined by a blank.
        if (record.error.find('\n') == std::string_view::npos) {
            Field(record.error);
        } else {
            std::string error(record.error);
            std::ranges::replace(error, '\n', ' ');
            Field(error);
        }
        out_.Append('\n');
    }

  private:
    // A field after its delimiter (or the first of its line), copied as it
    // is unless a byte on the way says it needs quotes; then written once
    // more, quoted.
    void Field(std::string_view text, bool afterDelimiter = true) {
        char* const start = out_.Room(text.size() + 1);
        char* at = start;
        if (afterDelimiter) {
            *at++ = delimiter_;
        }
        bool quotes = false;
        for (const char c : text) {
            quotes |= quoted_[static_cast<unsigned char>(c)];
            *at++ = c;
        }
        if (!quotes && (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
            out_.Commit(at);
            return;
        }
        out_.Commit(afterDelimiter ? start + 1 : start);
        AppendCsvField(out_, text, delimiter_);
    }

    // A field known to need no quotes, as one of digits and "." alone.
    void FieldAsItIs(std::string_view text) {
        char* const at = out_.Room(text.size() + 1);
        *at = delimiter_;
        CopyBytes(at + 1, text.data(), text.size());
        out_.Commit(at + 1 + text.size());
    }

    // A text of the program's own tables (a unit word, a term's formula, a
    // source's name), which stays where it is and never changes: the same few
    // come row after row, so each one found to need no quotes is kept by where
    // it lies, in a slot its address picks, and then copied without a look at
    // its bytes. Two texts that pick the same slot take turns in it.
    // Says whether the field went as it is, without quotes.
    bool TableField(std::string_view text) {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;  // 2^64 / the golden ratio
        const auto address = reinterpret_cast<std::uintptr_t>(text.data());
        std::string_view& kept = plainTableTexts_[(address * kSpread) >> (64 - kTableSlotBits)];
        if (kept.data() == text.data() && kept.size() == text.size()) {
            FieldAsItIs(text);
            return true;
        }
        out_.Append(delimiter_);
        // The room the field asks for, made first, so that writing it moves nothing.
        char* const start = out_.Room(2 * text.size() + 2);
        AppendCsvField(out_, text, delimiter_);
        const bool asItIs = static_cast<std::size_t>(out_.Room(0) - start) == text.size();
        if (asItIs && !text.empty()) {
            kept = text;
        }
        return asItIs;
    }

    // The columns of the values by name. Between the numbers stand the
    // delimiters, the unit words, the terms and the sources, which are the
    // same for every row whose values have the names and texts of the row
    // before: those rows copy them as the pieces that row left.
    void Values(const window::ValuesByName& names) {
        if (layout_.plain && layout_.Fits(names)) {
            for (std::size_t i = 0; i < layout_.numberCount; ++i) {
                Piece(i);
                Number(*layout_.numbers[i]);
            }
            Piece(layout_.numberCount);
            return;
        }
        LayOutValues(names);
    }

    // The values' columns one by one, and the pieces they leave for the next row.
    [[gnu::noinline]] void LayOutValues(const window::ValuesByName& names) {
        layout_.Start(names);
        std::string* piece = layout_.pieces.data();
        const auto text = [&](std::string_view field) {
            layout_.plain &= TableField(field);
            *piece += delimiter_;
            *piece += field;
        };
        const auto number = [&](const AnswerValue* value) {
            Value(value);
            *piece += delimiter_;
            if (value != nullptr) {
                layout_.numbers[layout_.numberCount++] = value;
                piece = &layout_.pieces[layout_.numberCount];
            }
        };
        for (const AnswerValue& column : columns_.Found()) {
            const auto value = std::ranges::find_if(names.Found(), [&column](const AnswerValue& v) {
                return v.quantity == column.quantity && v.source == column.source;
            });
            const bool has = value != names.Found().end();
            number(has ? &*value : nullptr);
            if (HasUnitColumn(column.quantity)) {
                text(has ? value->unit : std::string_view());
            }
        }
        for (std::size_t i = 0; i < columns_.termCount; ++i) {
            const AnswerValue* term = i < names.termCount ? &names.termSlots[i] : nullptr;
            text(term != nullptr ? term->term : std::string_view());
            number(term);
            text(term != nullptr ? window::SourceName(term->source) : std::string_view());
        }
        layout_.Seal();
    }

    // A piece of the layout, copied sixteen bytes at a time: its bytes are
    // followed by room that makes the last copy whole, and the output's room
    // past the piece's end is written over.
    void Piece(std::size_t i) {
        const std::size_t start = layout_.starts[i];
        const std::size_t size = layout_.starts[i + 1] - start;
        char* const at = out_.Room(size + ValueLayout::kChunk);
        const char* const from = layout_.bytes.data() + start;
        for (std::size_t done = 0; done < size; done += ValueLayout::kChunk) {
            std::memcpy(at + done, from + done, ValueLayout::kChunk);
        }
        out_.Commit(at + size);
    }

    void Value(const AnswerValue* value) {
        out_.Append(delimiter_);
        if (value != nullptr) {
            Number(*value);
        }
    }

    void Number(const AnswerValue& value) {
        if (choices_.digits == Digits::Full) {
            AppendFullNumber(out_, value.calculated);
        } else {
            // Written in place; only a delimiter such as '.' among its
            // characters makes it a field to be quoted, written once more.
            char* const at = out_.Room(kShownNumberRoom);
            char* const end = WriteShownNumber(at, value);
            const std::string_view written(at, static_cast<std::size_t>(end - at));
            if (!numbersMayHoldDelimiter_ || written.find(delimiter_) == std::string_view::npos) {
                out_.Commit(end);
            } else {
                AppendCsvField(out_, ShownNumber(value), delimiter_);
            }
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

    OutputBuffer& out_;
    char delimiter_;
    CsvChoices choices_;
    std::vector<std::size_t> passedKept_;
    window::ValuesByName columns_;  // the values named in the header
    window::ValuesByName names_;    // the row's values, its slots kept from row to row
    // The texts between the numbers of the values' columns, for rows whose
    // values have the same names, units, terms and sources (the program's own
    // texts, which lie where they are: compared by where they lie).
    struct ValueLayout {
        bool plain = false;  // every text went without quotes: the pieces hold
        std::size_t foundCount = 0;
        std::array<Quantity, 2> quantities{};
        std::array<Relation, 2> foundSources{};
        std::array<std::string_view, 2> units{};
        std::size_t termCount = 0;
        std::array<std::string_view, 2> terms{};
        std::array<Relation, 2> termSources{};
        // The numbers in their order, as slots of the row's values, and the
        // pieces before each and after the last.
        std::array<const AnswerValue*, 4> numbers{};
        std::size_t numberCount = 0;
        std::array<std::string, 5> pieces;
        // The pieces one after another, from `starts`, and a chunk's room after.
        static constexpr std::size_t kChunk = 16;
        std::vector<char> bytes;
        std::array<std::size_t, 6> starts{};

        void Seal() {
            bytes.clear();
            for (std::size_t i = 0; i <= numberCount; ++i) {
                starts[i] = bytes.size();
                bytes.insert(bytes.end(), pieces[i].begin(), pieces[i].end());
            }
            starts[numberCount + 1] = bytes.size();
            bytes.resize(bytes.size() + kChunk);
        }

        static bool Same(std::string_view a, std::string_view b) {
            return a.data() == b.data() && a.size() == b.size();
        }
        bool Fits(const window::ValuesByName& names) const {
            if (names.foundCount != foundCount || names.termCount != termCount) {
                return false;
            }
            for (std::size_t i = 0; i < foundCount; ++i) {
                const AnswerValue& value = names.foundSlots[i];
                if (value.quantity != quantities[i] || value.source != foundSources[i] ||
                    !Same(value.unit, units[i])) {
                    return false;
                }
            }
            for (std::size_t i = 0; i < termCount; ++i) {
                const AnswerValue& term = names.termSlots[i];
                if (term.source != termSources[i] || !Same(term.term, terms[i])) {
                    return false;
                }
            }
            return true;
        }
        void Start(const window::ValuesByName& names) {
            plain = true;
            foundCount = names.foundCount;
            for (std::size_t i = 0; i < foundCount; ++i) {
                quantities[i] = names.foundSlots[i].quantity;
                foundSources[i] = names.foundSlots[i].source;
                units[i] = names.foundSlots[i].unit;
            }
            termCount = names.termCount;
            for (std::size_t i = 0; i < termCount; ++i) {
                terms[i] = names.termSlots[i].term;
                termSources[i] = names.termSlots[i].source;
            }
            numberCount = 0;
            for (std::string& piece : pieces) {
                piece.clear();
            }
        }
    };
    ValueLayout layout_;
    static constexpr unsigned kTableSlotBits = 6;
    std::array<std::string_view, std::size_t{1} << kTableSlotBits> plainTableTexts_{};
    std::array<bool, 256> quoted_{};  // the bytes that make a field need quotes
    bool numbersMayHoldDelimiter_ = true;
    LineNumberText lineNumber_;
};

}  // namespace

Writer::~Writer() = default;

std::unique_ptr<Writer> MakeWriter(Format format, OutputBuffer& out, const CsvChoices& csv) {
    switch (format) {
        case Format::Json: return std::make_unique<JsonWriter>(out);
        case Format::Csv: return std::make_unique<CsvWriter>(out, csv);
        case Format::Text: break;
    }
    return std::make_unique<TextWriter>(out);
}

}  // namespace velmora::cli
