// velmora-calc run as a user runs it, its output checked against what the core
// itself shows for the same inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/csv.h"
#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/result_panel.h"
#include "core/units.h"
#include "core/working_values.h"
#include "tests/cli/json_reader.h"
#include "tests/cli/run_program.h"
#include "tests/support/case_table.h"
#include "version.h"
#include "window/message_texts.h"

namespace velmora::testing {
namespace {

using enum Quantity;

// A given quantity: its text and, for P, σ and E, the unit written after it
// ("" for the default, which the test takes from the quantity table).
struct Given {
    Quantity quantity;
    std::string text;
    std::string unit;
};

struct Calculation {
    const char* name;
    std::vector<Given> given;
    std::vector<std::pair<Quantity, std::string>> out;  // --out
    const char* code;                                   // the code the window must build
};

std::string CommandName(Quantity q) {
    static constexpr std::string_view kNames[] = {"P", "sigma", "p",     "t", "Dm",
                                                  "h", "N",     "delta", "E"};
    return std::string(kNames[IndexOf(q)]);
}

UnitCode UnitNamed(Quantity q, const std::string& word) {
    if (word.empty()) {
        return Info(q).defaultUnit;
    }
    for (const UnitItem& item : UnitsOf(Info(q).units)) {
        if (item.word == word) {
            return item.code;
        }
    }
    ADD_FAILURE() << word << " is no unit of " << CommandName(q);
    return UnitCode::Unset;
}

std::vector<std::string> Arguments(const Calculation& c) {
    std::vector<std::string> args;
    for (const Given& given : c.given) {
        args.push_back(CommandName(given.quantity) + "=" + given.text + given.unit);
    }
    std::string out;
    for (const auto& [q, unit] : c.out) {
        out += (out.empty() ? "" : ",") + CommandName(q) + "=" + unit;
    }
    if (!out.empty()) {
        args.insert(args.end(), {"--out", out});
    }
    return args;
}

// What the core shows for the case: its inputs in working units, the unit
// codes the run records and the entry of its code, with nothing of the window.
ResultPanel CorePanel(const Calculation& c) {
    WorkingValues values;
    values.arithmeticCode = c.code;
    for (const Quantity q : {Load, Stress, Modulus}) {
        values.UnitOf(q) = Info(q).defaultUnit;
    }
    for (const Given& given : c.given) {
        if (Info(given.quantity).units == UnitFamily::None) {
            values[given.quantity].input = given.text;
            continue;
        }
        const UnitCode unit = UnitNamed(given.quantity, given.unit);
        values.UnitOf(given.quantity) = unit;
        values[given.quantity].input = ToWorkingUnit(ReadNumber(given.text).value, unit);
    }
    for (const auto& [q, unit] : c.out) {
        values.UnitOf(q) = UnitNamed(q, unit);
    }
    ResultPanel panel;
    ResetResults(panel);
    const std::optional<CatalogueEntry> entry = FindEntry(c.code);
    EXPECT_TRUE(entry.has_value()) << c.code;
    if (entry) {
        EXPECT_FALSE(ShowEntry(*entry, values, panel).has_value()) << c.code;
    }
    return panel;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The panel as the text form writes it: the captions without their padding,
// the parts of a row one blank apart.
std::string PanelAsText(const ShownPanel& shown) {
    std::string text = std::string(Trim(shown.caption)) + "\n";
    for (const ShownRow& row : shown.Rows()) {
        std::string line;
        for (const std::string_view part : {row.label, row.value, row.unit}) {
            if (!Trim(part).empty()) {
                line += (line.empty() ? "" : " ") + std::string(Trim(part));
            }
        }
        text += line + "\n";
    }
    for (const std::string_view note : shown.Notes()) {
        text += std::string(Trim(note)) + "\n";
    }
    return text;
}

// All lines of a CSV text, each as its fields.
std::vector<std::vector<std::string>> CsvLines(const std::string& text) {
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    cli::CsvReader reader(file);
    cli::CsvRecord record;
    std::vector<std::vector<std::string>> lines;
    while (reader.Next(record)) {
        EXPECT_TRUE(record.wellFormed);
        lines.emplace_back(record.fields.begin(), record.fields.end());
    }
    std::fclose(file);
    return lines;
}

// The header's columns with the fields of one line.
std::map<std::string, std::string> Columns(const std::vector<std::string>& header,
                                           const std::vector<std::string>& line) {
    EXPECT_EQ(header.size(), line.size());
    std::map<std::string, std::string> columns;
    for (std::size_t i = 0; i < std::min(header.size(), line.size()); ++i) {
        columns[header[i]] = line[i];
    }
    return columns;
}

std::string UnitWordShown(const Given& given) {
    return given.unit.empty()
               ? std::string(UnitWord(Info(given.quantity).units, Info(given.quantity).defaultUnit))
               : given.unit;
}

void ExpectJsonCase(const Json& object, const Calculation& c, const ShownPanel& shown) {
    EXPECT_EQ(object["code"].Text(), c.code);
    EXPECT_EQ(object["caption"].Text(), shown.caption);
    ASSERT_EQ(object["rows"].Items().size(), shown.Rows().size());
    for (std::size_t i = 0; i < shown.Rows().size(); ++i) {
        const Json& row = object["rows"].Items()[i];
        EXPECT_EQ(row["label"].Text(), shown.Rows()[i].label);
        EXPECT_EQ(row["value"].Text(), shown.Rows()[i].value);
        EXPECT_EQ(row["unit"].Text(), shown.Rows()[i].unit);
    }
    ASSERT_EQ(object["notes"].Items().size(), shown.Notes().size());
    for (std::size_t i = 0; i < shown.Notes().size(); ++i) {
        EXPECT_EQ(object["notes"].Items()[i].Text(), shown.Notes()[i]);
    }
    for (const Given& given : c.given) {
        const std::string name = CommandName(given.quantity);
        EXPECT_EQ(object["inputs"][name].Text(), given.text);
        if (Info(given.quantity).units != UnitFamily::None) {
            EXPECT_EQ(object["inputs"][name + "_unit"].Text(), UnitWordShown(given));
        }
    }
}

void ExpectCsvCase(const std::map<std::string, std::string>& columns, const Calculation& c,
                   const ShownPanel& shown) {
    EXPECT_EQ(columns.at("code"), c.code);
    EXPECT_EQ(columns.at("caption"), shown.caption);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const ShownRow row = i < shown.Rows().size() ? shown.Rows()[i] : ShownRow{};
        EXPECT_EQ(columns.at("label" + n), row.label);
        EXPECT_EQ(columns.at("value" + n), row.value);
        EXPECT_EQ(columns.at("unit" + n), row.unit);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(columns.at("note" + std::to_string(i + 1)),
                  i < shown.Notes().size() ? shown.Notes()[i] : std::string_view());
    }
    EXPECT_EQ(columns.at("error"), "");
    for (const Given& given : c.given) {
        const std::string name = CommandName(given.quantity);
        EXPECT_EQ(columns.at(name), given.text);
        if (Info(given.quantity).units != UnitFamily::None) {
            EXPECT_EQ(columns.at(name + "_unit"), UnitWordShown(given));
        }
    }
}

// The typical design: p = 10, t = 0.3, Dm = 50, h = 6, N = 10, δ = 5.
std::vector<Given> Typical(std::vector<Given> more) {
    std::vector<Given> given{{Pitch, "10", ""}, {Thickness, "0.3", ""}, {Diameter, "50", ""},
                             {Height, "6", ""}, {Count, "10", ""},      {Deflection, "5", ""}};
    given.insert(given.end(), more.begin(), more.end());
    std::ranges::sort(given, {}, [](const Given& g) { return IndexOf(g.quantity); });
    return given;
}

std::vector<Given> Without(std::vector<Given> given, std::initializer_list<Quantity> found) {
    std::erase_if(
        given, [&](const Given& g) { return std::ranges::find(found, g.quantity) != found.end(); });
    return given;
}

// One code of each family, and units given and shown in each of their kinds.
const Calculation kCalculations[] = {
    {"direct P and σ, σ shown in Pa by default", Typical({{Modulus, "200000", ""}}), {}, "12"},
    {"direct E in kgf/mm^2 from P in N and σ in N/mm^2",
     Typical({{Load, "456.4355", "N"}, {Stress, "342.3266", "N/mm^2"}}),
     {{Modulus, "kgf/mm^2"}},
     "9"},
    {"direct σ in kgf/mm^2 from E typed in Pa",
     Typical({{Load, "456.4355", ""}, {Modulus, "200000000000", "Pa"}}),
     {{Stress, "kgf/mm^2"}},
     "2"},
    {"reference P and p, P shown in kgf",
     Without(Typical({{Stress, "342.3266", "N/mm^2"}, {Modulus, "200000", ""}}), {Pitch}),
     {{Load, "kgf"}},
     "13"},
    {"grouped term P, p and t",
     Without(Typical({{Stress, "342.3266", "N/mm^2"}, {Modulus, "200000", ""}}),
             {Pitch, Thickness}),
     {},
     "134"},
    {"formula pair δ and E, P typed in kgf",
     {{Load, "100", "kgf"},
      {Stress, "30", "N/mm^2"},
      {Pitch, "8", ""},
      {Thickness, "2", ""},
      {Diameter, "40", ""},
      {Height, "4", ""},
      {Count, "5", ""}},
     {},
     "89"},
};

TEST(VelmoraCalc, EachFormatShowsWhatTheCoreCalculates) {
    for (const Calculation& c : kCalculations) {
        SCOPED_TRACE(c.name);
        const ResultPanel panel = CorePanel(c);
        const ShownPanel shown = ReadShown(panel);

        const ProgramRun text = RunCalc(Arguments(c));
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, "");
        EXPECT_EQ(text.out, PanelAsText(shown));

        std::vector<std::string> args = Arguments(c);
        args.push_back("--json");
        const ProgramRun json = RunCalc(args);
        EXPECT_EQ(json.status, 0) << json.err;
        ASSERT_TRUE(json.out.ends_with("}\n"));
        const std::optional<Json> object =
            JsonReader(std::string_view(json.out).substr(0, json.out.size() - 1)).Read();
        ASSERT_TRUE(object.has_value()) << json.out;
        ExpectJsonCase(*object, c, shown);

        args.back() = "--csv";
        const ProgramRun csv = RunCalc(args);
        EXPECT_EQ(csv.status, 0) << csv.err;
        const auto lines = CsvLines(csv.out);
        ASSERT_EQ(lines.size(), 2U) << csv.out;
        ExpectCsvCase(Columns(lines[0], lines[1]), c, shown);
    }
}

// The formula pairs show three lines beside no row, the most of any entry: the
// CSV form has a column for each, and for every code the catalogue holds.
TEST(VelmoraCalc, NoEntryShowsMoreLinesThanTheCsvColumns) {
    std::size_t most = 0;
    for (const std::string_view code : AllCodes()) {
        Calculation c{"", {}, {}, code.data()};
        for (const QuantityInfo& info : kQuantities) {
            if (code.find(info.digit) == std::string_view::npos) {
                c.given.push_back({info.quantity, "7", ""});
            }
        }
        const ResultPanel panel = CorePanel(c);
        most = std::max(most, ReadShown(panel).Notes().size());
    }
    EXPECT_EQ(most, 3U);
}

// A sweep counts in decimal: nine values from 0.1 to 0.5, each typed as the
// window reads it, each case the core's own result for its value.
TEST(VelmoraCalc, SweepTypesEachValueAsTheWindowReadsIt) {
    const ProgramRun run = RunCalc({"p=10", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2",
                                    "--out", "sigma=N/mm^2", "--sweep", "t=0.1:0.5:0.05", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = CsvLines(run.out);
    const std::vector<std::string> expected{"0.1",  "0.15", "0.2",  "0.25", "0.3",
                                            "0.35", "0.4",  "0.45", "0.5"};
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        const Calculation c{"",
                            {{Pitch, "10", ""},
                             {Thickness, expected[i], ""},
                             {Diameter, "50", ""},
                             {Height, "6", ""},
                             {Count, "10", ""},
                             {Deflection, "5", ""},
                             {Modulus, "200000", "N/mm^2"}},
                            {{Stress, "N/mm^2"}},
                            "12"};
        const ResultPanel panel = CorePanel(c);
        ExpectCsvCase(Columns(lines[0], lines[i + 1]), c, ReadShown(panel));
    }
}

TEST(VelmoraCalc, SweepsMakeEveryCombinationTheFirstVaryingSlowest) {
    const ProgramRun run = RunCalc({"p=10", "Dm=50", "h=6", "delta=5", "E=200000", "--sweep",
                                    "N=5:15:5", "--sweep", "t=0.2:0.3:0.1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> labels;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[")) {
            labels.push_back(line);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"[N=5 t=0.2]", "[N=5 t=0.3]", "[N=10 t=0.2]",
                                                "[N=10 t=0.3]", "[N=15 t=0.2]", "[N=15 t=0.3]"}));
}

