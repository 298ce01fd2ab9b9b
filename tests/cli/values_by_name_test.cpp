// The values by name in JSON and CSV, for every code of the catalogue: each is
// the answer's double in full (the panel's digits come out of it again), it is
// one the panel shows, and the CSV in full digits reads back as the same double.

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "tests/cli/json_reader.h"
#include "tests/cli/run_program.h"

namespace velmora::testing {
namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

// The CSV's one line of values by its header's names.
std::map<std::string, std::string> CsvLine(const std::string& out) {
    const std::size_t end = out.find('\n');
    const std::vector<std::string> names = Fields(out.substr(0, end));
    const std::vector<std::string> cells = Fields(out.substr(end + 1, out.size() - end - 2));
    EXPECT_EQ(names.size(), cells.size()) << out;
    std::map<std::string, std::string> line;
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) {
        line[names[i]] = cells[i];
    }
    return line;
}

// A value as the panel shows it, in the one of its two precisions that gives `shown`.
bool ShowsAs(double value, const std::string& shown) {
    return FormatSingle(static_cast<float>(value)) == shown || FormatDouble(value) == shown;
}

// `value` as a JSON object {"value", "shown"}; `csv` its CSV cell in full digits.
void ExpectSameValue(const Json& value, const std::string& panel, const std::string& csv) {
    const double number = std::get<double>(value["value"].value);
    const std::string& shown = value["shown"].Text();
    EXPECT_TRUE(ShowsAs(number, shown)) << number << " shown as " << shown;
    EXPECT_NE(panel.find(shown), std::string::npos) << shown << " not on the panel " << panel;
    double read = 0.0;
    std::from_chars(csv.data(), csv.data() + csv.size(), read);
    EXPECT_EQ(read, number) << csv;
}

TEST(ValuesByName, AreTheAnswersDoublesForEveryCode) {
    for (const std::string_view code : AllCodes()) {
        SCOPED_TRACE(std::string(code));
        // A design that every entry answers, P and σ those the others give.
        const std::map<char, std::string> design{{'1', "P=456.4355"}, {'2', "sigma=342.3266N/mm^2"},
                                                 {'3', "p=10"},       {'4', "t=0.3"},
                                                 {'5', "Dm=50"},      {'6', "h=6"},
                                                 {'7', "N=10"},       {'8', "delta=5"},
                                                 {'9', "E=200000"}};
        std::vector<std::string> args;
        for (const auto& [digit, given] : design) {
            if (code.find(digit) == std::string_view::npos) {
                args.push_back(given);
            }
        }
        std::vector<std::string> jsonArgs = args;
        jsonArgs.push_back("--json");
        const ProgramRun json = RunCalc(jsonArgs);
        ASSERT_EQ(json.status, 0) << json.err;
        const std::optional<Json> object =
            JsonReader(json.out.substr(0, json.out.size() - 1)).Read();
        ASSERT_TRUE(object.has_value()) << json.out;
        std::string panel;
        for (const Json& row : (*object)["rows"].Items()) {
            panel += row["value"].Text() + "\n";
        }
        for (const Json& note : (*object)["notes"].Items()) {
            panel += note.Text() + "\n";
        }

        args.insert(args.end(), {"--csv", "--digits", "full"});
        const ProgramRun csv = RunCalc(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        ASSERT_EQ(csv.out.find('"'), std::string::npos) << csv.out;
        std::map<std::string, std::string> line = CsvLine(csv.out);

        std::size_t named = 0;
        for (const auto& [quantity, sources] : (*object)["found"].Members()) {
            for (const auto& [source, value] : sources.Members()) {
                SCOPED_TRACE(quantity + "@" + source);
                const std::string column = quantity + "@" + source;
                ASSERT_TRUE(line.count(column) != 0) << csv.out;
                ExpectSameValue(value, panel, line[column]);
                if (line.count(column + "_unit") != 0) {
                    EXPECT_EQ(line[column + "_unit"], value["unit"].Text());
                }
                ++named;
            }
        }
        const Json::Array& terms = (*object)["terms"].Items();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const std::string column = "term" + std::to_string(i + 1);
            SCOPED_TRACE(column);
            EXPECT_EQ(line[column], terms[i]["term"].Text());
            EXPECT_EQ(line[column + "_source"], terms[i]["source"].Text());
            ExpectSameValue(terms[i], panel, line[column + "_value"]);
        }
        EXPECT_GT(named + terms.size(), 0U) << "an answer names at least one value";
    }
}

}  // namespace
}  // namespace velmora::testing
