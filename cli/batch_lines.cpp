#include "cli/batch_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "cli/output.h"
#include "window/case_names.h"
#include "window/given_value.h"
#include "window/input_filter.h"
#include "window/trimmed.h"

namespace velmora::cli {

using window::Trimmed;

using window::AsciiName;
using window::CaseValues;
using window::GivenValue;
using window::QuantityNamed;
using window::QuotedText;
using window::SplitValue;
using window::UnitItemNamed;
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

std::string OpenQuote(const CsvRecord& record) {
    return "a quote opened on line " + std::to_string(record.quoteLine) +
           " is never closed: every line after it is read as part of its cell";
}

// Whether two texts are the same, in line: a unit cell is a few bytes long,
// and calling memcmp for it costs more than comparing it. Two words that may
// overlap cover every length from one word to two.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const std::size_t size = a.size();
    const auto overlapping = [&](auto word) {
        constexpr std::size_t kWord = sizeof word;
        decltype(word) a0{};
        decltype(word) a1{};
        decltype(word) b0{};
        decltype(word) b1{};
        std::memcpy(&a0, a.data(), kWord);
        std::memcpy(&a1, a.data() + size - kWord, kWord);
        std::memcpy(&b0, b.data(), kWord);
        std::memcpy(&b1, b.data() + size - kWord, kWord);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    };
    if (size > 16) {
        return a == b;
    }
    if (size >= 8) {
        return overlapping(std::uint64_t{});
    }
    if (size >= 4) {
        return overlapping(std::uint32_t{});
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// A cell without its blanks; most have none, and are not searched for them.
std::string_view TrimmedCell(std::string_view cell) {
    return cell.empty() || (cell.front() != ' ' && cell.back() != ' ') ? cell : Trimmed(cell);
}

// The cell of a column, as read; empty where the line is too short for it.
std::string_view CellOf(const CsvRecord& record, std::optional<std::size_t> column) {
    return column && *column < record.fields.size() ? Trimmed(record.fields[*column])
                                                    : std::string_view();
}

// A file whose cells are parted by another character than the comma comes
// from a spreadsheet that writes the comma as its decimal sign: there "0,3"
// is 0.3. A cell with a point as well is left alone (1.000,5 is no number the
// window takes).
bool HasDecimalComma(std::string_view cell, char delimiter) {
    return delimiter != ',' && std::ranges::count(cell, ',') == 1 &&
           cell.find('.') == std::string_view::npos;
}

// A cell of digits and "." alone, as nearly every cell of a batch is: the
// split of such a value is the cell itself, with no unit and no notation, so
// it needs no split.
bool PlainNumber(std::string_view cell) {
    return !cell.empty() && cell.size() <= window::kInputTextLimit &&
           std::ranges::all_of(cell, [](char c) {
               return window::IsNumberCharacter(static_cast<unsigned char>(c));
           });
}

// Reads one cell of a quantity, its unit cell beside it.
Checked<GivenValue> ReadCell(Quantity q, std::string_view cell, std::string_view unitCell,
                             char delimiter) {
    std::string pointed;
    std::string_view text = cell;
    if (HasDecimalComma(cell, delimiter)) {
        pointed = cell;
        std::ranges::replace(pointed, ',', '.');
        text = pointed;
    }
    Checked<GivenValue> given = SplitValue(q, text);
    if (!given.ok()) {
        return given;
    }
    if (text.data() != cell.data()) {  // its views are into `pointed`
        if (!given.value().plain) {
            given.value().plain = std::string(given.value().written);
        }
        given.value().written = cell.substr(0, given.value().written.size());
    }
    if (!unitCell.empty()) {
        const Checked<int> item = UnitItemNamed(q, unitCell);
        if (!item.ok()) {
            return item.failure();
        }
        if (given.value().unitItem && given.value().unitItem != item.value()) {
            return UsageError{"the unit of " + std::string(AsciiName(q)) +
                              " is given twice, and not the same: after the number and in " +
                              std::string(AsciiName(q)) + "_unit"};
        }
        given.value().unitItem = item.value();
    }
    return given;
}

}  // namespace

std::string LongLine(const CsvRecord& record, std::string_view what) {
    std::string text = what.empty() ? "the line" : std::string(what);
    text += " is " + std::to_string(record.bytes) + " bytes long, more than a line may be (" +
            std::to_string(kMaxRecordBytes) + "), and is not read; it begins " +
            QuotedText(record.fields.front().substr(0, 20));
    if (record.quoteLine != 0) {
        text += "; a quote opened on line " + std::to_string(record.quoteLine) + " is never closed";
    }
    return text;
}

Checked<BatchColumns> ReadHeader(const CsvRecord& header, const QuantitySet& constants) {
    constexpr std::string_view kUnitSuffix = "_unit";
    BatchColumns columns;
    columns.count = header.fields.size();
    switch (header.fault) {
        case RecordFault::StrayQuote: return UsageError{"the batch header has a stray quote"};
        case RecordFault::OpenQuote: return UsageError{"in the batch header, " + OpenQuote(header)};
        case RecordFault::TooLong: return UsageError{LongLine(header, "the batch header")};
        case RecordFault::None: break;
    }
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        std::string_view name = Trimmed(header.fields[i]);
        const bool unitColumn = name.ends_with(kUnitSuffix);
        if (unitColumn) {
            name.remove_suffix(kUnitSuffix.size());
        }
        const std::optional<Quantity> q = QuantityNamed(name);
        if (!q) {
            columns.passed.push_back(i);
            columns.passedNames.emplace_back(header.fields[i]);
            continue;
        }
        const std::string ascii(AsciiName(*q));
        auto& slot =
            (unitColumn ? columns.unit : columns.value)[static_cast<std::size_t>(IndexOf(*q))];
        if (slot) {
            return UsageError{"the batch header names " + ascii + (unitColumn ? "_unit" : "") +
                              " twice"};
        }
        if (unitColumn && !HasUnits(*q)) {
            return UsageError{"the batch header has a unit column for " + ascii +
                              ", which has no units to choose from"};
        }
        if (!unitColumn && constants.Contains(*q)) {
            return UsageError{ascii + " is given twice: on the command line and in the batch"};
        }
        slot = i;
    }
    for (const QuantityInfo& info : kQuantities) {
        const auto slot = static_cast<std::size_t>(IndexOf(info.quantity));
        if (columns.unit[slot] && !columns.value[slot]) {
            return UsageError{"the batch header has " + std::string(AsciiName(info.quantity)) +
                              "_unit but no column " + std::string(AsciiName(info.quantity))};
        }
        if (columns.value[slot]) {
            columns.quantities.Insert(info.quantity);
            const std::size_t value = *columns.value[slot];
            columns.given.push_back({info.quantity, value, columns.unit[slot],
                                     value < 64 ? std::uint64_t{1} << value : 0});
        }
    }
    return columns;
}

