#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QtGlobal>

#include <cstdio>

#include "look/application.h"

// The windows need a QApplication; without a display the tests run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // As the program starts: Qt's own texts in Japanese. Without the
    // translation the tests of those texts fail; this says why.
    if (!velmora::look::SetUpApplication(app)) {
        std::fputs("Qt's Japanese translation (qt6-translations-l10n) is missing\n", stderr);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
