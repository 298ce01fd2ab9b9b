// The page answers a message by returning to the browser and going on with
// the stopped event once the user has clicked. Whatever the answers, it must
// show the messages that the desktop's window shows, in the same order and
// with the same window behind each, and end where the desktop's window ends.

#include "web/page_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/quantity.h"
#include "tests/support/answered_model.h"
#include "tests/support/scripted_messages.h"
#include "window/message_texts.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

using window::WindowModel;
using window::WindowState;
using Event = std::function<void(WindowModel&)>;

// A message as the user reads it, and the window behind it.
struct Seen {
    std::string title;
    std::string text;
    WindowState behind;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "[" << seen.title << "] " << seen.text;
}

window::MessageText WordsOf(const Message& message) {
    return std::visit(
        [](const auto& shown) {
            if constexpr (std::is_same_v<std::decay_t<decltype(shown)>, window::MissingInput>) {
                return window::TextOf(shown);
            } else {
                return window::TextOf(window::Notice{shown});
            }
        },
        message);
}

void TypeTypical(WindowModel& model) {
    for (const auto& [q, text] : {std::pair{Quantity::Pitch, "10"},
                                  {Quantity::Thickness, "0.3"},
                                  {Quantity::Diameter, "50"},
                                  {Quantity::Height, "6"},
                                  {Quantity::Count, "10"},
                                  {Quantity::Deflection, "5"},
                                  {Quantity::Modulus, "200000"}}) {
        model.SetInputText(q, text);
    }
}

Event TickOnly(std::string digits) {
    return [digits](WindowModel& model) {
        for (const QuantityInfo& info : kQuantities) {
            model.SetBoxValue(info.quantity, digits.find(info.digit) != std::string::npos);
        }
    };
}

struct Case {
    const char* name;
    Event setUp;  // its messages are closed with OK
    Event event;
    std::vector<bool> answers;  // to the questions, in order
};

const Event kCalculate = [](WindowModel& model) { model.RunCalculation(); };
const Event kNothing = [](WindowModel&) {};

const Case kCases[] = {
    {"No to the first question", kNothing, kCalculate, {false}},
    {"Yes to every question, then the unknown code",
     kNothing,
     kCalculate,
     {true, true, true, true, true, true, true}},
    {"Yes, Yes, then No", kNothing, kCalculate, {true, true, false}},
    {"the typical run, no message", TypeTypical, kCalculate, {}},
    {"σ empty, Yes: shown in Pa",
     [](WindowModel& model) {
         model.SetBoxValue(Quantity::Stress, false);
         TypeTypical(model);
     },
     kCalculate,
     {true}},
    {"a failure empties the results",
     [](WindowModel& model) {
         TypeTypical(model);
         model.RunCalculation();
         model.SetInputText(Quantity::Thickness, "1..2");
     },
     kCalculate,
     {}},
    {"two warnings during a selection clear",
     TickOnly("6"),
     [](WindowModel& model) { model.ClearSelection(); },
     {}},
    {"a warning on a tick",
     TickOnly("1"),
     [](WindowModel& model) { model.SetBoxValue(Quantity::Diameter, true); },
     {}},
};

TEST(PageSession, ShowsWhatTheDesktopShowsAndEndsWhereItEnds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        WindowModel desktop;
        desktop.StartUp();
        c.setUp(desktop);
        AnswerAll(desktop, messages);
        messages.Take();
        std::vector<WindowState> behind;
        messages.OnEachMessage([&] { behind.push_back(desktop.State()); });
        for (const bool answer : c.answers) {
            messages.Answer({answer});
        }
        c.event(desktop);
        AnswerAll(desktop, messages);
        std::vector<Seen> onDesktop;
        for (std::size_t i = 0; const Message& shown : messages.Take()) {
            const window::MessageText words = WordsOf(shown);
            onDesktop.push_back({std::string(words.title), words.text, behind[i++]});
        }

        web::PageSession page;
        page.StartUp();
        page.Run(c.setUp);
        while (page.Pending()) {
            page.Answer(true);
        }
        page.Run(c.event);
        std::vector<Seen> inPage;
        std::size_t nextAnswer = 0;
        while (const auto& pending = page.Pending()) {
            inPage.push_back({pending->title, pending->text, page.Shown()});
            const bool question = pending->buttons.size() == 2;
            if (question) {
                ASSERT_LT(nextAnswer, c.answers.size()) << "a question the desktop did not ask";
            }
            page.Answer(question ? c.answers[nextAnswer++] : true);
        }

        EXPECT_EQ(inPage, onDesktop);
        EXPECT_EQ(page.Shown(), desktop.State());
    }
}

