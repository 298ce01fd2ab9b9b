// Random use of the main window through its model: seeded sequences of ticks,
// unit choices, typed keys, pastes, clears and calculate commands with random
// Yes/No answers. After every event the window's rules must hold; a failing
// seed is shrunk to the shortest event list that still fails, and printed.
//
// VELMORA_SOAK_SEEDS=N runs N seeds in all (shared among the blocks) instead of
// the 8000 that keep CI quick, and VELMORA_SOAK_FIRST_SEED=S starts at seed S
// (to replay a reported seed, or to go on where an earlier soak stopped).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"
#include "tests/support/answered_model.h"
#include "tests/support/answering_messages.h"
#include "tests/support/window_invariants.h"
#include "window/control_model.h"
#include "window/input_filter.h"
#include "window/state_words.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

enum class Action : std::uint8_t {
    Toggle,        // a click on a selection box
    ChooseOutput,  // a click on an output unit item
    ChooseInput,   // a click on an input unit item
    Type,          // one key in an input box, at a caret position
    Paste,         // text inserted at a caret position
    Replace,       // the whole text selected and pasted over
    ClearInputs,
    ClearResults,
    ClearSelection,
    Calculate,  // with the answers to its questions
};

struct Event {
    Action action = Action::Calculate;
    Quantity quantity = Quantity::Load;
    std::size_t position = 0;   // unit item, or caret position (taken modulo the length)
    char32_t key = 0;           // Type
    std::string text;           // Paste, Replace
    std::uint32_t answers = 0;  // Calculate: question i is answered Yes when bit i is set
};

std::string Printable(std::string_view text) {
    return text.size() <= 20 ? std::string(text)
                             : std::string(text.substr(0, 10)) + "…(" +
                                   std::to_string(text.size()) + " characters)";
}

std::string KeyName(char32_t key) {
    if (key > U' ' && key < 127) {
        return std::string("'") + static_cast<char>(key) + "'";
    }
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(key));
    return code.data();
}

std::string Describe(const Event& event) {
    const std::string symbol(Info(event.quantity).symbol);
    const std::string at = " at " + std::to_string(event.position);
    switch (event.action) {
        case Action::Toggle: return "click selection box of " + symbol;
        case Action::ChooseOutput:
            return "choose output unit item " + std::to_string(event.position) + " of " + symbol;
        case Action::ChooseInput:
            return "choose input unit item " + std::to_string(event.position) + " of " + symbol;
        case Action::Type: return "type " + KeyName(event.key) + " into " + symbol + at;
        case Action::Paste: return "paste \"" + Printable(event.text) + "\" into " + symbol + at;
        case Action::Replace:
            return "replace the text of " + symbol + " by \"" + Printable(event.text) + "\"";
        case Action::ClearInputs: return "input clear";
        case Action::ClearResults: return "result clear";
        case Action::ClearSelection: return "selection clear";
        case Action::Calculate: break;
    }
    std::string answers;
    for (int i = 0; i < 9; ++i) {
        answers += (event.answers >> i & 1U) != 0 ? 'Y' : 'N';
    }
    return "calculate, answers " + answers;
}

// Keys a user may hit: the filter's own, backspace, and what it must keep out.
constexpr std::array<char32_t, 27> kKeys{U'0', U'1', U'2', U'3', U'4',  U'5',  U'6',  U'7',  U'8',
                                         U'9', U'.', U'.', U'0', U'\b', U'\b', U'-',  U'+',  U'e',
                                         U'E', U',', U' ', U'a', U'\t', U'\r', U'\0', U'．', U'５'};

const std::vector<std::string>& PastedTexts() {
    static const std::vector<std::string> texts{"10",
                                                "0.3",
                                                "50",
                                                "6",
                                                "5",
                                                "200000",
                                                "456.4355",
                                                "342.3266",
                                                "0",
                                                "00",
                                                "0.0",
                                                ".",
                                                ".5",
                                                "1..2",
                                                "12.",
                                                "1e-5",
                                                "-5",
                                                "0,3",
                                                " 3",
                                                "１２",
                                                "200000\n",
                                                "\t0.3\r\n",
                                                "\u3000１０\u3000",
                                                "１２．５",
                                                "1 2",
                                                "",
                                                std::string(300, '7'),
                                                std::string(400, '9'),
                                                "0." + std::string(400, '0') + "1",
                                                "9.8",
                                                "1000000"};
    return texts;
}

