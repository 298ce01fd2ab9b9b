#pragma once

#include <QString>
#include <QStringList>

namespace velmora::startup {

// What the command line asks for. The program takes no arguments of its own
// beyond --help and --version; Qt's options (-platform, -display, -style,
// -reverse and the like) pass through to Qt, which reads them itself.
struct CommandLine {
    enum class Request { Window, Help, Version, Error };
    Request request = Request::Window;
    QString error;     // with Error: what was wrong, in Qt's words
    QString platform;  // Qt's -platform, if given
    QString display;   // Qt's -display, if given
};

// Reads `arguments` (the program name first), without a QCoreApplication: the
// usage and the version must be printable where no window could open.
CommandLine ReadCommandLine(const QStringList& arguments);

// The text --help prints, ending in a line break.
QString UsageText();

}  // namespace velmora::startup
