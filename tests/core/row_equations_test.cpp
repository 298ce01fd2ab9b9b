// Every combined value, reference line and grouped term states an equation
// between a group of quantities and a number. For a bellows whose P and σ
// follow from the two formulas every such equation must hold, so each group is
// read back from the panel's own text, evaluated on the same bellows, and
// compared with the number shown beside it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/working_values.h"
#include "tests/core/values_fixture.h"
#include "tests/support/shown_number.h"
#include "window/result_panel.h"

namespace velmora {
namespace {

struct Bellows {
    std::array<double, kQuantityCount> value{};
    double& operator[](Quantity q) { return value[static_cast<std::size_t>(IndexOf(q))]; }
    double operator[](Quantity q) const { return value[static_cast<std::size_t>(IndexOf(q))]; }
};

// The factors of the panel's notation, longest first so that "t^3" is not read as "t".
struct Factor {
    std::string_view text;
    double (*value)(const Bellows&);
};

constexpr std::array kFactors = std::to_array<Factor>({
    {"(p/2)^0.5", [](const Bellows& b) { return std::sqrt(b[Quantity::Pitch] / 2.0); }},
    {"h^2.5", [](const Bellows& b) { return std::pow(b[Quantity::Height], 2.5); }},
    {"h^1.5", [](const Bellows& b) { return std::pow(b[Quantity::Height], 1.5); }},
    {"t^3", [](const Bellows& b) { return std::pow(b[Quantity::Thickness], 3.0); }},
    {"Dm", [](const Bellows& b) { return b[Quantity::Diameter]; }},
    {"E", [](const Bellows& b) { return b[Quantity::Modulus]; }},
    {"t", [](const Bellows& b) { return b[Quantity::Thickness]; }},
    {"δ", [](const Bellows& b) { return b[Quantity::Deflection]; }},
    {"N", [](const Bellows& b) { return b[Quantity::Count]; }},
    {"P", [](const Bellows& b) { return b[Quantity::Load]; }},
    {"σ", [](const Bellows& b) { return b[Quantity::Stress]; }},
    {"p", [](const Bellows& b) { return b[Quantity::Pitch]; }},
    {"h", [](const Bellows& b) { return b[Quantity::Height]; }},
    {"2", [](const Bellows&) { return 2.0; }},
    {"3", [](const Bellows&) { return 3.0; }},
    {"8", [](const Bellows&) { return 8.0; }},
});

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '=')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of a group such as "3(p/2)^0.5h^2.5NP / 2Eδ" or "(Dmt^3 / P)^1/3":
// factors side by side multiply, everything after the slash is the divisor, and
// a closing "^1/3" takes the cube root of the bracketed quotient before it.
double GroupValue(std::string_view group, const Bellows& bellows) {
    group = Trimmed(group);
    constexpr std::string_view kCubeRoot = ")^1/3";
    if (group.starts_with('(') && group.ends_with(kCubeRoot)) {
        group.remove_prefix(1);
        group.remove_suffix(kCubeRoot.size());
        return std::cbrt(GroupValue(group, bellows));
    }
    double numerator = 1.0;
    double denominator = 1.0;
    double* product = &numerator;
    while (!group.empty()) {
        if (group.front() == ' ') {
            group.remove_prefix(1);
            continue;
        }
        if (group.front() == '/') {
            group.remove_prefix(1);
            product = &denominator;
            continue;
        }
        const Factor* match = nullptr;
        for (const Factor& factor : kFactors) {
            if (group.starts_with(factor.text)) {
                match = &factor;
                break;
            }
        }
        if (match == nullptr) {
            ADD_FAILURE() << "not in the notation: " << group;
            return std::nan("");
        }
        *product *= match->value(bellows);
        group.remove_prefix(match->text.size());
    }
    return numerator / denominator;
}

// One equation as the panel states it: a group and the number it is said to equal.
struct Statement {
    std::string group;
    std::string number;
};

// "参考値： p = 9.999998 mm  (σ)" or "P式からの参考値： Eδ = 150": the group
// after the tag, the number after " = " up to the unit text.
Statement NoteStatement(const std::string& note, std::string_view tag) {
    EXPECT_TRUE(note.starts_with(tag)) << note;
    const std::size_t equals = note.rfind(" = ");
    if (equals == std::string::npos || equals < tag.size()) {
        ADD_FAILURE() << "no equation in " << note;
        return {};
    }
    const std::size_t start = equals + 3;
    const std::size_t end = note.find(' ', start);
    return {note.substr(tag.size(), equals - tag.size()),
            note.substr(start, end == std::string::npos ? std::string::npos : end - start)};
}

std::string AfterTag(const std::string& text, std::string_view tag) {
    EXPECT_TRUE(text.starts_with(tag)) << text;
    return text.substr(std::min(tag.size(), text.size()));
}

std::vector<Statement> StatementsOf(Family family, const ResultPanel& panel) {
    const std::string& left = panel.Label(5).caption;
    const std::string& right = panel.Label(6).caption;
    switch (family) {
        case Family::Reference:
            return {{panel.Label(1).caption, panel.Box(1).text},
                    NoteStatement(left, "参考値： "),
                    NoteStatement(right, "参考値： ")};
        case Family::GroupedTerm:
            return {{AfterTag(left, "左辺： "), panel.Box(1).text},
                    {AfterTag(right, "右辺： "), panel.Box(1).text}};
        case Family::FormulaPair:
            return {NoteStatement(left, "P式からの参考値： "),
                    NoteStatement(right, "σ式からの参考値： ")};
        case Family::Direct: break;
    }
    return {};
}

// A text the input filter lets through, and the number that it reads as.
std::string PlainDecimal(double value) {
    return testing::FixedFiveDecimals(value);
}

class RandomBellows {
  public:
    // p, t, Dm, h, N and δ as typed texts; E, and P and σ from the two formulas.
    Bellows Next() {
        Bellows b;
        for (int i = 0; i < kQuantityCount; ++i) {
            b.value[static_cast<std::size_t>(i)] = testing::NumberIn(PlainDecimal(Length()));
        }
        b[Quantity::Modulus] =
            std::exp(std::uniform_real_distribution(std::log(1e2), std::log(3e5))(engine_));
        const double halfPitchRoot = std::sqrt(b[Quantity::Pitch] / 2.0);
        b[Quantity::Load] =
            2.0 * b[Quantity::Modulus] * b[Quantity::Diameter] *
            std::pow(b[Quantity::Thickness], 3.0) * b[Quantity::Deflection] /
            (3.0 * halfPitchRoot * std::pow(b[Quantity::Height], 2.5) * b[Quantity::Count]);
        b[Quantity::Stress] =
            3.0 * b[Quantity::Modulus] * b[Quantity::Thickness] * b[Quantity::Deflection] /
            (8.0 * halfPitchRoot * std::pow(b[Quantity::Height], 1.5) * b[Quantity::Count]);
        return b;
    }

