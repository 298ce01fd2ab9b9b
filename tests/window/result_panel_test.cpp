/*
 * Checks how the result panel is reset, laid out, filled and read back. The tests start from a
 * panel with old content in every control, so whatever a layout fails to hide, empty or recaption
 * shows up. One test resets and then applies each layout, one looks at the reset alone, and one
 * applies partial layouts without a reset to pin down what they leave standing. The last passes
 * the same fill to ShowFill, which changes a panel, and to ReadShown, which works from the fill
 * alone, and checks the rows, notes and caption that come out.
 */
#include "window/result_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// A panel with something in every control, as an earlier result could leave it.
ResultPanel Filled() {
    ResultPanel panel;
    panel.frameCaption = kFormulasCaption;
    // Each caption carries its label's number, so a later check for "old 3" proves that this very
    // label was left as it was, not merely that some old text survived.
    for (int i = 1; i <= 6; ++i) {
        panel.Label(i) = {"old " + std::to_string(i), true};
    }
    for (int i = 1; i <= 2; ++i) {
        panel.Box(i) = {"1.5", true, true, BoxBackground::Window};
    }
    return panel;
}

// Used both for what a case expects and for what Seen finds. Only the expected side sets the
// caption; the frame caption is compared straight from the panel.
struct Visible {
    bool firstRow, secondRow, notes;
    const char* caption;
};

// Reduces the controls to rows. A row counts as shown when both its labels and its box are
// visible, and the checks compare that with "at least one is visible". With label 1 shown and box
// 1 hidden, the first is false and the second true, so a half-shown row fails here instead of
// passing as hidden.
Visible Seen(const ResultPanel& p) {
    const bool first = p.Label(1).visible && p.Label(2).visible && p.Box(1).visible;
    const bool second = p.Label(3).visible && p.Label(4).visible && p.Box(2).visible;
    EXPECT_EQ(first, p.Label(1).visible || p.Label(2).visible || p.Box(1).visible);
    EXPECT_EQ(second, p.Label(3).visible || p.Label(4).visible || p.Box(2).visible);
    EXPECT_EQ(p.Label(5).visible, p.Label(6).visible);
    return {first, second, p.Label(5).visible, nullptr};
}

TEST(ResultPanel, EachLayoutAfterResetShowsItsRowsEmpty) {
    struct Case {
        const char* name;
        std::function<void(ResultPanel&)> layout;
        Visible expected;
    };
    const Case cases[] = {
        {"reset only", [](ResultPanel&) {}, {false, false, false, kResultsCaption}},
        {"two rows", LayoutTwoRows, {true, true, false, kResultsCaption}},
        {"first row", LayoutFirstRow, {true, false, false, kResultsCaption}},
        {"second row", LayoutSecondRow, {false, true, false, kResultsCaption}},
        {"first row and notes", LayoutFirstRowNotes, {true, false, true, kResultsCaption}},
        {"notes only", LayoutNotesOnly, {false, false, true, kFormulasCaption}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPanel panel = Filled();
        // The reset has to come first: a partial layout does not touch the controls it does not
        // name, so old content would otherwise count against it.
        ResetResults(panel);
        c.layout(panel);
        const Visible seen = Seen(panel);
        EXPECT_EQ(seen.firstRow, c.expected.firstRow);
        EXPECT_EQ(seen.secondRow, c.expected.secondRow);
        EXPECT_EQ(seen.notes, c.expected.notes);
        EXPECT_EQ(panel.frameCaption, c.expected.caption);
        for (int i = 1; i <= 2; ++i) {
            const PanelValueBox& box = panel.Box(i);
            EXPECT_TRUE(box.text.empty());
            // Filled leaves both boxes enabled with the window background, so a hidden box passes
            // only if it was also disabled and given the button face.
            EXPECT_EQ(box.enabled, box.visible);
            EXPECT_EQ(box.background,
                      box.visible ? BoxBackground::Window : BoxBackground::ButtonFace);
        }
        for (int i = 1; i <= 6; ++i) {
            // Hidden labels 1 to 4 are skipped because the reset keeps their captions; the next
            // test relies on that. The note labels 5 and 6 must be empty even while hidden, hence
            // their separate check below.
            if (panel.Label(i).visible) {
                EXPECT_TRUE(panel.Label(i).caption.empty()) << "lbl3_" << i;
            }
        }
        EXPECT_TRUE(panel.Label(5).caption.empty() && panel.Label(6).caption.empty());
    }
}

TEST(ResultPanel, ResetKeepsTheHiddenItemAndUnitCaptions) {
    ResultPanel panel = Filled();
    ResetResults(panel);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(panel.Label(i).caption, "old " + std::to_string(i));
        EXPECT_FALSE(panel.Label(i).visible);
    }
}

