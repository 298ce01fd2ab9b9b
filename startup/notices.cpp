/*
 * Prints fixed notices in two languages and builds the QApplication under a temporary message
 * handler. While the constructor runs, a fatal Qt message becomes the NoDisplay notice and exit
 * status 1, and other messages go on to the handler installed before. That handler is kept in a
 * variable of the whole process, so two starts must not overlap.
 */
#include "startup/notices.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdlib>

namespace velmora::startup {
namespace {

struct NoticeText {
    Notice notice;
    const char* japanese;
    const char* english;
};

constexpr NoticeText kNotices[] = {
    {Notice::NoDisplay,
     "velmora: ウィンドウを開ける画面がありません。デスクトップの中から起動してください。",
     "velmora: no usable display (DISPLAY or WAYLAND_DISPLAY); start it from a desktop session."},
    {Notice::TooFewColours,
     "velmora: 画面の色数が足りません。16 ビット以上の色で表示できる画面で起動してください。",
     "velmora: the screen has too few colours; it needs a display of 16-bit colour or more."},
    {Notice::NoQtTranslation,
     "velmora: Qt の日本語訳が見つかりません。パッケージ qt6-translations-l10n を入れてください。",
     "velmora: Qt's Japanese translation is missing; install the package qt6-translations-l10n."},
    {Notice::NoJapaneseFont,
     "velmora: 日本語を表示できるフォントがありません。パッケージ fonts-vlgothic "
     "を入れてください。",
     "velmora: no installed font covers Japanese; install the package fonts-vlgothic."},
};

QtMessageHandler previousHandler = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        Tell(Notice::NoDisplay);
        std::fflush(stderr);
        // _Exit flushes no stream and runs no destructors, hence the flush above; returning from
        // here instead would let Qt abort.
        std::_Exit(1);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

void Tell(Notice notice, std::FILE* out) {
    for (const NoticeText& text : kNotices) {
        if (text.notice == notice) {
            std::fprintf(out, "%s\n%s\n", text.japanese, text.english);
        }
    }
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(EndOnFatal);
    auto app = std::make_unique<QApplication>(argc, argv);
    // A fatal message after this point gets its former treatment.
    qInstallMessageHandler(previousHandler);
    return app;
}

}  // namespace velmora::startup
