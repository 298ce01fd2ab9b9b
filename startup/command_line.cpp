/*
 * Sorts the program's arguments into an error, help, version or a plain start, and picks out the
 * platform and display values. It parses without acting: nothing is printed and the process is not
 * ended here, so the caller carries out the request. Qt's own options are accepted alongside, and
 * any positional argument is an error.
 */
#include "startup/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace velmora::startup {
namespace {

// The options that QGuiApplication and QApplication take out of the command
// line themselves, and whether each takes a value. They are declared only so
// that they are not refused here.
struct QtOption {
    // Written without the leading dash, as QCommandLineOption expects.
    const char* name;
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},   QtOption{"reverse", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},
    QtOption{"widgetcount", false},
};

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform offscreen"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because the help text comes from UsageText, not from the parser.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        // A non-empty value name makes the parser consume the next argument. Without it, the
        // "offscreen" of "-platform offscreen" would be left over as a positional argument and
        // refused.
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        parser.addOption(option);
    }

    CommandLine line;
    // parse() reports failure by its result, where process() would print a message and exit. The
    // order of the branches sets precedence: an error hides help, and help wins over version.
    if (!parser.parse(arguments)) {
        line.request = CommandLine::Request::Error;
        line.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.request = CommandLine::Request::Error;
        line.error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    } else if (parser.isSet(help)) {
        line.request = CommandLine::Request::Help;
    } else if (parser.isSet(version)) {
        line.request = CommandLine::Request::Version;
    }
    // Read whatever the outcome above; an option that was not passed gives an empty string.
    line.platform = parser.value(QStringLiteral("platform"));
    line.display = parser.value(QStringLiteral("display"));
    return line;
}

// Kept by hand, so an option added to the parser must be added here too.
QString UsageText() {
    return QStringLiteral(
        "Usage: velmora [--help | --version]\n"
        "金属ベローズの荷重・応力・寸法の概略値を求めます。引数なしで起動するとウィンドウを開きます"
        "。\n"
        "First-approximation load, stress and dimensions of metal bellows; without\n"
        "arguments it opens its window.\n"
        "\n"
        "  -h, --help     この説明を表示します / show this help\n"
        "  -v, --version  バージョンを表示します / show the version\n"
        "\n"
        "Qt's own options (-platform, -display, -style, ...) are passed to Qt.\n");
}

}  // namespace velmora::startup
