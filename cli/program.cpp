#include "cli/program.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/calculator.h"
#include "cli/csv.h"
#include "cli/names.h"
#include "cli/output.h"
#include "core/units.h"
#include "version.h"
#include "window/message_texts.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kProgram = "velmora-calc";

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

constexpr std::string_view kUsage = R"(Usage: velmora-calc [OPTION...] NAME=VALUE...
       velmora-calc [OPTION...] --batch FILE [NAME=VALUE...]

Calculates a metal bellows as the Velmora window does: the quantities given
are typed into the window with their units, the quantities not given are the
ones to find, and every question of the window is answered "はい" (yes).
Writes what the result panel shows, with the window's texts and digits.

Quantities (NAME):
)";

constexpr std::string_view kOptions = R"(
VALUE is what the window's input box takes, digits with at most one ".";
for P, sigma and E a unit may follow: P=100kgf, sigma=3.4Pa, E=200000N/mm^2.
A value the window counts as not filled in (empty, or 0) makes the window
ask, and "はい" turns the quantity into one to find: t=0 finds t. A zero
written otherwise, as 0.0, is a zero the calculation divides by.

Options:
  --find LIST     the quantities to find, as P,sigma: exactly those not given
  --out LIST      the units found values are shown in, as P=kgf,sigma=N/mm^2;
                  by default the units given above
  --sweep NAME=START:STOP:STEP
                  one case for each value from START to STOP, counted in
                  decimal: t=0.1:0.5:0.05 gives the nine values 0.1 to 0.5.
                  A unit may follow the numbers. Given more than once, the
                  cases are every combination, the first sweep slowest.
  --batch FILE    one case for each line of a CSV file ("-": standard input)
                  whose header names the quantities its lines give; a column
                  NAME_unit gives the unit of P, sigma or E line by line. An
                  empty cell is a value left empty. Writes CSV, one line for
                  each line read, with its line number and an error column.
  --json          one JSON object per line for each case: the panel's texts
                  (caption, rows, notes), and "found", each value found by
                  quantity and source ("P", "sigma", or "both" for a value
                  one relation gives from the other's): its double in full
                  as "value", the panel's digits as "shown", its "unit"; and
                  "terms", each grouped term or formula side by its formula
  --csv           a header, then one line for each case: the inputs, a
                  column for each value found, named QUANTITY@SOURCE as
                  t@P and t@sigma, with its unit in t@P_unit; the terms as
                  term1, term1_value, term1_source, ...; and the error
  --panel         CSV: the panel's texts as well (caption, label1, value1,
                  unit1, label2, value2, unit2, note1 to note3)
  --digits WHICH  CSV: the found values in the panel's digits (shown, the
                  default) or as the shortest text that reads back as the
                  same double (full)
  -h, --help      show this text
  --version       show the version

Failures are written to standard error in the window's own words, and into
the "error" of the JSON or CSV output.

Exit status: 0 when every case has a value, 1 when a case has none, 2 for a
usage error, 3 for a code that the catalogue does not hold; of several cases,
the highest.
)";