// The typical example, with P and σ as the example gives them (σ in N/mm^2).
constexpr std::array<const char*, kQuantityCount> kSoundTexts{
    "456.4355", "342.3266", "10", "0.3", "50", "6", "10", "5", "200000"};

Event RandomEvent(std::mt19937& random) {
    // Weights that give many complete calculations among the clicks and keys.
    static constexpr std::array<int, 10> kWeights{5, 4, 4, 20, 4, 35, 1, 2, 1, 10};
    std::discrete_distribution<int> pickAction(kWeights.begin(), kWeights.end());
    auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    Event event;
    event.action = static_cast<Action>(pickAction(random));
    event.quantity = QuantityAt(static_cast<int>(pick(kQuantityCount)));
    event.position = pick(12);
    switch (event.action) {
        case Action::ChooseOutput:
        case Action::ChooseInput:
            event.quantity =
                window::QuantityOfUnitGroup(static_cast<int>(pick(window::kUnitGroupCount)));
            event.position = pick(3);
            break;
        case Action::Type: event.key = kKeys[pick(kKeys.size())]; break;
        case Action::Paste: event.text = PastedTexts()[pick(PastedTexts().size())]; break;
        case Action::Replace:
            // Mostly a sound value for the box, as a user filling in the panel would.
            event.text = pick(10) < 7
                             ? kSoundTexts[static_cast<std::size_t>(IndexOf(event.quantity))]
                             : PastedTexts()[pick(PastedTexts().size())];
            break;
        case Action::Calculate: event.answers = static_cast<std::uint32_t>(random()); break;
        default: break;
    }
    return event;
}

std::vector<Event> RandomEvents(std::uint32_t seed, std::size_t count) {
    std::mt19937 random(seed);
    std::vector<Event> events;
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(RandomEvent(random));
    }
    return events;
}

// What one run of events did.
struct RunReport {
    std::string fault;  // empty when every rule held
    std::size_t faultAt = 0;
    std::size_t commands = 0;
    std::array<std::size_t, 4> outcomes{};
};

// A key passes the widget's filter first, as in the window's line edits; the
// model takes what reaches an open box by the rule for inserted text.
void Edit(AnsweredModel& model, const Event& event) {
    const std::size_t caret =
        event.position % (model.State().Input(event.quantity).text.size() + 1);
    if (event.action == Action::Type) {
        if (!window::PassesFilter(event.key)) {
            return;
        }
        if (event.key != U'\b') {
            model.InsertInputText(event.quantity, caret, caret,
                                  std::string(1, static_cast<char>(event.key)));
        } else if (caret > 0) {
            model.InsertInputText(event.quantity, caret - 1, caret, "");
        }
    } else if (event.action == Action::Paste) {
        model.InsertInputText(event.quantity, caret, caret, event.text);
    } else {
        model.SetInputText(event.quantity, event.text);
    }
}

void ChooseUnit(AnsweredModel& model, const Event& event) {
    const bool output = event.action == Action::ChooseOutput;
    const window::OptionGroup& group = output ? model.State().OutputUnits(event.quantity)
                                              : model.State().InputUnits(event.quantity);
    const int item = static_cast<int>(event.position);
    if (item >= group.Count() || !group.Item(item).enabled) {
        return;  // a disabled button takes no click
    }
    if (output) {
        model.ChooseOutputUnit(event.quantity, item);
    } else {
        model.ChooseInputUnit(event.quantity, item);
    }
}

// Outside a calculation the only message is the advice on ticking a box.
// A tick warns at most once, an untick never; the selection clear ticks up to two boxes.
std::string BrokenAdvice(const std::vector<ShownMessage>& shown, std::size_t mostWarnings) {
    for (const ShownMessage& message : shown) {
        if (KindOf(message) != MessageKind::SelectionWarning) {
            return "unexpected message \"" + message.text + "\"";
        }
    }
    return shown.size() > mostWarnings ? "too many warnings" : "";
}

