// The real widgets of frm1 on the offscreen platform: what the user's keys,
// clicks and menu choices do, with every message answered by script.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "look/application.h"
#include "look/window_look.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"

namespace velmora::testing {
namespace {

class MainWindowTest : public WindowFixture {};

const Message kPitchQuestion = window::MissingInput{Quantity::Pitch};

TEST_F(MainWindowTest, StartsReadyForTheFirstInput) {
    EXPECT_EQ(QApplication::focusWidget(), &Box(3));
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Velmora."));
    EXPECT_FALSE(Box(1).isEnabled());
    EXPECT_EQ(Box(1).palette().color(QPalette::Base), look::ButtonFaceColour(window->palette()));
    EXPECT_TRUE(Box(9).isEnabled());
    EXPECT_EQ(Box(9).palette().color(QPalette::Base), look::FieldColour(window->palette()));
    EXPECT_TRUE(Find<QCheckBox>("chk1_2").isChecked());
    EXPECT_FALSE(Find<QLabel>("lbl3_1").isVisible());
    EXPECT_FALSE(Find<QLabel>("lbl2_19").isVisible());
    EXPECT_TRUE(Find<QLabel>("lbl2_13").isVisible());
    EXPECT_TRUE(Find<QWidget>("txt2_1").geometry().bottom() >
                Find<QWidget>("fra2_1").geometry().top())
        << "the box covers the top edge of its unit frame";
    EXPECT_EQ(Find<QGroupBox>("fra2_1").title(), QStringLiteral("Frame1"))
        << "kept, behind the box";
    EXPECT_EQ(window->centralWidget()->size(), QSize(490, 465));
    // An ordinary application window of fixed size, with a close box only.
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(MainWindowTest, TypedKeysPassTheFilterOrAreDiscarded) {
    QLineEdit& pitch = Box(3);
    QTest::keyClicks(&pitch, QStringLiteral("1-eE+, .5"));
    EXPECT_EQ(Text(pitch), "1.5");
    QTest::keyClick(&pitch, Qt::Key_Period);
    EXPECT_EQ(Text(pitch), "1.5.") << "a second point is the calculate command's concern";
    QTest::keyClick(&pitch, Qt::Key_Backspace);
    QTest::keyClick(&pitch, Qt::Key_Home);
    QTest::keyClick(&pitch, Qt::Key_Delete);
    EXPECT_EQ(Text(pitch), ".5");
}

TEST_F(MainWindowTest, EnterInAnInputBoxAndTheMenuItemBothCalculate) {
    messages->Answer({false});
    QTest::keyClick(&Box(5), Qt::Key_Return);
    EXPECT_EQ(messages->Take(), std::vector<Message>{kPitchQuestion});

    messages->Answer({false});
    Find<QAction>("men26").trigger();
    EXPECT_EQ(messages->Take(), std::vector<Message>{kPitchQuestion});
}

TEST_F(MainWindowTest, EachMessageShowsTheWindowAsTheCommandLeftIt) {
    std::vector<std::string> pitchBehindEachMessage;
    messages->OnEachMessage([&] { pitchBehindEachMessage.push_back(Text(Box(3))); });
    messages->Answer({true, true, true, true, true, true, true});
    Find<QPushButton>("cmd2_1").click();
    EXPECT_EQ(messages->Take().size(), 8U);  // seven questions and the unknown code
    EXPECT_EQ(pitchBehindEachMessage,
              (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(MainWindowTest, TabLeavesTheLastInputBoxForTheCalculateButton) {
    Box(9).setFocus();
    QTest::keyClick(&Box(9), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>("cmd2_1"));
}

TEST_F(MainWindowTest, TypicalRunByKeys) {
    QWidget* focus = &Box(3);
    for (const char* value : {"10", "0.3", "50", "6", "10", "5", "200000"}) {
        QTest::keyClicks(focus, QString::fromLatin1(value));
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    QTest::keyClick(focus, Qt::Key_Return);  // on the calculate button itself
    EXPECT_EQ(Text(Find<QLabel>("lbl3_1")), "P =");
    EXPECT_EQ(Text(Find<QLineEdit>("txt3_1")), "456.4355");
    EXPECT_EQ(Text(Find<QLabel>("lbl3_2")), "N");
    EXPECT_EQ(Text(Find<QLabel>("lbl3_3")), "σ =");
    EXPECT_EQ(Text(Find<QLineEdit>("txt3_2")), "3.423266E+08");
    EXPECT_EQ(Text(Find<QLabel>("lbl3_4")), "Pa");
    EXPECT_TRUE(Find<QLineEdit>("txt3_2").isVisible());

    Find<QPushButton>("cmd3_2").click();
    EXPECT_FALSE(Find<QLineEdit>("txt3_1").isVisible());
    EXPECT_EQ(Text(Box(3)), "10") << "the result clear leaves the inputs";
}

// A double with fifteen digits in exponent form is wider than the box at the
// window font: all of it must still be in view, never only its last digits.
TEST_F(MainWindowTest, LongResultNumbersStayWhollyInView) {
    Find<QCheckBox>("chk1_1").click();
    Find<QCheckBox>("chk1_2").click();
    Find<QCheckBox>("chk1_3").click();  // the pitch alone, from both formulas
    const char* typed[] = {"0.000000003", "0.000000003", "", "0.3", "50", "6", "10", "5", "200000"};
    for (int n = 1; n <= 9; ++n) {
        QTest::keyClicks(&Box(n), QString::fromLatin1(typed[n - 1]));
    }
    QTest::keyClick(&Box(9), Qt::Key_Return);

    for (const char* name : {"txt3_1", "txt3_2"}) {
        SCOPED_TRACE(name);
        const QLineEdit& box = Find<QLineEdit>(name);
        ASSERT_TRUE(box.isVisible());
        EXPECT_NE(box.text().indexOf(QLatin1Char('E')), -1) << Text(box);
        EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(box.text()), box.width() - 6.0)
            << Text(box);
        EXPECT_EQ(box.cursorPosition(), 0);
    }
    EXPECT_EQ(Find<QLineEdit>("txt3_2").text().size(), 20)
        << "fifteen digits and an exponent: " << Text(Find<QLineEdit>("txt3_2"));

    // A short result is shown in the window font again.
    Find<QCheckBox>("chk1_3").click();
    Find<QCheckBox>("chk1_5").click();  // the mean diameter alone
    QTest::keyClicks(&Box(3), QString::fromLatin1("10"));
    QTest::keyClick(&Box(9), Qt::Key_Return);
    EXPECT_LE(Find<QLineEdit>("txt3_1").text().size(), 12);
    EXPECT_EQ(Find<QLineEdit>("txt3_1").font(), window->font());
}

TEST_F(MainWindowTest, ClickingABoxRunsItsActions) {
    QTest::keyClicks(&Box(6), QStringLiteral("6"));
    QTest::mouseClick(&Find<QCheckBox>("chk1_6"), Qt::LeftButton);
    EXPECT_EQ(messages->Take(),
              (std::vector<Message>{window::SelectionAdvice{window::SelectionWarning::TooMany}}));
    EXPECT_FALSE(Box(6).isEnabled());
    EXPECT_EQ(Text(Box(6)), "");

    Find<QAction>("men23").trigger();  // selection clear
    EXPECT_FALSE(Find<QCheckBox>("chk1_6").isChecked());
    EXPECT_TRUE(Box(6).isEnabled());
}

TEST_F(MainWindowTest, HelpMenuItemsOpenTheirWindowsModally) {
    struct Case {
        const char* action;
        const char* window;
    };
    const Case cases[] = {
        {"men31", "frm2"}, {"men32", "frm3"}, {"men33", "frm4"}, {"men35", "frm5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QString opened;
        QTimer::singleShot(0, window.get(), [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        Find<QAction>(c.action).trigger();
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
    }
}

TEST_F(MainWindowTest, StartUpFontIsJapanese) {
    const QString family = QFontInfo(Box(3).font()).family();
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(family))
        << family.toStdString();
}

// A German desktop writes and reads a decimal comma in both the C library and Qt;
// the window must still take "." from the keys and show it in its results.
TEST(MainWindowLocaleTest, DecimalPointStaysAPointUnderGermanAndJapaneseLocales) {
    // Put back however the test ends: a failed assertion returns from the middle
    // of the loop, and the tests after it must not run under a German locale.
    struct LocaleRestorer {
        std::string c_locale = std::setlocale(LC_ALL, nullptr);
        QLocale qt_locale;
        ~LocaleRestorer() {
            std::setlocale(LC_ALL, c_locale.c_str());
            QLocale::setDefault(qt_locale);
        }
    } const restorer;
    for (const char* name : {"de_DE.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
            << "locale missing; scripts/install-deps.sh generates it";
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        ui::MainWindow window(std::make_unique<ScriptedMessages>());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto find = [&window](const std::string& control) {
            return window.findChild<QLineEdit*>(QString::fromStdString(control));
        };
        int digit = 3;
        for (const char* value : {"10", "0,3", "50", "6", "10", "5", "200000"}) {
            // The comma is refused, so "0,3" arrives as "0" and then "3" after the point.
            QTest::keyClicks(find("txt2_" + std::to_string(digit)), QString::fromLatin1(value));
            ++digit;
        }
        QTest::keyClick(find("txt2_4"), Qt::Key_Home);
        QTest::keyClick(find("txt2_4"), Qt::Key_Right);
        QTest::keyClick(find("txt2_4"), Qt::Key_Period);
        EXPECT_EQ(find("txt2_4")->text().toStdString(), "0.3");
        QTest::keyClick(find("txt2_9"), Qt::Key_Return);
        EXPECT_EQ(find("txt3_1")->text().toStdString(), "456.4355");
        EXPECT_EQ(find("txt3_2")->text().toStdString(), "3.423266E+08");
    }
}

TEST_F(MainWindowTest, ExitClosesTheWindowAtOnce) {
    Find<QAction>("men10").trigger();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace velmora::testing

int main(int argc, char** argv) {
    // The window never needs a screen here, and a test must not wait on one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // As the program starts: Qt's own texts in Japanese. Without the
    // translation the tests of those texts fail; this says why.
    if (!velmora::look::SetUpApplication(app)) {
        std::fputs("Qt's Japanese translation (qt6-translations-l10n) is missing\n", stderr);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
