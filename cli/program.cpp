/*
 * Turns the command line into cases and runs them in order: a single one, every combination of the
 * sweeps, or the lines of a CSV batch. RunProgram parses the arguments and picks RunCases or
 * RunBatch; both settle which quantities are given, let CheckRun stop a run whose arguments do not
 * fit, and build a Session. The Session owns the calculator, the output and the runner, and the
 * CaseValues whose changing entries are set before each case. CaseRunner passes a case through the
 * calculator to the writer and collects the status. Done flushes last, since a failed write
 * overrides that status.
 */
#include "cli/program.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch_lines.h"
#include "cli/catalogue_advice.h"
#include "cli/csv.h"
#include "cli/output.h"
#include "core/units.h"
#include "version.h"
#include "window/calculate_command.h"
#include "window/case_calculator.h"
#include "window/case_names.h"
#include "window/given_value.h"
#include "window/message_texts.h"

namespace velmora::cli {

using window::AsciiName;
using window::CaseEnd;
using window::CaseOutcome;
using window::CaseValues;
using window::InDigitOrder;
using window::MessageLines;
using window::QuotedText;
using window::SplitValue;
using window::UnitWordOf;
using window::UnitWords;
namespace {

// Passed to printf-style calls through data(), which needs the terminating NUL: it has to stay a
// view of a whole literal.
constexpr std::string_view kProgram = "velmora-calc";

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// Shown when there are no arguments at all; the same two lines open kUsage, so a change here
// belongs there too.
constexpr std::string_view kUsageLines = R"(Usage: velmora-calc [OPTION...] NAME=VALUE...
       velmora-calc [OPTION...] --batch FILE [NAME=VALUE...]
)";

// Ends where the list of quantities begins: HelpText puts the generated list between this text and
// kOptions.
constexpr std::string_view kUsage = R"(Usage: velmora-calc [OPTION...] NAME=VALUE...
       velmora-calc [OPTION...] --batch FILE [NAME=VALUE...]

Calculates a metal bellows as the Velmora window does: the quantities given
are typed into the window with their units, and the quantities not given are
the ones to find. Writes what the result panel shows, with the window's texts
and digits.

Quantities (NAME):
)";

constexpr std::string_view kOptions = R"(
VALUE is a number as the window's input box takes it, digits with at most
one ".", or in E-notation (5e-05, 3.423266E+08), which is typed into the box
as the plain decimal that means exactly the same (0.00005, 342326600). For
P, sigma and E a unit may follow: P=100kgf, sigma=3.4Pa, E=200000N/mm^2;
MPa is taken for N/mm^2. A value without a unit is taken in the window's
default unit, and standard error says so once; --strict-units refuses it.
A value the window counts as not filled in (empty, or 0) is an error of its
case: leave the quantity out to find it. A zero written otherwise, as 0.0, is
a zero the calculation divides by.

Units: 1 kgf is taken as 9.8 N for a value typed in kgf, and a value shown
in kgf is 0.102 kgf per N, as the window has them: a value typed in kgf and
shown in kgf again drifts by up to 0.07 % (against 9.80665 N per kgf).
1 Pa is 1/1000000 N/mm^2.

Options:
  --find LIST     the quantities to find, as P,sigma: exactly those not given
  --out LIST      the units found values are shown in, as P=kgf,sigma=N/mm^2;
                  by default the units given above
  --sweep NAME=START:STOP:STEP
                  one case for each value from START to STOP, counted in
                  decimal: t=0.1:0.5:0.05 gives the nine values 0.1 to 0.5.
                  A unit may follow the numbers. Given more than once, the
                  cases are every combination, the first sweep slowest.
  --max-cases N   the most cases the sweeps may make (100000000)
  --batch FILE    one case for each line of a CSV file ("-": standard input)
                  whose header names the quantities its lines give; a column
                  NAME_unit gives the unit of P, sigma or E line by line.
                  Other columns (an id, a note) pass through to the output,
                  so that the output of one run can be the batch of the next.
                  Writes CSV, one line for each line read, with its line
                  number and an error column; an empty line is marked empty.
                  A line longer than 1 MiB is marked and not read.
  --delimiter C   the character between the cells of a batch and of the CSV
                  written, as ';' for spreadsheets with a decimal comma
  --json          one JSON object per line for each case: the panel's texts
                  (caption, rows, notes), and "found", each value found by
                  quantity and source ("P", "sigma", or "both" for a value
                  one relation gives from the other's): the double the
                  calculation gave as "value", the panel's digits as
                  "shown", its "unit"; and "terms", each grouped term or
                  formula side by its formula
  --csv           a header, then one line for each case: the inputs, a
                  column for each value found, named QUANTITY@SOURCE as
                  t@P and t@sigma, with its unit in t@P_unit; the terms as
                  term1, term1_value, term1_source, ...; and the error
  --panel         CSV: the panel's texts as well (caption, label1, value1,
                  unit1, label2, value2, unit2, note1 to note3)
  --digits WHICH  CSV: the found values in the panel's digits (shown, the
                  default) or in full (full): the double the calculation
                  gave, before a 7-digit row rounds it, as the shortest text
                  that reads back as the same double
  --strict-units  refuse a P, sigma or E given without a unit
  --lang en       the window's messages in English (ja: Japanese, the default)
  --              the end of the options: only NAME=VALUE follow
  -h, --help      show this text
  --version       show the version

