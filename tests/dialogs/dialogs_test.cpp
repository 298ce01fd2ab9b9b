#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialogs.h"
#include "look/twips.h"
#include "look/window_look.h"
#include "tests/dialogs/open_window.h"
#include "tests/support/case_table.h"
#include "tests/support/context_menu.h"
#include "tests/support/contrast.h"
#include "version.h"

namespace velmora::dialogs {
namespace {

using testing::WhileOpen;
using velmora::testing::CaseRow;
using velmora::testing::ReadCaseTable;
using ShowFn = void (*)(QWidget*);

QString LineOf(const QTextEdit& text, int lineNumber) {
    return text.document()->findBlockByNumber(lineNumber - 1).text();
}

// A stand-in for the main window: the dialogs' parent, shown so that modality
// has something to block.
class DialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        owner_.resize(300, 200);
        owner_.show();
    }
    QWidget owner_;
};

ShowFn ShowerOf(const std::string& window) {
    if (window == "frm2")
        return ShowFormulaHelp;
    if (window == "frm3")
        return ShowSelectionHelp;
    if (window == "frm4")
        return ShowInputHelp;
    return ShowAbout;
}

struct HelpCase {
    std::string objectName;
    ShowFn show;
    QString caption;
    QSize clientTwips;
    int lineCount;
    bool verticalScrollBar;
    std::vector<std::pair<int, QString>> someLines;  // line number (from 1), text
};

// The help windows of tests/cases/help_windows.tsv, which the page's tests read too.
std::vector<HelpCase> HelpCases() {
    std::vector<HelpCase> cases;
    for (const CaseRow& row : ReadCaseTable("help_windows.tsv", 4)) {
        if (row[0] == "window") {
            cases.push_back({row[1],
                             ShowerOf(row[1]),
                             QString::fromStdString(row[2]),
                             QSize(std::stoi(row[3]), std::stoi(row[4])),
                             std::stoi(row[5]),
                             row[6] == "yes",
                             {}});
        } else if (!cases.empty() && cases.back().objectName == row[1]) {
            cases.back().someLines.emplace_back(std::stoi(row[2]), QString::fromStdString(row[3]));
        } else {
            ADD_FAILURE() << "a line of " << row[1] << " before its window";
        }
    }
    return cases;
}

void ExpectFixedWindow(const QDialog& window, QSize clientTwips) {
    const QSize pixels = look::SizeFromTwips(clientTwips.width(), clientTwips.height());
    EXPECT_EQ(window.minimumSize(), pixels);
    EXPECT_EQ(window.maximumSize(), pixels);
    EXPECT_FALSE(window.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.font(), look::WindowFont());
    EXPECT_TRUE(window.isModal());
}

TEST_F(DialogsTest, HelpWindowShowsItsTextFromTheFirstLine) {
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.objectName);
        const bool opened = WhileOpen(c.show, &owner_, [&](QDialog& window) {
            EXPECT_EQ(window.objectName(), QString::fromStdString(c.objectName));
            EXPECT_EQ(window.windowTitle(), c.caption);
            EXPECT_EQ(window.parentWidget(), &owner_);
            ExpectFixedWindow(window, c.clientTwips);

            auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->isReadOnly());
            EXPECT_FALSE(text->toPlainText().contains(u'\r'));
            // Every line ends with a line break, so an empty line follows the last.
            EXPECT_EQ(text->document()->blockCount(), c.lineCount + 1);
            EXPECT_EQ(LineOf(*text, c.lineCount + 1), QString());
            for (const auto& [number, line] : c.someLines) {
                EXPECT_EQ(LineOf(*text, number), line) << "line " << number;
            }
            EXPECT_EQ(text->verticalScrollBar()->isVisibleTo(&window), c.verticalScrollBar);
            // The whole text is in view as the window opens, down to its last line.
            QTextCursor lastLine(text->document()->findBlockByNumber(c.lineCount - 1));
            EXPECT_LE(text->cursorRect(lastLine).bottom(), text->viewport()->height());
            EXPECT_EQ(window.focusWidget(), text);
            EXPECT_EQ(text->textCursor().position(), 0);

            auto* close = window.findChild<QPushButton*>(QStringLiteral("cmd1"));
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
            EXPECT_FALSE(close->isDefault());
            EXPECT_FALSE(close->autoDefault());
            QTest::keyClick(text, Qt::Key_Tab);
            EXPECT_EQ(window.focusWidget(), close);
        });
        EXPECT_TRUE(opened);
    }
}