// A page may still deliver an event while a message waits (a timer, a stray
// script); the window takes none then, as behind a modal box.
TEST(PageSession, TakesNoEventWhileAMessageWaits) {
    web::PageSession page;
    page.StartUp();
    page.Run(kCalculate);
    ASSERT_TRUE(page.Pending());
    const WindowState behind = page.Shown();
    page.Run([](WindowModel& model) { model.SetInputText(Quantity::Pitch, "10"); });
    EXPECT_EQ(page.Shown(), behind);
    page.Answer(false);
    EXPECT_FALSE(page.Pending());
    EXPECT_EQ(page.Shown().Input(Quantity::Pitch).text, "");
}

// A copy of the result panel: the case that was calculated, even after its
// inputs have changed, and nothing once the panel shows something else.
TEST(PageSession, CopiesTheCalculatedCaseWithThePanelThatShowsIt) {
    web::PageSession page;
    page.StartUp();
    page.Run(TypeTypical);
    EXPECT_FALSE(page.CopiedPanel().has_value()) << "nothing calculated yet";
    page.RunCommand(window::Command::Calculate);
    const std::string typical =
        "velmora-calc p=10 t=0.3 Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,sigma "
        "--out P=N,sigma=Pa\n計算結果\nP = 456.4355 N\nσ = 3.423266E+08 Pa\n";
    ASSERT_TRUE(page.CopiedPanel().has_value());
    EXPECT_EQ(page.CopiedPanel()->text, typical);
    EXPECT_EQ(page.CopiedPanel()->html,
              "<meta charset=\"utf-8\"><table><tr><td colspan=\"3\">velmora-calc p=10 t=0.3 "
              "Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,sigma --out P=N,sigma=Pa</td></tr>"
              "<tr><td colspan=\"3\">計算結果</td></tr>"
              "<tr><td>P =</td><td>456.4355</td><td>N</td></tr>"
              "<tr><td>σ =</td><td>3.423266E+08</td><td>Pa</td></tr></table>");

    // Changed inputs, and a calculation answered No, leave the panel and its case.
    page.Run([](WindowModel& model) { model.SetInputText(Quantity::Pitch, "20"); });
    page.Run([](WindowModel& model) { model.SetInputText(Quantity::Thickness, ""); });
    page.RunCommand(window::Command::Calculate);
    page.Answer(false);
    EXPECT_EQ(page.CopiedPanel()->text, typical);

    // A box answered Yes for is found, not given as the zero typed into it.
    page.Run([](WindowModel& model) {
        model.SetBoxValue(Quantity::Stress, false);
        model.SetInputText(Quantity::Thickness, "0.3");
        model.SetInputText(Quantity::Pitch, "10");
    });
    page.RunCommand(window::Command::Calculate);
    page.Answer(true);
    ASSERT_FALSE(page.Pending());
    EXPECT_EQ(page.CopiedPanel()->text, typical);

    for (const Event& away : {Event([](WindowModel& model) { model.ClearResults(); }),
                              Event([](WindowModel& model) { model.SetResultText(1, "1"); })}) {
        page.RunCommand(window::Command::Calculate);
        page.Answer(true);
        ASSERT_TRUE(page.CopiedPanel().has_value());
        page.Run(away);
        EXPECT_FALSE(page.CopiedPanel().has_value());
    }
    page.RunCommand(window::Command::Calculate);
    page.Answer(true);
    page.Run([](WindowModel& model) { model.SetInputText(Quantity::Thickness, "1..2"); });
    page.RunCommand(window::Command::Calculate);
    page.Answer(true);
    ASSERT_TRUE(page.Pending()) << "the failure's notice";
    EXPECT_FALSE(page.CopiedPanel().has_value()) << "a failure empties the panel";
}

}  // namespace
}  // namespace velmora::testing
