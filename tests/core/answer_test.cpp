// What a run answers in values: each row and line named by what it is, its
// quantity or formula and the relation it comes from, with its digits and unit
// word. The words around them are the formatter's, and its tests' (the panel
// texts); these are what a face that wants numbers reads.

#include "core/answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/core/values_fixture.h"

namespace velmora {
namespace {

using enum Quantity;

// One row (1, 2) or reference line (3, 4 for lines 1, 2) of an answer.
struct Expected {
    int slot;
    ValueKind kind;
    Quantity quantity;  // for a quantity found
    const char* term;   // for a grouped term or a formula side
    Relation source;
    int digits;
    const char* unit;
    double value;  // for digits other than 0
};

struct Case {
    const char* code;
    UnitCode modulusUnit;
    bool workingUnits;
    std::vector<Expected> values;
};

const std::optional<AnswerValue>& Slot(const Answer& answer, int slot) {
    return slot <= 2 ? answer.Row(slot) : answer.Line(slot - 2);
}

TEST(Answer, NamesEachValueByWhatItIsAndItsSource) {
    using K = ValueKind;
    using R = Relation;
    const double inPascal = 342.3266 * std::sqrt(10.0 / 2.0) * std::pow(6.0, 1.5);
    const Case cases[] = {
        {"4",
         UnitCode::Newton,
         false,
         {{1, K::Quantity, Thickness, "", R::Load, 7, "mm", 0.3},
          {2, K::Quantity, Thickness, "", R::Stress, 15, "mm", 0.300000001366477}}},
        {"9",
         UnitCode::Kilogram,
         false,
         {{1, K::Quantity, Modulus, "", R::Load, 7, "kgf/mm^2", 20400.0},
          {2, K::Quantity, Modulus, "", R::Stress, 15, "kgf/mm^2", 20400.0000929204}}},
        {"13",
         UnitCode::Newton,
         false,
         {{1, K::GroupedTerm, Load, "P(p/2)^0.5", R::Load, 7, "", 1020.621},
          {3, K::Quantity, Pitch, "", R::Stress, 15, "mm", 9.99999990890155},
          {4, K::Quantity, Load, "", R::Both, 7, "N", 456.4355}}},
        {"29",
         UnitCode::Newton,
         true,
         {{1, K::GroupedTerm, Load, "E/σ", R::Stress, 7, "", 584.2374},
          {3, K::Quantity, Modulus, "", R::Load, 15, "N/mm^2", 200000.015516919},
          {4, K::Quantity, Stress, "", R::Both, 7, "N/mm^2", 342.3266}}},
        {"134",
         UnitCode::Newton,
         true,
         {{1, K::FormulaSide, Load, "2EDmδ / 3h^2.5N", R::Load, 7, "", 37800.77},
          {3, K::FormulaSide, Load, "P(p/2)^0.5 / t^3", R::Load, 0, "", 0.0},
          {4, K::FormulaSide, Load, "2EDmδ / 3h^2.5N", R::Load, 0, "", 0.0}}},
        {"236",
         UnitCode::Newton,
         true,
         {{1, K::FormulaSide, Load, "3Etδ / 8N", R::Stress, 7, "", inPascal},
          {3, K::FormulaSide, Load, "σ(p/2)^0.5h^1.5", R::Stress, 0, "", 0.0},
          {4, K::FormulaSide, Load, "3Etδ / 8N", R::Stress, 0, "", 0.0}}},
        {"89",
         UnitCode::Newton,
         true,
         {{3, K::GroupedTerm, Load, "Eδ", R::Load, 7, "", 1e6},
          {4, K::GroupedTerm, Load, "Eδ", R::Stress, 7, "", 1e6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        WorkingValues values = testing::WorkedExample();
        values.unitE = c.modulusUnit;
        const RunAnswer run = RunEntry(*FindEntry(c.code), values);
        ASSERT_TRUE(run.ok());
        const Answer& answer = run.value();
        EXPECT_EQ(answer.Has(Note::WorkingUnits), c.workingUnits);
        std::vector<int> filled;
        for (int slot = 1; slot <= 4; ++slot) {
            if (Slot(answer, slot)) {
                filled.push_back(slot);
            }
        }
        std::vector<int> expectedSlots;
        for (const Expected& e : c.values) {
            expectedSlots.push_back(e.slot);
        }
        EXPECT_EQ(filled, expectedSlots);
        for (const Expected& e : c.values) {
            SCOPED_TRACE(e.slot);
            const std::optional<AnswerValue>& value = Slot(answer, e.slot);
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(value->kind, e.kind);
            if (e.kind == ValueKind::Quantity) {
                EXPECT_EQ(value->quantity, e.quantity);
            } else {
                EXPECT_EQ(value->term, e.term);
            }
            EXPECT_EQ(value->source, e.source);
            EXPECT_EQ(value->digits, e.digits);
            EXPECT_EQ(value->unit, e.unit);
            if (e.digits == kSingleDigits) {
                // What the row shows: a single-precision value, held exactly.
                EXPECT_EQ(value->value, static_cast<double>(static_cast<float>(value->value)));
                EXPECT_NEAR(value->value, e.value, e.value * 1e-6);
            } else if (e.digits == kDoubleDigits) {
                EXPECT_NEAR(value->value, e.value, e.value * 1e-13);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
