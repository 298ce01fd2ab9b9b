#include "web/page_session.h"

#include <cstddef>
#include <utility>

#include "window/message_texts.h"
#include "window/messages.h"

namespace velmora::web {

// Answers the messages of one run from the answers given so far and keeps the
// first one that has no answer yet, with the window as it stands at that moment.
class PageSession::Recorder final : public window::Messages {
  public:
    void Begin(const std::vector<bool>& answers, const window::WindowModel& model) {
        answers_ = &answers;
        model_ = &model;
        next_ = 0;
        unanswered_.reset();
    }

    // Not std::exchange(unanswered_, {}): GCC 12 then warns falsely, inside
    // libstdc++, that the strings of the empty optional may be uninitialised.
    std::optional<PendingMessage> TakeUnanswered() {
        std::optional<PendingMessage> taken = std::move(unanswered_);
        unanswered_.reset();
        return taken;
    }

    void Inform(const window::Notice& notice) override {
        Meet(window::TextOf(notice), {{std::string(window::kOkCaption), true, true, true}});
    }

    // Yes is the default; Escape answers No, as the desktop's box does.
    bool Ask(const window::MissingInput& question) override {
        return Meet(window::TextOf(question),
                    {{std::string(window::kYesCaption), true, true, false},
                     {std::string(window::kNoCaption), false, false, true}});
    }

  private:
    bool Meet(const window::MessageText& message, std::vector<MessageButton> buttons) {
        if (next_ < answers_->size()) {
            return (*answers_)[next_++];
        }
        if (!unanswered_) {
            unanswered_ = PendingMessage{std::string(message.title), message.text,
                                         std::move(buttons), model_->State()};
        }
        // The rest of this run is thrown away. No ends a calculate command at
        // once; after a note the routine goes on, but nothing it does is kept.
        return false;
    }

    const std::vector<bool>* answers_ = nullptr;
    const window::WindowModel* model_ = nullptr;
    std::size_t next_ = 0;
    std::optional<PendingMessage> unanswered_;
};

PageSession::PageSession() : messages_(std::make_unique<Recorder>()) {}

PageSession::~PageSession() = default;

void PageSession::StartUp() {
    model_ = std::make_unique<window::WindowModel>(*messages_);
    pending_.reset();
    Run([](window::WindowModel& model) { model.StartUp(); });
}

void PageSession::Run(Event event) {
    // While a message waits, the window takes no input, as on the desktop.
    if (pending_) {
        return;
    }
    before_ = model_->Save();
    event_ = std::move(event);
    answers_.clear();
    Replay();
}

void PageSession::Answer(bool answer) {
    if (!pending_) {
        return;
    }
    answers_.push_back(answer);
    Replay();
}

const window::WindowState& PageSession::Shown() const {
    return pending_ ? pending_->behind : model_->State();
}

void PageSession::Replay() {
    model_->Restore(before_);
    messages_->Begin(answers_, *model_);
    event_(*model_);
    pending_ = messages_->TakeUnanswered();
}

}  // namespace velmora::web
