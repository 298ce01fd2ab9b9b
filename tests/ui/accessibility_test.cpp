// What a screen reader finds in frm1: a name and a description for every
// control that a user works, names that say the quantity and the panel, result
// boxes that tell what their number is of, and result boxes in the Tab chain.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/accessible_tree.h"
#include "tests/support/case_table.h"
#include "tests/ui/window_fixture.h"

namespace velmora::testing {
namespace {

class AccessibilityTest : public WindowFixture {};

// The typical run's inputs but Dm, which some cases calculate.
const std::vector<std::pair<int, const char*>> kTypicalInputs{{3, "10"}, {4, "0.3"}, {6, "6"},
                                                              {7, "10"}, {8, "5"},   {9, "200000"}};

// As a reader hears it, through the accessibility layer, not the widget property.
std::string DescriptionOf(QWidget& control) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&control);
    return element != nullptr ? element->text(QAccessible::Description).toStdString() : "";
}

TEST_F(AccessibilityTest, EveryControlAUserWorksHasANameAndADescription) {
    const std::vector<AccessibleElement> elements = AccessibleTree(*window);
    std::map<QAccessible::Role, int> perRole;
    for (const AccessibleElement& element : elements) {
        SCOPED_TRACE(::testing::PrintToString(element));
        if (IsInteractive(element.role)) {
            ++perRole[element.role];
            EXPECT_FALSE(element.name.trimmed().isEmpty());
            // Menu items say all there is to say in their captions.
            if (element.role != QAccessible::MenuItem) {
                EXPECT_FALSE(element.description.trimmed().isEmpty());
            }
        }
        if (element.role == QAccessible::Grouping) {
            EXPECT_FALSE(element.name.trimmed().isEmpty()) << "a frame a reader enters unnamed";
        }
    }
    // The walk reached every control, hidden result boxes and closed menus included.
    EXPECT_EQ(perRole[QAccessible::EditableText], 11);  // nine inputs, two results
    EXPECT_EQ(perRole[QAccessible::CheckBox], 9);
    EXPECT_EQ(perRole[QAccessible::RadioButton], 16);
    EXPECT_EQ(perRole[QAccessible::PushButton], 4);
    EXPECT_EQ(perRole[QAccessible::MenuItem], 11);  // the separators are no items
}

TEST_F(AccessibilityTest, NamesSayTheQuantityAndThePanel) {
    const std::vector<AccessibleElement> elements = AccessibleTree(*window);
    for (const CaseRow& c : ReadCaseTable("accessible_names.tsv", 3)) {
        SCOPED_TRACE(c[0]);
        const AccessibleElement* element = FindElement(elements, c[0].c_str());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->name.toStdString(), c[1]);
        if (!c[2].empty()) {
            EXPECT_EQ(element->description.toStdString(), c[2]);
        }
    }
}

// A reader's "toggle" on a unit option goes through the window as a click does:
// the group keeps one choice and the calculation uses it.
TEST_F(AccessibilityTest, AReaderChoosesAUnitAsAClickWould) {
    QAccessibleInterface* kgf = QAccessible::queryAccessibleInterface(&Find("opt1_1_1"));
    ASSERT_NE(kgf, nullptr);
    ASSERT_NE(kgf->actionInterface(), nullptr);
    EXPECT_TRUE(kgf->state().checkable);
    EXPECT_FALSE(kgf->state().checked);
    kgf->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(kgf->state().checked);
    EXPECT_FALSE(Find<QRadioButton>("opt1_1_0").isChecked());

    for (const auto& [number, text] : kTypicalInputs) {
        QTest::keyClicks(&Box(number), QString::fromLatin1(text));
    }
    QTest::keyClicks(&Box(5), QStringLiteral("50"));
    Find<QPushButton>("cmd2_1").click();
    EXPECT_EQ(Text(Find<QLabel>("lbl3_2")), "kgf");

    // A disabled option offers nothing to do.
    QAccessibleInterface* disabled = QAccessible::queryAccessibleInterface(&Find("opt1_3_0"));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
}

// One calculation, from the start-up selection changed by a few clicks.
struct ResultCase {
    const char* name;
    std::vector<const char*> clicks;                  // selection boxes, in order
    std::vector<std::pair<int, const char*>> inputs;  // input box number, typed text
    std::array<const char*, 2> descriptions;          // txt3_1, txt3_2
    std::vector<const char*> tabsFromLastCheckBox;    // where Tab goes after chk1_2
};

void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.name;
}

class ResultBoxAccessTest : public WindowFixture,
                            public ::testing::WithParamInterface<ResultCase> {};

std::vector<std::pair<int, const char*>> TypicalWith(
    std::vector<std::pair<int, const char*>> more) {
    more.insert(more.end(), kTypicalInputs.begin(), kTypicalInputs.end());
    return more;
}

const ResultCase kResultCases[] = {
    {"TwoRows",
     {},
     TypicalWith({{5, "50"}}),
     {"P = N", "σ = Pa"},
     {"txt3_1", "txt3_2", "opt1_1_0"}},
    // The second row is hidden, and Tab passes over it.
    {"FirstRowOnly",
     {"chk1_2"},
     TypicalWith({{2, "1"}, {5, "50"}}),
     {"P = N", "この行は表示されていません"},
     {"txt3_1", "opt1_1_0"}},
    // Blanks that pad a unit text for the eye are not read.
    {"PaddedUnits",
     {"chk1_1", "chk1_5"},
     TypicalWith({{1, "456.4355"}}),
     {"Dm = mm (P)", "σ = Pa"},
     {"txt3_1", "txt3_2", "opt1_2_0"}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ResultBoxAccessTest, ::testing::ValuesIn(kResultCases),
                         [](const ::testing::TestParamInfo<ResultCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_P(ResultBoxAccessTest, BoxesSayWhatTheyShowAndAreTabStops) {
    const ResultCase& c = GetParam();
    for (const char* box : c.clicks) {
        QTest::mouseClick(&Find<QCheckBox>(box), Qt::LeftButton);
    }
    for (const auto& [number, text] : c.inputs) {
        QTest::keyClicks(&Box(number), QString::fromLatin1(text));
    }
    Find<QPushButton>("cmd2_1").click();

    EXPECT_EQ(DescriptionOf(Find("txt3_1")), c.descriptions[0]);
    EXPECT_EQ(DescriptionOf(Find("txt3_2")), c.descriptions[1]);

    QWidget* focus = &Find("chk1_2");
    focus->setFocus();
    for (const char* next : c.tabsFromLastCheckBox) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), next);
    }

    Find<QPushButton>("cmd3_2").click();
    EXPECT_EQ(DescriptionOf(Find("txt3_1")), "この行は表示されていません")
        << "after the result clear";
}

}  // namespace
}  // namespace velmora::testing
