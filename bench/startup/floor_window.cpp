// The floor that the start-up of Velmora is measured against: a plain Qt main
// window with the same kinds and number of controls as the calculator's main
// window, at the same places, in the same font, with the same first-screen
// visibility, and no behaviour at all. Whatever Velmora needs beyond this
// before its window maps is overhead of its own.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <string_view>
#include <vector>

#include "look/twips.h"
#include "look/window_look.h"

namespace {

using velmora::look::RectFromTwips;

// Selects the widget that Make builds for a row. RightLabel is a QLabel too and differs from Label
// only in its alignment.
enum class Kind { Frame, Check, Option, Label, RightLabel, Edit, Button };

// One control: its kind, caption, containing frame (the row of a frame above
// it, frames coming first, or kClient for the window's client area), geometry
// in twips, and whether the first screen shows it.
struct Control {
    Kind kind;
    std::string_view caption;
    // Counts Frame rows from 0. It equals the row number only because the frames lead the table,
    // so a frame inserted among them shifts the references to those after it.
    int frame;
    // Relative to the containing frame, not to the window. The first "N" option lies at 120, 120
    // in frame 3, which lies at 360, 480 in frame 0, itself at 120, 240, so it appears at 600, 840
    // twips in the client area.
    int left, top, width, height;
    // A row with false is still created and placed, so its construction stays part of the measured
    // start-up.
    bool shown = true;
};

// Negative, so it can never equal a frame's index.
constexpr int kClient = -1;

// Selection panel (0), input panel (1), result panel (2), then the unit frames.
// Row numbers matter: the frame column refers back to them.
constexpr auto kControls = std::to_array<Control>({
    {Kind::Frame, " 算出アイテムの選択 ", kClient, 120, 240, 3135, 5175},  // 0
    {Kind::Frame, " 入力値 ", kClient, 3360, 240, 3855, 5175},             // 1
    {Kind::Frame, " 計算結果 ", kClient, 120, 5520, 7095, 1335},           // 2
    {Kind::Frame, "", 0, 360, 480, 2655, 450},                             // 3
    {Kind::Frame, "", 0, 360, 1200, 2655, 450},                            // 4
    {Kind::Frame, "", 0, 375, 4095, 2655, 450},                            // 5
    {Kind::Frame, "Frame1", 1, 1080, 510, 2655, 450},                      // 6
    {Kind::Frame, "", 1, 1080, 1230, 2655, 450},                           // 7
    {Kind::Frame, "", 1, 1080, 4110, 2655, 450},                           // 8
    {Kind::Check, "荷重(P)", 0, 240, 360, 975, 255},
    {Kind::Check, "応力(σ)", 0, 240, 1080, 1095, 255},
    {Kind::Check, "ピッチ(p)", 0, 240, 1800, 1215, 255},
    {Kind::Check, "板厚(t)", 0, 240, 2160, 975, 255},
    {Kind::Check, "平均径(Dm)", 0, 240, 2520, 1215, 255},
    {Kind::Check, "山高さ(h)", 0, 240, 2880, 1215, 255},
    {Kind::Check, "山数(N)", 0, 240, 3240, 975, 255},
    {Kind::Check, "たわみ(δ)", 0, 240, 3600, 1215, 255},
    {Kind::Check, "ヤング率(E)", 0, 240, 3960, 1335, 255},
    {Kind::Button, "クリア", 0, 2280, 4800, 735, 255},
    {Kind::Option, "N", 3, 120, 120, 495, 255},
    {Kind::Option, "kgf", 3, 960, 120, 615, 255},
    {Kind::Option, "N/mm^2", 4, 120, 120, 855, 255},
    {Kind::Option, "kgf/mm^2", 4, 960, 120, 1095, 255},
    {Kind::Option, "Pa", 4, 2040, 120, 495, 255},
    {Kind::Option, "N/mm^2", 5, 120, 120, 855, 255},
    {Kind::Option, "kgf/mm^2", 5, 960, 120, 1095, 255},
    {Kind::Option, "Pa", 5, 2040, 120, 495, 255},
    {Kind::Option, "N", 6, 120, 120, 615, 255},
    {Kind::Option, "kgf", 6, 960, 120, 615, 255},
    {Kind::Option, "N/mm^2", 7, 120, 120, 855, 255},
    {Kind::Option, "kgf/mm^2", 7, 960, 120, 1095, 255},
    {Kind::Option, "Pa", 7, 2040, 120, 495, 255},
    {Kind::Option, "N/mm^2", 8, 120, 120, 855, 255},
    {Kind::Option, "kgf/mm^2", 8, 960, 120, 1095, 255},
    {Kind::Option, "Pa", 8, 2040, 120, 495, 255},
    {Kind::Label, "荷重", 1, 360, 360, 495, 255},
    {Kind::Label, "応力", 1, 360, 1080, 495, 255},
    {Kind::Label, "ピッチ", 1, 360, 1800, 615, 255},
    {Kind::Label, "板厚", 1, 360, 2160, 375, 255},
    {Kind::Label, "平均径", 1, 360, 2520, 615, 255},
    {Kind::Label, "山高さ", 1, 360, 2880, 615, 255},
    {Kind::Label, "山数", 1, 360, 3240, 375, 255},
    {Kind::Label, "たわみ", 1, 360, 3600, 615, 255},
    {Kind::Label, "ヤング率", 1, 240, 3960, 735, 255},
    {Kind::Edit, "", 1, 1080, 360, 1695, 270},
    {Kind::Edit, "", 1, 1080, 1080, 1695, 270},
    {Kind::Edit, "", 1, 1080, 1800, 1695, 270},
    {Kind::Edit, "", 1, 1080, 2160, 1695, 270},
    {Kind::Edit, "", 1, 1080, 2520, 1695, 270},
    {Kind::Edit, "", 1, 1080, 2880, 1695, 270},
    {Kind::Edit, "", 1, 1080, 3240, 1695, 270},
    {Kind::Edit, "", 1, 1080, 3600, 1695, 270},
    {Kind::Edit, "", 1, 1080, 3960, 1695, 270},
    {Kind::Label, "unit", 1, 2880, 360, 735, 255, false},
    {Kind::Label, "unit", 1, 2880, 1080, 735, 255, false},
    {Kind::Label, "mm", 1, 2880, 1800, 615, 255},
    {Kind::Label, "mm", 1, 2880, 2160, 615, 255},
    {Kind::Label, "mm", 1, 2880, 2520, 615, 255},
    {Kind::Label, "mm", 1, 2880, 2880, 615, 255},
    {Kind::Label, "整数", 1, 2880, 3240, 615, 255, false},
    {Kind::Label, "mm", 1, 2880, 3600, 615, 255},
    {Kind::Label, "unit", 1, 2880, 3960, 735, 255, false},
    {Kind::Button, "クリア", 1, 1920, 4800, 735, 255},
    {Kind::Button, "入力終了", 1, 2760, 4800, 975, 255},
    {Kind::RightLabel, "", 2, 120, 360, 2775, 255, false},
    {Kind::Edit, "", 2, 3000, 360, 1695, 270, false},
    {Kind::Label, "", 2, 4800, 360, 2175, 255, false},
    {Kind::RightLabel, "", 2, 120, 840, 2775, 255, false},
    {Kind::Edit, "", 2, 3000, 840, 1695, 270, false},
    {Kind::Label, "", 2, 4800, 840, 1335, 255, false},
    {Kind::Label, "", 2, 120, 720, 5895, 180, false},
    {Kind::Label, "", 2, 120, 960, 6015, 180, false},
    {Kind::Button, "クリア", 2, 6240, 960, 735, 255},
});

// Captions are taken as UTF-8, and the length is passed along because a string_view need not end
// in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Creates the widget as a child of parent, which owns and deletes it, so callers keep plain
// pointers. Size, position and visibility are left to main.
QWidget* Make(Kind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
        case Kind::Frame: return new QGroupBox(caption, parent);
        case Kind::Check: return new QCheckBox(caption, parent);
        case Kind::Option: return new QRadioButton(caption, parent);
        case Kind::Label: return new QLabel(caption, parent);
        case Kind::RightLabel: {
            auto* label = new QLabel(caption, parent);
            // setAlignment replaces the whole alignment, so the vertical centring a QLabel has by
            // default must be named again.
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return label;
        }
        case Kind::Edit: {
            // The caption is not used for this kind; the Edit rows of the table leave it empty.
            auto* edit = new QLineEdit(parent);
            edit->setAlignment(Qt::AlignRight);
            return edit;
        }
        case Kind::Button: return new QPushButton(caption, parent);
    }
    // Not reached for the kinds listed, as each case returns. A new kind needs its own case, since
    // main uses the result without testing it.
    return nullptr;
}

