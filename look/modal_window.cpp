#include "look/modal_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace velmora::look {
namespace {

class AccessibleModalWindow : public QAccessibleWidget {
  public:
    explicit AccessibleModalWindow(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* DescribeModalWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(ModalWindow::staticMetaObject.className())) {
        return new AccessibleModalWindow(static_cast<ModalWindow*>(object));
    }
    return nullptr;
}

}  // namespace

ModalWindow::ModalWindow(QWidget* parent) : QDialog(parent) {
    setModal(true);
    // Registers how to describe the window when a reader first asks; Qt keeps
    // one entry however often this runs.
    QAccessible::installFactory(DescribeModalWindow);
}

}  // namespace velmora::look