// The help, its list of quantities made from the quantities' own table:
// "  sigma, σ    stress (応力): N/mm^2, kgf/mm^2, Pa; by default Pa".
std::string HelpText() {
    std::string text(kUsage);
    for (const QuantityInfo& info : kQuantities) {
        std::string names(AsciiName(info.quantity));
        if (names != info.symbol) {
            names += ", ";
            names += info.symbol;
        }
        // Columns, not bytes: σ and δ take two bytes for one column.
        const auto columns = static_cast<std::size_t>(std::ranges::count_if(
            names, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
        text += "  " + names + std::string(columns < 12 ? 12 - columns : 1, ' ');
        text += info.english;
        text += " (" + std::string(info.name) + ")";
        if (HasUnits(info.quantity)) {
            text += ": " + UnitWords(info.quantity) + "; by default " +
                    std::string(UnitWord(info.units, info.defaultUnit));
        } else if (!info.unitLabel.empty()) {
            text += ", in " + std::string(info.unitLabel);
        }
        text += '\n';
    }
    text += kOptions;
    return text;
}

void PrintLines(std::FILE* err, std::string_view label, std::string_view message) {
    std::string text;
    while (true) {
        const std::size_t end = message.find('\n');
        text += kProgram;
        text += ": ";
        if (!label.empty()) {
            text += label;
            text += ": ";
        }
        text += message.substr(0, end);
        text += '\n';
        if (end == std::string_view::npos) {
            break;
        }
        message.remove_prefix(end + 1);
    }
    std::fputs(text.c_str(), err);
}

int UsageFailure(const UsageError& error, std::FILE* err) {
    PrintLines(err, {}, error.message);
    std::fprintf(err, "Try '%s --help'.\n", kProgram.data());
    return kStatusUsage;
}

std::string_view UnitWordOf(Quantity q, std::optional<int> item) {
    const std::span<const UnitItem> units = UnitsOf(Info(q).units);
    if (!item || units.empty()) {
        return {};
    }
    return units[static_cast<std::size_t>(*item)].word;
}

// The message of a notice as lines joined by "\n": the window joins them by
// a carriage return alone, which a terminal would print over each other.
std::string MessageLines(const window::Notice& notice) {
    std::string text = window::TextOf(notice).text;
    std::ranges::replace(text, '\r', '\n');
    return text;
}

// Runs the cases through the window and hands each to the writer; keeps the
// highest status.
class CaseRunner {
  public:
    CaseRunner(Calculator& calculator, Writer& writer, std::span<const Quantity> given,
               std::FILE* err)
        : calculator_(calculator), writer_(writer), given_(given), err_(err) {}

    void Run(CaseInputs& inputs, std::string_view label, std::optional<std::size_t> line) {
        EchoInputs(inputs);
        const CaseOutcome& outcome = calculator_.Run(inputs);
        CaseRecord record{Echoed(), label, line, outcome.code, nullptr, nullptr, {}};
        if (outcome.end == CaseEnd::Result) {
            record.shown = &outcome.shown;
            record.answer = outcome.answer;
            writer_.Write(record);
            return;
        }
        const std::string message = MessageLines(*outcome.notice);
        record.error = message;
        Report(record, outcome.end == CaseEnd::UnknownCode ? kStatusUnknownCode : kStatusNoValue);
    }

    // A batch line that cannot be typed into the window at all.
    void Refuse(CaseInputs& inputs, std::optional<std::size_t> line, const UsageError& error) {
        EchoInputs(inputs);
        Report({Echoed(), {}, line, {}, nullptr, nullptr, error.message}, kStatusUsage);
    }

    int Status() const { return status_; }

  private:
    void Report(const CaseRecord& record, int status) {
        writer_.Write(record);
        const std::string where =
            record.line ? "line " + std::to_string(*record.line) : std::string(record.label);
        PrintLines(err_, where, record.error);
        status_ = std::max(status_, status);
    }

    void EchoInputs(CaseInputs& inputs) {
        echoCount_ = 0;
        for (const Quantity q : given_) {
            const std::optional<int> item =
                inputs.UnitItem(q) ? inputs.UnitItem(q) : calculator_.DefaultInputItem(q);
            echo_[echoCount_++] = {q, inputs.Text(q), UnitWordOf(q, item)};
        }
    }
    std::span<const EchoedInput> Echoed() const { return {echo_.data(), echoCount_}; }

    Calculator& calculator_;
    Writer& writer_;
    std::span<const Quantity> given_;
    std::FILE* err_;
    std::array<EchoedInput, kQuantityCount> echo_{};
    std::size_t echoCount_ = 0;
    int status_ = kStatusValue;
};

std::vector<Quantity> InDigitOrder(const QuantitySet& set) {
    std::vector<Quantity> order;
    for (const QuantityInfo& info : kQuantities) {
        if (set.Contains(info.quantity)) {
            order.push_back(info.quantity);
        }
    }
    return order;
}

std::string Names(const QuantitySet& set) {
    std::string names;
    for (const Quantity q : InDigitOrder(set)) {
        names += names.empty() ? "" : ",";
        names += AsciiName(q);
    }
    return names;
}

// What --find and --out say must fit what is given.
std::optional<UsageError> CheckAgainstGiven(const Request& request, const QuantitySet& given) {
    if (request.find) {
        QuantitySet givenToo;
        QuantitySet neither;
        for (const QuantityInfo& info : kQuantities) {
            const Quantity q = info.quantity;
            const bool found = request.find->Contains(q);
            if (found && given.Contains(q)) {
                givenToo.Insert(q);
            } else if (!found && !given.Contains(q)) {
                neither.Insert(q);
            }
        }
        if (!givenToo.Empty()) {
            return UsageError{"--find names quantities that are given: " + Names(givenToo)};
        }
        if (!neither.Empty()) {
            return UsageError{"neither given nor named by --find: " + Names(neither)};
        }
    }
    for (const QuantityInfo& info : kQuantities) {
        if (request.outputItems[static_cast<std::size_t>(IndexOf(info.quantity))] &&
            given.Contains(info.quantity)) {
            return UsageError{"--out names " + std::string(AsciiName(info.quantity)) +
                              ", which is given, not found"};
        }
    }
    return std::nullopt;
}

// The values given as NAME=VALUE, the same in every case.
void TypeConstants(const Request& request, CaseInputs& inputs) {
    for (const QuantityInfo& info : kQuantities) {
        const std::optional<std::string>& value =
            request.values[static_cast<std::size_t>(IndexOf(info.quantity))];
        if (value) {
            // Checked when the arguments were read.
            const GivenValue given = SplitValue(info.quantity, *value).value();
            inputs.Text(info.quantity) = given.number;
            inputs.UnitItem(info.quantity) = given.unitItem;
        }
    }
}

QuantitySet ConstantsOf(const Request& request) {
    QuantitySet set;
    for (const QuantityInfo& info : kQuantities) {
        if (request.values[static_cast<std::size_t>(IndexOf(info.quantity))]) {
            set.Insert(info.quantity);
        }
    }
    return set;
}

Format FormatOf(const Request& request) {
    return request.format.value_or(request.batch ? Format::Csv : Format::Text);
}

// One run of cases: the window with the quantities to find ticked, the output
// in its form with its header written, and the values of the command line typed.
class Session {
  public:
    Session(const Request& request, const QuantitySet& given, bool batch, const Streams& streams)
        : order_(InDigitOrder(given)),
          calculator_(given, request.outputItems),
          out_(streams.out),
          writer_(MakeWriter(FormatOf(request), {request.digits, request.panel}, out_)),
          runner_(calculator_, *writer_, order_, streams.err) {
        writer_->Begin(order_, batch);
        TypeConstants(request, inputs);
    }

    CaseInputs inputs;
    CaseRunner& Runner() { return runner_; }
    OutputBuffer& Out() { return out_; }

  private:
    std::vector<Quantity> order_;
    Calculator calculator_;
    OutputBuffer out_;
    std::unique_ptr<Writer> writer_;
    CaseRunner runner_;
};

int RunCases(const Request& request, const Streams& streams) {
    QuantitySet given = ConstantsOf(request);
    for (const Sweep& sweep : request.sweeps) {
        given.Insert(sweep.quantity());
    }
    if (auto error = CheckAgainstGiven(request, given)) {
        return UsageFailure(*error, streams.err);
    }
    Session session(request, given, false, streams);
    CaseInputs& inputs = session.inputs;
    CaseRunner& runner = session.Runner();
    if (request.sweeps.empty()) {
        runner.Run(inputs, {}, std::nullopt);
        return runner.Status();
    }
    for (const Sweep& sweep : request.sweeps) {
        inputs.UnitItem(sweep.quantity()) = sweep.unitItem();
    }
    // An odometer over the sweeps, the last one turning fastest.
    std::vector<std::uint64_t> at(request.sweeps.size(), 0);
    std::vector<std::string> texts(request.sweeps.size());
    std::string label;
    while (true) {
        label.clear();
        for (std::size_t i = 0; i < request.sweeps.size(); ++i) {
            const Sweep& sweep = request.sweeps[i];
            texts[i] = sweep.ValueText(at[i]);
            inputs.Text(sweep.quantity()) = texts[i];
            label += label.empty() ? "" : " ";
            label += AsciiName(sweep.quantity());
            label += '=';
            label += texts[i];
        }
        runner.Run(inputs, label, std::nullopt);
        std::size_t turning = request.sweeps.size();
        while (turning > 0 && ++at[turning - 1] == request.sweeps[turning - 1].Count()) {
            at[turning - 1] = 0;
            --turning;
        }
        if (turning == 0) {
            return runner.Status();
        }
    }
}

// Where a batch finds each given quantity on its lines.
struct BatchColumns {
    std::array<std::optional<std::size_t>, kQuantityCount> value{};
    std::array<std::optional<std::size_t>, kQuantityCount> unit{};
    std::size_t count = 0;
    QuantitySet quantities;
};

Checked<BatchColumns> ReadHeader(const CsvRecord& header, const QuantitySet& constants) {
    constexpr std::string_view kUnitSuffix = "_unit";
    BatchColumns columns;
    columns.count = header.fields.size();
    if (!header.wellFormed) {
        return UsageError{"the batch header has a stray quote"};
    }
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        std::string_view name = Trimmed(header.fields[i]);
        const bool unitColumn = name.ends_with(kUnitSuffix);
        if (unitColumn) {
            name.remove_suffix(kUnitSuffix.size());
        }
        const std::optional<Quantity> q = QuantityNamed(name);
        if (!q) {
            return UsageError{"the batch header names \"" + std::string(header.fields[i]) +
                              "\", which is not a quantity (" + AsciiNames() +
                              ") nor the unit column of one (" + AsciiNames(true) + ")"};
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
        }
    }
    return columns;
}

// Types one batch line into `inputs`; a usage error when it cannot be typed.
std::optional<UsageError> TypeLine(const CsvRecord& record, const BatchColumns& columns,
                                   CaseInputs& inputs) {
    // Until a cell is read, a line echoes its cells as they are.
    for (const QuantityInfo& info : kQuantities) {
        const auto slot = static_cast<std::size_t>(IndexOf(info.quantity));
        if (columns.value[slot]) {
            inputs.Text(info.quantity) = {};
            inputs.UnitItem(info.quantity).reset();
        }
    }
    if (record.fields.size() != columns.count) {
        return UsageError{"the line has " + std::to_string(record.fields.size()) +
                          " fields, the header " + std::to_string(columns.count)};
    }
    if (!record.wellFormed) {
        return UsageError{"the line has a stray quote"};
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        if (!columns.value[slot]) {
            continue;
        }
        const std::string_view cell = Trimmed(record.fields[*columns.value[slot]]);
        inputs.Text(q) = cell;
        const Checked<GivenValue> given = SplitValue(q, cell);
        if (!given.ok()) {
            return given.failure();
        }
        inputs.Text(q) = given.value().number;
        inputs.UnitItem(q) = given.value().unitItem;
        if (!columns.unit[slot]) {
            continue;
        }
        const std::string_view unitCell = Trimmed(record.fields[*columns.unit[slot]]);
        if (unitCell.empty()) {
            continue;
        }
        if (given.value().unitItem) {
            return UsageError{"the unit of " + std::string(AsciiName(q)) +
                              " is given twice: after the number and in " +
                              std::string(AsciiName(q)) + "_unit"};
        }
        const Checked<int> item = UnitItemNamed(q, unitCell);
        if (!item.ok()) {
            return item.failure();
        }
        inputs.UnitItem(q) = item.value();
    }
    return std::nullopt;
}

int RunBatch(const Request& request, const Streams& streams) {
    std::FILE* input = streams.in;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(nullptr, &std::fclose);
    if (*request.batch != "-") {
        opened.reset(std::fopen(request.batch->c_str(), "rb"));
        if (!opened) {
            return UsageFailure({"cannot open the batch \"" + *request.batch + "\""}, streams.err);
        }
        input = opened.get();
    }
    CsvReader reader(input);
    CsvRecord record;
    if (!reader.Next(record)) {
        return UsageFailure({"the batch has no header line"}, streams.err);
    }
    const QuantitySet constants = ConstantsOf(request);
    const Checked<BatchColumns> columns = ReadHeader(record, constants);
    if (!columns.ok()) {
        return UsageFailure(columns.failure(), streams.err);
    }
    QuantitySet given = constants;
    for (const QuantityInfo& info : kQuantities) {
        if (columns.value().quantities.Contains(info.quantity)) {
            given.Insert(info.quantity);
        }
    }
    if (auto error = CheckAgainstGiven(request, given)) {
        return UsageFailure(*error, streams.err);
    }
    Session session(request, given, true, streams);
    CaseInputs& inputs = session.inputs;
    CaseRunner& runner = session.Runner();
    while (reader.Next(record)) {
        if (auto error = TypeLine(record, columns.value(), inputs)) {
            runner.Refuse(inputs, record.line, *error);
            continue;
        }
        runner.Run(inputs, {}, record.line);
    }
    if (reader.Failed()) {
        session.Out().Flush();
        PrintLines(streams.err, {}, "reading the batch failed");
        return kStatusUsage;
    }
    return runner.Status();
}

}  // namespace

int RunProgram(std::span<const std::string_view> args, const Streams& streams) {
    const Checked<Request> request = ParseArguments(args);
    if (!request.ok()) {
        return UsageFailure(request.failure(), streams.err);
    }
    switch (request.value().action) {
        case Request::Action::Help:
            std::fputs(HelpText().c_str(), streams.out);
            return kStatusValue;
        case Request::Action::Version:
            std::fprintf(streams.out, "%s %s\n", kProgram.data(), VELMORA_VERSION);
            return kStatusValue;
        case Request::Action::Calculate: break;
    }
    const int status = request.value().batch ? RunBatch(request.value(), streams)
                                             : RunCases(request.value(), streams);
    std::fflush(streams.out);
    return status;
}

}  // namespace velmora::cli
