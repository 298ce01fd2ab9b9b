#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

class QApplication;

namespace velmora::startup {

// What the program tells a user on the terminal when it cannot start, or
// starts without something it should have. The window itself speaks Japanese;
// a notice says the same in Japanese first and then in English, as the
// terminal may be where Japanese cannot be read.
enum class Notice : std::uint8_t {
    NoDisplay,        // ends the program
    TooFewColours,    // ends the program
    NoQtTranslation,  // Qt's menus and buttons stay English
    NoJapaneseFont,   // the window's texts are drawn as boxes
};

// Writes the notice's two lines to `out`.
void Tell(Notice notice, std::FILE* out = stderr);

// Starts Qt's application object. A fatal error that Qt raises meanwhile (a
// platform plugin that cannot be loaded or cannot connect) tells NoDisplay and
// ends the program with status 1, where Qt would abort it.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace velmora::startup
