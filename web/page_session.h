#pragma once

// The page's one window: the model, the user's events on it, and the messages
// it shows. Everything the page knows of the message interface is here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/copied_result.h"
#include "window/control_model.h"
#include "window/result_panel.h"
#include "window/window_commands.h"
#include "window/window_model.h"

namespace velmora::web {

struct MessageButton {
    std::string caption;  // "&" marks the access key
    bool answer;          // what pressing it answers: Yes or OK is true
    bool isDefault;       // Enter presses it, and it has the focus first
    bool isEscape;        // Escape and the title bar's close box press it
};

// A message box that the page is to show.
struct PendingMessage {
    std::string title;
    std::string text;  // lines joined by a carriage return
    std::vector<MessageButton> buttons;
};

// A page cannot hold a C++ call open while the user reads a message: the call
// must return to the browser to let the page draw the box and take the click.
// An event that stops at a message returns with the message pending and the
// window as the event has left it so far; the user's answer goes on with the
// event from there.
class PageSession {
  public:
    using Event = std::function<void(window::WindowModel&)>;

    PageSession() = default;
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    // A fresh window, as the program starts.
    void StartUp();

    // A fresh window filled from the words of a page's address, as the user
    // would have filled it, and not calculated. False, changing nothing, for
    // words that do not read whole.
    bool Restore(std::string_view fragment);
    // The window's state as the words of the page's address.
    std::string Address() const;

    // One user event on the window. Returns with Pending() set when it shows a
    // message; the event goes on with Answer(). Ignored while a message waits.
    void Run(const Event& event);
    // One of the commands the model carries out, as Run does it.
    void RunCommand(window::Command command);
    void Answer(bool answer);

    // What a copy of the result panel puts on the clipboard, while the panel
    // shows what a calculation left on it; nothing once it shows anything else
    // (cleared, failed, edited by hand).
    std::optional<CopiedResult> CopiedPanel() const;

    // The message waiting for an answer, if any.
    const std::optional<PendingMessage>& Pending() const { return pending_; }

    // What the window shows: the model's state, as far as the event has come.
    const window::WindowState& Shown() const { return model_->State(); }

  private:
    // The case of the answer the panel shows, as it was when calculated: the
    // inputs may change afterwards while the panel still shows their result.
    struct CalculatedAnswer {
        std::string commandLine;
        PanelFill texts;
        ResultPanel panel;
    };

    void TakeWaiting();
    // After a calculate command has gone as far as it goes: its answer, if it showed one.
    void KeepAnswer();

    std::unique_ptr<window::WindowModel> model_;
    std::optional<PendingMessage> pending_;
    std::optional<CalculatedAnswer> calculated_;
};

}  // namespace velmora::web
