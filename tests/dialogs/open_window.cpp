#include "tests/dialogs/open_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace velmora::dialogs::testing {

bool WhileOpen(const std::function<void(QWidget*)>& open, QWidget* parent,
               const std::function<void(QDialog&)>& inspect) {
    bool inspected = false;
    // A timer of this scope: if `open` shows nothing, it dies unfired with the call
    // instead of firing into the next test.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QPointer<QDialog> window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal window is open";
            return;
        }
        inspected = true;
        inspect(*window);
        if (window != nullptr && window->isVisible()) {
            window->done(QDialog::Rejected);
        }
    });
    timer.start(0);
    open(parent);
    return inspected;
}

}  // namespace velmora::dialogs::testing
