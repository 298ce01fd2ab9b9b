#pragma once

// Whether the text of a window can be read against its backgrounds under any
// colour scheme: every control whose background the program fixes, and every
// text box, is checked for its text/background contrast.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QWidget>

#include "look/window_look.h"
#include "tests/support/dark_scheme.h"

namespace velmora::testing {

// Sets `scheme` for the whole application while it lives, as a desktop theme does.
class SchemeForTheApplication {
  public:
    explicit SchemeForTheApplication(const QPalette& scheme) : usual_(QApplication::palette()) {
        Set(scheme);
    }
    ~SchemeForTheApplication() { Set(usual_); }
    SchemeForTheApplication(const SchemeForTheApplication&) = delete;
    SchemeForTheApplication& operator=(const SchemeForTheApplication&) = delete;

  private:
    // Qt hands a new application palette to the widgets through posted events.
    static void Set(const QPalette& scheme) {
        QApplication::setPalette(scheme);
        QCoreApplication::sendPostedEvents();
    }

    QPalette usual_;
};

// Checks every enabled control below `root` that draws text on a background
// of its own: one whose window or field colour was set on it, and every text
// box. Disabled controls show no text a user must read.
inline void ExpectReadableText(QWidget& root) {
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.push_back(&root);
    int checked = 0;
    for (QWidget* widget : widgets) {
        if (!widget->isEnabled() || !widget->isVisibleTo(&root)) {
            continue;
        }
        const QPalette& palette = widget->palette();
        const auto fixed = [&](QPalette::ColorRole role) {
            return (palette.resolveMask() & (QPalette::ResolveMask{1} << role)) != 0;
        };
        const bool textBox = qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractScrollArea*>(widget) != nullptr;
        SCOPED_TRACE(widget->objectName().toStdString());
        if (textBox || fixed(QPalette::Base)) {
            ++checked;
            EXPECT_GE(
                look::ContrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)),
                4.5);
        }
        if (widget->autoFillBackground() && fixed(QPalette::Window)) {
            ++checked;
            EXPECT_GE(look::ContrastRatio(palette.color(QPalette::WindowText),
                                          palette.color(QPalette::Window)),
                      4.5);
        }
    }
    EXPECT_GT(checked, 0) << "nothing in the window was checked";
}

}  // namespace velmora::testing