// Applies one event and judges what it did; counts calculate outcomes in `report`.
std::string Apply(AnsweredModel& model, AnsweringMessages& messages, const Event& event,
                  RunReport& report) {
    switch (event.action) {
        case Action::Toggle: {
            const bool tick = !model.State().Ticked(event.quantity);
            model.SetBoxValue(event.quantity, tick);
            return BrokenAdvice(messages.Take(), tick ? 1 : 0);
        }
        case Action::ChooseOutput:
        case Action::ChooseInput: ChooseUnit(model, event); break;
        case Action::Type:
        case Action::Paste:
        case Action::Replace: Edit(model, event); break;
        case Action::ClearInputs: model.ClearInputs(); break;
        case Action::ClearResults: model.ClearResults(); break;
        case Action::ClearSelection:
            model.ClearSelection();
            return BrokenAdvice(messages.Take(), 2);
        case Action::Calculate: {
            int asked = 0;
            messages.AnswerWith([&asked, &event] { return (event.answers >> asked++ & 1U) != 0; });
            const ResultPanel before = model.State().results;
            model.RunCalculation();
            Outcome outcome = Outcome::Result;
            const std::string broken = BrokenCalculation(messages.Take(), before, model, outcome);
            ++report.commands;
            ++report.outcomes[static_cast<std::size_t>(outcome)];
            return broken;
        }
    }
    return BrokenAdvice(messages.Take(), 0);
}

// The window's words, as a page keeps them in its address, fill a fresh
// window into the state the user left, the result panel aside.
std::string BrokenAddress(const window::WindowModel& model) {
    const std::string fragment = window::Fragment(model.State());
    const std::optional<window::StateWords> words = window::ReadFragment(fragment);
    if (!words) {
        return "the window's words do not read back: " + fragment;
    }
    window::WindowModel fresh;
    fresh.StartUp();
    window::FillWindow(fresh, *words);
    window::WindowState expected = model.State();
    expected.results = fresh.State().results;
    return fresh.State() == expected ? "" : "the window's words fill another state: " + fragment;
}

constexpr std::size_t kAddressEvery = 4;

bool SameSetting(const window::WindowState& a, const window::WindowState& b) {
    return a.ticked == b.ticked && a.inputs == b.inputs && a.inputUnits == b.inputUnits &&
           a.outputUnits == b.outputUnits;
}

RunReport RunEvents(const std::vector<Event>& events) {
    RunReport report;
    AnsweringMessages messages;
    AnsweredModel model(messages);
    model.StartUp();
    messages.Take();
    window::WindowState lastChecked;
    for (std::size_t i = 0; i < events.size(); ++i) {
        try {
            report.fault = Apply(model, messages, events[i], report);
            if (report.fault.empty()) {
                report.fault = BrokenWindowRule(model);
            }
            // The words are checked after every fourth event, when it reached a
            // state not checked before: writing, reading and filling cost more than the events.
            if (report.fault.empty() && i % kAddressEvery == kAddressEvery - 1 &&
                !SameSetting(model.State(), lastChecked)) {
                lastChecked = model.State();
                report.fault = BrokenAddress(model);
            }
        } catch (const std::exception& e) {
            report.fault = std::string("exception: ") + e.what();
        }
        if (!report.fault.empty()) {
            report.faultAt = i;
            return report;
        }
    }
    return report;
}

// Delta debugging: drops ever smaller chunks of events as long as what is left
// still fails, so that what remains is a list in which every event matters.
std::vector<Event> Shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& fails) {
    for (std::size_t chunk = events.size() / 2; chunk >= 1;) {
        bool dropped = false;
        for (std::size_t start = 0; start < events.size();) {
            std::vector<Event> fewer(events.begin(), events.begin() + static_cast<long>(start));
            const std::size_t end = std::min(events.size(), start + chunk);
            fewer.insert(fewer.end(), events.begin() + static_cast<long>(end), events.end());
            if (fails(fewer)) {
                events = std::move(fewer);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped) {
            chunk /= 2;
        }
    }
    return events;
}

std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0'
               ? fallback
               : static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
}

