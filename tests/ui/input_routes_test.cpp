// The ways a change reaches frm1 besides a click and a typed key: a screen
// reader's actions, pastes and drops from other programs, input methods, calls
// from anywhere. Each goes through the window's model, where the rule for
// inserted text judges a text, or is refused; and nothing changes while a
// message or another window is open.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/input_box.h"
#include "window/input_filter.h"

namespace velmora::testing {
namespace {

class InputRoutesTest : public WindowFixture {
  protected:
    static QAccessibleInterface& Accessible(QWidget& control) {
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&control);
        if (element == nullptr) {
            throw std::runtime_error("no accessible element");
        }
        return *element;
    }

    static void Act(QWidget& control, const QString& action) {
        Accessible(control).actionInterface()->doAction(action);
    }

    // A long text as its first characters and its length, for a readable failure.
    static std::string Short(const std::string& text) {
        return text.size() <= 40 ? text
                                 : text.substr(0, 20) + "... (" + std::to_string(text.size()) + ")";
    }

    // What the box shows, shortened.
    static std::string Shown(const QLineEdit& box) { return Short(Text(box)); }

    // What the window will calculate with: the result clear pushes the model
    // into every widget, so the box shows afterwards what its model holds.
    std::string Held(QLineEdit& box) {
        Find<QPushButton>("cmd3_2").click();
        return Shown(box);
    }

    // How often the box refused what `action` brought it; the window beeps each time.
    static int Refusals(QLineEdit& box, const std::function<void()>& action) {
        QSignalSpy refused(qobject_cast<ui::InputBox*>(&box), &ui::InputBox::refused);
        action();
        return static_cast<int>(refused.count());
    }

    void Paste(QLineEdit& box, const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }

    struct Dropped {
        bool entered;  // whether the box accepted the drag as it entered
        std::unique_ptr<QDropEvent> drop;
    };

    // A drag from another program that offers its text to be moved or copied,
    // with Shift held, so that a move is proposed. As on a screen, the drop
    // follows only an entry the box accepted.
    static Dropped Drop(QLineEdit& box, const std::string& text, QMimeData& mime) {
        mime.setText(QString::fromStdString(text));
        // Drawn first, as on a screen: Qt places a right-aligned text as it draws it.
        box.repaint();
        const QPoint point(box.width() - 4, box.height() / 2);  // behind the right-aligned text
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&box, &enter);
        QDragMoveEvent move(point, offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&box, &move);
        EXPECT_EQ(move.isAccepted(), enter.isAccepted());
        EXPECT_NE(move.isAccepted() ? move.dropAction() : Qt::CopyAction, Qt::MoveAction);
        auto drop = std::make_unique<QDropEvent>(QPointF(point), offered, &mime, Qt::LeftButton,
                                                 Qt::ShiftModifier);
        EXPECT_EQ(drop->proposedAction(), Qt::MoveAction);
        if (enter.isAccepted()) {
            QApplication::sendEvent(&box, drop.get());
        }
        return {enter.isAccepted(), std::move(drop)};
    }
};