// Layouts other than two rows and notes-only leave what they do not name.
TEST(ResultPanel, PartialLayoutsLeaveUnnamedControls) {
    ResultPanel panel = Filled();
    LayoutFirstRow(panel);
    EXPECT_EQ(panel.Label(3), (PanelLabel{"old 3", true}));
    // The first-row layout does hide the second box, but its text stays, since emptying is left to
    // the reset.
    EXPECT_FALSE(panel.Box(2).visible);
    EXPECT_EQ(panel.Box(2).text, "1.5");
    EXPECT_EQ(panel.frameCaption, kFormulasCaption);

    // Filled again so that nothing the first-row layout changed can influence the notes-only
    // checks.
    panel = Filled();
    LayoutNotesOnly(panel);
    EXPECT_EQ(panel.Label(1), (PanelLabel{"old 1", true}));
    EXPECT_TRUE(panel.Box(1).visible);
}

// A face that writes an answer out reads rows by the value boxes its layout
// shows: a caption shown without its row (the formula pairs' unit remark) is a
// line of its own, in the order and with the caption the panel shows.
TEST(ResultPanel, ReadsWhatIsShownInReadingOrder) {
    struct Case {
        const char* name;
        PanelFill fill;
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> notes;
    };
    using Texts = std::initializer_list<std::pair<int, const char*>>;
    // Builds a fill from number and text pairs: labels are numbered 1 to 6, boxes 1 and 2.
    // Controls not listed keep what the layout's fresh fill gives them.
    const auto fill = [](Layout layout, Texts labels, Texts boxes) {
        PanelFill made{layout};
        for (const auto& [n, text] : labels) {
            made.Label(n) = text;
        }
        for (const auto& [n, text] : boxes) {
            made.Box(n) = text;
        }
        return made;
    };
    // In the last case label 2 has a text but the notes-only layout shows no value box, so no row
    // is formed: the remark becomes the first note, ahead of labels 5 and 6.
    const Case cases[] = {
        {"two rows",
         fill(Layout::TwoRows, {{1, "P ="}, {2, "N"}, {3, "σ ="}, {4, "Pa"}}, {{1, "1"}, {2, "2"}}),
         {{"P =", "1", "N"}, {"σ =", "2", "Pa"}},
         {}},
        {"second row only",
         fill(Layout::SecondRow, {{3, "σ ="}, {4, "Pa"}}, {{2, "2"}}),
         {{"σ =", "2", "Pa"}},
         {}},
        {"first row and notes",
         fill(Layout::FirstRowNotes, {{1, "P(p/2)^0.5 ="}, {2, " N"}, {5, "a"}, {6, "b"}},
              {{1, "3"}}),
         {{"P(p/2)^0.5 =", "3", " N"}},
         {"a", "b"}},
        {"notes with the remark of a hidden row",
         fill(Layout::NotesOnly, {{2, " 計算単位は N, mm"}, {5, "a"}, {6, "b"}}, {}),
         {},
         {" 計算単位は N, mm", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPanel panel = Filled();
        ShowFill(panel, c.fill);
        const ShownPanel shown = ReadShown(c.fill);
        // No reset precedes ShowFill here, so the old formulas caption must give way wherever the
        // layout calls for another one.
        EXPECT_EQ(shown.caption, panel.frameCaption);
        std::vector<std::vector<std::string>> rows;
        for (const ShownRow& row : shown.Rows()) {
            rows.push_back({std::string(row.label), std::string(row.value), std::string(row.unit)});
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(std::vector<std::string>(shown.Notes().begin(), shown.Notes().end()), c.notes);
    }
}

}  // namespace
}  // namespace velmora
