// velmora-calc run as a user runs it, its output checked against the texts
// and digits the window shows for the same inputs, written out in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/quantity.h"
#include "tests/cli/csv_lines.h"
#include "tests/cli/json_reader.h"
#include "tests/cli/run_program.h"
#include "tests/support/case_table.h"
#include "version.h"
#include "window/message_texts.h"

namespace velmora::testing {
namespace {

using enum Quantity;

// A row gives the arguments of one run and the whole of its standard output. The quantities left
// out of the arguments are the ones sought, and the code in the JSON and CSV forms names them by
// digit: without P and σ it is 12, without σ and E 29, without P, p and t 134. Giving one value
// more or fewer in a row therefore changes its code and columns, and often the form of the answer
// as well.
struct Printed {
    const char* name;
    std::vector<std::string> args;
    // Digits in kgf depend on the direction of the conversion. A typed kgf counts as 9.8 N, so
    // P=100kgf enters the formulas as 980 and leads to Eδ = 1470. A result shown in kgf is the
    // value in N times 0.102: 456.4355 N becomes 46.55642 kgf, and E = 200000 N/mm^2 becomes 20400
    // kgf/mm^2. The two factors are not exact inverses, so a value typed in kgf cannot be checked
    // by turning a shown one back.
    const char* out;
};

// The typical design: p = 10, t = 0.3, Dm = 50, h = 6, N = 10, δ = 5, with
// more given or some of it found; a few codes of each family in each form.
const Printed kPrinted[] = {
    {"direct P and σ, σ shown in Pa by default",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "E=200000"},
     "計算結果\nP = 456.4355 N\nσ = 3.423266E+08 Pa\n"},
    {"direct P and σ as JSON",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "E=200000", "--json"},
     R"j({"code":"12","inputs":{"p":"10","t":"0.3","Dm":"50","h":"6","N":"10","delta":"5","E":"200000","E_unit":"N/mm^2"},"caption":" 計算結果 ","rows":[{"label":"P =","value":"456.4355","unit":"N"},{"label":"σ =","value":"3.423266E+08","unit":"Pa"}],"notes":[],"found":{"P":{"P":{"value":456.4354645876383,"shown":"456.4355","unit":"N"}},"sigma":{"sigma":{"value":342326598.4407288,"shown":"3.423266E+08","unit":"Pa"}}},"terms":[]})j"
     "\n"},
    {"direct P and σ as CSV",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "E=200000", "--csv"},
     "code,p,t,Dm,h,N,delta,E,E_unit,P@P,P@P_unit,sigma@sigma,sigma@sigma_unit,error\n"
     "12,10,0.3,50,6,10,5,200000,N/mm^2,456.4355,N,3.423266E+08,Pa,\n"},
    {"direct t from P and t from σ as CSV in full digits",
     {"p=10", "Dm=50", "h=6", "N=10", "delta=5", "P=456.4355", "sigma=342.3266N/mm^2", "E=200000",
      "--csv", "--digits", "full"},
     "code,P,P_unit,sigma,sigma_unit,p,Dm,h,N,delta,E,E_unit,t@P,t@P_unit,t@sigma,t@sigma_unit,"
     "error\n"
     "4,456.4355,N,342.3266,N/mm^2,10,50,6,10,5,200000,N/mm^2,0.30000000775845953,mm,"
     "0.30000000136647686,mm,\n"},
    {"direct E from both relations, in kgf/mm^2",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "P=456.4355N", "sigma=342.3266N/mm^2",
      "--out", "E=kgf/mm^2"},
     "計算結果\nE = 20400 kgf/mm^2  (P)\nE = 20400.0000929204 kgf/mm^2  (σ)\n"},
    {"direct σ alone in kgf/mm^2 from E typed in Pa",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "P=456.4355", "E=200000000000Pa", "--out",
      "sigma=kgf/mm^2"},
     "計算結果\nσ = 34.91731 kgf/mm^2\n"},
    {"direct t from P and t from σ",
     {"p=10", "Dm=50", "h=6", "N=10", "delta=5", "P=456.4355", "sigma=342.3266N/mm^2", "E=200000"},
     "計算結果\nt = 0.3 mm  (P)\nt = 0.300000001366477 mm  (σ)\n"},
    {"direct Dm in 15 digits and σ",
     {"p=10", "t=0.3", "h=6", "N=10", "delta=5", "P=456.4355", "E=200000"},
     "計算結果\nDm = 50.0000038792299 mm  (P)\nσ = 3.423266E+08 Pa\n"},
    {"reference P and p, P shown in kgf",
     {"t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "sigma=342.3266N/mm^2", "E=200000", "--out",
      "P=kgf"},
     "計算結果\nP(p/2)^0.5 = 1020.621\n参考値： p = 9.99999990890155 mm  (σ)\n"
     "参考値： P = 46.55642 kgf\n"},
    {"reference Dm and t",
     {"P=456.4355", "sigma=342.3266N/mm^2", "p=10", "h=6", "N=10", "delta=5", "E=200000"},
     "計算結果\nDmt^3= 1.35 計算単位は N, mm\n参考値： t = 0.300000001366477 mm  (σ)\n"
     "参考値： Dm = 50.0000031959914 mm  (P)\n"},
    {"reference σ and E as JSON, E in kgf/mm^2",
     {"P=456.4355", "p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "--out",
      "sigma=N/mm^2,E=kgf/mm^2", "--json"},
     R"j({"code":"29","inputs":{"P":"456.4355","P_unit":"N","p":"10","t":"0.3","Dm":"50","h":"6","N":"10","delta":"5"},"caption":" 計算結果 ","rows":[{"label":" E/σ=","value":"584.2374","unit":" 計算単位は N, mm"}],"notes":["参考値： E = 20400.0015827258 kgf/mm^2  (P)","参考値： σ = 342.3266 N/mm^2"],"found":{"E":{"P":{"value":20400.00158272578,"shown":"20400.0015827258","unit":"kgf/mm^2"}},"sigma":{"both":{"value":342.32662500000004,"shown":"342.3266","unit":"N/mm^2"}}},"terms":[{"term":"E/σ","value":584.2373946721773,"shown":"584.2374","source":"sigma"}]})j"
     "\n"},
    {"reference σ and E as CSV with the panel's texts",
     {"P=456.4355", "p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=5", "--out",
      "sigma=N/mm^2,E=kgf/mm^2", "--csv", "--panel"},
     "code,P,P_unit,p,t,Dm,h,N,delta,E@P,E@P_unit,sigma@both,sigma@both_unit,term1,term1_value,"
     "term1_source,caption,label1,value1,unit1,label2,value2,unit2,note1,note2,note3,error\n"
     "29,456.4355,N,10,0.3,50,6,10,5,20400.0015827258,kgf/mm^2,342.3266,N/mm^2,E/σ,584.2374,"
     "sigma,\" 計算結果 \",\" E/σ=\",584.2374,\" 計算単位は N, mm\",,,,"
     "参考値： E = 20400.0015827258 kgf/mm^2  (P),参考値： σ = 342.3266 N/mm^2,,\n"},
    {"grouped term P, p and t",
     {"Dm=50", "h=6", "N=10", "delta=5", "sigma=342.3266N/mm^2", "E=200000"},
     "計算結果\n参考値： 37800.77 計算単位は N, mm\n左辺： P(p/2)^0.5 / t^3\n"
     "右辺： 2EDmδ / 3h^2.5N\n"},
    {"grouped term P, p and t as JSON",
     {"Dm=50", "h=6", "N=10", "delta=5", "sigma=342.3266N/mm^2", "E=200000", "--json"},
     R"j({"code":"134","inputs":{"sigma":"342.3266","sigma_unit":"N/mm^2","Dm":"50","h":"6","N":"10","delta":"5","E":"200000","E_unit":"N/mm^2"},"caption":" 計算結果 ","rows":[{"label":"参考値：","value":"37800.77","unit":" 計算単位は N, mm"}],"notes":["左辺： P(p/2)^0.5 / t^3","右辺： 2EDmδ / 3h^2.5N"],"found":{},"terms":[{"term":"P(p/2)^0.5 / t^3","value":37800.76763554287,"shown":"37800.77","source":"P"},{"term":"2EDmδ / 3h^2.5N","value":37800.76763554287,"shown":"37800.77","source":"P"}]})j"
     "\n"},
    {"grouped term P, p and t as CSV",
     {"Dm=50", "h=6", "N=10", "delta=5", "sigma=342.3266N/mm^2", "E=200000", "--csv"},
     "code,sigma,sigma_unit,Dm,h,N,delta,E,E_unit,term1,term1_value,term1_source,term2,"
     "term2_value,term2_source,error\n"
     "134,342.3266,N/mm^2,50,6,10,5,200000,N/mm^2,P(p/2)^0.5 / t^3,37800.77,P,2EDmδ / 3h^2.5N,"
     "37800.77,P,\n"},
    {"grouped term σ, δ and E",
     {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "P=456.4355", "--out", "E=kgf/mm^2"},
     "計算結果\n参考値： 2921.187 計算単位は N, mm\n左辺： Eδ / σ\n右辺： 8(p/2)^0.5h^1.5N / 3t\n"},
    {"grouped term p, t and Dm from P and σ typed",
     {"P=456.4355", "sigma=342.3266N/mm^2", "h=6", "N=10", "delta=5", "E=200000"},
     "計算結果\n参考値： 0.6037384 計算単位は N, mm\n左辺： Dmt^3 / (p/2)^0.5\n"
     "右辺： 3h^2.5NP / 2Eδ\n"},
    {"formula pair δ and E, P typed in kgf",
     {"P=100kgf", "sigma=30N/mm^2", "p=8", "t=2", "Dm=40", "h=4", "N=5"},
     "計算式\n計算単位は N, mm\nP式からの参考値： Eδ = 1470\nσ式からの参考値： Eδ = 3200\n"},
    {"formula pair δ and E as JSON",
     {"P=100kgf", "sigma=30N/mm^2", "p=8", "t=2", "Dm=40", "h=4", "N=5", "--json"},
     R"j({"code":"89","inputs":{"P":"100","P_unit":"kgf","sigma":"30","sigma_unit":"N/mm^2","p":"8","t":"2","Dm":"40","h":"4","N":"5"},"caption":" 計算式 ","rows":[],"notes":[" 計算単位は N, mm","P式からの参考値： Eδ = 1470","σ式からの参考値： Eδ = 3200"],"found":{},"terms":[{"term":"Eδ","value":1470.0000000000002,"shown":"1470","source":"P"},{"term":"Eδ","value":3200,"shown":"3200","source":"sigma"}]})j"
     "\n"},
    {"formula pair δ and E as CSV",
     {"P=100kgf", "sigma=30N/mm^2", "p=8", "t=2", "Dm=40", "h=4", "N=5", "--csv"},
     "code,P,P_unit,sigma,sigma_unit,p,t,Dm,h,N,term1,term1_value,term1_source,term2,term2_value,"
     "term2_source,error\n"
     "89,100,kgf,30,N/mm^2,8,2,40,4,5,Eδ,1470,P,Eδ,3200,sigma,\n"},
    {"formula pair p, t, h, N and δ, the longest lines",
     {"P=456.4355", "sigma=342.3266N/mm^2", "Dm=50", "E=200000"},
     "計算式\n計算単位は N, mm\nP式からの参考値： t^3δ / (p/2)^0.5h^2.5N = 6.846533E-05\n"
     "σ式からの参考値： tδ / (p/2)^0.5h^1.5N = 0.004564355\n"},
};

