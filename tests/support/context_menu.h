#pragma once

// Opens the right-click menu of a control as a user would and hands it to
// `inspect` while it is open; the menu is closed afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velmora::testing {

// `target` is the widget that receives the mouse: a text box's viewport for a
// multi-line box. Returns whether a menu opened.
inline bool WhileContextMenuOpen(QWidget& target, const std::function<void(QMenu&)>& inspect) {
    bool opened = false;
    const auto inspectOpenMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || opened) {
            return;
        }
        opened = true;
        inspect(*menu);
        menu->close();
    };
    // A menu shown with exec() is inspected from inside its own event loop;
    // one shown with popup() is open once the event has been handled.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, inspectOpenMenu);
    timer.start(0);
    const QPoint inside = target.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target.mapToGlobal(inside));
    QApplication::sendEvent(&target, &event);
    inspectOpenMenu();
    return opened;
}

}  // namespace velmora::testing
