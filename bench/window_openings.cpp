// How much memory each opening of a help or About window leaves behind: opens
// each window many times over a stand-in for the main window, closing it as
// soon as it is up, and prints the resident set size after a warm-up and at
// the end. A window that leaves nothing lasting grows by a few bytes an
// opening at most (the allocator's own rounding).
//
//   window_openings [N]      N openings of each window, default 1000

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <utility>

#include "dialogs/dialogs.h"
#include "look/application.h"

namespace {

// The resident set size in KiB, as the kernel counts it.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// Opens the window once and closes it from its own event loop once it has
// been put on the screen and painted, as a user's click would.
void OpenAndClose(void (*show)(QWidget*), QWidget& owner) {
    auto* closer = new QTimer(&owner);
    QObject::connect(closer, &QTimer::timeout, closer, [closer] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || window->windowHandle() == nullptr ||
            !window->windowHandle()->isExposed()) {
            return;  // not up yet: look again on the next turn of the loop
        }
        window->repaint();
        window->done(QDialog::Accepted);
        closer->deleteLater();
    });
    closer->start(1);
    show(&owner);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    (void)velmora::look::SetUpApplication(app);
    const int openings = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    constexpr int kWarmUp = 50;
    QWidget owner;
    owner.resize(200, 100);
    owner.show();

    const std::pair<const char*, void (*)(QWidget*)> windows[] = {
        {"frm2 formulas", velmora::dialogs::ShowFormulaHelp},
        {"frm3 selection", velmora::dialogs::ShowSelectionHelp},
        {"frm4 input", velmora::dialogs::ShowInputHelp},
        {"frm5 About", velmora::dialogs::ShowAbout},
    };
    std::printf("%-16s %12s %12s %14s\n", "window", "RSS after", "RSS after", "growth per");
    std::printf("%-16s %12s %12d %14s\n", "", "warm-up", openings, "opening");
    for (const auto& [name, show] : windows) {
        for (int i = 0; i < kWarmUp; ++i) {
            OpenAndClose(show, owner);
        }
        const long before = ResidentKiB();
        for (int i = 0; i < openings; ++i) {
            OpenAndClose(show, owner);
        }
        const long after = ResidentKiB();
        std::printf("%-16s %9ld KiB %9ld KiB %10.2f KiB\n", name, before, after,
                    static_cast<double>(after - before) / openings);
    }
    return 0;
}