std::string WindowText(const window::Notice& notice) {
    std::string text = window::TextOf(notice).text;
    std::ranges::replace(text, '\r', ' ');
    return text;
}

// GCC 12 optimising warns, inside libstdc++, that the strings of a temporary
// Notice holding a CalculationFailed may be destroyed uninitialised: every
// member is initialised, so it is a false positive, silenced for these tests.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Each line comes out in order whatever the lines before it did; a line
// without a value says why in its error column and on standard error.
TEST(VelmoraCalc, BatchGoesOnPastBadLines) {
    const std::string batch =
        "p,t,Dm,h,N,delta,E,E_unit\n"
        "10,0.3,50,6,10,5,200000,\n"
        "10,1..2,50,6,10,5,200000,\n"
        "10,0.3,50,6,10,5,20400,kgf/mm^2\n"
        "10,0.3,50,6,10\n"
        "\"10\",0.3,50,6,10,5,200000,N/mm^2\r\n";
    const ProgramRun run = RunCalc({"--batch", "-", "--out", "sigma=N/mm^2"}, batch);
    EXPECT_EQ(run.status, 2) << "the short line is a usage error of its own";
    const auto lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 6U) << run.out;
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(Columns(lines[0], lines[i]));
    }
    const auto good = [](const char* modulus, const char* unit) {
        return Calculation{"", Typical({{Modulus, modulus, unit}}), {{Stress, "N/mm^2"}}, "12"};
    };
    ExpectCsvCase(rows[0], good("200000", ""), ReadShown(CorePanel(good("200000", ""))));
    EXPECT_EQ(rows[1].at("line"), "3");
    EXPECT_EQ(rows[1].at("t"), "1..2");
    EXPECT_EQ(rows[1].at("value1"), "");
    EXPECT_EQ(rows[1].at("error"), WindowText(window::CalculationFailed{
                                       {FailureKind::NotANumber, Thickness, "1..2", {}}, "12"}));
    const Calculation kgf = good("20400", "kgf/mm^2");
    ExpectCsvCase(rows[2], kgf, ReadShown(CorePanel(kgf)));
    EXPECT_EQ(rows[3].at("line"), "5");
    EXPECT_NE(rows[3].at("error").find("5 fields"), std::string::npos) << rows[3].at("error");
    const Calculation quoted = good("200000", "N/mm^2");
    ExpectCsvCase(rows[4], quoted, ReadShown(CorePanel(quoted)));

    EXPECT_NE(
        run.err.find("velmora-calc: line 3: 「板厚」の入力値「1..2」は数値として読めません。"),
        std::string::npos)
        << run.err;
}