// The menu bar: one action straight on the bar, then two menus; "-" is a separator.
struct MenuRow {
    std::string_view title;
    // Sized for the longest menu. A shorter one is filled up with empty texts, which BuildMenus
    // passes over, as the last slot of the help menu shows.
    std::array<std::string_view, 6> items;
};

constexpr std::array<MenuRow, 2> kMenus{{
    {"コマンド(&C)",
     {"結果クリア(&A)", "-", "選択クリア(&C)", "入力クリア(&I)", "-", "入力終了(&E)"}},
    {"ヘルプ(&H)",
     {"計算式について(&C)", "選択について(&S)", "入力について(&I)", "-", "バージョン情報(&V)", ""}},
}};

// The bar owns the menus and the menus own their actions. No action is connected to anything, so
// choosing one has no effect. It must run before main asks the bar for its height.
void BuildMenus(QMenuBar& bar) {
    bar.addAction(QStringLiteral("終了(&X)"));
    for (const MenuRow& row : kMenus) {
        QMenu* menu = bar.addMenu(Text(row.title));
        for (const std::string_view item : row.items) {
            if (item == "-") {
                menu->addSeparator();
            } else if (!item.empty()) {
                menu->addAction(Text(item));
            }
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must exist before the first widget is made, and outlives the window because it is declared
    // first.
    QApplication app(argc, argv);
    QMainWindow window;
    // The calculator's window flags and font, but no icon: loading and
    // rendering one is start-up work that the calculator has to earn.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Set on the window alone: child widgets without a font of their own inherit it.
    window.setFont(velmora::look::WindowFont());
    window.setWindowTitle(QStringLiteral(" Velmora."));
    BuildMenus(*window.menuBar());

    // The main window takes ownership and fits this widget into the area below the menu bar, so
    // table positions do not have to allow for the bar.
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* line = new QFrame(client);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(RectFromTwips({0, 0, 7320, 15}));

    // Holds the frames made so far, in table order, for later rows to find their parent by index.
    // The pointers do not own the widgets.
    std::vector<QWidget*> frames;
    for (const Control& c : kControls) {
        // kClient is tested before the cast, since -1 turned into an unsigned index would lie far
        // outside the vector. A frame must already be in the list when a row names it: rows 3 to 5
        // need frame 0, rows 6 to 8 need frame 1.
        QWidget* parent = c.frame == kClient ? client : frames[static_cast<std::size_t>(c.frame)];
        QWidget* widget = Make(c.kind, Text(c.caption), parent);
        widget->setGeometry(RectFromTwips({c.left, c.top, c.width, c.height}));
        if (!c.shown) {
            // An explicit hide is needed because showing the window also shows the children that
            // were not hidden by name.
            widget->hide();
        }
        if (c.kind == Kind::Frame) {
            frames.push_back(widget);
        }
    }
    // Leaves a margin around the table's outermost frame: the result panel ends at 120 + 7095 =
    // 7215 of 7350 twips across and at 5520 + 1335 = 6855 of 6975 down.
    const QSize clientSize = velmora::look::SizeFromTwips(7350, 6975);
    // The fixed size covers the menu bar as well as the client area, so the bar's height is added;
    // without it the lowest controls would lose that much room. The size hint is used because the
    // bar has not been laid out before the window is shown.
    window.setFixedSize(clientSize.width(),
                        clientSize.height() + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
