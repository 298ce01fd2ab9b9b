#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QtGlobal>

#include "look/application.h"

// The windows need a QApplication; without a display the tests run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // As the program starts: Qt's own texts in Japanese where it has them.
    EXPECT_TRUE(velmora::look::SetUpApplication(app)) << "Qt's Japanese translation is missing";
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