TEST(VelmoraCalc, BatchLinesAsJsonAndTheirStatus) {
    const std::string batch = "P,P_unit,sigma,Dm,E\n100,kgf,30000000,40,\n1,,2,3,4.5.6\n";
    const ProgramRun run = RunCalc({"--batch", "-", "--json", "p=8", "t=2", "h=4", "N=5"}, batch);
    EXPECT_EQ(run.status, 1) << run.err;
    std::istringstream lines(run.out);
    std::vector<Json> objects;
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Json> object = JsonReader(line).Read();
        ASSERT_TRUE(object.has_value()) << line;
        objects.push_back(*object);
    }
    ASSERT_EQ(objects.size(), 2U);
    const Calculation first{"",
                            {{Load, "100", "kgf"},
                             {Stress, "30000000", ""},
                             {Pitch, "8", ""},
                             {Thickness, "2", ""},
                             {Diameter, "40", ""},
                             {Height, "4", ""},
                             {Count, "5", ""}},
                            {},
                            "89"};
    ExpectJsonCase(objects[0], first, ReadShown(CorePanel(first)));
    EXPECT_EQ(std::get<double>(objects[0]["line"].value), 2.0);
    EXPECT_EQ(objects[1]["error"].Text(), [] {
        std::string text = window::TextOf(window::CalculationFailed{
                                              {FailureKind::NotANumber, Modulus, "4.5.6", {}}, "8"})
                               .text;
        std::ranges::replace(text, '\r', '\n');
        return text;
    }());
}

