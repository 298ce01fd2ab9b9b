#pragma once

// The page's one window: the model, the user's events on it, and the messages
// it shows. Everything the page knows of the message interface is here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/control_model.h"
#include "window/window_model.h"

namespace velmora::web {

struct MessageButton {
    std::string caption;  // "&" marks the access key
    bool answer;          // what pressing it answers: Yes or OK is true
    bool isDefault;       // Enter presses it, and it has the focus first
    bool isEscape;        // Escape and the title bar's close box press it
};

// A message box that the page is to show, with what stood behind it in the
// window when the command showed it.
struct PendingMessage {
    std::string title;
    std::string text;  // lines joined by a carriage return
    std::vector<MessageButton> buttons;
    window::WindowState behind;
};

// A page cannot hold a C++ call open while the user reads a message: the call
// must return to the browser to let the page draw the box and take the click.
// So an event that shows messages is run again from its start, from the state
// the window had before it, with the answers given so far, until it shows a
// message not yet answered (that run is thrown away and the message waits for
// the user) or it ends (that run is the event's outcome). The model's routines
// are plain functions of the window's state and the answers, so each run goes
// the same way as the last up to the new message, and the order of messages
// and changes is the desktop's.
class PageSession {
  public:
    using Event = std::function<void(window::WindowModel&)>;

    PageSession();
    ~PageSession();
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    // A fresh window, as the program starts.
    void StartUp();

    // One user event on the window. Returns with Pending() set when it shows a
    // message; the event goes on with Answer(). Ignored while a message waits.
    void Run(Event event);
    void Answer(bool answer);

    // The message waiting for an answer, if any.
    const std::optional<PendingMessage>& Pending() const { return pending_; }

    // What the window shows: what stands behind the waiting message, or the
    // model's state once the event is over.
    const window::WindowState& Shown() const;

  private:
    class Recorder;
    void Replay();

    std::unique_ptr<Recorder> messages_;
    std::unique_ptr<window::WindowModel> model_;
    window::WindowModel::Snapshot before_;
    Event event_;
    std::vector<bool> answers_;
    std::optional<PendingMessage> pending_;
};

}  // namespace velmora::web
