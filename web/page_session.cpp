#include "web/page_session.h"

#include <string>
#include <variant>

#include "window/message_texts.h"
#include "window/messages.h"
#include "window/state_words.h"

namespace velmora::web {
namespace {

PendingMessage BoxFor(const window::OpenMessage& message) {
    if (const auto* question = std::get_if<window::MissingInput>(&message)) {
        // Yes is the default; Escape answers No, as the desktop's box does.
        const window::MessageText words = window::TextOf(*question);
        return {std::string(words.title),
                words.text,
                {{std::string(window::kYesCaption), true, true, false},
                 {std::string(window::kNoCaption), false, false, true}}};
    }
    const window::MessageText words = window::TextOf(std::get<window::Notice>(message));
    return {std::string(words.title),
            words.text,
            {{std::string(window::kOkCaption), true, true, true}}};
}

}  // namespace

void PageSession::StartUp() {
    model_ = std::make_unique<window::WindowModel>();
    pending_.reset();
    Run([](window::WindowModel& model) { model.StartUp(); });
}

bool PageSession::Restore(std::string_view fragment) {
    const std::optional<window::StateWords> words = window::ReadFragment(fragment);
    if (!words) {
        return false;
    }
    StartUp();
    Run([&words](window::WindowModel& model) { window::FillWindow(model, *words); });
    return true;
}

std::string PageSession::Address() const {
    return window::Fragment(window::WordsOf(Shown()));
}

void PageSession::Run(const Event& event) {
    // While a message waits, the window takes no input, as on the desktop.
    if (pending_) {
        return;
    }
    event(*model_);
    TakeWaiting();
}

void PageSession::Answer(bool answer) {
    if (!pending_) {
        return;
    }
    model_->Answer(answer);
    TakeWaiting();
}

void PageSession::TakeWaiting() {
    const std::optional<window::OpenMessage>& waiting = model_->Waiting();
    pending_ = waiting ? std::optional<PendingMessage>(BoxFor(*waiting)) : std::nullopt;
}

}  // namespace velmora::web
