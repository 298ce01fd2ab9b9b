// Random clicks, keys, pastes, drops and a screen reader's edits and toggles on
// the real widgets, offscreen, with the same events handed to a model of its
// own: after every event each widget must show what that model says, so the
// window never shows a state its rules do not give.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "core/quantity.h"
#include "look/window_look.h"
#include "tests/support/answered_model.h"
#include "tests/support/answering_messages.h"
#include "tests/support/window_invariants.h"
#include "ui/main_window.h"
#include "window/control_model.h"
#include "window/input_filter.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

// Yes or No from the bits of one calculate command, the same for both sides.
struct Answers {
    // Read from the lowest bit up, one bit for each question: bits = 5 (binary 101) answers Yes,
    // No, Yes and then No. The shift must stay below the width of the word, so one value serves at
    // most 32 questions.
    std::uint32_t bits = 0;
    int asked = 0;
    bool Next() { return (bits >> asked++ & 1U) != 0; }
};

// Holds two sides that share no state: the real window with its own messages, and a reference
// model with its own. Act does the same thing to both, and Difference then compares them. Each
// side counts its questions in its own Answers, so neither uses up the other's bits.
class WindowMirrorTest : public ::testing::Test {
  protected:
    WindowMirrorTest() {
        auto shown = std::make_unique<AnsweringMessages>();
        // The lambda reads windowAnswers at the time of each question, so assigning new bits later
        // is enough to change the answers. It must be set before the messages move into the
        // window.
        shown->AnswerWith([this] { return windowAnswers.Next(); });
        window = std::make_unique<ui::MainWindow>(std::move(shown));
        window->show();
        referenceMessages.AnswerWith([this] { return referenceAnswers.Next(); });
        reference.StartUp();
    }

    template <typename Widget>
    Widget& Find(const std::string& name) {
        auto* widget = window->findChild<Widget*>(QString::fromStdString(name));
        if (widget == nullptr) {
            throw std::runtime_error("no control " + name);
        }
        return *widget;
    }

    static std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

    QLineEdit& InputBox(Quantity q) { return Find<QLineEdit>(Numbered("txt2_", IndexOf(q) + 1)); }

    // Groups count from 1 in the names but from 0 in the model, while items count from 0 in both:
    // group 0, item 2 of the output units is "opt1_1_2". The quantity must have a unit group, as
    // the result of UnitGroupOf is dereferenced unchecked.
    QRadioButton& UnitItem(bool output, Quantity q, int item) {
        const int group = *window::UnitGroupOf(q) + 1;
        return Find<QRadioButton>(std::string(output ? "opt1_" : "opt2_") + std::to_string(group) +
                                  "_" + std::to_string(item));
    }