// What a screen reader's edits come to in Qt: a new whole text for the box,
// which is judged as a paste over the whole text would be.
TEST_F(InputRoutesTest, AReadersEditIsJudgedAsAPaste) {
    using Edit = std::function<void(QAccessibleInterface&)>;
    const auto setText = [](const char* text) -> Edit {
        return [text](QAccessibleInterface& box) {
            box.setText(QAccessible::Value, QString::fromUtf8(text));
        };
    };
    struct Case {
        const char* name;
        int box;
        const char* typed;
        Edit edit;
        const char* after;
        bool refused;
    };
    const std::string tooLong = std::string(40000, '0') + "5";
    const Case cases[] = {
        {"set", 4, "", setText("5"), "5", false},
        {"set a spreadsheet cell", 4, "", setText(" 200000\r\n"), "200000", false},
        {"set full-width digits", 4, "", setText("１２．５"), "12.5", false},
        {"set a letter", 4, "3", setText("1e5"), "3", true},
        {"insert letters", 3, "10",
         [](QAccessibleInterface& box) {
             box.editableTextInterface()->insertText(0, QStringLiteral("abc"));
         },
         "10", true},
        {"replace", 3, "10",
         [](QAccessibleInterface& box) {
             box.editableTextInterface()->replaceText(0, 2, QStringLiteral("\t7\n"));
         },
         "7", false},
        {"delete", 3, "10",
         [](QAccessibleInterface& box) { box.editableTextInterface()->deleteText(0, 1); }, "0",
         false},
        {"set a text too long for the box", 3, "10",
         [&tooLong](QAccessibleInterface& box) {
             box.setText(QAccessible::Value, QString::fromStdString(tooLong));
         },
         "10", true},
        {"set in a locked box", 1, "", setText("5"), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit& box = Box(c.box);
        box.clear();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(Refusals(box, [&] { c.edit(Accessible(box)); }), c.refused ? 1 : 0);
        EXPECT_EQ(Shown(box), c.after);
        EXPECT_EQ(Held(box), c.after);
    }
}

// Nothing reads a result box, but it too shows only what the model holds.
TEST_F(InputRoutesTest, AReadersEditOfAResultBoxReachesTheModel) {
    QLineEdit& result = Find<QLineEdit>("txt3_1");
    Accessible(result).setText(QAccessible::Value, QStringLiteral("memo"));
    Find<QPushButton>("cmd2_2").click();  // the input clear shows the model again
    EXPECT_EQ(Text(result), "memo");
}

TEST_F(InputRoutesTest, AReaderTicksASelectionBoxAsAClickWould) {
    const Message tooMany = window::SelectionAdvice{window::SelectionWarning::TooMany};
    QTest::keyClicks(&Box(6), QStringLiteral("6"));
    // Clicked from the event loop: the reader's call returns before the message opens.
    Act(Find("chk1_6"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(messages->Take(), std::vector<Message>{});
    QCoreApplication::processEvents();
    EXPECT_EQ(messages->Take(), std::vector<Message>{tooMany});
    EXPECT_TRUE(Find<QCheckBox>("chk1_6").isChecked());
    EXPECT_FALSE(Box(6).isEnabled()) << "the tick actions ran";
    EXPECT_EQ(Text(Box(6)), "");

    Act(Find("chk1_6"), QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Find<QCheckBox>("chk1_6").isChecked());
    EXPECT_TRUE(Box(6).isEnabled()) << "the untick actions ran";

    // A tick set from anywhere counts as the user's.
    Find<QCheckBox>("chk1_4").setChecked(true);
    EXPECT_EQ(messages->Take(), std::vector<Message>{tooMany});
    EXPECT_FALSE(Box(4).isEnabled());
}

TEST_F(InputRoutesTest, NothingChangesWhileAMessageOrAnotherWindowIsOpen) {
    QTest::keyClicks(&Box(3), QStringLiteral("10"));
    const auto tryEverything = [this] {
        Accessible(Box(3)).setText(QAccessible::Value, QStringLiteral("99"));
        Act(Find("chk1_3"), QAccessibleActionInterface::toggleAction());
        Act(Find("cmd2_2"), QAccessibleActionInterface::pressAction());  // the input clear
        QTest::qWait(300);                 // Qt releases a pressed button a moment later
        Find<QAction>("men23").trigger();  // the selection clear
    };
    bool inside = false;  // a nested message, should a refusal fail, is not looked into
    messages->OnEachMessage([&] {
        if (!std::exchange(inside, true)) {
            tryEverything();
            EXPECT_EQ(Text(Box(3)), "10");
            inside = false;
        }
    });
    QTest::mouseClick(&Find<QCheckBox>("chk1_6"), Qt::LeftButton);
    EXPECT_EQ(messages->Take(),
              std::vector<Message>{window::SelectionAdvice{window::SelectionWarning::TooMany}});
    EXPECT_EQ(Held(Box(3)), "10");
    EXPECT_FALSE(Find<QCheckBox>("chk1_3").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("chk1_6").isChecked());

    bool opened = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            opened = true;
            tryEverything();
            about->close();
        }
    });
    Find<QAction>("men35").trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Held(Box(3)), "10");
    EXPECT_FALSE(Find<QCheckBox>("chk1_3").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("chk1_6").isChecked());
}

TEST_F(InputRoutesTest, PastesAreTrimmedAndMadeHalfWidthOrRefusedWhole) {
    struct Case {
        const char* typed;
        int caret;  // -1: everything selected
        const char* pasted;
        const char* after;
        bool refused;
    };
    const Case cases[] = {
        {"2", 1, "1e-5", "2", true},
        {"2", 1, "-5", "2", true},
        {"2", 1, "0,3", "2", true},
        {"2", 1, "0x3", "2", true},
        {"2", 1, ".35", "2.35", false},
        {"", 0, "200000\n", "200000", false},
        {"", 0, "200000\r\n", "200000", false},
        {"", 0, "\t0.3 ", "0.3", false},
        {"", 0, "\u3000３\u3000", "3", false},
        {"", 0, "１２．５", "12.5", false},
        {"1", 1, " 5", "15", false},
        {"12", 1, "\t5\n", "152", false},
        {"10", 0, "100\n", "10010", false},
        {"1", -1, "1 2", "1", true},
        {"12", -1, "12\n", "12", false},
        {"9", -1, "\u3000\n", "", false},
    };
    QLineEdit& box = Box(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.typed) + " + " + c.pasted));
        box.clear();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        if (c.caret < 0) {
            box.selectAll();
        } else {
            box.setCursorPosition(c.caret);
        }
        EXPECT_EQ(Refusals(box, [&] { Paste(box, c.pasted); }), c.refused ? 1 : 0);
        EXPECT_EQ(Shown(box), c.after);
        EXPECT_EQ(Held(box), c.after);
    }

    // The caret goes behind what the paste put in, as after any paste.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("12"));
    box.setCursorPosition(1);
    Paste(box, "\t５\n");
    EXPECT_EQ(box.cursorPosition(), 2);
}

