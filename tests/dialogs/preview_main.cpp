// Opens one window over an empty stand-in for the main window, so that it can be
// looked at or photographed: dialogs_preview frm2|frm3|frm4|frm5|icon
// "icon" writes the program icon at 16, 32 and 256 pixels as PNG files instead.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>

#include "dialogs/dialogs.h"
#include "look/window_look.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString which = args.value(1);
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
    std::fprintf(stderr, "usage: dialogs_preview frm2|frm3|frm4|frm5|icon\n");
    return 2;
}
