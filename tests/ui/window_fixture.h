/*
 * Builds and shows a main window for each test and finds its controls by object name. The window
 * owns the scripted messages, while the fixture keeps a plain pointer through which a test can
 * reach them.
 */
#pragma once

// frm1 shown on the offscreen platform, with every message answered by script.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/scripted_messages.h"
#include "ui/main_window.h"

namespace velmora::testing {

class WindowFixture : public ::testing::Test {
  protected:
    WindowFixture() {
        auto scripted = std::make_unique<ScriptedMessages>();
        // Taken before the move below, which empties scripted. The pointer is good only while
        // window lives.
        messages = scripted.get();
        window = std::make_unique<ui::MainWindow>(std::move(scripted));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Widget = QWidget>
    Widget& Find(const char* name) {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << name;
            // ADD_FAILURE only records the failure. The throw ends the test, as there is no widget
            // to return a reference to.
            throw std::runtime_error(name);
        }
        return *widget;
    }

    QLineEdit& Box(int n) { return Find<QLineEdit>(("txt2_" + std::to_string(n)).c_str()); }

    static std::string Text(const QLineEdit& box) { return box.text().toStdString(); }
    static std::string Text(const QLabel& label) { return label.text().toStdString(); }

    ScriptedMessages* messages = nullptr;
    std::unique_ptr<ui::MainWindow> window;
};

}  // namespace velmora::testing