// The legend under the formulas is drawn with blanks: the second colon of
// each of these lines stands in the same column, as in the designed font,
// whatever cells the window font gives Greek letters.
TEST_F(DialogsTest, FormulaLegendLinesUp) {
    WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        std::vector<int> columns;
        for (const int line : {19, 20, 21}) {
            const QTextBlock block = text->document()->findBlockByNumber(line - 1);
            QTextCursor colon(block);
            colon.setPosition(block.position() + static_cast<int>(block.text().lastIndexOf(u':')));
            columns.push_back(text->cursorRect(colon).left());
        }
        EXPECT_EQ(columns[0], columns[1]) << "σ : 応力 against δ : たわみ";
        EXPECT_EQ(columns[1], columns[2]) << "δ : たわみ against h  : 山高さ";
    });
}

TEST_F(DialogsTest, HelpTextEditingMenuIsJapaneseInTheWindowFont) {
    WhileOpen(ShowSelectionHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        const bool opened =
            velmora::testing::WhileContextMenuOpen(*text->viewport(), [](QMenu& menu) {
                QStringList captions;
                for (const QAction* action : menu.actions()) {
                    captions << action->text().section(u'\t', 0, 0);
                }
                EXPECT_TRUE(captions.contains(QStringLiteral("貼り付け(&P)")))
                    << captions.join(u' ').toStdString();
                EXPECT_EQ(menu.font(), look::WindowFont());
            });
        EXPECT_TRUE(opened);
    });
}

TEST_F(DialogsTest, EditedHelpTextIsGoneWhenTheWindowOpensAgain) {
    QString original;
    QPointer<QDialog> first;
    WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
        first = &window;
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        original = text->toPlainText();
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("edited"));
        text->setPlainText(QStringLiteral("replaced"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmd1")), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(first.isNull()) << "the closed window must be destroyed";

    WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
        EXPECT_NE(&window, first.data());
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), original);
        EXPECT_EQ(text->textCursor().position(), 0);
    });
}

// Each way the user may try to leave a window, and whether it closes it.
enum class Gesture { kEscape, kEnter, kEnterOnButton, kClickButton, kTitleBarClose };

TEST_F(DialogsTest, OnlyTheAboutWindowClosesOnEscapeAndEnter) {
    const std::map<std::string, Gesture> gestures{
        {"Escape", Gesture::kEscape},
        {"Enter", Gesture::kEnter},
        {"Enter on the close button", Gesture::kEnterOnButton},
        {"close button", Gesture::kClickButton},
        {"title bar", Gesture::kTitleBarClose}};
    for (const CaseRow& c : ReadCaseTable("window_closing.tsv", 3)) {
        SCOPED_TRACE(c[0] + ": " + c[1]);
        const Gesture gesture = gestures.at(c[1]);
        const QLatin1String button(c[0] == "frm5" ? "cmdOK" : "cmd1");
        const bool closes = c[2] == "yes";
        const bool opened = WhileOpen(ShowerOf(c[0]), &owner_, [&](QDialog& window) {
            QWidget* focus = window.focusWidget();
            ASSERT_NE(focus, nullptr);
            switch (gesture) {
                case Gesture::kEscape: QTest::keyClick(focus, Qt::Key_Escape); break;
                case Gesture::kEnter: QTest::keyClick(focus, Qt::Key_Return); break;
                case Gesture::kEnterOnButton: {
                    auto* pushButton = window.findChild<QPushButton*>(button);
                    pushButton->setFocus();
                    QTest::keyClick(pushButton, Qt::Key_Enter);
                    break;
                }
                case Gesture::kClickButton:
                    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
                    break;
                case Gesture::kTitleBarClose: window.close(); break;
            }
            EXPECT_EQ(window.isVisible(), !closes);
        });
        EXPECT_TRUE(opened);
    }
}

