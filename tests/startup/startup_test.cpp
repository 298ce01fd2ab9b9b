#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include "version.h"

namespace {

struct Outcome {
    int status = -1;
    bool crashed = false;
    std::string out;
    std::string err;
};

// The environment of a terminal outside any desktop: no display of either kind.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

Outcome RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    Outcome run;
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    run.status = program.exitCode();
    run.crashed = program.exitStatus() == QProcess::CrashExit;
    run.out = program.readAllStandardOutput().toStdString();
    run.err = program.readAllStandardError().toStdString();
    return run;
}

// Qt's own complaints (about XDG_RUNTIME_DIR, say) may stand before ours; what
// the program says itself is the lines that start with its name.
std::vector<std::string> OwnLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("velmora"))) {
            lines.push_back(line.toStdString());
        }
    }
    return lines;
}

const std::string kNoDisplay =
    "velmora: ウィンドウを開ける画面がありません。デスクトップの中から起動してください。";

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int status;
    std::string out;  // a line stdout must hold, or empty for none at all
    std::string err;  // the start of stderr, or empty for nothing
};

TEST(CommandLineTest, HelpAndVersionEndAtOnceAndAnythingElseIsRefused) {
    const CommandLineCase cases[] = {
        {"help", {QStringLiteral("--help")}, 0, "Usage: velmora [--help | --version]", ""},
        {"short help", {QStringLiteral("-h")}, 0, "Usage: velmora [--help | --version]", ""},
        {"version", {QStringLiteral("--version")}, 0, "velmora " VELMORA_VERSION, ""},
        {"unknown option", {QStringLiteral("--bogus")}, 2, "", "velmora: Unknown option 'bogus'."},
        {"a file name",
         {QStringLiteral("values.txt")},
         2,
         "",
         "velmora: Unexpected argument 'values.txt'."},
        {"Qt's option without its value",
         {QStringLiteral("-style")},
         2,
         "",
         "velmora: Missing value after '-style'."},
        // A Qt option is Qt's: it passes, and the run fails only for want of a display.
        {"Qt's own option", {QStringLiteral("-reverse")}, 1, "", kNoDisplay},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunProgram(c.arguments, WithoutDisplay());
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, c.status);
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_NE(run.out.find(c.out + "\n"), std::string::npos) << run.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            const std::vector<std::string> own = OwnLines(run.err);
            ASSERT_FALSE(own.empty()) << run.err;
            EXPECT_EQ(own.front(), c.err);
        }
    }
}

struct NoDisplayCase {
    const char* name;
    QStringList settings;  // NAME=value, added to an environment without a display
};

// Whatever platform Qt would try, the program ends with the same two lines
// and status 1, and is never aborted.
TEST(NoDisplayTest, SaysSoInJapaneseAndEnglishAndEndsWithStatusOne) {
    QTemporaryDir emptyRuntime;
    ASSERT_TRUE(emptyRuntime.isValid());
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=") + emptyRuntime.path();
    const NoDisplayCase cases[] = {
        {"no DISPLAY", {}},
        {"an X display nobody serves", {QStringLiteral("DISPLAY=:97")}},
        {"Wayland without a compositor", {QStringLiteral("QT_QPA_PLATFORM=wayland"), runtime}},
        {"a Wayland session without a compositor",
         {QStringLiteral("XDG_SESSION_TYPE=wayland"), runtime}},
        {"a compositor named that does not answer",
         {QStringLiteral("WAYLAND_DISPLAY=wayland-9"), runtime}},
        {"a platform plugin that does not exist", {QStringLiteral("QT_QPA_PLATFORM=nowhere")}},
    };
    for (const NoDisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = WithoutDisplay();
        for (const QString& setting : c.settings) {
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        const Outcome run = RunProgram({}, environment);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> expected{
            kNoDisplay,
            "velmora: no usable display (DISPLAY or WAYLAND_DISPLAY); start it from a desktop "
            "session."};
        EXPECT_EQ(OwnLines(run.err), expected) << run.err;
    }
}

// An X server of its own, with the screen depth asked for; gone with the object.
class PrivateXvfb {
  public:
    explicit PrivateXvfb(const QString& program, int depth) {
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Xvfb writes its display number to the given descriptor once it
        // accepts clients; 1 is the standard output read here.
        server_.start(
            program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("640x480x%1").arg(depth)});
        while (server_.waitForReadyRead(10000)) {
            display_ += QString::fromLatin1(server_.readAllStandardOutput());
            if (display_.endsWith(u'\n')) {
                break;
            }
        }
        display_ = QStringLiteral(":") + display_.trimmed();
    }
    ~PrivateXvfb() {
        server_.terminate();
        server_.waitForFinished();
    }
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;
    bool Started() const { return display_.size() > 1; }
    const QString& Display() const { return display_; }

  private:
    QProcess server_;
    QString display_;
};