TEST_F(InputRoutesTest, TheContextMenuPastesByTheSameRule) {
    QLineEdit& box = Box(5);
    QTest::keyClicks(&box, QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("０\n"));
    QTimer::singleShot(0, window.get(), [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Known by its shortcut, whatever language the menu speaks.
        const QString paste = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(QLatin1Char('\t') + paste)) {
                action->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, box.rect().center(),
                                box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &menuEvent);
    QTest::qWait(50);
    EXPECT_EQ(Held(box), "50");
}

TEST_F(InputRoutesTest, UndoAndRedoReachTheModel) {
    QLineEdit& box = Box(5);
    QTest::keyClicks(&box, QStringLiteral("12"));
    Paste(box, "3");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Held(box), "12");
    box.redo();
    EXPECT_EQ(Held(box), "123");
}

TEST_F(InputRoutesTest, AnInputMethodsTextIsJudgedAsAPaste) {
    QLineEdit& box = Box(5);
    for (const auto& [committed, after] : std::vector<std::pair<const char*, const char*>>{
             {"２００", "200"}, {"abc", "200"}, {"．５\u3000", "200.5"}}) {
        SCOPED_TRACE(committed);
        QInputMethodEvent composing(QStringLiteral("x"), {});
        QApplication::sendEvent(&box, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(committed));
        const bool refused = std::string(committed) == "abc";
        EXPECT_EQ(Refusals(box, [&] { QApplication::sendEvent(&box, &commit); }), refused ? 1 : 0);
        EXPECT_EQ(Shown(box), after);
        EXPECT_EQ(Held(box), after);
    }
}

// A drop the box refuses leaves the other program its text (it is refused as
// its drag enters, so no move is reported), and one it takes is a copy: the
// program keeps its text either way.
TEST_F(InputRoutesTest, ADropIsACopyOrIsIgnored) {
    struct Case {
        std::string dropped;
        bool taken;
        const char* after;
    };
    const Case cases[] = {
        {"5", true, "105"},
        {" 200000\n", true, "10200000"},
        {"1e5", false, "10"},
        {std::string(40000, '0') + "5", false, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped.substr(0, 10));
        QLineEdit& box = Box(3);
        box.clear();
        QTest::keyClicks(&box, QStringLiteral("10"));
        QMimeData mime;
        Dropped dropped;
        EXPECT_EQ(Refusals(box, [&] { dropped = Drop(box, c.dropped, mime); }), c.taken ? 0 : 1);
        EXPECT_EQ(dropped.entered, c.taken);
        EXPECT_EQ(dropped.drop->isAccepted(), c.taken);
        if (c.taken) {
            EXPECT_EQ(dropped.drop->dropAction(), Qt::CopyAction);
        }
        EXPECT_EQ(Held(box), c.after);
    }
}

// A program that offers its text only to be moved deletes it on hearing that
// it was taken: its drag is refused, with a beep, from the moment it enters, so
// that no drop follows and the program hears "ignored", whatever the text.
TEST_F(InputRoutesTest, AMoveOnlyDragIsRefusedAndIgnored) {
    for (const char* dragged : {"5", "abc"}) {
        SCOPED_TRACE(dragged);
        QLineEdit& box = Box(3);
        box.clear();
        QTest::keyClicks(&box, QStringLiteral("10"));
        QMimeData mime;
        mime.setText(QString::fromLatin1(dragged));
        const QPoint point(box.width() - 4, box.height() / 2);
        QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(Refusals(box, [&] { QApplication::sendEvent(&box, &enter); }), 1);
        EXPECT_FALSE(enter.isAccepted());
        QDragMoveEvent move(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        EXPECT_FALSE(move.isAccepted());
        QDropEvent drop(QPointF(point), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(Held(box), "10");
    }
}

// A paste that would not fit in the box is refused whole, not cut to the
// characters that fit: cut, 40,000 zeros and a "5" read as 0.
TEST_F(InputRoutesTest, ATextLongerThanTheBoxIsRefusedWhole) {
    QLineEdit& box = Box(7);
    EXPECT_EQ(Refusals(box, [&] { Paste(box, std::string(40000, '0') + "5"); }), 1);
    EXPECT_EQ(Held(box), "");
    EXPECT_EQ(Refusals(box, [&] { Paste(box, std::string(5 << 20, '7')); }), 1);
    EXPECT_EQ(Held(box), "");

    const std::string full(window::kInputTextLimit, '1');
    Paste(box, full);
    EXPECT_EQ(Held(box), Short(full));
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(Refusals(box, [&] { QTest::keyClick(&box, Qt::Key_5); }), 1);
    EXPECT_EQ(Held(box), Short(full)) << "a key more does not fit either";
}

}  // namespace
}  // namespace velmora::testing
