/*
 * Answers a help, version or faulty command line on the terminal and otherwise brings up the main
 * window. The command line is read before any Qt application object exists, so those answers need
 * no display. A missing display or too few colours ends the run with 1 and a usage error with 2,
 * while a missing translation or font is only told and the window still opens.
 */
#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "look/application.h"
#include "look/window_look.h"
#include "startup/command_line.h"
#include "startup/display.h"
#include "startup/notices.h"
#include "ui/main_window.h"
#include "version.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    using velmora::startup::CommandLine;
    using velmora::startup::Notice;
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    const CommandLine line = velmora::startup::ReadCommandLine(Arguments(argc, argv));
    switch (line.request) {
        case CommandLine::Request::Help:
            std::fputs(velmora::startup::UsageText().toUtf8().constData(), stdout);
            return 0;
        case CommandLine::Request::Version: std::puts("velmora " VELMORA_VERSION); return 0;
        case CommandLine::Request::Error:
            std::fprintf(stderr, "velmora: %s\nUsage: velmora [--help | --version]\n",
                         line.error.toUtf8().constData());
            return 2;
        case CommandLine::Request::Window: break;
    }
    // Checked ahead of StartApplication because Qt aborts the process when its platform plugin
    // cannot connect, which would leave no chance to tell the notice.
    velmora::startup::DisplayCheck display(line.platform, line.display);
    if (!display.Reachable()) {
        velmora::startup::Tell(Notice::NoDisplay);
        return 1;
    }

    const auto app = velmora::startup::StartApplication(argc, argv);
    display.Release();
    if (!velmora::startup::ScreenCanBeDrawn()) {
        velmora::startup::Tell(Notice::TooFewColours);
        return 1;
    }
    if (!velmora::look::SetUpApplication(*app)) {
        velmora::startup::Tell(Notice::NoQtTranslation);
    }
    if (!velmora::look::JapaneseFontInstalled()) {
        velmora::startup::Tell(Notice::NoJapaneseFont);
    }
    // Lets the desktop match the window to its installed entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    // Declared after app, so it is destroyed first on return; a widget must not outlive its
    // QApplication.
    velmora::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
