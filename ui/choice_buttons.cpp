/*
 * Turns arrow keys and screen reader actions on the choice buttons into ordinary clicks, so the
 * window needs only one way to hear of a choice. Once the factory is installed, Qt asks
 * DescribeChoice about an object, and the two button classes get an AccessibleChoice while others
 * are left to Qt. Arrow keys take a separate path, through UnitOption itself, which looks for its
 * neighbours among its parent's direct children.
 */
#include "ui/choice_buttons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

namespace velmora::ui {
namespace {

// A selection box or unit option as a screen reader sees it. Toggle and Press
// act as a click, so that the window hears of them as of the user's own.
class AccessibleChoice : public QAccessibleWidget {
  public:
    enum class Click : bool { Now, AfterTheCall };

    AccessibleChoice(QAbstractButton* button, QAccessible::Role role, Click click)
        : QAccessibleWidget(button, role), click_(click) {}

    // The general widget description knows nothing of ticks, so they are added here, read from the
    // button at each call.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().isChecked();
        return state;
    }

    // A name set for the widget wins; the button's caption only fills in for an empty one.
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = Button().text();
        }
        return text;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button().isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Checks for an enabled button again, since a reader may ask for an action that actionNames no
    // longer offers. Actions other than toggle and press go to Qt.
    void doAction(const QString& action) override {
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Button().isEnabled() && click_ == Click::Now) {
            Button().click();
        } else if (Button().isEnabled()) {
            // From the event loop, once the reader has had its answer.
            QMetaObject::invokeMethod(&Button(), &QAbstractButton::click, Qt::QueuedConnection);
        }
    }

  private:
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
    Click click_;
};

// Matches by exact class name, which relies on Q_OBJECT in both classes: without it UnitOption
// would carry QRadioButton's name and the cast would hit plain radio buttons. Null leaves the
// object to Qt's other descriptions.
QAccessibleInterface* DescribeChoice(const QString& className, QObject* object) {
    if (className == QLatin1String(SelectionBox::staticMetaObject.className())) {
        return new AccessibleChoice(static_cast<SelectionBox*>(object), QAccessible::CheckBox,
                                    AccessibleChoice::Click::AfterTheCall);
    }
    if (className == QLatin1String(UnitOption::staticMetaObject.className())) {
        return new AccessibleChoice(static_cast<UnitOption*>(object), QAccessible::RadioButton,
                                    AccessibleChoice::Click::Now);
    }
    return nullptr;
}

}  // namespace

UnitOption::UnitOption(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
}

void UnitOption::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: step = 1; break;
        case Qt::Key_Left:
        case Qt::Key_Up: step = -1; break;
        default: QRadioButton::keyPressEvent(event); return;
    }
    // The options of a group are the frame's own, in the order they were made:
    // item 0, 1, 2.
    const QList<UnitOption*> group =
        parentWidget()->findChildren<UnitOption*>(Qt::FindDirectChildrenOnly);
    // Adding count before the second % keeps the index from going negative: with three options,
    // Left from item 0 gives (-1 % 3 + 3) % 3 = 2. The last round, i == count, comes back to this
    // button.
    const auto count = group.size();
    const auto self = group.indexOf(this);
    for (qsizetype i = 1; i <= count; ++i) {
        UnitOption* next = group[((self + step * i) % count + count) % count];
        if (next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            break;
        }
    }
    // The arrow ends here even if no option was enabled, instead of going on to the frame.
    event->accept();
}

void InstallChoiceAccessibility() {
    QAccessible::installFactory(DescribeChoice);
}

}  // namespace velmora::ui