std::optional<EchoStretch> EchoStretchOf(const BatchColumns& columns,
                                         std::span<const Quantity> echoed) {
    std::vector<std::optional<std::size_t>> order;
    for (const Quantity q : echoed) {
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        order.push_back(columns.value[slot]);
        if (HasUnits(q)) {
            order.push_back(columns.unit[slot]);
        }
    }
    if (order.empty() || !order.front()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!order[i] || *order[i] != *order.front() + i) {
            return std::nullopt;
        }
    }
    return EchoStretch{*order.front(), *order.back()};
}

std::uint64_t LineTyper::ValueBits(const BatchColumns& columns) {
    std::uint64_t bits = 0;
    for (const GivenColumns& given : columns.given) {
        if (given.numberBit == 0) {
            return 0;
        }
        bits |= given.numberBit;
    }
    return bits;
}

// Cells marked as numbers come from a line split without quotes, so the
// stretch's cells lie side by side, parted by single delimiters.
std::string_view LineTyper::Stretch(const std::string_view* fields) const {
    const std::string_view first = fields[stretch_->first];
    const std::string_view last = fields[stretch_->last];
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

bool LineTyper::TypeKnown(const CsvRecord& record, CaseValues& values) {
    if (valueBits_ == 0 || (record.numbers & valueBits_) != valueBits_) {
        return false;
    }
    const std::string_view* const fields = record.fields.data();
    // What is stored of a line that then goes the general way is stored anew there.
    QuantitySet filled;
    for (const KnownValue& known : knownValues_) {
        const std::string_view cell = fields[known.column];
        if (cell.size() > window::kInputTextLimit) {
            return false;
        }
        values.SetPlainAt(known.slot, cell);
        if (known.settlesUnit && !window::NotGiven(known.quantity, cell)) {
            filled.Insert(known.quantity);
        }
    }
    bool raw = stretch_.has_value();
    for (const KnownUnit& unit : knownUnits_) {
        // A cell the same as the kept one, which was trimmed, has no blanks either.
        const UnitSeen& seen = units_[unit.given];
        if (seen.cell.empty() || !SameText(fields[unit.column], seen.cell)) {
            return false;
        }
        values.inputs.unitItems[unit.slot] = seen.item;
        raw = raw && seen.isWord;
    }
    numbers_ = columns_.quantities;
    filled_ = filled;
    if (raw) {
        rawEcho_ = Stretch(fields);
    }
    return true;
}

std::optional<UsageError> LineTyper::Type(const CsvRecord& record, CaseValues& values) {
    numbers_ = {};
    filled_ = {};
    rawEcho_ = {};
    const auto echoCells = [&] {
        for (const GivenColumns& given : columns_.given) {
            values.Echo(given.quantity, CellOf(record, given.value), CellOf(record, given.unit));
        }
    };
    const auto refused = [&](UsageError error) {
        echoCells();
        return std::optional<UsageError>(std::move(error));
    };
    switch (record.fault) {
        case RecordFault::TooLong: return refused({LongLine(record, {})});
        case RecordFault::OpenQuote: return refused({OpenQuote(record)});
        case RecordFault::StrayQuote: return refused({"the line has a stray quote"});
        case RecordFault::None: break;
    }
    if (record.fields.size() != columns_.count) {
        return refused({"the line has " + std::to_string(record.fields.size()) +
                        " fields, the header " + std::to_string(columns_.count)});
    }
    if (TypeKnown(record, values)) {
        return std::nullopt;
    }
    // Held here, as the stores into `values` could otherwise be taken to change them.
    const std::string_view* const fields = record.fields.data();
    const std::uint64_t numbers = record.numbers;
    const std::span<const GivenColumns> givenColumns = columns_.given;
    // Whether the stretch's bytes are the echo: what the cells were found to be on the way.
    bool raw = stretch_.has_value();
    for (std::size_t i = 0; i < givenColumns.size(); ++i) {
        const GivenColumns& given = givenColumns[i];
        const std::string_view field = fields[given.value];
        const bool number = (numbers & given.numberBit) != 0;
        const std::string_view cell = number ? field : TrimmedCell(field);
        const std::string_view unitCell =
            given.unit ? TrimmedCell(fields[*given.unit]) : std::string_view();
        if (number ? cell.size() <= window::kInputTextLimit : PlainNumber(cell)) {
            std::optional<int> item;
            raw = raw && number;
            if (!unitCell.empty()) {
                UnitSeen& seen = units_[i];
                if (seen.cell.empty() || seen.cell != unitCell) {
                    const Checked<int> named = UnitItemNamed(given.quantity, unitCell);
                    if (!named.ok()) {
                        return refused(named.failure());
                    }
                    seen = {std::string(unitCell), named.value(),
                            window::UnitWordOf(given.quantity, named.value()) == unitCell};
                }
                item = seen.item;
                raw = raw && seen.isWord && unitCell.size() == fields[*given.unit].size();
            } else {
                // A value without its unit is echoed with the default's word.
                raw = raw && !given.unit;
            }
            values.SetPlain(given.quantity, cell, item);
            numbers_.Insert(given.quantity);
            continue;
        }
        raw = false;
        Checked<GivenValue> read = ReadCell(given.quantity, cell, unitCell, delimiter_);
        if (!read.ok()) {
            return refused(read.failure());
        }
        values.Set(given.quantity, std::move(read.value()));
    }
    if (raw) {
        rawEcho_ = Stretch(fields);
    }
    return std::nullopt;
}

bool AllEmpty(const CsvRecord& record, const BatchColumns* columns) {
    if (record.fault != RecordFault::None) {
        return false;
    }
    const auto empty = [&](std::optional<std::size_t> column) {
        return !column || CellOf(record, column).empty();
    };
    if (columns != nullptr && !columns->quantities.Empty()) {
        return std::ranges::all_of(columns->value, empty) &&
               std::ranges::all_of(columns->unit, empty);
    }
    return std::ranges::all_of(record.fields,
                               [](std::string_view f) { return Trimmed(f).empty(); });
}

}  // namespace velmora::cli
