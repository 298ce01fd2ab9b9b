// frm1 as a desktop user meets it beyond its own rules: Qt's texts in the
// window's language and font, and a layout that no desktop setting mirrors.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "look/application.h"
#include "look/window_look.h"
#include "tests/support/context_menu.h"
#include "tests/support/contrast.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/qt_messages.h"
#include "window/messages.h"

namespace velmora::testing {
namespace {

class DesktopTest : public WindowFixture {
  protected:
    // The typical example, so that the result boxes are shown.
    void Calculate() {
        Box(3).setFocus();
        QWidget* focus = &Box(3);
        for (const char* value : {"10", "0.3", "50", "6", "10", "5", "200000"}) {
            QTest::keyClicks(focus, QString::fromLatin1(value));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            captions << action->text().section(u'\t', 0, 0);
        }
    }
    return captions;
}

TEST_F(DesktopTest, EditingMenusOfTheBoxesAreJapaneseInTheWindowFont) {
    Calculate();
    const QStringList japanese{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                               QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                               QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                               QStringLiteral("すべてを選択")};
    for (const char* name : {"txt2_3", "txt3_1"}) {
        SCOPED_TRACE(name);
        auto& box = Find<QLineEdit>(name);
        ASSERT_TRUE(box.isVisible());
        const bool opened = WhileContextMenuOpen(box, [&](QMenu& menu) {
            EXPECT_EQ(Captions(menu), japanese);
            EXPECT_EQ(menu.font(), look::WindowFont());
        });
        EXPECT_TRUE(opened);
    }
}

// The boxes' backgrounds are set by the program, grey or white; their text
// must stay readable when the desktop's scheme turns dark, whether it was dark
// before the window opened or turns dark while it is open.
TEST_F(DesktopTest, TextStaysReadableUnderADarkScheme) {
    // Ticked, E's box turns grey; unticked, white again, now set by the program.
    Find<QCheckBox>("chk1_9").click();
    Find<QCheckBox>("chk1_9").click();
    messages->Take();  // the warning about three ticked boxes
    const SchemeForTheApplication dark(DarkScheme());
    {
        SCOPED_TRACE("scheme changed while the window was open");
        ExpectReadableText(*window);
        // The grey of a box not in use is the new scheme's, not a leftover.
        EXPECT_EQ(Box(1).palette().color(QPalette::Base), DarkScheme().color(QPalette::Button));
    }
    Calculate();
    {
        SCOPED_TRACE("with results shown");
        ExpectReadableText(*window);
    }
    SCOPED_TRACE("window opened under the dark scheme");
    ui::MainWindow another(std::make_unique<ScriptedMessages>());
    another.show();
    ExpectReadableText(another);
}

// In a unit group the arrow keys choose, as on every desktop: the next or
// previous option, round the end of the group, just as a click on it would.
TEST_F(DesktopTest, ArrowKeysChooseTheNextOptionOfTheGroup) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* chosen;
    };
    const Case cases[] = {
        {"opt1_2_2", Qt::Key_Left, "opt1_2_1"},   // σ shown in Pa, then kgf/mm^2
        {"opt1_2_1", Qt::Key_Right, "opt1_2_2"},  // back to Pa
        {"opt1_2_2", Qt::Key_Right, "opt1_2_0"},  // past the last option to the first
        {"opt1_1_0", Qt::Key_Down, "opt1_1_1"},   // P shown in kgf
        {"opt2_3_0", Qt::Key_Up, "opt2_3_2"},     // E typed in Pa
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.chosen);
        auto& from = Find<QRadioButton>(c.from);
        from.setFocus();
        QTest::keyClick(&from, c.key);
        auto& chosen = Find<QRadioButton>(c.chosen);
        EXPECT_TRUE(chosen.isChecked());
        EXPECT_FALSE(from.isChecked());
        EXPECT_EQ(QApplication::focusWidget(), &chosen);
    }
    // The window's own rules heard of the choices: the results come in them.
    Calculate();
    EXPECT_EQ(Text(Find<QLabel>("lbl3_2")), "kgf");
    EXPECT_EQ(Text(Find<QLabel>("lbl3_4")), "N/mm^2");
}

// The message boxes take Qt's own captions; with Qt's Japanese translation
// they read as the window's buttons should.
TEST(QtMessagesTest, ButtonsReadInJapanese) {
    QWidget owner;
    owner.show();
    ui::QtMessages messages(&owner);
    struct Case {
        const char* name;
        bool question;
        QStringList captions;
    };
    const Case cases[] = {
        {"question", true, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}},
        {"notice", false, {QStringLiteral("OK")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        QTimer::singleShot(0, &owner, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                shown << button->text();
            }
            box->defaultButton()->click();
        });
        if (c.question) {
            EXPECT_TRUE(messages.Ask(window::MissingInput{Quantity::Pitch}));
        } else {
            messages.Inform(window::UnknownCode{"367"});
        }
        shown.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

// Qt's -reverse turns the application's direction right to left before the
// program's set-up runs; the window must still read left to right, with the
// first unit of a row on the left.
TEST(LayoutDirectionTest, NoApplicationDirectionMirrorsTheWindow) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    {
        auto window = std::make_unique<ui::MainWindow>();
        window->show();
        auto* first = window->findChild<QRadioButton*>(QStringLiteral("opt2_3_0"));
        auto* second = window->findChild<QRadioButton*>(QStringLiteral("opt2_3_1"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_LT(first->mapTo(window.get(), QPoint()).x(),
                  second->mapTo(window.get(), QPoint()).x());
        EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_TRUE(look::SetUpApplication(*qApp));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace velmora::testing
