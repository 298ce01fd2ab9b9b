// A case run on the plan the window made for its shape answers exactly as the
// window itself does: the same code, the same values to the last bit, the same
// words, and the same message where there is no value.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/quantity.h"
#include "window/case_calculator.h"

namespace velmora::testing {
namespace {

using window::CaseCalculator;
using window::CaseInputs;
using window::CaseOutcome;

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameValue(const std::optional<AnswerValue>& a, const std::optional<AnswerValue>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) {
        return;
    }
    EXPECT_TRUE(SameBits(a->value, b->value)) << a->value << " against " << b->value;
    EXPECT_TRUE(SameBits(a->calculated, b->calculated));
    EXPECT_EQ(a->digits, b->digits);
    EXPECT_EQ(a->unit, b->unit);
    EXPECT_EQ(a->term, b->term);
    EXPECT_EQ(a->quantity, b->quantity);
    EXPECT_EQ(a->source, b->source);
}

void ExpectSameOutcome(const CaseOutcome& planned, const CaseOutcome& window) {
    ASSERT_EQ(planned.end, window.end);
    EXPECT_EQ(planned.code, window.code);
    EXPECT_EQ(planned.notice, window.notice);
    ASSERT_EQ(planned.answer != nullptr, window.answer != nullptr);
    if (planned.answer == nullptr) {
        return;
    }
    for (int n = 1; n <= 2; ++n) {
        ExpectSameValue(planned.answer->Row(n), window.answer->Row(n));
        ExpectSameValue(planned.answer->Line(n), window.answer->Line(n));
    }
    EXPECT_EQ(planned.shown.caption, window.shown.caption);
    ASSERT_EQ(planned.shown.rowCount, window.shown.rowCount);
    for (std::size_t i = 0; i < planned.shown.rowCount; ++i) {
        EXPECT_EQ(planned.shown.rowSlots[i].value, window.shown.rowSlots[i].value);
        EXPECT_EQ(planned.shown.rowSlots[i].label, window.shown.rowSlots[i].label);
        EXPECT_EQ(planned.shown.rowSlots[i].unit, window.shown.rowSlots[i].unit);
    }
    ASSERT_EQ(planned.shown.noteCount, window.shown.noteCount);
    for (std::size_t i = 0; i < planned.shown.noteCount; ++i) {
        EXPECT_EQ(planned.shown.noteSlots[i], window.shown.noteSlots[i]);
    }
}

// Texts a batch brings: ordinary designs mostly, and now and then one the
// window asks about, cannot read, divides by, or loses to underflow; one whose
// power leaves the double range, one that makes a value too large for single
// precision, and one that reads below the smallest normal double.
std::string SomeText(std::mt19937& random) {
    static const std::array<std::string, 12> kOdd{
        "0",
        "",
        "0.0",
        "1..2",
        ".",
        "00",
        "0.000000000000000000000000000000000001",
        "100000000000000000000000000000000000000000000000000000000000",
        "12.",
        "1" + std::string(150, '0'),
        "10000000000000",
        "0." + std::string(315, '0') + "1"};
    if (random() % 8 == 0) {
        return kOdd[random() % kOdd.size()];
    }
    std::uniform_real_distribution<double> value(0.05, 900.0);
    std::string text = std::to_string(value(random));
    text.resize(text.size() - random() % 5);
    return text;
}

// The output units a case calculator is made with: the window's own, and
// kgf and kgf/mm^2 for every P, σ and E found, which the plan converts to.
std::array<std::optional<int>, kQuantityCount> OutputItems(bool inKgf) {
    std::array<std::optional<int>, kQuantityCount> items{};
    if (inKgf) {
        for (const Quantity q : {Quantity::Load, Quantity::Stress, Quantity::Modulus}) {
            items[static_cast<std::size_t>(IndexOf(q))] = 1;
        }
    }
    return items;
}

TEST(CaseCalculator, APlanAnswersAsTheWindowDoes) {
    // The codes of each family: direct (one or both relations), reference,
    // grouped term, formula pair; and one the catalogue lacks.
    for (const std::string_view found : {"12", "4", "9", "13", "29", "134", "34678", "367"}) {
        for (const bool inKgf : {false, true}) {
            SCOPED_TRACE(std::string(found) + (inKgf ? " in kgf" : ""));
            QuantitySet given;
            for (const QuantityInfo& info : kQuantities) {
                if (found.find(info.digit) == std::string_view::npos) {
                    given.Insert(info.quantity);
                }
            }
            const std::array<std::optional<int>, kQuantityCount> outputItems = OutputItems(inKgf);
            CaseCalculator planned(given, outputItems);
            CaseCalculator window(given, outputItems);
            window.UsePlans(false);
            std::mt19937 random(7);
            for (int row = 0; row < 3000; ++row) {
                std::vector<std::string> texts(kQuantityCount);
                CaseInputs inputs;
                for (const QuantityInfo& info : kQuantities) {
                    const auto slot = static_cast<std::size_t>(IndexOf(info.quantity));
                    texts[slot] = SomeText(random);
                    inputs.texts[slot] = texts[slot];
                    const auto items = UnitsOf(info.units).size();
                    if (items > 0 && random() % 3 != 0) {
                        inputs.unitItems[slot] = static_cast<int>(random() % items);
                    }
                }
                SCOPED_TRACE(row);
                const bool panelTexts = row % 2 == 0;
                const CaseOutcome& a = planned.Run(inputs, panelTexts);
                const CaseOutcome& b = window.Run(inputs, true);
                if (panelTexts) {
                    ExpectSameOutcome(a, b);
                } else {
                    CaseOutcome withTexts = a;
                    withTexts.shown = b.shown;
                    ExpectSameOutcome(withTexts, b);
                }
                if (::testing::Test::HasFailure()) {
                    return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora::testing
