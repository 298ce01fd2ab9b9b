#pragma once

#include <QString>

struct xcb_connection_t;

namespace velmora::startup {

// Whether Qt will find a display to open the window on, asked before Qt is
// started: when its platform plugin cannot connect, Qt aborts the program with
// a message about reinstalling it. `platform` and `display` are Qt's -platform
// and -display options, empty when not given; otherwise QT_QPA_PLATFORM,
// DISPLAY and WAYLAND_DISPLAY decide, as they do for Qt. An X server must
// accept a connection and a Wayland compositor's socket must answer. Platforms
// that draw without a display (offscreen, minimal, a frame buffer) always count
// as reachable.
//
// The check keeps the connection it made to an X server until Release(): an X
// server with no other client resets itself when its last client leaves, and
// Qt's own connection would wait some 40 ms for that.
class DisplayCheck {
  public:
    DisplayCheck(const QString& platform, const QString& display);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool Reachable() const { return reachable_; }
    // Closes the check's connection, once Qt holds its own.
    void Release();

  private:
    bool reachable_ = false;
    xcb_connection_t* connection_ = nullptr;
};

// Whether the primary screen has colours enough to draw on, once the
// application exists. Qt 6.4 crashes while painting frames on a screen of
// fewer than 15 bits per pixel (an 8-bit X display); 15 bits and up draw as usual.
bool ScreenCanBeDrawn();

}  // namespace velmora::startup
