#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/units.h"
#include "dialogs/dialogs.h"
#include "look/text.h"
#include "look/twips.h"
#include "look/window_look.h"
#include "ui/choice_buttons.h"
#include "ui/input_box.h"
#include "ui/qt_messages.h"
#include "window/accessible_texts.h"
#include "window/window_commands.h"
#include "window/window_layout.h"
#include "window/window_model.h"

namespace velmora::ui {

namespace accessible = window::accessible;
namespace layout = window::layout;
using look::Utf8;
using window::ButtonRow;
using window::kButtons;
using window::kCheckBoxTabOrder;
using window::kMenuEntries;
using window::MenuEntry;
using window::MenuRole;
using window::Messages;
using window::OptionGroup;
using window::Twips;
using window::WindowModel;
using window::WindowState;

namespace {

// What a screen reader says for a control. Qt builds a control's accessible
// object on the first change of its name, reader or not, just as a caption does;
// for a control that already has a caption this costs nothing more.
void Describe(QWidget& widget, const std::string& name, const std::string& description) {
    widget.setAccessibleName(QString::fromStdString(name));
    widget.setAccessibleDescription(QString::fromStdString(description));
}

QString NumberedName(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

template <typename Widget, typename... Args>
Widget* Place(QWidget& parent, const QString& name, const Twips& place, Args&&... args) {
    auto* widget = new Widget(&parent, std::forward<Args>(args)...);
    widget->setObjectName(name);
    widget->setGeometry(look::RectFromTwips(place));
    return widget;
}

QLabel* PlaceLabel(QWidget& parent, const QString& name, const Twips& place, const QString& caption,
                   Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = Place<QLabel>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A frame that draws its own caption, or none. Qt's styles lower a captioned
// frame's border below the caption, which puts the outline where the layout
// does not: a panel's border runs through the middle of its caption, and the
// unit frame fra2_1 keeps its caption "Frame1" wholly behind the box above it,
// its border where an uncaptioned frame's is. Styles ask the widget itself
// whether it has a caption, so the border is drawn on behalf of an uncaptioned
// twin that is never shown.
class DrawnCaptionFrame : public QGroupBox {
  public:
    enum class Caption : std::uint8_t { OnBorder, Covered };

    DrawnCaptionFrame(QWidget* parent, Caption caption) : QGroupBox(parent), caption_(caption) {}

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QString caption = option.text;
        const QFontMetrics metrics(font());
        option.text.clear();
        option.subControls &= ~QStyle::SC_GroupBoxLabel;
        if (caption_ == Caption::OnBorder) {
            option.rect.setTop(metrics.height() / 2);
        }
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &uncaptionedTwin_);
        if (caption_ == Caption::OnBorder) {
            const QRect label(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(caption),
                              metrics.height());
            painter.fillRect(label, palette().brush(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    }

  private:
    Caption caption_;
    QGroupBox uncaptionedTwin_;
};

// A box's background is fixed by the program, so its text colour is fixed with
// it, to the one the colour scheme pairs with that background: left to the
// scheme, a dark scheme's light text would land on a box set light before.
void SetBackground(QLineEdit& box, BoxBackground background, const QPalette& scheme) {
    const bool face = background == BoxBackground::ButtonFace;
    const QColor base = face ? look::ButtonFaceColour(scheme) : look::FieldColour(scheme);
    const QColor text = scheme.color(face ? QPalette::ButtonText : QPalette::Text);
    QPalette palette = box.palette();
    if (palette.color(QPalette::Base) != base || palette.color(QPalette::Text) != text) {
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        box.setPalette(palette);
    }
}

// A 15-digit number in exponent form ("2.19089023002066E+25") is wider than a
// result box at the window font, and a box that hides its first digits shows
// the engineer a different number. Such a number gets a smaller size in its
// box, so every digit stays in view; any other keeps the window font.
void FitTextToBox(QLineEdit& box, const QFont& windowFont) {
    // QLineEdit keeps a frame and two pixels either side of its text, and a
    // pixel for the caret.
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const qreal available = box.width() - 2 * frame - 2 * 2 - 1;
    QFont font = windowFont;
    for (qreal size = font.pointSizeF();
         size > 5.0 && QFontMetricsF(font).horizontalAdvance(box.text()) > available;) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    if (box.font() != font) {
        box.setFont(font);
    }
    box.setCursorPosition(0);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(nullptr, parent) {}

MainWindow::MainWindow(std::unique_ptr<Messages> messages, QWidget* parent)
    : QMainWindow(parent),
      messages_(messages ? std::move(messages) : std::make_unique<QtMessages>(this)),
      model_(std::make_unique<WindowModel>()) {
    InstallChoiceAccessibility();
    setObjectName(QString::fromLatin1(layout::kWindowName));
    setWindowTitle(Utf8(layout::kWindowCaption));
    const QSize client = look::SizeFromTwips(layout::kClientWidth, layout::kClientHeight);
    look::SetUpFixedWindow(*this, QSize(layout::kClientWidth, layout::kClientHeight),
                           look::WindowKind::Main);

    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("client"));
    clientArea->setFixedSize(client);
    setCentralWidget(clientArea);
    BuildControls(*clientArea);
    BuildMenus();
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    SetTabOrder();
    ConnectEnterKey();

    model_->StartUp();
    AnswerMessages();
    Refresh();
    inputBoxes_[static_cast<std::size_t>(IndexOf(Quantity::Pitch))]->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent* event) {
    // The colour scheme changed while the window is open: the boxes' fixed
    // colours follow it (once the boxes exist).
    if (event->type() == QEvent::PaletteChange && commandButtons_.back() != nullptr) {
        Refresh();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::BuildControls(QWidget& client) {
    auto* line = Place<QFrame>(client, QStringLiteral("Line1"), layout::kLine1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    const auto frame = [&client](const layout::FrameRow& row) {
        QGroupBox* box = Place<DrawnCaptionFrame>(client, QString::fromLatin1(row.name), row.place,
                                                  DrawnCaptionFrame::Caption::OnBorder);
        box->setTitle(Utf8(row.caption));
        return box;
    };
    QGroupBox* selection = frame(layout::kSelectionFrame);
    QGroupBox* input = frame(layout::kInputFrame);
    resultFrame_ = frame(layout::kResultFrame);
    BuildSelectionPanel(*selection);
    BuildInputPanel(*input);
    BuildResultPanel(*resultFrame_);
    BuildCommandButtons(*selection, *input, *resultFrame_);
}

void MainWindow::BuildSelectionPanel(QGroupBox& frame) {
    BuildUnitGroups(frame, true);
    for (int i = 0; i < kQuantityCount; ++i) {
        const QuantityInfo& info = kQuantities[static_cast<std::size_t>(i)];
        const layout::QuantityRow& row = layout::kQuantityRows[static_cast<std::size_t>(i)];
        auto* box = Place<SelectionBox>(frame, NumberedName("chk1_", i + 1), row.checkBox);
        box->setText(Utf8(info.caption));
        Describe(*box, accessible::SelectionBoxName(info.quantity),
                 accessible::SelectionBoxDescription());
        // The box lies in front of the unit frame that starts under its lower edge.
        box->raise();
        connect(box, &QCheckBox::toggled, this, [this, q = info.quantity](bool ticked) {
            Handle([&] {
                model_->SetBoxValue(q, ticked);
                return true;
            });
        });
        checkBoxes_[static_cast<std::size_t>(i)] = box;
    }
}

void MainWindow::BuildInputPanel(QGroupBox& frame) {
    BuildUnitGroups(frame, false);
    for (int i = 0; i < kQuantityCount; ++i) {
        const QuantityInfo& info = kQuantities[static_cast<std::size_t>(i)];
        const layout::QuantityRow& row = layout::kQuantityRows[static_cast<std::size_t>(i)];
        QLabel* name =
            PlaceLabel(frame, NumberedName("lbl2_", i + 1), row.nameLabel, Utf8(info.name));
        const auto judge = [this, q = info.quantity](int from, int to, const QString& inserted) {
            return Handle([&] {
                return model_->InsertInputText(q, static_cast<std::size_t>(from),
                                               static_cast<std::size_t>(to),
                                               inserted.toStdString());
            });
        };
        auto* box = Place<InputBox>(
            frame, NumberedName("txt2_", i + 1),
            {layout::kInputBoxLeft, row.rowTop, layout::kInputBoxWidth, layout::kInputBoxHeight},
            judge);
        box->setAlignment(Qt::AlignRight);
        name->setBuddy(box);
        Describe(*box, accessible::InputBoxName(info.quantity),
                 accessible::InputBoxDescription(info.quantity));
        // The box covers the top edge of its unit frame, the caption "Frame1" included.
        box->raise();
        connect(box, &InputBox::refused, this, [] { QApplication::beep(); });
        inputBoxes_[static_cast<std::size_t>(i)] = box;
        unitLabels_[static_cast<std::size_t>(i)] = PlaceLabel(
            frame, NumberedName("lbl2_", i + 11),
            {layout::kUnitLabelLeft, row.rowTop, row.unitLabelWidth, layout::kLabelHeight},
            Utf8(row.unitLabelCaption));
    }
}

void MainWindow::BuildUnitGroups(QGroupBox& panel, bool output) {
    const auto& groupRows = output ? layout::kOutputGroups : layout::kInputGroups;
    auto& items = output ? outputItems_ : inputItems_;
    for (int g = 0; g < window::kUnitGroupCount; ++g) {
        const layout::UnitGroupRow& row = groupRows[static_cast<std::size_t>(g)];
        const QString frameName = QString::fromLatin1(row.frameName);
        QGroupBox* frame = *row.frameCaption == '\0'
                               ? Place<QGroupBox>(panel, frameName, row.frame)
                               : Place<DrawnCaptionFrame>(panel, frameName, row.frame,
                                                          DrawnCaptionFrame::Caption::Covered);
        frame->setTitle(Utf8(row.frameCaption));
        const Quantity q = window::QuantityOfUnitGroup(g);
        const std::span<const UnitItem> units = UnitsOf(Info(q).units);
        const auto side = output ? accessible::UnitSide::Output : accessible::UnitSide::Input;
        // Read in place of the caption: fra2_1's "Frame1" is hidden from the eye too.
        frame->setAccessibleName(QString::fromStdString(accessible::UnitGroupName(q, side)));
        for (int item = 0; item < static_cast<int>(units.size()); ++item) {
            const auto slot = static_cast<std::size_t>(item);
            auto* button = Place<UnitOption>(
                *frame,
                QString::fromLatin1(row.groupName) + QStringLiteral("_") + QString::number(item),
                row.items[slot]);
            button->setText(Utf8(units[slot].word));
            Describe(*button, accessible::UnitItemName(q, side, units[slot].word),
                     accessible::UnitItemDescription(q, side));
            // An option is unchosen only by choosing another: the model keeps
            // its choice when the button alone is unchecked.
            connect(button, &QRadioButton::toggled, this, [this, q, item, output](bool chosen) {
                Handle([&] {
                    if (chosen && output) {
                        model_->ChooseOutputUnit(q, item);
                    } else if (chosen) {
                        model_->ChooseInputUnit(q, item);
                    }
                    return true;
                });
            });
            items[static_cast<std::size_t>(g)][slot] = button;
        }
    }
}

void MainWindow::BuildResultPanel(QGroupBox& frame) {
    for (int i = 0; i < 6; ++i) {
        const layout::ResultLabelRow& row = layout::kResultLabels[static_cast<std::size_t>(i)];
        resultLabels_[static_cast<std::size_t>(i)] =
            PlaceLabel(frame, NumberedName("lbl3_", i + 1), row.place, QString(),
                       row.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    }
    for (int i = 0; i < 2; ++i) {
        auto* box = Place<QLineEdit>(frame, NumberedName("txt3_", i + 1),
                                     layout::kResultBoxes[static_cast<std::size_t>(i)]);
        box->setAccessibleName(QString::fromStdString(accessible::ResultBoxName(i + 1)));
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            Handle([&] {
                model_->SetResultText(i + 1, text.toStdString());
                return true;
            });
        });
        resultBoxes_[static_cast<std::size_t>(i)] = box;
    }
}

void MainWindow::BuildCommandButtons(QGroupBox& selection, QGroupBox& input, QGroupBox& result) {
    const std::array<QGroupBox*, 3> panels{&selection, &input, &result};  // in Panel order
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonRow& row = kButtons[i];
        auto* button = Place<QPushButton>(*panels[static_cast<std::size_t>(row.panel)],
                                          QString::fromLatin1(row.name), row.place);
        button->setText(Utf8(row.caption));
        Describe(*button, row.caption, row.description);
        connect(button, &QPushButton::clicked, this,
                [this, command = row.command] { Run(command); });
        commandButtons_[i] = button;
    }
    // The calculate button is the window's default: drawn as such, and Enter runs it.
    commandButtons_[0]->setDefault(true);
}

void MainWindow::BuildMenus() {
    QMenu* current = nullptr;
    for (const MenuEntry& entry : kMenuEntries) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = Utf8(entry.caption);
        QAction* action = nullptr;
        switch (entry.role) {
            case MenuRole::Menu:
                current = menuBar()->addMenu(caption);
                current->setObjectName(name);
                current->setFont(look::WindowFont());
                action = current->menuAction();
                break;
            case MenuRole::BarCommand: action = menuBar()->addAction(caption); break;
            case MenuRole::Separator: action = current->addSeparator(); break;
            case MenuRole::Item: action = current->addAction(caption); break;
        }
        action->setObjectName(name);
        if (entry.role == MenuRole::BarCommand || entry.role == MenuRole::Item) {
            connect(action, &QAction::triggered, this,
                    [this, command = entry.command] { Run(command); });
        }
    }
}

void MainWindow::SetTabOrder() {
    std::vector<QWidget*> order(inputBoxes_.begin(), inputBoxes_.end());
    order.insert(order.end(), commandButtons_.begin(), commandButtons_.end());
    for (const int digit : kCheckBoxTabOrder) {
        order.push_back(checkBoxes_[static_cast<std::size_t>(digit - 1)]);
    }
    order.insert(order.end(), resultBoxes_.begin(), resultBoxes_.end());
    for (const auto* groups : {&outputItems_, &inputItems_}) {
        for (const auto& group : *groups) {
            for (QRadioButton* item : group) {
                if (item != nullptr) {
                    order.push_back(item);
                }
            }
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::ConnectEnterKey() {
    // A main window has no default button of its own; these keys stand in for
    // it everywhere in the window, as long as no message or help window is open.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::OnEnter);
    }
}

void MainWindow::OnEnter() {
    // Enter on a focused button presses that button, as with any default button.
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        button->click();
        return;
    }
    Run(Command::Calculate);
}

void MainWindow::Run(Command command) {
    if (!TakesInput()) {
        return;
    }
    if (model_->Run(command)) {
        AnswerMessages();
        Refresh();
        return;
    }
    switch (command) {
        case Command::Exit: close(); break;
        case Command::FormulaHelp: dialogs::ShowFormulaHelp(this); break;
        case Command::SelectionHelp: dialogs::ShowSelectionHelp(this); break;
        case Command::InputHelp: dialogs::ShowInputHelp(this); break;
        case Command::About: dialogs::ShowAbout(this); break;
        default: break;
    }
}

bool MainWindow::Handle(const std::function<bool()>& event) {
    if (!TakesInput()) {
        Refresh();
        return false;
    }
    const bool taken = event();
    AnswerMessages();
    Refresh();
    return taken;
}

void MainWindow::AnswerMessages() {
    // The widgets are brought up to date before every box, so that what stands
    // behind it is what the event has done so far: the "0" that a Yes answer
    // put into an input box, or the boxes a selection clear has already set.
    while (const std::optional<window::OpenMessage>& open = model_->Waiting()) {
        Refresh();
        const bool answer = window::ShowAndAnswer(*messages_, *open);
        model_->Answer(answer);
    }
}

// A screen reader reaches the controls behind a modal message or window, where
// the mouse and the keys do not.
bool MainWindow::TakesInput() const {
    return !model_->AwaitsAnswer() && QApplication::activeModalWidget() == nullptr;
}

void MainWindow::Refresh() {
    const WindowState& state = model_->State();
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i) {
        const QSignalBlocker blockBox(checkBoxes_[i]);
        checkBoxes_[i]->setChecked(state.ticked[i]);
        InputBox& box = *inputBoxes_[i];
        const QSignalBlocker blockInput(box);
        box.Show(Utf8(state.inputs[i].text));
        box.setEnabled(state.inputs[i].enabled);
        SetBackground(box, state.inputs[i].background, palette());
        unitLabels_[i]->setVisible(state.unitLabelVisible[i]);
    }
    for (const auto& [groups, items] : {std::pair{&state.outputUnits, &outputItems_},
                                        std::pair{&state.inputUnits, &inputItems_}}) {
        for (std::size_t g = 0; g < groups->size(); ++g) {
            const OptionGroup& group = (*groups)[g];
            for (int item = 0; item < group.Count(); ++item) {
                QRadioButton& button = *(*items)[g][static_cast<std::size_t>(item)];
                const QSignalBlocker block(button);
                button.setEnabled(group.Item(item).enabled);
                button.setChecked(group.Item(item).chosen);
            }
        }
    }
    const ResultPanel& results = state.results;
    resultFrame_->setTitle(Utf8(results.frameCaption));
    for (std::size_t i = 0; i < resultLabels_.size(); ++i) {
        resultLabels_[i]->setText(Utf8(results.labels[i].caption));
        resultLabels_[i]->setVisible(results.labels[i].visible);
    }
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        QLineEdit& box = *resultBoxes_[i];
        const PanelValueBox& model = results.boxes[i];
        const QSignalBlocker block(box);
        if (box.text() != Utf8(model.text)) {
            box.setText(Utf8(model.text));
            FitTextToBox(box, font());
        }
        box.setEnabled(model.enabled);
        SetBackground(box, model.background, palette());
        box.setVisible(model.visible);
        // The description follows the item and unit beside the box, so a reader
        // hears what the number is of.
        const QString description = QString::fromStdString(
            accessible::ResultBoxDescription(results, static_cast<int>(i) + 1));
        if (box.accessibleDescription() != description) {
            box.setAccessibleDescription(description);
        }
    }
}

}  // namespace velmora::ui