// A value the window counts as not filled in makes it ask; はい makes the
// quantity one to find. t = 0 with P and σ given finds t.
TEST(VelmoraCalc, ZeroTypedIsAQuantityToFind) {
    const Calculation c{"",
                        Without(Typical({{Load, "456.4355", ""},
                                         {Stress, "342.3266", "N/mm^2"},
                                         {Modulus, "200000", ""}}),
                                {Thickness}),
                        {},
                        "4"};
    std::vector<std::string> args = Arguments(c);
    args.push_back("t=0");
    const ProgramRun run = RunCalc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PanelAsText(ReadShown(CorePanel(c))));
}

// The same designs the page's test types into its window, with the same digits.
TEST(VelmoraCalc, ShowsTheDigitsOfEveryFace) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("shown_digits.tsv", 2)) {
        SCOPED_TRACE(row[0]);
        std::vector<std::string> args;
        std::istringstream words(row[0]);
        for (std::string word; words >> word;) {
            args.push_back(word);
        }
        const ProgramRun run = RunCalc(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(row[1]), std::string::npos) << run.out;
    }
}

TEST(VelmoraCalc, NoValueAndUnknownCodesSayWhyInTheWindowsWords) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        window::Notice notice;
    };
    const Case cases[] = {
        {"a text that is not a number",
         {"p=10", "t=1..2", "Dm=50", "h=6", "N=10", "delta=5", "E=200000"},
         1,
         window::CalculationFailed{{FailureKind::NotANumber, Thickness, "1..2", {}}, "12"}},
        {"a typed zero that is divided by",
         {"p=10", "t=0.3", "Dm=50", "h=0.0", "N=10", "delta=5", "E=200000"},
         1,
         window::CalculationFailed{{FailureKind::ZeroDivisor, Load, {}, QuantitySet::FromCode("6")},
                                   "12"}},
        // P comes out as 2.113127E-45 and 1.352401E-43: subnormal floats,
        // which would show 2.802597E-45 and 1.35926E-43.
        {"a load below the smallest normal float",
         {"p=10", "t=0.00000000000000005", "Dm=50", "h=6", "N=10", "delta=5", "E=200000"},
         1,
         window::CalculationFailed{{FailureKind::Underflow, Load, {}, {}}, "12"}},
        {"a load a little below the smallest normal float",
         {"p=10", "t=0.0000000000000002", "Dm=50", "h=6", "N=10", "delta=5", "E=200000"},
         1,
         window::CalculationFailed{{FailureKind::Underflow, Load, {}, {}}, "12"}},
        {"a selection the catalogue lacks",
         {"P=1", "sigma=2", "t=0.3", "Dm=50", "delta=5", "E=200000"},
         3,
         window::UnknownCode{"367"}},
        {"everything given",
         {"P=1", "sigma=2", "p=1", "t=1", "Dm=1", "h=1", "N=1", "delta=1", "E=1"},
         3,
         window::UnknownCode{""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        std::string expected;
        std::istringstream lines(window::TextOf(c.notice).text);
        for (std::string line; std::getline(lines, line, '\r');) {
            expected += "velmora-calc: " + line + "\n";
        }
        EXPECT_EQ(run.err, expected);
    }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(VelmoraCalc, UsageErrorsStopBeforeAnyCase) {
    struct Case {
        std::vector<std::string> args;
        const char* said;  // a part of what standard error says
        std::string input = {};
    };
    const Case cases[] = {
        {{"x=1"}, "unknown quantity \"x\""},
        {{"t"}, "\"t\" is not NAME=VALUE"},
        {{"t=1", "t=2"}, "t is given twice"},
        {{"t=1", "--sweep", "t=1:2:1"}, "t is given twice"},
        {{"P=1Pa"}, "\"Pa\" is not a unit of P (N, kgf)"},
        {{"t=1mm"}, "\"1mm\" is not a value of t"},
        {{"--out", "t=mm"}, "t has no units to choose from"},
        {{"--out", "sigma=kgf"}, "\"kgf\" is not a unit of sigma (N/mm^2, kgf/mm^2, Pa)"},
        {{"--out", "P=N", "P=1"}, "--out names P, which is given"},
        {{"--sweep", "t=0.5:0.1:0.1"}, "STOP is below START"},
        {{"--sweep", "t=0.1:0.5:0"}, "the step must be above zero"},
        {{"--sweep", "t=0.1:0.5"}, "expected three numbers"},
        {{"--sweep", "P=1N:2kgf:1"}, "different units"},
        {{"--sweep", "t=1..2:3:1"}, "is not digits with at most one"},
        {{"--sweep", "t=1:100000000000000000000:1"}, "more digits than a sweep can count"},
        {{"--find", "P", "p=1"}, "neither given nor named by --find: sigma,t,Dm,h,N,delta,E"},
        {{"--find", "P,t", "t=1"}, "--find names quantities that are given: t"},
        {{"--json", "--csv"}, "choose one of --json and --csv"},
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--find"}, "--find needs an argument"},
        {{"--batch", "-", "--sweep", "t=1:2:1"}, "do not go together"},
        {{"--batch", "no/such/batch.csv"}, "cannot open the batch"},
        {{"--batch", "-"}, "the batch has no header line", ""},
        {{"--batch", "-"}, "\"x\", which is not a quantity", "p,x\n1,2\n"},
        {{"--batch", "-"}, "a unit column for t", "t,t_unit\n1,mm\n"},
        {{"--batch", "-", "t=1"}, "t is given twice", "t\n1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.said);
        const ProgramRun run = RunCalc(c.args, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.ends_with("Try 'velmora-calc --help'.\n")) << run.err;
    }
}

TEST(VelmoraCalc, HelpAndVersion) {
    const ProgramRun help = RunCalc({"--help", "x=1"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: velmora-calc")) << help.out;
    EXPECT_NE(help.out.find("--sweep NAME=START:STOP:STEP"), std::string::npos);
    const ProgramRun version = RunCalc({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "velmora-calc " VELMORA_VERSION "\n");
}

}  // namespace
}  // namespace velmora::testing
