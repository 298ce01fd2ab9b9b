#pragma once

// A stand-in for the window's message boxes that accepts any message: it keeps
// each one with the words it would show and answers every question from a
// supplier, so a test can run far more commands than it could script answers for.

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/window_invariants.h"
#include "window/message_texts.h"
#include "window/messages.h"

namespace velmora::testing {

class AnsweringMessages : public window::Messages {
  public:
    // Answers Yes to every question until told otherwise.
    AnsweringMessages() : answer_([] { return true; }) {}

    void AnswerWith(std::function<bool()> answer) { answer_ = std::move(answer); }

    // Everything shown since the last call, oldest first.
    std::vector<ShownMessage> Take() { return std::exchange(shown_, {}); }

    void Inform(const window::Notice& notice) override {
        shown_.push_back({AsMessage(notice), window::TextOf(notice).text, false});
    }

    bool Ask(const window::MissingInput& question) override {
        const bool answer = answer_();
        shown_.push_back({question, window::TextOf(question).text, answer});
        return answer;
    }

  private:
    std::function<bool()> answer_;
    std::vector<ShownMessage> shown_;
};

}  // namespace velmora::testing