    // What a ticked quantity's input may still hold from an earlier run.
    double Stale() { return Length(); }

  private:
    double Length() {
        return std::exp(std::uniform_real_distribution(std::log(0.2), std::log(40.0))(engine_));
    }

    std::mt19937 engine_{20261222U};
};

// The record as the input pass leaves it for `code`: the known quantities typed,
// the ticked ones holding something stale that no entry may read.
WorkingValues TypedFor(std::string_view code, const Bellows& bellows, RandomBellows& random) {
    const QuantitySet ticked = QuantitySet::FromCode(code);
    WorkingValues values;
    for (int i = 0; i < kQuantityCount; ++i) {
        const Quantity q = QuantityAt(i);
        const double value = ticked.Contains(q) ? random.Stale() : bellows[q];
        const bool typedAsNumber =
            q == Quantity::Load || q == Quantity::Stress || q == Quantity::Modulus;
        values[q].input = typedAsNumber ? InputValue{value} : InputValue{PlainDecimal(value)};
    }
    values.unitP = values.unitSigma = values.unitE = UnitCode::Newton;
    return values;
}

// Whether every equation that the panel states holds for this bellows.
::testing::AssertionResult PanelHolds(Family family, const ResultPanel& panel,
                                      const Bellows& bellows) {
    for (const Statement& statement : StatementsOf(family, panel)) {
        const double expected = GroupValue(statement.group, bellows);
        const double shown = testing::NumberIn(statement.number);
        if (!(std::fabs(shown - expected) <= std::fabs(expected) * 1e-6)) {
            return ::testing::AssertionFailure() << statement.group << " is shown as "
                                                 << statement.number << " but is " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(RowEquations, EveryShownGroupEqualsItsNumber) {
    RandomBellows random;
    constexpr int kBellowsPerRow = 60;
    for (const std::string_view code : AllCodes()) {
        const Family family = FindEntry(code)->family;
        if (family == Family::Direct) {
            continue;
        }
        SCOPED_TRACE(std::string("code ") + std::string(code));
        // One report per false row is enough to mend it.
        bool holds = true;
        for (int trial = 0; trial < kBellowsPerRow && holds; ++trial) {
            const Bellows bellows = random.Next();
            WorkingValues values = TypedFor(code, bellows, random);
            ResultPanel panel;
            const auto failure = testing::ShowCode(code, values, panel);
            ASSERT_FALSE(failure.has_value());
            const auto result = PanelHolds(family, panel, bellows);
            EXPECT_TRUE(result);
            holds = result;
        }
    }
}

// The reader itself, on groups whose values are plain to see.
TEST(RowEquations, NotationReader) {
    Bellows b;
    b[Quantity::Pitch] = 8.0;      // (p/2)^0.5 = 2
    b[Quantity::Thickness] = 2.0;  // t^3 = 8
    b[Quantity::Diameter] = 5.0;
    b[Quantity::Height] = 4.0;  // h^2.5 = 32, h^1.5 = 8
    b[Quantity::Count] = 3.0;
    b[Quantity::Load] = 7.0;
    const struct {
        const char* group;
        double value;
    } cases[] = {
        {"Dmt^3 / (p/2)^0.5", 20.0},
        {" Dm / h^2.5 =", 5.0 / 32.0},
        {"Dm/(p/2)^0.5", 2.5},
        {"(Dmt^3 / P)^1/3", std::cbrt(40.0 / 7.0)},
        {"3h^1.5NP / 2t", 3.0 * 8.0 * 3.0 * 7.0 / 4.0},
        {"(p/2)^0.5h^2.5", 64.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_DOUBLE_EQ(GroupValue(c.group, b), c.value);
    }
}

}  // namespace
}  // namespace velmora