    // What differs between the widgets and the reference model; empty when nothing.
    std::string Difference() {
        const window::WindowState& state = reference.State();
        // Grey is no property of a box that can be asked for, so it is recognised by comparing the
        // box's base colour with the button face of the same window's palette.
        const QColor face = look::ButtonFaceColour(window->palette());
        for (const QuantityInfo& info : kQuantities) {
            const Quantity q = info.quantity;
            const std::string digit = std::to_string(IndexOf(q) + 1);
            if (Find<QCheckBox>("chk1_" + digit).isChecked() != state.Ticked(q)) {
                return "chk1_" + digit;
            }
            const QLineEdit& box = InputBox(q);
            const window::InputBox& model = state.Input(q);
            const bool grey = box.palette().color(QPalette::Base) == face;
            // Text, lock and colour are compared separately, so a box that is locked but still
            // drawn in the wrong colour counts as a difference.
            if (box.text().toStdString() != model.text || box.isEnabled() != model.enabled ||
                grey != (model.background == BoxBackground::ButtonFace)) {
                return "txt2_" + digit + " \"" + box.text().toStdString() + "\"";
            }
            // A quantity without units has no option buttons, and looking for them would throw.
            if (info.units == UnitFamily::None) {
                continue;
            }
            for (const bool output : {true, false}) {
                const window::OptionGroup& group =
                    output ? state.OutputUnits(q) : state.InputUnits(q);
                for (int item = 0; item < group.Count(); ++item) {
                    const QRadioButton& button = UnitItem(output, q, item);
                    if (button.isChecked() != group.Item(item).chosen ||
                        button.isEnabled() != group.Item(item).enabled) {
                        return button.objectName().toStdString();
                    }
                }
            }
        }
        const ResultPanel& panel = state.results;
        if (Find<QGroupBox>("fra3").title().toStdString() != panel.frameCaption) {
            return "fra3 caption";
        }
        for (int n = 1; n <= 6; ++n) {
            const QLabel& label = Find<QLabel>(Numbered("lbl3_", n));
            // A caption is compared only while its label is visible; what a hidden label still
            // holds does not matter. isVisible is also false for a child of a hidden window, so
            // this relies on the constructor having shown it.
            if (label.isVisible() != panel.Label(n).visible ||
                (label.isVisible() && label.text().toStdString() != panel.Label(n).caption)) {
                return Numbered("lbl3_", n) + " \"" + label.text().toStdString() + "\"";
            }
        }
        for (int n = 1; n <= 2; ++n) {
            const QLineEdit& box = Find<QLineEdit>(Numbered("txt3_", n));
            // Unlike the labels, a result box must match in text and lock even while it is hidden.
            if (box.isVisible() != panel.Box(n).visible ||
                box.text().toStdString() != panel.Box(n).text ||
                box.isEnabled() != panel.Box(n).enabled) {
                return Numbered("txt3_", n) + " \"" + box.text().toStdString() + "\"";
            }
        }
        return {};
    }

    // A text that arrives whole: sound values, a spreadsheet's and an input
    // method's forms of them, and what must be refused.
    static const std::string& RandomText(std::mt19937& random) {
        // Static, so the reference returned stays good for the whole run. The texts go to both
        // sides unaltered; no expected outcome is listed here, since the reference model decides
        // what becomes of each.
        static const std::array<std::string, 14> kTexts{
            "10",         "0.3",  "200000",
            "200000\r\n", "\t5 ", "\u3000１２．５\u3000",
            "00",         "1..2", std::string(300, '7'),
            "1e-5",       "-5",   "1 2",
            "abc",        ""};
        return kTexts[std::uniform_int_distribution<std::size_t>(0, kTexts.size() - 1)(random)];
    }

    // The text with its control characters visible, shortened.
    static std::string Printable(const std::string& text) {
        std::string shown;
        // The limit counts bytes: the 300 sevens are reported as sixteen of them and "...", while
        // "200000\r\n" has 8 and is shown whole, with its line end spelt out.
        for (const char c : text.substr(0, 16)) {
            shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
        }
        return text.size() > 16 ? shown + "..." : shown;
    }

