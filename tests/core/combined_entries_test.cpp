// The entries that show combined values, grouped terms and formula pairs: how
// each code is answered, the worked examples, the output-unit rules, and that a
// result depends on nothing but this run's known inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/catalogue.h"
#include "core/units.h"
#include "core/working_values.h"
#include "tests/core/values_fixture.h"
#include "tests/support/shown_number.h"
#include "window/result_panel.h"

namespace velmora {
namespace {

using testing::WorkedExample;

// The caption or text of a panel element, by its control name.
std::string Shown(const ResultPanel& panel, std::string_view control) {
    if (control == "fra3") {
        return panel.frameCaption;
    }
    const int index = control.back() - '0';
    return control.starts_with("txt") ? panel.Box(index).text : panel.Label(index).caption;
}

bool Visible(const ResultPanel& panel, int label) {
    return panel.Label(label).visible;
}

// What the user sees: hidden labels keep their last caption, which is no result.
std::vector<std::string> OnView(const ResultPanel& panel) {
    std::vector<std::string> seen{panel.frameCaption};
    for (const PanelLabel& label : panel.labels) {
        seen.push_back(label.visible ? label.caption : "(hidden)");
    }
    for (const PanelValueBox& box : panel.boxes) {
        seen.push_back(box.visible ? box.text : "(hidden)");
    }
    return seen;
}

// The layout that the panel's visible parts show.
Layout LayoutOf(const ResultPanel& panel) {
    const bool first = panel.Box(1).visible;
    const bool second = panel.Box(2).visible;
    const bool notes = Visible(panel, 5) && Visible(panel, 6);
    if (notes) {
        return first ? Layout::FirstRowNotes : Layout::NotesOnly;
    }
    if (first && second) {
        return Layout::TwoRows;
    }
    return first ? Layout::FirstRow : Layout::SecondRow;
}

// The family that the panel's texts speak for.
Family FamilyOf(const ResultPanel& panel) {
    const std::string& note = panel.Label(5).caption;
    if (!Visible(panel, 5)) {
        return Family::Direct;
    }
    if (note.starts_with("P式からの参考値： ") &&
        panel.Label(6).caption.starts_with("σ式からの参考値： ")) {
        return Family::FormulaPair;
    }
    if (note.starts_with("左辺： ") && panel.Label(6).caption.starts_with("右辺： ") &&
        panel.Label(1).caption == "参考値：") {
        return Family::GroupedTerm;
    }
    EXPECT_TRUE(note.starts_with("参考値： ")) << note;
    EXPECT_TRUE(panel.Label(6).caption.starts_with("参考値： ")) << panel.Label(6).caption;
    return Family::Reference;
}

// The worked example with the inputs of the ticked quantities taken away, so
// that an entry that read one would fail.
WorkingValues KnownOnly(std::string_view code) {
    WorkingValues values = WorkedExample();
    const QuantitySet ticked = QuantitySet::FromCode(code);
    for (int i = 0; i < kQuantityCount; ++i) {
        if (ticked.Contains(QuantityAt(i))) {
            values[QuantityAt(i)].input = std::monostate{};
        }
    }
    return values;
}

ResultPanel Answer(std::string_view code, WorkingValues& values) {
    ResultPanel panel;
    const auto failure = testing::ShowCode(code, values, panel);
    EXPECT_FALSE(failure.has_value()) << "code " << code;
    return panel;
}

TEST(CombinedEntries, EveryCodeIsAnsweredByItsFamilyInItsLayout) {
    for (const std::string_view code : AllCodes()) {
        SCOPED_TRACE(std::string("code ") + std::string(code));
        const CatalogueEntry entry = *FindEntry(code);
        WorkingValues values = KnownOnly(code);
        const ResultPanel panel = Answer(code, values);
        EXPECT_EQ(LayoutOf(panel), entry.layout);
        EXPECT_EQ(FamilyOf(panel), entry.family);
        const bool formulas = entry.family == Family::FormulaPair;
        EXPECT_EQ(panel.frameCaption, formulas ? kFormulasCaption : kResultsCaption);
        if (entry.family != Family::Direct) {
            EXPECT_FALSE(panel.Label(3).visible || panel.Label(4).visible);
            EXPECT_EQ(panel.Label(1).visible, !formulas);
            EXPECT_TRUE(panel.Label(2).visible);
        }
    }
}

struct Typed {
    Quantity quantity;
    const char* text;
};

struct WorkedCase {
    const char* name;
    const char* code;
    std::vector<Typed> inputs;
    std::vector<std::pair<const char*, const char*>> shown;  // control, text
    UnitCode typedLoadUnit = UnitCode::Newton;
};

// Only what the case types is known; P, σ and E in N and N/mm^2 unless said.
WorkingValues TypedValues(const WorkedCase& c) {
    WorkingValues values;
    for (const Typed& typed : c.inputs) {
        switch (typed.quantity) {
            case Quantity::Load:
                values[typed.quantity].input =
                    ToWorkingUnit(testing::NumberIn(typed.text), c.typedLoadUnit);
                break;
            case Quantity::Stress:
            case Quantity::Modulus:
                values[typed.quantity].input = testing::NumberIn(typed.text);
                break;
            default: values[typed.quantity].input = std::string(typed.text); break;
        }
    }
    values.unitP = values.unitSigma = values.unitE = UnitCode::Newton;
    return values;
}

// Everything typed but δ and E, for the two values of Eδ.
std::vector<Typed> EightyNineTyped() {
    using Q = Quantity;
    return {{Q::Load, "100"},    {Q::Stress, "30"}, {Q::Pitch, "8"}, {Q::Thickness, "2"},
            {Q::Diameter, "40"}, {Q::Height, "4"},  {Q::Count, "5"}};
}

TEST(CombinedEntries, WorkedExamples) {
    using Q = Quantity;
    // clang-format off
    const WorkedCase cases[] = {
        {"cube root of t^3/P", "14",
         {{Q::Pitch, "2"}, {Q::Height, "1"}, {Q::Count, "8"}, {Q::Modulus, "1"}, {Q::Diameter, "1.5"}, {Q::Deflection, "1"}, {Q::Stress, "1"}},
         {{"lbl3_1", "(t^3/P)^1/3 ="}, {"txt3_1", "2"}, {"lbl3_2", ""}}},
        {"two values of Eδ", "89", EightyNineTyped(),
         {{"lbl3_5", "P式からの参考値： Eδ = 150"}, {"lbl3_6", "σ式からの参考値： Eδ = 3200"}, {"lbl3_2", " 計算単位は N, mm"}, {"fra3", " 計算式 "}}},
        {"P typed in kgf enters in N", "89", EightyNineTyped(),
         {{"lbl3_5", "P式からの参考値： Eδ = 1470"}}, UnitCode::Kilogram},
        {"same term, two values", "78",
         {{Q::Load, "1000"}, {Q::Stress, "15"}, {Q::Pitch, "8"}, {Q::Thickness, "2"}, {Q::Diameter, "20"}, {Q::Height, "4"}, {Q::Modulus, "10"}},
         {{"lbl3_5", "P式からの参考値： δ / N = 60"}, {"lbl3_6", "σ式からの参考値： δ / N = 32"}}},
        {"all unknowns below the line", "36",
         {{Q::Load, "100"}, {Q::Stress, "30"}, {Q::Thickness, "2"}, {Q::Diameter, "40"}, {Q::Count, "5"}, {Q::Deflection, "1"}, {Q::Modulus, "300"}},
         {{"lbl3_5", "P式からの参考値： (p/2)^0.5h^2.5 = 128"}, {"lbl3_6", "σ式からの参考値： (p/2)^0.5h^1.5 = 1.5"}}},
        {"δ left empty joins the code", "348",
         {{Q::Load, "100"}, {Q::Stress, "30"}, {Q::Diameter, "20"}, {Q::Height, "4"}, {Q::Count, "5"}, {Q::Modulus, "10"}, {Q::Deflection, "0"}},
         {{"lbl3_5", "P式からの参考値： t^3δ / (p/2)^0.5 = 120"}, {"lbl3_6", "σ式からの参考値： tδ / (p/2)^0.5 = 320"}}},
        {"everything but P unknown", "3456789", {{Q::Load, "100"}},
         {{"txt3_1", "150"}, {"lbl3_1", "参考値："}, {"lbl3_2", " 計算単位は N, mm"}, {"lbl3_5", "左辺： EDmt^3δ / (p/2)^0.5h^2.5N"}, {"lbl3_6", "右辺： 3P / 2"}, {"fra3", " 計算結果 "}}},
        {"P in kgf for a grouped term", "3456789", {{Q::Load, "100"}},
         {{"txt3_1", "1470"}}, UnitCode::Kilogram},
        {"σ side of the stress formula", "236",
         {{Q::Modulus, "200"}, {Q::Thickness, "0.2"}, {Q::Deflection, "10"}, {Q::Count, "10"}, {Q::Load, "1"}},
         {{"txt3_1", "15"}, {"lbl3_5", "左辺： σ(p/2)^0.5h^1.5"}, {"lbl3_6", "右辺： 3Etδ / 8N"}}},
        {"seven significant digits", "345679", {{Q::Load, "1"}, {Q::Deflection, "7"}},
         {{"txt3_1", "0.2142857"}}},
        {"cube-rooted right side", "14589", {{Q::Pitch, "2"}, {Q::Height, "1"}, {Q::Count, "2"}},
         {{"txt3_1", "1.44225"}, {"lbl3_5", "左辺： (EDmt^3δ / P)^1/3"}, {"lbl3_6", "右辺： (3(p/2)^0.5h^2.5N / 2)^1/3"}}},
    };
    // clang-format on
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingValues values = TypedValues(c);
        const ResultPanel panel = Answer(c.code, values);
        for (const auto& [control, text] : c.shown) {
            EXPECT_EQ(Shown(panel, control), text) << control;
        }
    }
}

// The number of a reference line, between " = " and its unit text.
double LineNumber(const std::string& line) {
    const std::size_t start = line.find(" = ") + 3;
    return testing::NumberIn(line.substr(start, line.find(' ', start) - start));
}

TEST(CombinedEntries, ReferenceLinesFollowTheirOutputUnits) {
    struct Case {
        const char* code;
        Quantity converted;
        UnitCode unit;
        int line;                // the note line that changes
        const char* newtonUnit;  // its unit text in N or N/mm^2
        const char* unitText;    // and in the chosen unit
        double factor;
    };
    const Case cases[] = {
        {"13", Quantity::Load, UnitCode::Kilogram, 6, " N", " kgf", 0.102},
        {"19", Quantity::Modulus, UnitCode::Pascal, 5, " N/mm^2  (σ)", " Pa  (σ)", 1000000.0},
        {"23", Quantity::Stress, UnitCode::Pascal, 6, " N/mm^2", " Pa", 1000000.0},
        {"29", Quantity::Modulus, UnitCode::Kilogram, 5, " N/mm^2  (P)", " kgf/mm^2  (P)", 0.102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        WorkingValues inNewton = KnownOnly(c.code);
        const ResultPanel base = Answer(c.code, inNewton);
        WorkingValues converted = KnownOnly(c.code);
        converted.UnitOf(c.converted) = c.unit;
        const ResultPanel panel = Answer(c.code, converted);

        const std::string& before = base.Label(c.line).caption;
        const std::string& after = panel.Label(c.line).caption;
        EXPECT_TRUE(before.ends_with(c.newtonUnit)) << before;
        EXPECT_TRUE(after.ends_with(c.unitText)) << after;
        EXPECT_NEAR(LineNumber(after), LineNumber(before) * c.factor,
                    LineNumber(before) * c.factor * 1e-6);
        // The combined value and the other line stay in the working units.
        const int other = c.line == 5 ? 6 : 5;
        EXPECT_EQ(panel.Label(other).caption, base.Label(other).caption);
        for (const char* control : {"lbl3_1", "txt3_1", "lbl3_2"}) {
            EXPECT_EQ(Shown(panel, control), Shown(base, control)) << control;
        }
    }
}

TEST(CombinedEntries, GroupsAndPairsIgnoreOutputUnitsAndTheTypedStress) {
    for (const std::string_view code : AllCodes()) {
        const Family family = FindEntry(code)->family;
        if (family != Family::GroupedTerm && family != Family::FormulaPair) {
            continue;
        }
        SCOPED_TRACE(std::string("code ") + std::string(code));
        WorkingValues inNewton = KnownOnly(code);
        const ResultPanel base = Answer(code, inNewton);

        WorkingValues otherUnits = KnownOnly(code);
        otherUnits.unitP = UnitCode::Kilogram;
        otherUnits.unitSigma = UnitCode::Pascal;
        otherUnits.unitE = UnitCode::Kilogram;
        EXPECT_EQ(Answer(code, otherUnits), base);

        if (family == Family::GroupedTerm && code.find_first_of("12") == std::string_view::npos) {
            WorkingValues noStress = KnownOnly(code);
            noStress[Quantity::Stress].input = std::monostate{};
            EXPECT_EQ(Answer(code, noStress), base);
        }
    }
}

// One record carried through every entry, as the program keeps it, with only
// the known inputs typed anew before each run: every panel must be the one that
// the same code shows on a fresh record whose ticked inputs are empty.
TEST(CombinedEntries, ResultDependsOnlyOnThisRunsKnownInputs) {
    std::map<std::string_view, ResultPanel> fresh;
    for (const std::string_view code : AllCodes()) {
        WorkingValues values = KnownOnly(code);
        fresh[code] = Answer(code, values);
    }
    const WorkingValues typed = WorkedExample();
    std::vector<std::string_view> order(AllCodes().begin(), AllCodes().end());
    for (const bool reversed : {false, true}) {
        if (reversed) {
            std::reverse(order.begin(), order.end());
        }
        WorkingValues carried = typed;
        ResultPanel panel;
        for (const std::string_view code : order) {
            SCOPED_TRACE(std::string("code ") + std::string(code));
            const QuantitySet ticked = QuantitySet::FromCode(code);
            for (int i = 0; i < kQuantityCount; ++i) {
                if (!ticked.Contains(QuantityAt(i))) {
                    carried[QuantityAt(i)].input = typed[QuantityAt(i)].input;
                }
            }
            ASSERT_FALSE(testing::ShowCode(code, carried, panel).has_value());
            EXPECT_EQ(OnView(panel), OnView(fresh[code]));
        }
    }
}

// What the panel shows before a failing run: P and σ of the worked example.
ResultPanel EarlierResult() {
    WorkingValues values = WorkedExample();
    return Answer("12", values);
}

TEST(CombinedEntries, FailureNamesTheZeroInputAndChangesNothing) {
    struct Case {
        const char* code;
        Quantity zero;
        const char* text;
    };
    const Case cases[] = {
        {"13", Quantity::Count, "0"},
        {"134", Quantity::Count, "00"},
        {"89", Quantity::Thickness, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ResultPanel panel = EarlierResult();
        WorkingValues values = KnownOnly(c.code);
        testing::SetText(values, c.zero, c.text);
        const WorkingValues valuesBefore = values;
        const ResultPanel panelBefore = panel;
        const auto failure = testing::ShowCode(c.code, values, panel);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, FailureKind::ZeroDivisor);
        EXPECT_TRUE(failure->zeroInputs.Contains(c.zero));
        EXPECT_EQ(panel, panelBefore);
        EXPECT_EQ(values, valuesBefore);
    }
}

// A value that fails after others have been calculated still leaves the panel
// as it was.
TEST(CombinedEntries, LateFailureLeavesThePanelUnwritten) {
    struct Case {
        const char* name;
        const char* code;
    };
    // A huge σ: a tiny p from the stress formula makes P too large to show (13),
    // and the stress formula's group too large to show after the load one (89).
    const Case cases[] = {
        {"reference", "13"},
        {"formula pair", "89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPanel panel = EarlierResult();
        WorkingValues values = KnownOnly(c.code);
        values[Quantity::Stress].input = 1e40;
        const ResultPanel before = panel;
        const auto failure = testing::ShowCode(c.code, values, panel);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, FailureKind::BeyondSingle);
        EXPECT_EQ(panel, before);
    }
}

}  // namespace
}  // namespace velmora
