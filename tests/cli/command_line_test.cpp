// A case the window stands at, written as a velmora-calc command line: the
// program run with it writes, line for line, what the window's panel shows.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"
#include "tests/cli/run_program.h"
#include "tests/support/answered_model.h"
#include "tests/support/answering_messages.h"
#include "window/answer_lines.h"
#include "window/command_line.h"

namespace velmora::testing {
namespace {

using enum Quantity;

// The items in the unit lists are positions in a quantity's own choice of units: in the second
// case {Load, 1} comes out as kgf and {Stress, 2} as Pa. The ticked digits name what is to be
// found, so "12" stands for P and sigma and "89" for delta and E.
struct WindowCase {
    const char* name;
    std::string_view ticked;  // the digits of the boxes ticked
    std::vector<std::pair<Quantity, const char*>> texts;
    std::vector<std::pair<Quantity, int>> inputUnits;   // chosen after the ticks
    std::vector<std::pair<Quantity, int>> outputUnits;  // likewise
    const char* commandLine;
};

// The typical design with one family of entry each, the units moved off their defaults.
const WindowCase kCases[] = {
    {"direct P and σ, as the window starts",
     "12",
     {{Pitch, "10"},
      {Thickness, "0.3"},
      {Diameter, "50"},
      {Height, "6"},
      {Count, "10"},
      {Deflection, "5"},
      {Modulus, "200000"}},
     {},
     {},
     "velmora-calc p=10 t=0.3 Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,sigma --out "
     "P=N,sigma=Pa"},
    {"direct E in kgf/mm^2 from P in kgf and σ in Pa",
     "9",
     {{Load, "46.55"},
      {Stress, "342326600"},
      {Pitch, "10"},
      {Thickness, "0.3"},
      {Diameter, "50"},
      {Height, "6"},
      {Count, "10"},
      {Deflection, "5"}},
     {{Load, 1}, {Stress, 2}},
     {{Modulus, 1}},
     "velmora-calc P=46.55kgf sigma=342326600Pa p=10 t=0.3 Dm=50 h=6 N=10 delta=5 --find E "
     "--out E=kgf/mm^2"},
    {"reference P and p, P in kgf",
     "13",
     {{Stress, "342.3266"},
      {Thickness, "0.3"},
      {Diameter, "50"},
      {Height, "6"},
      {Count, "10"},
      {Deflection, "5"},
      {Modulus, "200000"}},
     {{Stress, 0}},
     {{Load, 1}},
     "velmora-calc sigma=342.3266N/mm^2 t=0.3 Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,p "
     "--out P=kgf"},
    {"formula pair δ and E",
     "89",
     {{Load, "100"},
      {Stress, "30"},
      {Pitch, "8"},
      {Thickness, "2"},
      {Diameter, "40"},
      {Height, "4"},
      {Count, "5"}},
     {{Load, 1}, {Stress, 0}},
     {},
     "velmora-calc P=100kgf sigma=30N/mm^2 p=8 t=2 Dm=40 h=4 N=5 --find delta,E --out "
     "E=N/mm^2"},
};

// Each case is checked twice: the setting must spell out as the expected command line, and the
// program run with that setting's arguments must print the lines made from the window's own
// answer.
TEST(CaseCommandLine, CalculatesWhatTheWindowShows) {
    for (const WindowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        AnsweringMessages messages;
        AnsweredModel model(messages);
        model.StartUp();
        for (const QuantityInfo& info : kQuantities) {
            // Sets each box, ticked or not, so nothing that StartUp left ticked stays in the case.
            model.SetBoxValue(info.quantity, c.ticked.find(info.digit) != std::string_view::npos);
        }
        for (const auto& [q, text] : c.texts) {
            model.SetInputText(q, text);
        }
        for (const auto& [q, item] : c.inputUnits) {
            model.ChooseInputUnit(q, item);
        }
        for (const auto& [q, item] : c.outputUnits) {
            model.ChooseOutputUnit(q, item);
        }
        // Taken before Calculate, and used for both the text and the run below, so the two
        // describe the same inputs.
        const window::CaseSetting setting = window::CaseOf(model.Model().State());
        EXPECT_EQ(window::CommandLine(setting), c.commandLine);

        model.Run(window::Command::Calculate);
        const ShownAnswer& shown = model.Model().LastAnswer();
        // Stops here when the window has no answer, as the lines compared below would then prove
        // nothing.
        ASSERT_TRUE(shown.answer.has_value());
        std::string lines;
        window::AppendAnswerLines(ReadShown(shown.texts), lines);
        const ProgramRun run = RunCalc(window::CaseArguments(setting));
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole output is compared, so an extra line, a missing one or a different order fails
        // the case too.
        EXPECT_EQ(run.out, lines);
    }
}

}  // namespace
}  // namespace velmora::testing
