/*
 * Moves the choice within a unit group by the arrow keys and describes the button to assistive
 * tools. An arrow key and a reader's action both end in click(), so the window gets the signals of
 * a mouse click from either. The describing class keeps no state and reads the button live; Qt
 * makes one through the factory registered at the end.
 */
#include "ui/unit_option.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::ui {
namespace {

class AccessibleUnitOption : public QAccessibleWidget {
  public:
    explicit AccessibleUnitOption(UnitOption* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Option().isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // The caption serves only where the base class found no name, so one set on the widget
        // wins.
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = Option().text();
        }
        return text;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Option().isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Chosen as by a click, so that the window hears of it as of the user's own.
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (Option().isEnabled()) {
                Option().click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    UnitOption& Option() const { return *static_cast<UnitOption*>(widget()); }
};

QAccessibleInterface* DescribeUnitOption(const QString& className, QObject* object) {
    // The name is checked before the cast; null leaves other objects to Qt's other factories.
    if (className == QLatin1String(UnitOption::staticMetaObject.className())) {
        return new AccessibleUnitOption(static_cast<UnitOption*>(object));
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
    const auto count = group.size();
    const auto self = group.indexOf(this);
    for (qsizetype i = 1; i <= count; ++i) {
        // Adding count keeps the index from going negative: Left on item 0 of 3 gives (0 - 1) % 3
        // = -1, plus 3 is 2, so item 2. At i == count the walk is back at this button.
        UnitOption* next = group[((self + step * i) % count + count) % count];
        if (next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            break;
        }
    }
    // Accepted even when no option was enabled, so the arrow does not pass on to the parent
    // widget.
    event->accept();
}

void InstallUnitOptionAccessibility() {
    QAccessible::installFactory(DescribeUnitOption);
}

}  // namespace velmora::ui