Failures are written to standard error, the window's in its own words, and
into the "error" of the JSON or CSV output. The output of a batch is flushed
whenever the program waits for more of the batch, so that another program
can drive it line by line.

Exit status: 0 when every case has a value, 1 when a case has none, 2 for a
usage error or a batch line that cannot be read, 3 for quantities to find
that the catalogue has no calculation for; of several cases, the highest.
4 when writing the output failed (a full disk, a closed output, a reader
that has gone): the output is incomplete.
)";

// The help, its list of quantities made from the quantities' own table:
// "  sigma, σ    stress (応力): N/mm^2, kgf/mm^2, Pa; by default Pa".
std::string HelpText() {
    std::string text(kUsage);
    for (const QuantityInfo& info : kQuantities) {
        std::string names(AsciiName(info.quantity));
        // A quantity whose symbol is its ASCII name is listed once, not as "P, P".
        if (names != info.symbol) {
            names += ", ";
            names += info.symbol;
        }
        // Columns, not bytes: σ and δ take two bytes for one column.
        const auto columns = static_cast<std::size_t>(std::ranges::count_if(
            names, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
        // The mask skips UTF-8 continuation bytes (10xxxxxx). "sigma, σ" has 9 bytes but 8
        // columns, so 4 blanks bring it to column 12; names of 12 columns or more still get one
        // blank.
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

// A message for standard error, each line after the program's name. A cell
// of a batch may hold anything: control characters (NUL and escape
// sequences among them) are shown as \xHH, never sent to the terminal.
void PrintLines(std::FILE* err, std::string_view label, std::string_view message) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text;
    // Runs once per line of the message and at least once, so an empty message still gives a line
    // with the program's name. The label is repeated on each line.
    while (true) {
        const std::size_t end = message.find('\n');
        text += kProgram;
        text += ": ";
        for (const std::string_view part : {label, message.substr(0, end)}) {
            for (const char c : part) {
                const auto byte = static_cast<unsigned char>(c);
                // Bytes from 0x80 up pass unchanged, so that UTF-8 text such as σ or Japanese
                // stays readable. An escape byte, 0x1B, becomes the four characters \x1B.
                if (byte < 0x20U || byte == 0x7FU) {
                    text += "\\x";
                    text += kHex[byte >> 4U];
                    text += kHex[byte & 0xFU];
                } else {
                    text += c;
                }
            }
            // The pointer tells which of the two parts this is; comparing the characters would
            // take a message that equals its label for the label.
            if (part.data() == label.data() && !label.empty()) {
                text += ": ";
            }
        }
        text += '\n';
        if (end == std::string_view::npos) {
            break;
        }
        message.remove_prefix(end + 1);
    }
    // The whole message goes out in one call, so that its lines stay together.
    std::fwrite(text.data(), 1, text.size(), err);
}

// Returns the status so that a caller can report and leave in one statement.
int UsageFailure(const UsageError& error, std::FILE* err) {
    PrintLines(err, {}, error.message);
    std::fprintf(err, "Try '%s --help'.\n", kProgram.data());
    return kStatusUsage;
}

// Joined by commas without blanks, as "P,sigma", the form in which the help shows the lists of
// --find and --out.
std::string Names(const QuantitySet& set) {
    std::string names;
    for (const Quantity q : InDigitOrder(set)) {
        names += names.empty() ? "" : ",";
        names += AsciiName(q);
    }
    return names;
}

// Runs the cases through the window and hands each to the writer; keeps the
// highest status.
class CaseRunner {
  public:
    // The order of `given` becomes the order of the echoed inputs. It has to be the order handed
    // to Writer::Begin, or the CSV cells would stand under the wrong headings; Session passes
    // order_ to both.
    CaseRunner(window::CaseCalculator& calculator, Writer& writer, std::span<const Quantity> given,
               const Request& request, std::FILE* err)
        : calculator_(calculator),
          writer_(writer),
          strictUnits_(request.strictUnits),
          panelTexts_(request.format.value_or(request.batch ? Format::Csv : Format::Text) !=
                          Format::Csv ||
                      request.panel),
          language_(request.language),
          err_(err) {
        for (const Quantity q : given) {
            const std::optional<int> item = calculator.DefaultInputItem(q);
            // The size is read before the push_back below, so echo_[i] and givenSlots_[i] describe
            // the same quantity. EchoInputs relies on that pairing and does not set the quantity
            // again.
            echo_[givenSlots_.size()].quantity = q;
            givenSlots_.push_back(
                {q, static_cast<std::size_t>(IndexOf(q)), UnitsOf(Info(q).units), item});
            given_.Insert(q);
        }
    }

    // `numbers`: the given quantities whose texts are digits and "." alone;
    // `rawEcho`: the batch line's bytes that are the echo of every input, if
    // they are (CSV only), which then are not echoed one by one; `filled`:
    // the given quantities already found filled in with their units settled.
    void Run(const CaseValues& values, std::string_view label, std::optional<std::size_t> line,
             std::span<const std::string_view> passed = {}, const QuantitySet& numbers = {},
             std::string_view rawEcho = {}, const QuantitySet& filled = {}) {
        // When `filled` covers every given quantity, the checks have nothing left to find and are
        // skipped. Otherwise a value that fails them is refused before the calculator sees it,
        // echoed with its units already settled.
        if (auto error = filled == given_ ? std::nullopt : Unusable(values, label, line, filled)) {
            Refuse(values, line, passed, *error, true, label);
            return;
        }
        // With a raw echo the record carries an empty `inputs` and the batch line's own bytes, so
        // filling echo_ would be wasted work.
        if (rawEcho.empty()) {
            EchoInputs(values, true, numbers);
        }
        const CaseOutcome& outcome = calculator_.Run(values.inputs, panelTexts_);
        // The record only borrows: its views point into the label, the outcome, echo_ and the
        // batch line. The writer has to use them during Write, because the next case overwrites
        // what they refer to.
        CaseRecord record{rawEcho.empty() ? Echoed() : std::span<const EchoedInput>(),
                          label,
                          line,
                          outcome.code,
                          nullptr,
                          {},
                          passed,
                          nullptr,
                          rawEcho};
        // A result leaves status_ as it is, so one good case does not hide the failure of an
        // earlier one.
        if (outcome.end == CaseEnd::Result) {
            record.shown = &outcome.shown;
            record.answer = outcome.answer;
            writer_.Write(record);
            return;
        }
        // A named local, because record.error is a view of it that must last until Report has
        // written both outputs.
        const std::string message = MessageLines(*outcome.notice, language_);
        record.error = message;
        // A combination the catalogue does not know has a status of its own; other endings without
        // a result count as a case without a value.
        Report(record, outcome.end == CaseEnd::UnknownCode ? kStatusUnknownCode : kStatusNoValue);
    }

    // A case that cannot be typed into the window at all.
    void Refuse(const CaseValues& values, std::optional<std::size_t> line,
                std::span<const std::string_view> passed, const UsageError& error,
                bool typed = false, std::string_view label = {}) {
        // `typed` is false for a batch line that could not be typed: its units are then echoed as
        // they were read, since no unit items can be relied on. Run passes true, as its values
        // have been typed.
        EchoInputs(values, typed);
        Report({Echoed(), label, line, {}, nullptr, error.message, passed, nullptr, {}},
               kStatusUsage);
    }

    // A batch line without a single cell: a padding row of a spreadsheet. It
    // gets its line of output, so that each line read has one written.
    void Empty(const CaseValues& values, std::size_t line,
               std::span<const std::string_view> passed) {
        EchoInputs(values, false);
        // Goes to the writer directly instead of through Report: an empty line is marked in the
        // output, but prints nothing on standard error and does not raise the status.
        writer_.Write({Echoed(), {}, line, {}, nullptr, kEmptyMark, passed, nullptr, {}});
    }

    int Status() const { return status_; }

    // Stands in the error field of an empty line's output, where a failed case has its message.
    static constexpr std::string_view kEmptyMark = "empty";

  private:
    // A value the window would count as not filled in, or a unit left to the
    // default where --strict-units asks for one; says it once otherwise.
    std::optional<UsageError> Unusable(const CaseValues& values, std::string_view label,
                                       std::optional<std::size_t> line, const QuantitySet& filled) {
        // Stops at the first value that cannot be used, in the order of givenSlots_; a note about
        // a default unit of an earlier quantity may have been printed by then.
        for (const GivenSlot& given : givenSlots_) {
            const Quantity q = given.quantity;
            if (filled.Contains(q)) {
                continue;
            }
            const std::size_t slot = given.slot;
            const std::string_view text = values.inputs.texts[slot];
            // Comes before the check of the unit, so that an empty value is reported as not given
            // and not as lacking a unit.
            if (std::optional<UsageError> notGiven = window::NotGiven(q, text)) {
                return notGiven;
            }
            // Nothing to ask of a quantity that has no units, or of a value whose unit was stated.
            if (given.units.empty() || values.inputs.unitItems[slot]) {
                continue;
            }
            const std::string name(AsciiName(q));
            const std::string_view unit = UnitWordOf(q, calculator_.DefaultInputItem(q));
            // Reached for batch lines; values of the command line and the sweeps have already been
            // checked by CheckStatedUnits, before any output.
            if (strictUnits_) {
                return UsageError{name + " has no unit (" + UnitWords(q) +
                                  "), and --strict-units asks for one"};
            }
            // noted_ lasts as long as the runner, so a batch of a thousand values of sigma without
            // a unit gives one note, which names the first of them and speaks for the others.
            if (!noted_.Contains(q)) {
                noted_.Insert(q);
                PrintLines(err_, Where(label, line),
                           name + "=" + std::string(values.written[slot]) +
                               " has no unit and is taken in " + std::string(unit) +
                               ", the window's default; so is any other " + name + " without one");
            }
        }
        return std::nullopt;
    }

    static std::string Where(std::string_view label, std::optional<std::size_t> line) {
        return line ? "line " + std::to_string(*line) : std::string(label);
    }

    // A failed case appears twice: as a record in the output and as a message on standard error.
    void Report(const CaseRecord& record, int status) {
        writer_.Write(record);
        PrintLines(err_, Where(record.label, record.line), record.error);
        // Taking the maximum relies on the status constants being ordered by rank: after a 3, a
        // case that gives 1 leaves the status at 3.
        status_ = std::max(status_, status);
    }

    // Each echo keeps its quantity from case to case; its texts are the case's.
    void EchoInputs(const CaseValues& values, bool typed, const QuantitySet& numbers = {}) {
        for (std::size_t i = 0; i < givenSlots_.size(); ++i) {
            const GivenSlot& given = givenSlots_[i];
            const std::size_t slot = given.slot;
            EchoedInput& echo = echo_[i];
            // The value as it was written, which may differ from the plain decimal typed into the
            // window: 5e-05 is echoed as such, not as 0.00005. It is a view of the case's values
            // and holds for this case alone.
            echo.text = values.written[slot];
            // Set afresh for every case, as the next line of a batch may hold a text that needs
            // quotes. Without `numbers` nothing is promised, and the writer looks at the text
            // itself.
            echo.textIsNumber = numbers.Contains(given.quantity);
            echo.unitIsWord = typed;
            if (given.units.empty()) {
                continue;  // no unit is written, nor looked for
            }
            if (!typed) {
                // The cell as read, which may be no unit at all; unitIsWord is false here, so that
                // the writer does not take it for a word of the unit table.
                echo.unit = values.unitWritten[slot];
                continue;
            }
            // The unit stated with the value, else the default in which it was typed: an output
            // read back as a batch then names the unit that was really used.
            const std::optional<int> item =
                values.inputs.unitItems[slot] ? values.inputs.unitItems[slot] : given.defaultItem;
            // An item outside the list, or none at all, gives an empty unit instead of a read past
            // the end of the table.
            echo.unit = item && static_cast<std::size_t>(*item) < given.units.size()
                            ? given.units[static_cast<std::size_t>(*item)].word
                            : std::string_view();
        }
    }
    // echo_ has room for all quantities; the entries after the given ones are unused and stay out
    // of the span.
    std::span<const EchoedInput> Echoed() const { return {echo_.data(), givenSlots_.size()}; }

    // Borrowed, like the writer and the error stream: all three have to outlive the runner.
    window::CaseCalculator& calculator_;
    Writer& writer_;
    bool strictUnits_;
    bool panelTexts_;  // whether the output shows the panel's words, not the values alone
    window::Language language_;
    std::FILE* err_;
    // A given quantity with what every case looks up of it: its slot, its
    // units, and the unit a value without one is typed in.
    struct GivenSlot {
        Quantity quantity;
        // The index of the quantity in the arrays of CaseValues, not its position among the given
        // ones.
        std::size_t slot;
        // Empty for a quantity without units, which is how the loops above recognise one.
        std::span<const UnitItem> units;
        std::optional<int> defaultItem;
    };
    std::vector<GivenSlot> givenSlots_;
    // The same quantities as givenSlots_, kept as a set so that Run can compare them with `filled`
    // at once.
    QuantitySet given_;
    // Reused from case to case, so that echoing allocates nothing; Echoed() hands out a view of
    // it, which the next EchoInputs changes.
    std::array<EchoedInput, kQuantityCount> echo_{};
    // The quantities whose missing unit has already been mentioned.
    QuantitySet noted_;
    int status_ = kStatusValue;
};

// What --find and --out say must fit what is given.
std::optional<UsageError> CheckAgainstGiven(const Request& request, const QuantitySet& given) {
    // Given and found quantities have to divide the table between them: one in both sets or in
    // neither is an error. All the offending names are collected first, so that one message lists
    // them together.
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
    // A unit chosen by --out applies to a found value; for a given quantity it would have no
    // effect, so it is refused instead of ignored.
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
void TypeConstants(const Request& request, CaseValues& values) {
    for (const QuantityInfo& info : kQuantities) {
        const std::optional<std::string>& value =
            request.values[static_cast<std::size_t>(IndexOf(info.quantity))];
        if (value) {
            // Checked when the arguments were read.
            values.Set(info.quantity, SplitValue(info.quantity, *value).value());
        }
    }
}

// Counts the NAME=VALUE arguments alone. The callers add the quantities of the sweeps or of the
// batch's columns to get all that is given.
QuantitySet ConstantsOf(const Request& request) {
    QuantitySet set;
    for (const QuantityInfo& info : kQuantities) {
        if (request.values[static_cast<std::size_t>(IndexOf(info.quantity))]) {
            set.Insert(info.quantity);
        }
    }
    return set;
}

// Under --strict-units, a value of the command line or a sweep without its
// unit stops the run before any case: it would fail every one.
std::optional<UsageError> CheckStatedUnits(const Request& request) {
    if (!request.strictUnits) {
        return std::nullopt;
    }
    for (const QuantityInfo& info : kQuantities) {
        const std::optional<std::string>& value =
            request.values[static_cast<std::size_t>(IndexOf(info.quantity))];
        // value() relies on ParseArguments having accepted the same text: the split is done again
        // here only to learn whether a unit was stated.
        if (value && info.units != UnitFamily::None &&
            !SplitValue(info.quantity, *value).value().unitItem) {
            return UsageError{std::string(AsciiName(info.quantity)) + " has no unit (" +
                              UnitWords(info.quantity) + "), and --strict-units asks for one"};
        }
    }
    // A sweep has one unit for all its values, so a single look settles it for every case.
    for (const Sweep& sweep : request.sweeps) {
        if (Info(sweep.quantity()).units != UnitFamily::None && !sweep.unitItem()) {
            return UsageError{"the sweep of " + std::string(AsciiName(sweep.quantity())) +
                              " has no unit (" + UnitWords(sweep.quantity()) +
                              "), and --strict-units asks for one"};
        }
    }
    return std::nullopt;
}

// An explicit choice wins; without one a batch writes CSV and everything else the panel as text.
Format FormatOf(const Request& request) {
    return request.format.value_or(request.batch ? Format::Csv : Format::Text);
}

// What stops a run before its first case: the arguments against what is
// given, and a set to find that the catalogue has no calculation for.
std::optional<int> CheckRun(const Request& request, const QuantitySet& given, std::FILE* err) {
    // The arguments are checked before the catalogue, so a contradiction in them is reported as a
    // usage error and not as an unknown calculation. No value returned means that the run may go
    // on.
    if (auto error = CheckAgainstGiven(request, given)) {
        return UsageFailure(*error, err);
    }
    if (auto error = CheckStatedUnits(request)) {
        return UsageFailure(*error, err);
    }
    if (const std::optional<std::string> outside = OutsideCatalogue(given)) {
        PrintLines(err, {}, *outside);
        return kStatusUnknownCode;
    }
    return std::nullopt;
}

std::string WithReason(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// The status of the run, unless its output could not be written whole:
// then one line says why, and the status says the output is incomplete.
int Finish(int status, std::FILE* out, std::FILE* err, int bufferError = 0) {
    // Cleared so that a leftover errno from some earlier call is not given as the reason for a
    // failure here.
    errno = 0;
    const bool flushed = std::fflush(out) == 0 && std::ferror(out) == 0;
    // The buffer's error comes first, as it is the earlier and real cause. A stream that failed
    // without leaving an errno is reported as EIO, so a failure can never pass for 0.
    const int error = bufferError != 0 ? bufferError : flushed ? 0 : errno != 0 ? errno : EIO;
    if (error == 0) {
        return status;
    }
    PrintLines(err, {}, WithReason("writing the output failed", error));
    return kStatusWriteFailed;
}

// One run of cases: the window with the quantities to find ticked, the output
// in its form with its header written, and the values of the command line typed.
class Session {
  public:
    // The members are built in the order of their declaration, not of this list: the writer needs
    // out_, and the runner needs the calculator, the writer and order_. Moving a declaration below
    // its user would hand out a member not yet constructed.
    Session(const Request& request, const QuantitySet& given, bool batch, const Streams& streams,
            std::span<const std::string_view> passed = {})
        : order_(InDigitOrder(given)),
          calculator_(given, request.outputItems),
          out_(streams.out),
          writer_(MakeWriter(FormatOf(request), out_,
                             {request.delimiter, request.digits, request.panel})),
          runner_(calculator_, *writer_, order_, request, streams.err) {
        // The header goes out before any case, so Session must not be built until every check that
        // can stop the run has passed.
        writer_->Begin(order_, batch, passed);
        // Typed once for the whole run; a sweep then replaces its own quantities and leaves these
        // standing.
        TypeConstants(request, values);
    }

    // Open to the loops below, which change it between cases and pass it to Runner().Run.
    CaseValues values;
    CaseRunner& Runner() { return runner_; }
    OutputBuffer& Out() { return out_; }

  private:
    std::vector<Quantity> order_;
    window::CaseCalculator calculator_;
    // Declared before the writer and the runner, so it is destroyed after them, and its destructor
    // flushes what may still be kept.
    OutputBuffer out_;
    std::unique_ptr<Writer> writer_;
    CaseRunner runner_;
};

// Ends a session's run: what it kept is written out, and a write that failed
// on the way makes the status.
int Done(Session& session, int status, const Streams& streams) {
    // Has to come before Error() is asked: a write that fails in this last flush would otherwise
    // go unnoticed.
    session.Out().Flush();
    return Finish(status, streams.out, streams.err, session.Out().Error());
}

// How many cases the sweeps make, in words: "1000000000001", or "more than
// 18446744073709551615" where even that does not fit.
struct CaseCount {
    // Starts at 1, the product of no sweeps: a run without any makes one case.
    std::uint64_t count = 1;
    bool beyond = false;
    std::string Words() const { return (beyond ? "more than " : "") + std::to_string(count); }
};

CaseCount CountCases(std::span<const Sweep> sweeps) {
    CaseCount cases;
    for (const Sweep& sweep : sweeps) {
        // The number of combinations is the product of the counts: sweeps of 9 and 3 values make
        // 27 cases. On overflow the stored product is a wrapped number, so it is replaced by the
        // largest count and `beyond` is set.
        if (__builtin_mul_overflow(cases.count, sweep.Count(), &cases.count)) {
            cases.count = std::numeric_limits<std::uint64_t>::max();
            cases.beyond = true;
            break;
        }
    }
    return cases;
}

int RunCases(const Request& request, const Streams& streams) {
    QuantitySet given = ConstantsOf(request);
    // Swept quantities count as given, so they are not among those to find.
    for (const Sweep& sweep : request.sweeps) {
        given.Insert(sweep.quantity());
    }
    // Looked at before the other checks and before any case runs. A count equal to the limit is
    // allowed; `beyond` is tested on its own because a capped count need not exceed a very large
    // --max-cases.
    if (const CaseCount cases = CountCases(request.sweeps);
        cases.beyond || cases.count > request.maxCases) {
        return UsageFailure(
            {"the sweeps make " + cases.Words() + " cases, more than " +
             std::to_string(request.maxCases) + "; --max-cases N allows more, if that is meant"},
            streams.err);
    }
    if (const std::optional<int> stop = CheckRun(request, given, streams.err)) {
        return *stop;
    }
    Session session(request, given, false, streams);
    CaseValues& values = session.values;
    CaseRunner& runner = session.Runner();
    // A single case has neither a label nor a line number.
    if (request.sweeps.empty()) {
        runner.Run(values, {}, std::nullopt);
        return Done(session, runner.Status(), streams);
    }
    // An odometer over the sweeps, the last one turning fastest.
    std::vector<std::uint64_t> at(request.sweeps.size(), 0);
    std::string label;
    // Asked before every case, so that a long sweep ends soon after its reader has gone.
    while (!session.Out().Failed()) {
        label.clear();
        // Every sweep is typed again in each round, even one that has not turned. The label grows
        // along with it, as "P=100 t=0.15".
        for (std::size_t i = 0; i < request.sweeps.size(); ++i) {
            const Sweep& sweep = request.sweeps[i];
            std::string text = sweep.ValueText(at[i]);
            label += label.empty() ? "" : " ";
            label += AsciiName(sweep.quantity());
            label += '=';
            label += text;
            values.Set(sweep.quantity(), {{}, std::move(text), sweep.unitItem()});
            const auto slot = static_cast<std::size_t>(IndexOf(sweep.quantity()));
            // What is echoed for a swept value is its typed form. `text` cannot serve here: it has
            // been moved from and ends with this pass of the loop.
            values.written[slot] = values.typed[slot];
        }
        runner.Run(values, label, std::nullopt);
        // Advances the last sweep and carries to the left when one wraps. With 2 and 3 values the
        // positions run 0,0 0,1 0,2 1,0 1,1 1,2; the next step wraps both, `turning` reaches 0 and
        // the loop ends.
        std::size_t turning = request.sweeps.size();
        while (turning > 0 && ++at[turning - 1] == request.sweeps[turning - 1].Count()) {
            at[turning - 1] = 0;
            --turning;
        }
        if (turning == 0) {
            break;
        }
    }
    return Done(session, runner.Status(), streams);
}

int RunBatch(const Request& request, const Streams& streams) {
    std::FILE* input = streams.in;
    // Owns the file only if one is opened here. Standard input belongs to the caller and is left
    // open.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(nullptr, &std::fclose);
    const std::string name = *request.batch == "-" ? "standard input" : QuotedText(*request.batch);
    if (*request.batch != "-") {
        errno = 0;
        opened.reset(std::fopen(request.batch->c_str(), "rb"));
        if (!opened) {
            return UsageFailure({WithReason("cannot open the batch " + name, errno)}, streams.err);
        }
        input = opened.get();
    }
    OutputBuffer* out = nullptr;  // once the header is read
    // The reader is needed before the output exists, as the header decides what the Session is
    // built from. The callback therefore looks at `out` through a reference: it does nothing while
    // `out` is null and flushes once it is set.
    CsvReader reader(input, request.delimiter, [&out] {
        if (out != nullptr) {
            out->Flush();
        }
    });
    CsvRecord record;
    bool header = false;
    while (!header && reader.Next(record)) {
        header = !AllEmpty(record);  // empty lines before the header are no lines of cases
    }
    if (!header) {
        // A read error also ends the loop without a header, and has to be told apart from an input
        // that really has none.
        if (reader.Failed()) {
            return UsageFailure({WithReason("cannot read the batch " + name, reader.Error())},
                                streams.err);
        }
        return UsageFailure({"the batch has no header line"}, streams.err);
    }
    const QuantitySet constants = ConstantsOf(request);
    // The constants go in as well, so that the header is read with the quantities of the command
    // line in view.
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
    // Still before the Session, so a run stopped here writes no header.
    if (const std::optional<int> stop = CheckRun(request, given, streams.err)) {
        return *stop;
    }
    // Views of the strings held by `columns`, which is declared earlier and so outlives the
    // Session that uses them.
    const std::vector<std::string_view> passedNames(columns.value().passedNames.begin(),
                                                    columns.value().passedNames.end());
    Session session(request, given, true, streams, passedNames);
    // From here on the reader's callback flushes the output, header included, which lets a program
    // at the other end of a pipe work line by line.
    out = &session.Out();
    CaseValues& values = session.values;
    CaseRunner& runner = session.Runner();
    std::vector<std::string_view> passed(passedNames.size());
    // Only CSV echoes the inputs as cells, as a batch holds them.
    LineTyper typer(columns.value(), request.delimiter,
                    FormatOf(request) == Format::Csv
                        ? EchoStretchOf(columns.value(), InDigitOrder(given))
                        : std::nullopt);
    // A line with its first quantity empty may be empty as a whole.
    std::size_t firstColumn = 0;
    // Finds the first quantity, in the order of the table, that has a column. firstColumn holds
    // its slot in the case's values, not its position in the file; if there is none it stays 0,
    // and the test for no quantities in the loop below keeps that 0 from being used.
    for (const QuantityInfo& info : kQuantities) {
        const auto slot = static_cast<std::size_t>(IndexOf(info.quantity));
        if (columns.value().value[slot]) {
            firstColumn = slot;
            break;
        }
    }
    // The output is asked first: once it has failed, no further line is read.
    while (!session.Out().Failed() && reader.Next(record)) {
        for (std::size_t i = 0; i < passed.size(); ++i) {
            const std::size_t column = columns.value().passed[i];
            // A line too short for the column, or one with a fault, passes an empty cell, so that
            // every output line keeps the same number of cells.
            passed[i] = record.fault == RecordFault::None && column < record.fields.size()
                            ? record.fields[column]
                            : std::string_view();
        }
        if (auto error = typer.Type(record, values)) {
            // A padding line cannot be typed either, but it is no mistake: it is marked as empty
            // before the error is considered.
            if (AllEmpty(record, &columns.value())) {
                runner.Empty(values, record.line, passed);
            } else {
                runner.Refuse(values, record.line, passed, *error);
            }
            continue;
        }
        // Typing can succeed on an empty line, for instance when all values come from the command
        // line, and it would then be calculated as a case. Looking at the first quantity spares
        // ordinary lines the scan of all their cells.
        if ((columns.value().quantities.Empty() || values.inputs.texts[firstColumn].empty()) &&
            AllEmpty(record, &columns.value())) {
            runner.Empty(values, record.line, passed);
            continue;
        }
        // The label stays empty, as the line number names the case. Numbers, RawEcho and Filled
        // describe the line just typed and spare the runner work on each input.
        runner.Run(values, {}, record.line, passed, typer.Numbers(), typer.RawEcho(),
                   typer.Filled());
    }
    // The lines already calculated are written out before the read error is reported, so they are
    // not lost with it.
    const int status = Done(session, runner.Status(), streams);
    // A failed write has been reported and has the higher status, so it is returned as it is.
    if (reader.Failed() && status != kStatusWriteFailed) {
        PrintLines(streams.err, {},
                   WithReason("reading the batch failed at line " + std::to_string(reader.Line()) +
                                  ", which is not calculated",
                              reader.Error()));
        // Raises the status to that of a usage error at least; a 3 from an earlier line is kept.
        return std::max(status, kStatusUsage);
    }
    return status;
}

}  // namespace

// Reads no global state: the arguments and the three streams come in, and the exit status goes
// out.
int RunProgram(std::span<const std::string_view> args, const Streams& streams) {
    if (args.empty()) {
        // Standard output stays empty here, so a script that called without arguments does not
        // take the usage for results.
        std::fputs(kUsageLines.data(), streams.err);
        std::fprintf(streams.err, "Try '%s --help'.\n", kProgram.data());
        return kStatusUsage;
    }
    const Checked<Request> request = ParseArguments(args);
    if (!request.ok()) {
        return UsageFailure(request.failure(), streams.err);
    }
    switch (request.value().action) {
        case Request::Action::Help: {
            // The help is longer than the stream's buffer: a write can fail
            // within fputs, whose reason the final flush no longer sees.
            errno = 0;
            // If fputs fails without an errno, 0 is passed on, and Finish still finds the failure
            // through the stream's error flag and reports EIO.
            const bool written = std::fputs(HelpText().c_str(), streams.out) >= 0;
            return Finish(kStatusValue, streams.out, streams.err, written ? 0 : errno);
        }
        case Request::Action::Version:
            std::fprintf(streams.out, "%s %s\n", kProgram.data(), VELMORA_VERSION);
            return Finish(kStatusValue, streams.out, streams.err);
        case Request::Action::Calculate: break;
    }
    const int status = request.value().batch ? RunBatch(request.value(), streams)
                                             : RunCases(request.value(), streams);
    // A failed write has already been reported by Done, and the stream's error flag would make
    // Finish report it again. The other statuses pass through Finish once more, which also covers
    // runs that stopped before they had a Session.
    return status == kStatusWriteFailed ? status : Finish(status, streams.out, streams.err);
}

}  // namespace velmora::cli
