#include "startup/display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <xcb/xcb.h>

namespace velmora::startup {
namespace {

// The plugins Qt may try: the -platform option, else QT_QPA_PLATFORM, else
// Wayland where a compositor is named or the session is a Wayland one, and X.
// Where Qt's own choice is narrower, a display found here that Qt does not
// try still ends in the notice, through the guard around Qt's start.
QStringList PlatformCandidates(const QString& platform) {
    QString names = platform;
    if (names.isEmpty()) {
        names = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (names.isEmpty()) {
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland");
        names = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList candidates;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) {
        candidates << name.section(u':', 0, 0).trimmed();  // "xcb:option" names the plugin xcb
    }
    return candidates;
}

// The connection, or null where the server refused it.
xcb_connection_t* ConnectToXServer(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection =
        xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

bool WaylandCompositorAnswers() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return true;  // a connection handed over by the parent, already open
    }
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty()) {
        path = "wayland-0";
    }
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return false;
        }
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answered;
}

}  // namespace

DisplayCheck::DisplayCheck(const QString& platform, const QString& display) {
    for (const QString& candidate : PlatformCandidates(platform)) {
        if (candidate == QStringLiteral("xcb")) {
            connection_ = ConnectToXServer(display);
            reachable_ = connection_ != nullptr;
        } else if (candidate.startsWith(QStringLiteral("wayland"))) {
            reachable_ = WaylandCompositorAnswers();
        } else {
            reachable_ = true;
        }
        if (reachable_) {
            return;
        }
    }
}

DisplayCheck::~DisplayCheck() {
    Release();
}

void DisplayCheck::Release() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
}

bool ScreenCanBeDrawn() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr || screen->depth() >= 15;
}

}  // namespace velmora::startup