    // One random user action on both sides; returns what it was, for the report.
    std::string Act(std::mt19937& random) {
        auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        // Drawn for every event, even for those that use no quantity.
        const Quantity q = QuantityAt(pick(kQuantityCount));
        const std::string symbol(Info(q).symbol);
        // Numbers 0 to 10. Typing has two of them (2 and 3), and so has calculating (9 and 10,
        // which fall to the default), so these come up twice as often as each other action.
        switch (pick(11)) {
            case 0: {
                QTest::mouseClick(&Find<QCheckBox>(Numbered("chk1_", IndexOf(q) + 1)),
                                  Qt::LeftButton);
                // The new value is worked out from the reference's own tick and not read from the
                // widget, so a click that fails to toggle the widget shows up as a difference.
                reference.SetBoxValue(q, !reference.State().Ticked(q));
                return "click chk of " + symbol;
            }
            case 1: {
                const Quantity unitQ = window::QuantityOfUnitGroup(pick(window::kUnitGroupCount));
                const bool output = pick(2) == 0;
                const window::OptionGroup& group = output ? reference.State().OutputUnits(unitQ)
                                                          : reference.State().InputUnits(unitQ);
                const int item = pick(group.Count());
                QRadioButton& button = UnitItem(output, unitQ, item);
                QTest::mouseClick(&button, Qt::LeftButton);
                // A click on a disabled button chooses nothing, so the model is told of the click
                // only if its own item is enabled. Should the two sides disagree on that,
                // Difference finds it.
                if (group.Item(item).enabled && output) {
                    reference.ChooseOutputUnit(unitQ, item);
                } else if (group.Item(item).enabled) {
                    reference.ChooseInputUnit(unitQ, item);
                }
                return "click " + button.objectName().toStdString();
            }
            case 2:
            case 3: {
                // The full stop is listed twice to make it likelier than the other keys, which
                // brings about texts with two of them more often.
                static constexpr std::array<char, 14> kKeys{'0',  '1', '2', '5', '9', '.', '.',
                                                            '\b', '-', 'e', ',', ' ', '+', '3'};
                const char key = kKeys[static_cast<std::size_t>(pick(int{kKeys.size()}))];
                QLineEdit& box = InputBox(q);
                // Puts the cursor behind the text, so that the key acts where the model's edit
                // below does.
                QTest::keyClick(&box, Qt::Key_End);
                if (key == '\b') {
                    QTest::keyClick(&box, Qt::Key_Backspace);
                } else {
                    QTest::keyClick(&box, key);
                }
                // Both edits replace a range of the reference's text. With "10" the end is 2:
                // Backspace replaces 1 to 2 with nothing and leaves "1", while the key 5 replaces
                // the empty range 2 to 2 and makes "105". Backspace in an empty box has no range
                // to replace, so the model is not called.
                const std::size_t end = reference.State().Input(q).text.size();
                if (key == '\b' && end > 0) {
                    // Keys are filtered here, before the model is called. Texts that arrive whole,
                    // as in the paste below, are handed over unfiltered.
                    reference.InsertInputText(q, end - 1, end, "");
                } else if (key != '\b' && window::PassesFilter(static_cast<char32_t>(key))) {
                    reference.InsertInputText(q, end, end, std::string(1, key));
                }
                return std::string("key '") + (key == '\b' ? "BS" : std::string(1, key)) + "' in " +
                       symbol;
            }
            case 4: {
                // Over the whole text or behind it, into a locked box too (the model refuses).
                const std::string& text = RandomText(random);
                QLineEdit& box = InputBox(q);
                const bool over = pick(2) == 0;
                // Read before the paste, as the range refers to the old text: 0 to end replaces
                // all of it, end to end adds behind it.
                const std::size_t end = reference.State().Input(q).text.size();
                QApplication::clipboard()->setText(QString::fromStdString(text));
                if (over) {
                    box.selectAll();
                } else {
                    // False moves the cursor without marking, which also drops a selection left by
                    // an earlier event; otherwise the paste would replace the marked text.
                    box.end(false);
                }
                box.paste();
                reference.InsertInputText(q, over ? 0 : end, end, text);
                return "paste \"" + Printable(text) + "\" " + (over ? "over " : "behind ") + symbol;
            }
            case 5: {
                static constexpr std::array<const char*, 3> kClears{"cmd1_2", "cmd2_2", "cmd3_2"};
                const auto button = static_cast<std::size_t>(pick(3));
                // The index links each button to its model call below, so the order of kClears
                // must match the branches.
                Find<QPushButton>(kClears[button]).click();
                if (button == 0) {
                    reference.ClearSelection();
                } else if (button == 1) {
                    reference.ClearInputs();
                } else {
                    reference.ClearResults();
                }
                return std::string("click ") + kClears[button];
            }
            case 6: {
                // What a screen reader's edit comes to: a new whole text.
                const std::string& text = RandomText(random);
                // A copy, because the edit is carried out on it first and the model then gets the
                // finished text, not a range.
                std::string whole = reference.State().Input(q).text;
                QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&InputBox(q));
                if (pick(2) == 0) {
                    box->setText(QAccessible::Value, QString::fromStdString(text));
                    whole = text;
                } else {
                    // One more than the length, so that the place behind the last character can be
                    // drawn too: "10" allows 0, 1 and 2. An empty text leaves just 0.
                    const std::size_t at = static_cast<std::size_t>(pick(int(whole.size()) + 1));
                    box->editableTextInterface()->insertText(static_cast<int>(at),
                                                             QString::fromStdString(text));
                    whole.insert(at, text);
                }
                reference.SetInputText(q, whole);
                return "reader's text \"" + Printable(whole) + "\" in " + symbol;
            }
            case 7: {
                QAccessible::queryAccessibleInterface(
                    &Find<QCheckBox>(Numbered("chk1_", IndexOf(q) + 1)))
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::toggleAction());
                // Without this the comparison would meet a box not yet toggled and a model that
                // already is.
                QCoreApplication::processEvents();  // where the box is clicked
                reference.SetBoxValue(q, !reference.State().Ticked(q));
                return "reader's toggle of chk of " + symbol;
            }
            case 8: {
                QLineEdit& box = InputBox(q);
                // Leaves before a text is drawn, and the model is not called either.
                if (!box.isEnabled()) {  // takes no drop
                    return "no drop on locked " + symbol;
                }
                const std::string& text = RandomText(random);
                QMimeData mime;
                mime.setText(QString::fromStdString(text));
                box.repaint();  // where Qt places the right-aligned text
                // Four pixels inside the right edge, where right-aligned text ends.
                const QPoint behind(box.width() - 4, box.height() / 2);
                // Asked of the widget before the drop changes its text. The model then inserts at
                // the position Qt reports for this point, so the test need not assume that it is
                // the end.
                const auto at = static_cast<std::size_t>(box.cursorPositionAt(behind));
                // The events are sent straight to the box, enter before drop as in a real drag.
                // Both only point to mime, which therefore has to outlive them.
                QDragEnterEvent enter(behind, Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(&box, &enter);
                QDropEvent drop(behind, Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(&box, &drop);
                reference.InsertInputText(q, at, at, text);
                return "drop \"" + Printable(text) + "\" at " + std::to_string(at) + " of " +
                       symbol;
            }
            default: {
                // One draw serves both sides, with each count back at 0, so the n-th question gets
                // the same answer on either. This must come before the click, since the window
                // asks its questions during it.
                const auto bits = static_cast<std::uint32_t>(random());
                windowAnswers = {bits, 0};
                referenceAnswers = {bits, 0};
                Find<QPushButton>("cmd2_1").click();
                reference.RunCalculation();
                return "click cmd2_1";
            }
        }
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // answers outlive the window whose messages read them, and referenceMessages is built before
    // the reference that takes it.
    Answers windowAnswers;
    Answers referenceAnswers;
    std::unique_ptr<ui::MainWindow> window;
    AnsweringMessages referenceMessages;
    AnsweredModel reference{referenceMessages};
};

TEST_F(WindowMirrorTest, WidgetsShowTheModelAfterEveryRandomEvent) {
    // A fixed seed, so a failure comes back on the next run with the same standard library.
    // Another library's distributions may turn the same seed into other events.
    std::mt19937 random(20261222);
    std::string history;
    for (int event = 0; event < 1000; ++event) {
        // Added before the check, so the last line of a failure's report is the event that caused
        // it.
        history += "\n  " + Act(random);
        const std::string difference = Difference();
        // Stops at the first difference; once the sides have parted, later ones would say little.
        ASSERT_EQ(difference, "") << "after event " << event << ":" << history;
        // Agreement alone would not show a state that is wrong on both sides, so the reference is
        // also held to the window's rules. As the widgets have just matched it, what holds for it
        // holds for what they show.
        ASSERT_EQ(BrokenWindowRule(reference), "");
    }
}

}  // namespace
}  // namespace velmora::testing
