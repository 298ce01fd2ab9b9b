// Opens one window over an empty stand-in for the main window, so that it can be
// looked at or photographed: dialogs_preview [--dark] frm1|frm2|frm3|frm4|frm5|icon
// frm1 is the main window itself; --dark shows it under a dark colour scheme.
// "icon" writes the program icon at 16, 32 and 256 pixels as PNG files instead.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>

#include "dialogs/dialogs.h"
#include "look/application.h"
#include "look/window_look.h"
#include "tests/support/dark_scheme.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    (void)velmora::look::SetUpApplication(app);
    QStringList args = QApplication::arguments();
    if (args.value(1) == QStringLiteral("--dark")) {
        QApplication::setPalette(velmora::testing::DarkScheme());
        args.removeAt(1);
    }
    const QString which = args.value(1);
    if (which == QStringLiteral("frm1")) {
        velmora::ui::MainWindow window;
        window.show();
        return QApplication::exec();
    }
    if (which == QStringLiteral("icon")) {
        for (const int size : {16, 32, 256}) {
            velmora::look::ProgramIcon()
                .pixmap(QSize(size, size))
                .save(QStringLiteral("velmora-icon-%1.png").arg(size));
        }
        return 0;
    }
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Velmora"));
    owner.resize(200, 100);
    owner.move(0, 0);
    owner.show();
    using Show = void (*)(QWidget*);
    const std::pair<const char*, Show> windows[] = {
        {"frm2", velmora::dialogs::ShowFormulaHelp},
        {"frm3", velmora::dialogs::ShowSelectionHelp},
        {"frm4", velmora::dialogs::ShowInputHelp},
        {"frm5", velmora::dialogs::ShowAbout},
    };
    for (const auto& [name, show] : windows) {
        if (which == QLatin1String(name)) {
            show(&owner);
            return 0;
        }
    }
    std::fprintf(stderr, "usage: dialogs_preview [--dark] frm1|frm2|frm3|frm4|frm5|icon\n");
    return 2;
}