// Qt 6.4 crashes painting frames on an 8-bit screen; the program must say why
// it cannot start instead.
TEST(ScreenDepthTest, AnEightBitDisplayEndsWithANoticeNotACrash) {
    // Without Xvfb the case cannot run; it says so rather than pass unseen.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed (package xvfb), so no 8-bit display can be made";
    }
    PrivateXvfb server(xvfb, 8);
    ASSERT_TRUE(server.Started()) << "Xvfb did not start";
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Outcome run = RunProgram({}, environment);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected{
        "velmora: 画面の色数が足りません。16 ビット以上の色で表示できる画面で起動してください。",
        "velmora: the screen has too few colours; it needs a display of 16-bit colour or more."};
    EXPECT_EQ(OwnLines(run.err), expected) << run.err;
}

// Starts the program on the offscreen platform and reads its stderr until
// `notice` appears, then half a second longer; returns what it said, and
// whether it was still running then.
std::pair<std::string, bool> SayingWhileRunning(const QString& program,
                                                const QProcessEnvironment& environment,
                                                const QByteArray& notice) {
    QProcess run;
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(offscreen);
    run.setReadChannel(QProcess::StandardError);
    run.start(program, QStringList());
    QByteArray err;
    while (!err.contains(notice) && run.waitForReadyRead(20000)) {
        err += run.readAllStandardError();
    }
    // Given a moment to say it a second time, or to end.
    run.waitForFinished(500);
    err += run.readAllStandardError();
    const bool running = run.state() == QProcess::Running;
    run.kill();
    run.waitForFinished();
    return {err.toStdString(), running};
}

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Where fontconfig knows no font that covers Japanese (here: none at all), the
// program says once which package to install, and goes on to its window.
TEST(MissingPieceTest, NoJapaneseFontIsReportedOnceAndTheProgramGoesOn) {
    QTemporaryDir fonts;
    ASSERT_TRUE(fonts.isValid());
    const QString config = fonts.filePath(QStringLiteral("fonts.conf"));
    WriteFile(config, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                     "<cachedir>%1/cache</cachedir></fontconfig>\n")
                          .arg(fonts.path()));
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    const auto [err, running] = SayingWhileRunning(QStringLiteral(VELMORA_PROGRAM), environment,
                                                   "install the package fonts-vlgothic");
    EXPECT_TRUE(running) << err;
    const std::vector<std::string> expected{
        "velmora: 日本語を表示できるフォントがありません。パッケージ fonts-vlgothic "
        "を入れてください。",
        "velmora: no installed font covers Japanese; install the package fonts-vlgothic."};
    EXPECT_EQ(OwnLines(err), expected) << err;
}

// Without Qt's Japanese translation the program says which package brings it,
// once, and goes on with Qt's texts in English. A copy of the program beside
// a qt.conf that points Qt's translations at an empty folder stands for a
// system without them.
TEST(MissingPieceTest, NoQtTranslationIsReportedOnceAndTheProgramGoesOn) {
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString copy = place.filePath(QStringLiteral("velmora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_PROGRAM), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(QDir(place.path()).mkdir(QStringLiteral("translations")));
    WriteFile(place.filePath(QStringLiteral("qt.conf")),
              QStringLiteral("[Paths]\nPlugins=%1\nTranslations=%2\n")
                  .arg(QLibraryInfo::path(QLibraryInfo::PluginsPath),
                       place.filePath(QStringLiteral("translations"))));
    const auto [err, running] =
        SayingWhileRunning(copy, WithoutDisplay(), "install the package qt6-translations-l10n");
    EXPECT_TRUE(running) << err;
    const std::vector<std::string> expected{
        "velmora: Qt の日本語訳が見つかりません。パッケージ qt6-translations-l10n "
        "を入れてください。",
        "velmora: Qt's Japanese translation is missing; install the package "
        "qt6-translations-l10n."};
    EXPECT_EQ(OwnLines(err), expected) << err;
}

}  // namespace