TEST_F(DialogsTest, EnterInAHelpTextStartsANewLine) {
    WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        const int lines = text->document()->blockCount();
        text->moveCursor(QTextCursor::Right);  // between "V" and "elmora."
        QTest::keyClick(text, Qt::Key_Enter);
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(text->document()->blockCount(), lines + 2);
        EXPECT_EQ(LineOf(*text, 1), QStringLiteral("V"));
        EXPECT_EQ(LineOf(*text, 2), QString());
        EXPECT_EQ(LineOf(*text, 3), QStringLiteral("elmora."));
        EXPECT_TRUE(window.isVisible());
    });
}

// What the window does as it opens is its design: undoing right after opening
// changes nothing, and the formula text, which has no scroll bar, still shows
// down to its last line.
TEST_F(DialogsTest, OpeningIsNotAnEditThatCanBeUndone) {
    WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        const QString original = text->toPlainText();
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text->toPlainText(), original);
        QTextCursor lastLine(text->document()->findBlockByNumber(26));
        EXPECT_LE(text->cursorRect(lastLine).bottom(), text->viewport()->height());
        // A real edit can still be undone.
        QTest::keyClicks(text, QStringLiteral("x"));
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text->toPlainText(), original);
    });
}

// Alt with a letter is an access key: it types nothing, with or without Shift.
TEST_F(DialogsTest, KeysPressedWithAltTypeNothing) {
    WhileOpen(ShowInputHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        const QString original = text->toPlainText();
        QTest::keyClick(text, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(text, Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(text, Qt::Key_1, Qt::AltModifier);
        EXPECT_EQ(text->toPlainText(), original);
        QTest::keyClicks(text, QStringLiteral("h"));
        EXPECT_EQ(text->toPlainText(), QStringLiteral("h") + original) << "plain keys still type";
    });
}

// How long a help text may grow.
constexpr qsizetype kBound = 64 * 1024;

QTextEdit& HelpTextOf(QDialog& window) {
    auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
    if (text == nullptr) {
        throw std::runtime_error("no help text");
    }
    return *text;
}

QAccessibleInterface& Accessible(QWidget& widget) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    if (element == nullptr) {
        throw std::runtime_error("no accessible element");
    }
    return *element;
}

// A paste is taken while the text stays within 64 Ki characters, counting out
// what it replaces, and refused whole beyond that.
TEST_F(DialogsTest, HelpTextTakesNoPasteBeyondItsBound) {
    WhileOpen(ShowSelectionHelp, &owner_, [&](QDialog& window) {
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(text, nullptr);
        const QString original = text->toPlainText();
        const qsizetype room = kBound - original.size();
        QApplication::clipboard()->setText(QString(room + 1, u'x'));
        text->paste();
        EXPECT_EQ(text->toPlainText(), original) << "one character too many";

        QApplication::clipboard()->setText(QString(room, u'x'));
        text->paste();
        EXPECT_EQ(text->toPlainText().size(), kBound) << "exactly up to the bound";

        text->selectAll();
        QApplication::clipboard()->setText(QString(kBound, u'y'));
        text->paste();
        EXPECT_EQ(text->toPlainText(), QString(kBound, u'y')) << "replacing the whole text";
    });
}