constexpr std::size_t kEventsPerSeed = 400;
// Seeds for the normal run, split into blocks that ctest runs side by side.
constexpr std::uint32_t kSeedsPerBlock = 2000;
constexpr int kBlocks = 4;

class RandomUseTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomUseTest, EveryEventLeavesTheWindowInAStateItsRulesAllow) {
    const std::uint32_t blocks = static_cast<std::uint32_t>(kBlocks);
    const std::uint32_t seeds =
        (FromEnvironment("VELMORA_SOAK_SEEDS", kSeedsPerBlock * blocks) + blocks - 1) / blocks;
    const std::uint32_t first = FromEnvironment("VELMORA_SOAK_FIRST_SEED", 1) +
                                static_cast<std::uint32_t>(GetParam()) * seeds;
    const auto start = std::chrono::steady_clock::now();
    std::size_t events = 0;
    std::uint32_t seedsRun = 0;
    RunReport total;
    for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
        ++seedsRun;
        const std::vector<Event> sequence = RandomEvents(seed, kEventsPerSeed);
        const RunReport report = RunEvents(sequence);
        events += report.fault.empty() ? sequence.size() : report.faultAt + 1;
        total.commands += report.commands;
        for (std::size_t i = 0; i < total.outcomes.size(); ++i) {
            total.outcomes[i] += report.outcomes[i];
        }
        if (report.fault.empty()) {
            continue;
        }
        const std::vector<Event> upToFault(
            sequence.begin(), sequence.begin() + static_cast<long>(report.faultAt) + 1);
        const std::vector<Event> shortest = Shrink(upToFault, [](const std::vector<Event>& some) {
            return !RunEvents(some).fault.empty();
        });
        std::string lines;
        for (const Event& event : shortest) {
            lines += "\n  " + Describe(event);
        }
        ADD_FAILURE() << "seed " << seed << " fails at event " << report.faultAt << ": "
                      << report.fault << "\nshortest events after start-up that fail ("
                      << RunEvents(shortest).fault << "):" << lines;
        break;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << seedsRun << " seeds from " << first << ": " << events << " events, "
              << total.commands << " calculate commands (" << total.outcomes[0] << " results, "
              << total.outcomes[1] << " declined, " << total.outcomes[2] << " code messages, "
              << total.outcomes[3] << " failures) in " << elapsed.count() << " ms\n";
    // A replay of a few seeds proves what it replays; a full run must reach results.
    const bool fullRun = seedsRun == seeds && seeds >= 100;
    EXPECT_TRUE(!fullRun || total.outcomes[static_cast<std::size_t>(Outcome::Result)] > 0)
        << "the events never reach a result; the run proves little";
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, RandomUseTest, ::testing::Range(0, kBlocks));

TEST(ShrinkTest, KeepsOnlyTheEventsThatMatter) {
    std::vector<Event> events = RandomEvents(7, 200);
    Event tick;
    tick.action = Action::Toggle;
    tick.quantity = Quantity::Height;
    events.insert(events.begin() + 50, tick);
    // Fails when h's box is clicked and a calculation follows later.
    const auto fails = [](const std::vector<Event>& some) {
        const auto click = std::ranges::find_if(some, [](const Event& e) {
            return e.action == Action::Toggle && e.quantity == Quantity::Height;
        });
        return click != some.end() && std::any_of(click, some.end(), [](const Event& e) {
                   return e.action == Action::Calculate;
               });
    };
    ASSERT_TRUE(fails(events));
    const std::vector<Event> shortest = Shrink(events, fails);
    ASSERT_EQ(shortest.size(), 2U);
    EXPECT_EQ(shortest[0].action, Action::Toggle);
    EXPECT_EQ(shortest[1].action, Action::Calculate);
}

}  // namespace
}  // namespace velmora::testing