// The expected digits can be worked out from the two sides the grouped rows print. For the typical
// design with E = 200000, 2EDmδ / 3h^2.5N is 1E8 / 2645.449 = 37800.77. That equals P(p/2)^0.5 /
// t^3, so P = 37800.77 × 0.027 / 2.236068 = 456.4355 N. In the same way Eδ / σ = 2921.187 gives σ
// = 1000000 / 2921.187 = 342.3266 N/mm^2, or 3.423266E+08 Pa.
TEST(VelmoraCalc, PrintsWhatTheWindowShows) {
    for (const Printed& c : kPrinted) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        // Standard error holds at most the remarks on values given without a unit.
        std::istringstream remarks(run.err);
        // Every line has to be such a remark, so a warning or error of another sort fails the row
        // even when the status is 0. A run that leaves standard error empty passes without
        // entering the loop.
        for (std::string line; std::getline(remarks, line);) {
            EXPECT_NE(line.find(" has no unit and is taken in "), std::string::npos) << line;
        }
        // The match is exact, down to the final newline. For JSON rows it also fixes the order of
        // the keys and the full digits in "value", such as 456.4354645876383, beside the rounded
        // "shown" text 456.4355.
        EXPECT_EQ(run.out, c.out);
    }
}

// The formula pairs show three lines beside no row, the most of any entry: the
// CSV form has a column for each, and for every code the catalogue holds.
TEST(VelmoraCalc, NoEntryShowsMoreLinesThanTheCsvColumns) {
    std::size_t most = 0;
    for (const std::string_view code : AllCodes()) {
        SCOPED_TRACE(std::string(code));
        std::vector<std::string> args{"--json"};
        // The digits in a code stand for the quantities to be found, so each quantity whose digit
        // is absent is given. For 12 that means arguments for everything but P and σ. The value 7
        // is above zero, so it can be divided by, and without a unit it suits quantities that have
        // units and those that have none.
        for (const QuantityInfo& info : kQuantities) {
            if (code.find(info.digit) == std::string_view::npos) {
                // The symbols, σ and δ included, name the quantities as well as ASCII.
                args.push_back(std::string(info.symbol) + "=7");
            }
        }
        const ProgramRun run = RunCalc(args);
        // An assertion, not an expectation: a failed run has no object worth reading, and the
        // lookups below would only throw.
        ASSERT_EQ(run.status, 0) << run.err;
        // The newline that ends the output is cut off because Read refuses text after the value.
        // If the output were empty, size() - 1 would wrap round to the largest size_t, substr
        // would still give an empty view, and Read would return nothing, which the next assertion
        // reports.
        const std::optional<Json> object =
            JsonReader(std::string_view(run.out).substr(0, run.out.size() - 1)).Read();
        ASSERT_TRUE(object.has_value()) << run.out;
        // The program works the code out from what was not given, so this shows that it arrives at
        // the same entry, with its digits in the same order, as the catalogue lists.
        EXPECT_EQ((*object)["code"].Text(), code);
        most = std::max(most, (*object)["notes"].Items().size());
    }
    // An equality and not an upper limit: it fails for a fourth line, which would have no column
    // beside note1, note2 and note3, and also if no entry reached three any longer and a column
    // stayed empty for good.
    EXPECT_EQ(most, 3U);
}

