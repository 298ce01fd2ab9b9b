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

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialogs.h"
#include "look/text.h"
#include "look/twips.h"
#include "look/window_look.h"
#include "ui/choice_buttons.h"
#include "ui/input_box.h"
#include "ui/qt_messages.h"
#include "window/accessible_texts.h"
#include "window/window_commands.h"
#include "window/window_controls.h"
#include "window/window_layout.h"
#include "window/window_model.h"

namespace velmora::ui {

namespace accessible = window::accessible;
namespace layout = window::layout;
using look::Utf8;
using window::ControlKind;
using window::kMenuEntries;
using window::MenuEntry;
using window::MenuRole;
using window::Messages;
using window::OptionGroup;
using window::Twips;
using window::WindowControl;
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

// A number too wide for its result box is shown smaller (window/window_controls.h),
// so every digit stays in view; any other keeps the window font.
void FitTextToBox(QLineEdit& box, const QFont& windowFont) {
    // QLineEdit keeps a frame and two pixels either side of its text, and a
    // pixel for the caret.
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const qreal available = box.width() - 2 * frame - 2 * 2 - 1;
    const qreal start = windowFont.pointSizeF();
    const qreal size = window::FittedSize(start, [&](qreal trial) {
        QFont font = windowFont;
        font.setPointSizeF(trial);
        return QFontMetricsF(font).horizontalAdvance(box.text()) <= available;
    });
    QFont font = windowFont;
    if (size != start) {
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
    // The frames by name, for the controls they hold; the window's own area first.
    std::vector<std::pair<std::string_view, QWidget*>> holders{{layout::kWindowName, &client}};
    std::vector<std::pair<int, QWidget*>> tabStops;
    std::vector<std::pair<QLabel*, std::string_view>> buddies;
    for (const WindowControl& control : window::WindowControls()) {
        const auto holder = std::find_if(holders.begin(), holders.end(),
                                         [&](const auto& h) { return h.first == control.parent; });
        QWidget* widget = BuildControl(control, *holder->second);
        if (control.kind == ControlKind::Panel || control.kind == ControlKind::UnitFrame) {
            holders.emplace_back(control.name, widget);
        }
        if (control.kind == ControlKind::NameLabel) {
            buddies.emplace_back(static_cast<QLabel*>(widget), control.buddy);
        }
        if (control.tabIndex != window::kNoTabStop) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }
    for (const auto& [label, buddy] : buddies) {
        label->setBuddy(client.findChild<QWidget*>(Utf8(buddy)));
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
}

QWidget* MainWindow::BuildControl(const WindowControl& control, QWidget& parent) {
    const QString name = QString::fromStdString(control.name);
    const QString caption = Utf8(control.caption);
    const Quantity q = control.quantity;
    const auto slot = static_cast<std::size_t>(IndexOf(q));
    switch (control.kind) {
        case ControlKind::Line: {
            auto* line = Place<QFrame>(parent, name, control.place);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case ControlKind::Panel: {
            QGroupBox* box = Place<DrawnCaptionFrame>(parent, name, control.place,
                                                      DrawnCaptionFrame::Caption::OnBorder);
            box->setTitle(caption);
            return box;
        }
        case ControlKind::UnitFrame: {
            QGroupBox* frame = control.caption.empty()
                                   ? Place<QGroupBox>(parent, name, control.place)
                                   : Place<DrawnCaptionFrame>(parent, name, control.place,
                                                              DrawnCaptionFrame::Caption::Covered);
            frame->setTitle(caption);
            frame->setAccessibleName(QString::fromStdString(control.accessibleName));
            return frame;
        }
        case ControlKind::CheckBox: {
            auto* box = Place<SelectionBox>(parent, name, control.place);
            box->setText(caption);
            Describe(*box, control.accessibleName, control.accessibleDescription);
            // The box lies in front of the unit frame that starts under its lower edge.
            box->raise();
            connect(box, &QCheckBox::toggled, this, [this, q](bool ticked) {
                Handle([&] {
                    model_->SetBoxValue(q, ticked);
                    return true;
                });
            });
            checkBoxes_[slot] = box;
            return box;
        }
        case ControlKind::UnitOption: {
            auto* button = Place<UnitOption>(parent, name, control.place);
            button->setText(caption);
            Describe(*button, control.accessibleName, control.accessibleDescription);
            // An option is unchosen only by choosing another: the model keeps
            // its choice when the button alone is unchecked.
            connect(button, &QRadioButton::toggled, this,
                    [this, q, item = control.item, output = control.output](bool chosen) {
                        Handle([&] {
                            if (chosen && output) {
                                model_->ChooseOutputUnit(q, item);
                            } else if (chosen) {
                                model_->ChooseInputUnit(q, item);
                            }
                            return true;
                        });
                    });
            auto& items = control.output ? outputItems_ : inputItems_;
            items[static_cast<std::size_t>(*window::UnitGroupOf(q))]
                 [static_cast<std::size_t>(control.item)] = button;
            return button;
        }
        case ControlKind::NameLabel: return PlaceLabel(parent, name, control.place, caption);
        case ControlKind::InputBox: {
            const auto judge = [this, q](int from, int to, const QString& inserted) {
                return Handle([&] {
                    return model_->InsertInputText(q, static_cast<std::size_t>(from),
                                                   static_cast<std::size_t>(to),
                                                   inserted.toStdString());
                });
            };
            auto* box = Place<InputBox>(parent, name, control.place, judge);
            box->setAlignment(Qt::AlignRight);
            Describe(*box, control.accessibleName, control.accessibleDescription);
            // The box covers the top edge of its unit frame, the caption "Frame1" included.
            box->raise();
            connect(box, &InputBox::refused, this, [] { QApplication::beep(); });
            inputBoxes_[slot] = box;
            return box;
        }
        case ControlKind::UnitLabel:
            unitLabels_[slot] = PlaceLabel(parent, name, control.place, caption);
            return unitLabels_[slot];
        case ControlKind::ResultLabel: {
            const auto row = static_cast<std::size_t>(control.item - 1);
            resultLabels_[row] = PlaceLabel(parent, name, control.place, QString(),
                                            control.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
            return resultLabels_[row];
        }
        case ControlKind::ResultBox: {
            auto* box = Place<QLineEdit>(parent, name, control.place);
            box->setAccessibleName(QString::fromStdString(control.accessibleName));
            connect(box, &QLineEdit::textChanged, this,
                    [this, row = control.item](const QString& text) {
                        Handle([&] {
                            model_->SetResultText(row, text.toStdString());
                            return true;
                        });
                    });
            resultFrame_ = static_cast<QGroupBox*>(&parent);
            resultBoxes_[static_cast<std::size_t>(control.item - 1)] = box;
            return box;
        }
        case ControlKind::Button: {
            auto* button = Place<QPushButton>(parent, name, control.place);
            button->setText(caption);
            Describe(*button, control.accessibleName, control.accessibleDescription);
            connect(button, &QPushButton::clicked, this,
                    [this, command = control.command] { Run(command); });
            // The calculate button is the window's default: drawn as such, and Enter runs it.
            button->setDefault(control.isDefault);
            *std::find(commandButtons_.begin(), commandButtons_.end(), nullptr) = button;
            return button;
        }
    }
    return nullptr;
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
