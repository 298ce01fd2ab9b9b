// What a screen reader finds in the help and About windows: modal dialogs, the
// help text box named after its window, every button described, the icon named.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

#include "dialogs/dialogs.h"
#include "tests/dialogs/open_window.h"
#include "tests/support/accessible_tree.h"

namespace velmora::dialogs {
namespace {

using velmora::testing::AccessibleElement;

// What the walk should report for one control. A null description leaves that text unchecked, as
// for the icon and Label1.
struct Expected {
    const char* control;
    const char* name;
    const char* description;
};

struct WindowCase {
    const char* window;
    void (*show)(QWidget*);
    std::vector<Expected> expected;
    // May exceed the controls listed in expected: frm3 lists Text1 alone but counts 2, so its
    // other control gets just the general checks.
    int interactive;  // how many controls the walk must reach
};

constexpr const char* kEditsAreLost = "編集できますが、閉じると元の文に戻ります";
constexpr const char* kCloses = "このウィンドウを閉じます";

TEST(DialogsAccessibilityTest, EveryControlIsNamedAndTheTextBoxAfterItsWindow) {
    QWidget owner;
    owner.show();
    const WindowCase cases[] = {
        {"frm2",
         ShowFormulaHelp,
         {{"Text1", "計算式についての説明", kEditsAreLost}, {"cmd1", "閉じる", kCloses}},
         2},
        {"frm3", ShowSelectionHelp, {{"Text1", "選択についての説明", kEditsAreLost}}, 2},
        {"frm4", ShowInputHelp, {{"Text1", "入力についての説明", kEditsAreLost}}, 2},
        {"frm5",
         ShowAbout,
         {{"picIcon", "Velmora のアイコン", nullptr},
          {"cmdOK", "OK", "バージョン情報を閉じます"},
          {"Label1", "ソフトウェア名", nullptr}},
         1},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.window);
        // An ASSERT inside the lambda leaves only the lambda, so a failure in one window does not
        // keep the later ones from being checked.
        const bool opened = testing::WhileOpen(c.show, &owner, [&](QDialog& window) {
            const std::vector<AccessibleElement> elements =
                velmora::testing::AccessibleTree(window);
            // The window itself comes first: a reader must hear that it is a
            // dialog and that the main window waits for it.
            ASSERT_FALSE(elements.empty());
            EXPECT_EQ(elements.front().role, QAccessible::Dialog);
            EXPECT_TRUE(elements.front().modal);
            int interactive = 0;
            for (const AccessibleElement& element : elements) {
                SCOPED_TRACE(::testing::PrintToString(element));
                // Interactive controls need both a name and a description; trimming makes a text
                // of blanks count as missing.
                if (velmora::testing::IsInteractive(element.role)) {
                    ++interactive;
                    EXPECT_FALSE(element.name.trimmed().isEmpty());
                    EXPECT_FALSE(element.description.trimmed().isEmpty());
                }
                // Text and images take no input, so a name is enough for them.
                if (element.role == QAccessible::StaticText ||
                    element.role == QAccessible::Graphic) {
                    EXPECT_FALSE(element.name.trimmed().isEmpty());
                }
            }
            // The exact count catches a control the walk misses as well as an unexpected extra
            // one; the loop above would pass even if it met no interactive control.
            EXPECT_EQ(interactive, c.interactive);
            for (const Expected& e : c.expected) {
                SCOPED_TRACE(e.control);
                const AccessibleElement* element =
                    velmora::testing::FindElement(elements, e.control);
                ASSERT_NE(element, nullptr);
                // toStdString gives UTF-8, so the Japanese literals must be compiled as UTF-8 to
                // match.
                EXPECT_EQ(element->name.toStdString(), e.name);
                if (e.description != nullptr) {
                    EXPECT_EQ(element->description.toStdString(), e.description);
                }
            }
        });
        // The checks run only while the window is open, so without this a window that never opened
        // would pass.
        EXPECT_TRUE(opened);
    }
}

}  // namespace
}  // namespace velmora::dialogs