// A sweep counts in decimal: nine values from 0.1 to 0.5, each typed as the
// window reads it.
TEST(VelmoraCalc, SweepTypesEachValueAsTheWindowReadsIt) {
    // Adding the step in binary would not give these texts, since 0.1 + 0.05 is
    // 0.15000000000000002 as a double. STOP is included: (0.5 - 0.1) / 0.05 + 1 = 9 values. The
    // results can be checked against each other, as P grows with the cube of t and σ with t
    // itself: from t = 0.1 to 0.5, P goes from 16.90502 to 125 times that, 2113.127, and σ from
    // 114.1089 to 5 times that, 570.5443.
    const ProgramRun run = RunCalc({"p=10", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2",
                                    "--out", "sigma=N/mm^2", "--sweep", "t=0.1:0.5:0.05", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "code,p,t,Dm,h,N,delta,E,E_unit,P@P,P@P_unit,sigma@sigma,sigma@sigma_unit,error\n"
              "12,10,0.1,50,6,10,5,200000,N/mm^2,16.90502,N,114.1089,N/mm^2,\n"
              "12,10,0.15,50,6,10,5,200000,N/mm^2,57.05443,N,171.1633,N/mm^2,\n"
              "12,10,0.2,50,6,10,5,200000,N/mm^2,135.2401,N,228.2177,N/mm^2,\n"
              "12,10,0.25,50,6,10,5,200000,N/mm^2,264.1409,N,285.2722,N/mm^2,\n"
              "12,10,0.3,50,6,10,5,200000,N/mm^2,456.4355,N,342.3266,N/mm^2,\n"
              "12,10,0.35,50,6,10,5,200000,N/mm^2,724.8026,N,399.381,N/mm^2,\n"
              "12,10,0.4,50,6,10,5,200000,N/mm^2,1081.921,N,456.4355,N/mm^2,\n"
              "12,10,0.45,50,6,10,5,200000,N/mm^2,1540.47,N,513.4899,N/mm^2,\n"
              "12,10,0.5,50,6,10,5,200000,N/mm^2,2113.127,N,570.5443,N/mm^2,\n");
}

TEST(VelmoraCalc, SweepsMakeEveryCombinationTheFirstVaryingSlowest) {
    // N takes 5, 10 and 15 and t takes 0.2 and 0.3, which makes 3 × 2 = 6 cases. The order of the
    // two --sweep options matters: the one written first is the outer loop, so t runs through both
    // its values before N moves on.
    const ProgramRun run = RunCalc({"p=10", "Dm=50", "h=6", "delta=5", "E=200000", "--sweep",
                                    "N=5:15:5", "--sweep", "t=0.2:0.3:0.1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> labels;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // In the text form a case is headed by its swept values in brackets. Only these headings
        // are collected, so the digits under them can change without touching this test.
        if (line.starts_with("[")) {
            labels.push_back(line);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"[N=5 t=0.2]", "[N=5 t=0.3]", "[N=10 t=0.2]",
                                                "[N=10 t=0.3]", "[N=15 t=0.2]", "[N=15 t=0.3]"}));
}

// Each line comes out in order whatever the lines before it did; a line
// without a value says why in its error column and on standard error.
TEST(VelmoraCalc, BatchGoesOnPastBadLines) {
    const std::string batch =
        "p,t,Dm,h,N,delta,E,E_unit\n"
        "10,0.3,50,6,10,5,200000,\n"
        "10,1..2,50,6,10,5,200000,\n"
        "10,0.3,50,6,10,5,20400,kgf/mm^2\n"
        "10,0.3,50,6,10\n"
        "\"10\",0.3,50,6,10,5,200000,N/mm^2\r\n"
        "10,0.3,50,6,10,5,200000,psi\n";
    const ProgramRun run = RunCalc({"--batch", "-", "--out", "sigma=N/mm^2"}, batch);
    EXPECT_EQ(run.status, 2) << "the short line is a usage error of its own";
    EXPECT_EQ(
        run.out,
        "line,code,p,t,Dm,h,N,delta,E,E_unit,P@P,P@P_unit,sigma@sigma,sigma@sigma_unit,error\n"
        "2,12,10,0.3,50,6,10,5,200000,N/mm^2,456.4355,N,342.3266,N/mm^2,\n"
        "3,12,10,1..2,50,6,10,5,200000,N/mm^2,,,,,「板厚」の入力値「1..2」は数値として読めません。"
        " 数値を入力し直して下さい。\n"
        "4,12,10,0.3,50,6,10,5,20400,kgf/mm^2,456.2529,N,342.1897,N/mm^2,\n"
        "5,,10,0.3,50,6,10,,,,,,,,\"the line has 5 fields, the header 8\"\n"
        "6,12,10,0.3,50,6,10,5,200000,N/mm^2,456.4355,N,342.3266,N/mm^2,\n"
        "7,,10,0.3,50,6,10,5,200000,psi,,,,,\"\"\"psi\"\" is not a unit of E (N/mm^2, kgf/mm^2, "
        "Pa, or MPa for N/mm^2)\"\n");
    EXPECT_EQ(run.err,
              "velmora-calc: line 2: E=200000 has no unit and is taken in N/mm^2, the window's "
              "default; so is any other E without one\n"
              "velmora-calc: line 3: 「板厚」の入力値「1..2」は数値として読めません。\n"
              "velmora-calc: line 3: 数値を入力し直して下さい。\n"
              "velmora-calc: line 5: the line has 5 fields, the header 8\n"
              "velmora-calc: line 7: \"psi\" is not a unit of E (N/mm^2, kgf/mm^2, Pa, or MPa "
              "for N/mm^2)\n");
}

TEST(VelmoraCalc, BatchLinesAsJsonAndTheirStatus) {
    // A unit may stand in a column of its own, as for P, or directly after the value, as for
    // sigma; the output parts the two in either case. As 30000000 Pa is 30 N/mm^2, the first line
    // is the same design as the formula pair δ and E among the printed rows and must give the same
    // 1470 and 3200. The values given as arguments hold for both lines of the batch.
    const std::string batch = "P,P_unit,sigma,Dm\n100,kgf,30000000Pa,40\n1,N,2Pa,4.5.6\n";
    const ProgramRun run = RunCalc({"--batch", "-", "--json", "p=8", "t=2", "h=4", "N=5"}, batch);
    // An unreadable value on one line makes the status 1, even though the other line has its
    // result. A line that is itself a usage error would make it 2, as in the batch above.
    EXPECT_EQ(run.status, 1) << run.err;
    // Each line gives an object of its own, ended by a newline, and not an item of one array. The
    // failed one keeps its line, code and inputs but has "error" in place of the caption, rows and
    // terms. Inside the raw string, \n is a backslash and an n, which is how JSON writes the line
    // break in the message.
    EXPECT_EQ(
        run.out,
        R"j({"line":2,"code":"89","inputs":{"P":"100","P_unit":"kgf","sigma":"30000000","sigma_unit":"Pa","p":"8","t":"2","Dm":"40","h":"4","N":"5"},"caption":" 計算式 ","rows":[],"notes":[" 計算単位は N, mm","P式からの参考値： Eδ = 1470","σ式からの参考値： Eδ = 3200"],"found":{},"terms":[{"term":"Eδ","value":1470.0000000000002,"shown":"1470","source":"P"},{"term":"Eδ","value":3200,"shown":"3200","source":"sigma"}]})j"
        "\n"
        R"j({"line":3,"code":"89","inputs":{"P":"1","P_unit":"N","sigma":"2","sigma_unit":"Pa","p":"8","t":"2","Dm":"4.5.6","h":"4","N":"5"},"error":"「平均径」の入力値「4.5.6」は数値として読めません。\n数値を入力し直して下さい。"})j"
        "\n");
}

// The same designs the page's test types into its window, with the same digits.
TEST(VelmoraCalc, ShowsTheDigitsOfEveryFace) {
    // The first column holds the arguments with blanks between them, so an argument in the table
    // cannot contain a blank itself. The second holds a text that has to occur somewhere in the
    // output, not the whole of it.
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

// GCC 12 optimising warns, inside libstdc++, that the strings of a temporary
// Notice holding a CalculationFailed may be destroyed uninitialised: every
// member is initialised, so it is a false positive, silenced for these tests.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

TEST(VelmoraCalc, NoValueSaysWhyInTheWindowsWords) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        // The notice the window would show for the same failure. The expected words are taken from
        // it through TextOf, so a change to the window's wording needs no change here, but the
        // program has to follow it.
        window::Notice notice;
    };
    // Code 12 stands for the P and σ these designs leave to be found. In the second case the
    // divisor is named by its digit, 6 for h, and the failure belongs to the load. The third and
    // fourth cases follow from P growing with the cube of t: 456.4355 / 0.3^3 is about 16905, so t
    // = 5E-17 gives 16905 × 1.25E-49 = 2.113E-45, and t = 2E-16 gives 1.352E-43. Both lie below
    // the smallest normal float, about 1.18E-38.
    const Case cases[] = {
        {"a text that is not a number",
         {"p=10", "t=1..2", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2"},
         1,
         window::CalculationFailed{{FailureKind::NotANumber, Thickness, "1..2", {}}, "12"}},
        {"a typed zero that is divided by",
         {"p=10", "t=0.3", "Dm=50", "h=0.0", "N=10", "delta=5", "E=200000N/mm^2"},
         1,
         window::CalculationFailed{{FailureKind::ZeroDivisor, Load, {}, QuantitySet::FromCode("6")},
                                   "12"}},
        // P comes out as 2.113127E-45 and 1.352401E-43: subnormal floats,
        // which would show 2.802597E-45 and 1.35926E-43.
        {"a load below the smallest normal float",
         {"p=10", "t=0.00000000000000005", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2"},
         1,
         window::CalculationFailed{{FailureKind::Underflow, Load, {}, {}}, "12"}},
        {"a load a little below the smallest normal float",
         {"p=10", "t=0.0000000000000002", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2"},
         1,
         window::CalculationFailed{{FailureKind::Underflow, Load, {}, {}}, "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        std::string expected;
        // The window's text parts its lines with a carriage return. The program prints each of
        // them as a line with its own prefix, so the text is split and put together again in that
        // form before comparing.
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
        // Has to be an unbroken piece of the message as printed, quotes included, because it is
        // searched for as it stands.
        const char* said;  // a part of what standard error says
        // What the program reads on standard input, which matters only for the rows with --batch
        // -. Left out it is empty, which is itself the case of a batch without a header line.
        std::string input = {};
    };
    // Two rows depend on counting. From 0 to 1 in steps of 0.000000000001 there are 1000000000001
    // values with both ends included, far above the limit of 100000000. With --max-cases 2, the
    // sweeps of 3 and 1 values make 3 × 1 = 3 cases, one too many. A new row needs at least one
    // argument, as the trace below takes the first.
    const Case cases[] = {
        {{"x=1"}, "unknown quantity \"x\""},
        {{"--digits", "some", "t=1"}, "--digits wants shown or full, not \"some\""},
        {{"t"}, "\"t\" is not NAME=VALUE"},
        {{"t=1", "t=2"}, "t is given twice"},
        {{"t=1", "--sweep", "t=1:2:1"}, "t is given twice"},
        {{"P=1Pa"}, "\"Pa\" is not a unit of P (N, kgf)"},
        {{"t=1mm"}, "\"1mm\" is not a value of t"},
        {{"--out", "t=mm"}, "t has no units to choose from"},
        {{"--out", "sigma=kgf"}, "\"kgf\" is not a unit of sigma (N/mm^2, kgf/mm^2, Pa"},
        {{"--out", "P=N", "P=1"}, "--out names P, which is given"},
        {{"--sweep", "t=0.5:0.1:0.1"}, "STOP is below START"},
        {{"--sweep", "t=0.1:0.5:0"}, "the step must be above zero"},
        {{"--sweep", "t=0.1:0.5"}, "expected three numbers"},
        {{"--sweep", "P=1N:2kgf:1"}, "different units"},
        {{"--sweep", "t=1..2:3:1"}, "is not digits with at most one"},
        {{"--sweep", "t=1:100000000000000000000:1"}, "more digits than a sweep can count"},
        {{"--find", "P", "p=1"}, "neither given nor named by --find: sigma,t,Dm,h,N,delta,E"},
        {{"--find", "P,t", "t=1"}, "--find names quantities that are given: t"},
        {{"--sweep", "t=0:1:0.000000000001"},
         "the sweeps make 1000000000001 cases, more than 100000000; --max-cases N allows more"},
        {{"--max-cases", "2", "--sweep", "N=1:3:1", "--sweep", "t=1:1:1"},
         "the sweeps make 3 cases, more than 2"},
        {{"--max-cases", "0"}, "--max-cases wants a whole number above 0"},
        {{"--strict-units", "E=1", "p=1"}, "E has no unit (N/mm^2, kgf/mm^2, Pa)"},
        {{"--delimiter", "."}, "--delimiter wants one character"},
        {{"--lang", "fr"}, "--lang wants en or ja"},
        {{"--json", "--csv"}, "choose one of --json and --csv"},
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--find"}, "--find needs an argument"},
        {{"--batch", "-", "--sweep", "t=1:2:1"}, "do not go together"},
        {{"--batch", "no/such/batch.csv"}, "cannot open the batch"},
        {{"--batch", "-"}, "the batch has no header line", ""},
        {{"--batch", "-"}, "a unit column for t", "t,t_unit\n1,mm\n"},
        {{"--batch", "-", "t=1"}, "t is given twice", "t\n1\n"},
    };
    for (const Case& c : cases) {
        // Many rows start with the same option, so the expected words are added to tell them apart
        // in a failure.
        SCOPED_TRACE(c.args.front() + " " + c.said);
        const ProgramRun run = RunCalc(c.args, c.input);
        EXPECT_EQ(run.status, 2);
        // Empty output is what shows that the program stopped in time: had a case been calculated
        // before the error was found, its result would stand here.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // The hint has to be the very end of standard error, so whatever else is said must come
        // before it.
        EXPECT_TRUE(run.err.ends_with("Try 'velmora-calc --help'.\n")) << run.err;
    }
}

TEST(VelmoraCalc, HelpAndVersion) {
    // On its own, x=1 is a usage error with status 2. Beside --help it must not count, so the help
    // still goes to standard output with status 0.
    const ProgramRun help = RunCalc({"--help", "x=1"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: velmora-calc")) << help.out;
    EXPECT_NE(help.out.find("--sweep NAME=START:STOP:STEP"), std::string::npos);
    const ProgramRun version = RunCalc({"--version"});
    EXPECT_EQ(version.status, 0);
    // VELMORA_VERSION has to be a string literal, since it is joined to its neighbours when the
    // test is compiled. The expected text thus follows the version header without an edit here.
    EXPECT_EQ(version.out, "velmora-calc " VELMORA_VERSION "\n");
}

}  // namespace
}  // namespace velmora::testing