// Every route into a help text ends in a change of its document; one that would
// take the text beyond its bound is taken back as it is reported, before the
// text is laid out (a megabyte laid out would stop the program for a minute),
// and the window's design stays.
TEST_F(DialogsTest, NoRouteTakesAHelpTextBeyondItsBound) {
    using Route = void (*)(QTextEdit&, const QString&);
    struct Case {
        const char* name;
        Route route;
    };
    const Case cases[] = {
        {"a reader inserts",
         [](QTextEdit& text, const QString& piece) {
             Accessible(text).editableTextInterface()->insertText(0, piece);
         }},
        {"a reader replaces the whole text",
         [](QTextEdit& text, const QString& piece) {
             Accessible(text).editableTextInterface()->replaceText(
                 0, static_cast<int>(text.toPlainText().size()), piece);
         }},
        {"a reader sets the text",
         [](QTextEdit& text, const QString& piece) {
             Accessible(text).setText(QAccessible::Value, piece);
         }},
        {"an input method",
         [](QTextEdit& text, const QString& piece) {
             QInputMethodEvent commit;
             commit.setCommitString(piece);
             QApplication::sendEvent(&text, &commit);
         }},
        {"a call from anywhere",
         [](QTextEdit& text, const QString& piece) { text.insertPlainText(piece); }},
    };
    const QString megabyte(1 << 20, u'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhileOpen(ShowFormulaHelp, &owner_, [&](QDialog& window) {
            QTextEdit& text = HelpTextOf(window);
            const QString original = text.document()->toHtml();
            QElapsedTimer clock;
            clock.start();
            c.route(text, megabyte);
            EXPECT_LT(clock.elapsed(), 1000) << "milliseconds to refuse a megabyte";
            EXPECT_EQ(text.document()->toHtml(), original) << "the text and its look";
            // Nothing of it is left to undo or redo.
            EXPECT_FALSE(text.document()->isUndoAvailable());
            EXPECT_FALSE(text.document()->isRedoAvailable());
            c.route(text, QStringLiteral("短い"));
            EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("短い")))
                << "a short text is taken";
        });
    }
}

// A key that would take the text beyond its bound is refused alone: the
// characters typed just before it stay, although Qt's undo joins them with it.
TEST_F(DialogsTest, AKeyAtTheBoundIsRefusedAlone) {
    WhileOpen(ShowSelectionHelp, &owner_, [&](QDialog& window) {
        QTextEdit& text = HelpTextOf(window);
        text.moveCursor(QTextCursor::End);
        // Short lines: one long line is slow to lay out.
        QString filler;
        const qsizetype room = kBound - text.toPlainText().size() - 2;
        while (filler.size() < room) {
            filler += QString(std::min<qsizetype>(79, room - filler.size()), u'x') + u'\n';
        }
        filler.chop(filler.size() - room);
        text.insertPlainText(filler);
        // Between the user's actions the program waits for the next.
        QCoreApplication::processEvents();
        QTest::keyClicks(&text, QStringLiteral("ab"));
        QCoreApplication::processEvents();
        EXPECT_EQ(text.toPlainText().size(), kBound);
        QTest::keyClicks(&text, QStringLiteral("c"));
        EXPECT_EQ(text.toPlainText().size(), kBound);
        EXPECT_TRUE(text.toPlainText().endsWith(QStringLiteral("ab")));
        EXPECT_EQ(text.textCursor().position(), kBound);
    });
}

