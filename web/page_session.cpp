/*
 * Runs events on the model and turns the message one stops at into a box for the page. Run() and
 * Answer() both end in TakeWaiting(), which copies the model's waiting message to pending_; while
 * that is set, Run() drops events and Answer() carries the stopped one further. The model does not
 * exist until StartUp(), called directly or by a Restore() that succeeds, so one of them must come
 * first. A calculation's answer is kept with the panel it filled, for CopiedPanel() to compare
 * with the present one.
 */
#include "web/page_session.h"

#include <string>
#include <variant>

#include "window/calculated_case.h"
#include "window/command_line.h"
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
    calculated_.reset();
    // pending_ has to be empty by now, or Run() would drop this event.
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
    return window::Fragment(Shown());
}

void PageSession::Run(const Event& event) {
    // While a message waits, the window takes no input, as on the desktop.
    if (pending_) {
        return;
    }
    event(*model_);
    TakeWaiting();
}

void PageSession::RunCommand(window::Command command) {
    // Read before Run(), which may set pending_: a command dropped because a message was waiting
    // must not keep an answer.
    const bool calculates = command == window::Command::Calculate && !pending_;
    Run([command](window::WindowModel& model) { model.Run(command); });
    if (calculates) {
        KeepAnswer();
    }
}

void PageSession::Answer(bool answer) {
    if (!pending_) {
        return;
    }
    // Only a question about a missing input goes on with a calculation.
    const bool calculating = std::holds_alternative<window::MissingInput>(*model_->Waiting());
    model_->Answer(answer);
    TakeWaiting();
    if (calculating) {
        KeepAnswer();
    }
}

void PageSession::KeepAnswer() {
    const ShownAnswer& last = model_->LastAnswer();
    // A calculation stopped at a message has nothing to keep yet. Returning leaves the earlier
    // answer in calculated_, which does no harm as CopiedPanel() checks it against the panel.
    if (pending_ || !last.answer) {
        return;
    }
    const window::WindowState& state = model_->State();
    calculated_ = CalculatedAnswer{
        window::CommandLine(window::CalculatedCase(state, model_->Values().arithmeticCode)),
        last.texts, state.results};
}

std::optional<CopiedResult> PageSession::CopiedPanel() const {
    // The whole panel is compared, so a result edited by hand and then put back as it was can be
    // copied again.
    if (!calculated_ || calculated_->panel != Shown().results) {
        return std::nullopt;
    }
    return CopyOf(calculated_->commandLine, ReadShown(calculated_->texts));
}

void PageSession::TakeWaiting() {
    const std::optional<window::OpenMessage>& waiting = model_->Waiting();
    pending_ = waiting ? std::optional<PendingMessage>(BoxFor(*waiting)) : std::nullopt;
}

}  // namespace velmora::web
