// Every text the character filter lets into an input box, up to four characters,
// and a few very long ones, typed into each open box in turn beside sound values
// for the others: each calculate command must end in a result, a declined
// question, the code message or the failure message, and leave the window in a
// state its rules allow.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/quantity.h"
#include "tests/support/answered_model.h"
#include "tests/support/answering_messages.h"
#include "tests/support/window_invariants.h"
#include "window/control_model.h"
#include "window/result_panel.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

constexpr std::string_view kFilterCharacters = "0123456789.";

// All texts over the filter's characters from the empty one up to `length`.
std::vector<std::string> AllShortTexts(std::size_t length) {
    std::vector<std::string> texts{""};
    std::size_t from = 0;
    for (std::size_t size = 1; size <= length; ++size) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const char c : kFilterCharacters) {
                texts.push_back(texts[i] + c);
            }
        }
        from = to;
    }
    return texts;
}

// Texts nobody types by hand but a paste or a stuck key can leave.
std::vector<std::string> LongTexts() {
    std::string mixed;
    while (mixed.size() < 10000) {
        mixed += "1234567890.";
    }
    mixed.resize(10000);
    return {
        std::string(300, '7'),               // large but finite
        "0." + std::string(299, '0') + "1",  // 1E-300
        "0." + std::string(400, '0') + "1",  // below every double
        std::string(400, '9'),               // beyond every double
        "1" + std::string(399, '0') + ".5",  // beyond, with a fraction
        std::string(10000, '3'),             // ten thousand digits
        "1." + std::string(9998, '0'),       // ten thousand characters, one point
        mixed,                               // ten thousand, many points
        std::string(10000, '.'),
        std::string(10000, '0'),
    };
}

const std::vector<std::string>& BadTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all = AllShortTexts(4);
        const std::vector<std::string> longOnes = LongTexts();
        all.insert(all.end(), longOnes.begin(), longOnes.end());
        return all;
    }();
    return texts;
}

// The typical example, with P and σ as the example gives them (σ in N/mm^2).
constexpr std::array<const char*, kQuantityCount> kSoundTexts{
    "456.4355", "342.3266", "10", "0.3", "50", "6", "10", "5", "200000"};

std::string Shortened(const std::string& text) {
    return text.size() <= 24 ? text : text.substr(0, 12) + "…(" + std::to_string(text.size()) + ")";
}

struct Tally {
    std::size_t commands = 0;
    std::array<std::size_t, 4> outcomes{};  // by Outcome
    std::size_t faults = 0;
};

class BadInputTest : public ::testing::TestWithParam<const char*> {
  protected:
    BadInputTest() {
        model.StartUp();
        const std::string_view code = GetParam();
        for (const QuantityInfo& info : kQuantities) {
            model.SetBoxValue(info.quantity, code.find(info.digit) != std::string_view::npos);
        }
        messages.Take();
    }

    void FillSoundValues() {
        for (const QuantityInfo& info : kQuantities) {
            if (!model.State().Ticked(info.quantity)) {
                model.SetInputText(info.quantity,
                                   kSoundTexts[static_cast<std::size_t>(IndexOf(info.quantity))]);
            }
        }
    }

    // One calculate command with `text` in the box of `q`; reports what broke.
    void TryText(Quantity q, const std::string& text, bool answer, Tally& tally) {
        model.SetInputText(q, text);
        messages.AnswerWith([answer] { return answer; });
        const ResultPanel before = model.State().results;
        std::string broken;
        Outcome outcome = Outcome::Result;
        try {
            model.RunCalculation();
            broken = BrokenCalculation(messages.Take(), before, model, outcome);
            if (broken.empty()) {
                broken = BrokenWindowRule(model);
            }
        } catch (const std::exception& e) {
            broken = std::string("exception: ") + e.what();
        }
        ++tally.commands;
        ++tally.outcomes[static_cast<std::size_t>(outcome)];
        if (!broken.empty() && ++tally.faults <= 5) {
            ADD_FAILURE() << "code \"" << GetParam() << "\", " << Info(q).symbol << " = \""
                          << Shortened(text) << "\", answer " << (answer ? "Yes" : "No") << ": "
                          << broken;
        }
    }

    AnsweringMessages messages;
    AnsweredModel model{messages};
};

TEST_P(BadInputTest, EveryCommandEndsInADefinedOutcome) {
    Tally tally;
    const std::vector<std::string>& texts = BadTexts();
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (model.State().Ticked(q)) {
            continue;
        }
        FillSoundValues();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each unit in turn, so that the factors meet huge and tiny texts too.
            if (info.units != UnitFamily::None) {
                const window::OptionGroup& units = model.State().InputUnits(q);
                model.ChooseInputUnit(
                    q, static_cast<int>(i % static_cast<std::size_t>(units.Count())));
            }
            TryText(q, texts[i], i % 2 == 0, tally);
            FillSoundValues();  // a Yes may have turned another box into "0"
        }
    }
    std::cout << "code \"" << GetParam() << "\": " << tally.commands << " commands, "
              << tally.outcomes[0] << " results, " << tally.outcomes[1] << " declined, "
              << tally.outcomes[2] << " code messages, " << tally.outcomes[3] << " failures\n";
    EXPECT_EQ(tally.faults, 0U);
    EXPECT_GT(tally.outcomes[static_cast<std::size_t>(Outcome::Failure)], 0U);
    EXPECT_GT(tally.outcomes[static_cast<std::size_t>(Outcome::DeclinedQuestion)], 0U);
}

// Two codes of each family, one with few unknowns and one with many, and the
// empty selection, which reads all nine boxes and has no entry.
INSTANTIATE_TEST_SUITE_P(SampleOfEachFamily, BadInputTest,
                         ::testing::Values("12", "3", "9", "13", "59", "134", "3456789", "34",
                                           "3467", "89", ""),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             const std::string code = param.param;
                             return code.empty() ? std::string("none") : "code" + code;
                         });

}  // namespace
}  // namespace velmora::testing