// A drop from another program is a copy, or is refused and ignored so that the
// program keeps its text. A drag the text will not take is refused from the
// moment it enters: one too long, or one offered only to be moved, which the
// program would delete once taken.
TEST_F(DialogsTest, AHelpTextTakesDropsOnlyAsCopies) {
    struct Case {
        const char* name;
        Qt::DropActions offered;
        qsizetype length;
        bool taken;  // as it enters, and when dropped
    };
    const Case cases[] = {
        {"copy or move", Qt::CopyAction | Qt::MoveAction, 1, true},
        {"move only", Qt::MoveAction, 1, false},
        {"beyond the bound", Qt::CopyAction | Qt::MoveAction, kBound, false},
    };
    WhileOpen(ShowInputHelp, &owner_, [&](QDialog& window) {
        QTextEdit& text = HelpTextOf(window);
        QWidget* viewport = text.viewport();
        const QPoint point = viewport->rect().center();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QCoreApplication::processEvents();  // the program waits between two drags
            const qsizetype before = text.toPlainText().size();
            QMimeData mime;
            mime.setText(QString(c.length, u'5'));
            // With Shift held, so that the other program proposes a move.
            QDragEnterEvent enter(point, c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(viewport, &enter);
            QDragMoveEvent move(point, c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(viewport, &move);
            for (const QDragMoveEvent* event : {static_cast<QDragMoveEvent*>(&enter), &move}) {
                EXPECT_EQ(event->isAccepted(), c.taken);
                if (c.taken) {
                    EXPECT_EQ(event->dropAction(), Qt::CopyAction);
                }
            }
            QDropEvent drop(QPointF(point), c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(viewport, &drop);
            EXPECT_EQ(drop.isAccepted(), c.taken);
            if (c.taken) {
                EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
            }
            EXPECT_EQ(text.toPlainText().size(), before + (c.taken ? c.length : 0));
        }
    });
}

// Clicks and keys are delivered the way the window system delivers them, so that
// the modality of the open window applies to them.
TEST_F(DialogsTest, OwnerTakesNoInputWhileAWindowIsOpen) {
    auto* ownerButton = new QPushButton(QStringLiteral("owner"), &owner_);
    ownerButton->setGeometry(10, 10, 100, 30);
    ownerButton->show();
    ownerButton->setFocus();
    QSignalSpy clicks(ownerButton, &QPushButton::clicked);
    QWindow* ownerWindow = owner_.windowHandle();
    ASSERT_NE(ownerWindow, nullptr);
    const QPoint onButton = ownerButton->geometry().center();
    for (const ShowFn show : {ShowFormulaHelp, ShowSelectionHelp, ShowInputHelp, ShowAbout}) {
        WhileOpen(show, &owner_, [&](QDialog&) {
            QTest::mouseClick(ownerWindow, Qt::LeftButton, {}, onButton);
            QTest::keyClick(ownerWindow, Qt::Key_Space);
        });
    }
    EXPECT_EQ(clicks.count(), 0);
    // The same click reaches the owner once no window is open.
    QTest::mouseClick(ownerWindow, Qt::LeftButton, {}, onButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(DialogsTest, AboutWindowShowsNameVersionAndContactLines) {
    struct LabelCase {
        const char* name;
        QString text;
    };
    const LabelCase labels[] = {
        {"Label1", QStringLiteral("ソフトウェア名")},
        {"lblTitle", QStringLiteral("： Velmora")},
        {"Label3", QStringLiteral("(Velmora)")},
        {"Label2", QStringLiteral("バージョン")},
        {"lblVersion", QStringLiteral("： Version : v") + QLatin1String(VELMORA_VERSION)},
        {"Label4", QStringLiteral("E-Mail")},
        {"Label8", QStringLiteral("URL")},
    };
    const bool opened = WhileOpen(ShowAbout, &owner_, [&](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("frm5"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" バージョン情報"));
        ExpectFixedWindow(window, {5850, 2460});

        for (const LabelCase& c : labels) {
            SCOPED_TRACE(c.name);
            auto* label = window.findChild<QLabel*>(QLatin1String(c.name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.text);
        }
        // The lines we fill in ourselves fit their boxes; the two contact lines
        // start like the fixed lines do.
        for (const char* name : {"Label7", "Label9", "Label5"}) {
            SCOPED_TRACE(name);
            auto* label = window.findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->sizeHint().width(), label->width());
            if (label->objectName() != QStringLiteral("Label5")) {
                EXPECT_TRUE(label->text().startsWith(QStringLiteral(": ")));
            }
        }

        const QPalette system = owner_.palette();
        const auto background = [&](const char* name) {
            auto* widget = window.findChild<QWidget*>(QLatin1String(name));
            return widget == nullptr ? QColor() : widget->palette().color(QPalette::Window);
        };
        // The window draws its background itself, in the corner as everywhere.
        EXPECT_EQ(window.grab().toImage().pixelColor(2, 2), system.color(QPalette::BrightText));
        EXPECT_EQ(background("lblTitle"), system.color(QPalette::BrightText));
        EXPECT_EQ(background("lblVersion"), system.color(QPalette::BrightText));
        EXPECT_EQ(background("Label1"), system.color(QPalette::HighlightedText));
        EXPECT_EQ(background("Label3"), system.color(QPalette::HighlightedText));
        EXPECT_EQ(background("Label7"), QColor(Qt::white));
        EXPECT_EQ(background("Label5"), QColor(Qt::white));
        auto* title = window.findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::black));

        auto* icon = window.findChild<QLabel*>(QStringLiteral("picIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->geometry(), look::RectFromTwips({240, 240, 540, 540}));
        EXPECT_FALSE(icon->pixmap().isNull());

        auto* ok = window.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->geometry(), look::RectFromTwips({4440, 2040, 1380, 345}));
    });
    EXPECT_TRUE(opened);
}

// Opening a window again leaves nothing lasting behind. What Qt's styles draw
// is kept in the pixmap cache under the palette it was drawn with; a window
// that gave its buttons a fresh palette at every opening would add faces to
// the cache each time until, full, it pushed out what was there before. A
// small cache and a marker pixmap show that: the marker must survive.
TEST_F(DialogsTest, RepeatedOpeningAddsNothingToQtsPixmapCache) {
    const int usualLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(512);  // KiB
    for (const ShowFn show : {ShowFormulaHelp, ShowSelectionHelp, ShowInputHelp, ShowAbout}) {
        const auto openAndPaint = [&] {
            WhileOpen(show, &owner_, [](QDialog& window) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
                window.repaint();
            });
        };
        openAndPaint();
        QPixmap marker(64, 64);
        marker.fill(Qt::red);
        const QPixmapCache::Key key = QPixmapCache::insert(marker);
        for (int i = 0; i < 150; ++i) {
            openAndPaint();
        }
        QPixmap found;
        EXPECT_TRUE(QPixmapCache::find(key, &found)) << "cache filled by repeated openings";
        QPixmapCache::remove(key);
    }
    QPixmapCache::setCacheLimit(usualLimit);
}

// Under a dark scheme the About window keeps its light backgrounds, and its
// labels must not take the scheme's light text; no text in any of the windows
// may be hard to read against what it is drawn on.
TEST_F(DialogsTest, TextStaysReadableUnderADarkScheme) {
    const velmora::testing::SchemeForTheApplication dark(velmora::testing::DarkScheme());
    for (const ShowFn show : {ShowFormulaHelp, ShowSelectionHelp, ShowInputHelp, ShowAbout}) {
        const bool opened = WhileOpen(show, &owner_, [](QDialog& window) {
            SCOPED_TRACE(window.objectName().toStdString());
            velmora::testing::ExpectReadableText(window);
        });
        EXPECT_TRUE(opened);
    }
}

// The icon carries ready pixels for the small sizes of title bars and the
// About window, so none is scaled from another; a missing resource file leaves
// a null or blank image.
TEST(ProgramIconTest, DrawsFromTheBuiltInPixelsAtEverySize) {
    const QList<QSize> carried = look::ProgramIcon().availableSizes();
    for (const int size : {16, 32, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(carried.contains(QSize(size, size)));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/velmora/%1x%1/velmora.argb32").arg(size)));
        const QImage image = look::ProgramIcon().pixmap(QSize(size, size)).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, image.width() * image.height() / 3);
    }
}

}  // namespace
}  // namespace velmora::dialogs
