#pragma once

// A stand-in for the window's message boxes: records every message, answers
// questions from a script, and fails the test on a question nobody scripted or
// a message the test never looked at.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/shown_message.h"
#include "window/message_texts.h"
#include "window/messages.h"

namespace velmora::window {

// A failing comparison prints each message as the user would read it.
inline void PrintText(const MessageText& text, std::ostream* out) {
    *out << "[" << text.title << "] " << text.text;
}
inline void PrintTo(const MissingInput& message, std::ostream* out) {
    PrintText(TextOf(message), out);
}
inline void PrintTo(const SelectionAdvice& message, std::ostream* out) {
    PrintText(TextOf(Notice{message}), out);
}
inline void PrintTo(const UnknownCode& message, std::ostream* out) {
    PrintText(TextOf(Notice{message}), out);
}
inline void PrintTo(const CalculationFailed& message, std::ostream* out) {
    PrintText(TextOf(Notice{message}), out);
}

}  // namespace velmora::window

namespace velmora::testing {

class ScriptedMessages : public window::Messages {
  public:
    ~ScriptedMessages() override {
        EXPECT_TRUE(shown_.empty())
            << "messages the test did not check: " << ::testing::PrintToString(shown_);
        EXPECT_TRUE(answers_.empty()) << "scripted answers left unused: " << answers_.size();
    }

    // Answers for the next questions, in order (true is Yes).
    void Answer(std::initializer_list<bool> answers) {
        answers_.insert(answers_.end(), answers.begin(), answers.end());
    }

    // Runs `look` as each message appears, to see what stands behind it.
    void OnEachMessage(std::function<void()> look) { look_ = std::move(look); }

    // Everything shown since the last call, oldest first.
    std::vector<Message> Take() { return std::exchange(shown_, {}); }

    void Inform(const window::Notice& notice) override { Record(AsMessage(notice)); }

    bool Ask(const window::MissingInput& question) override {
        Record(Message(std::in_place_type<window::MissingInput>, question));
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << window::TextOf(question).text;
            return false;
        }
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

  private:
    void Record(const Message& message) {
        shown_.push_back(message);
        if (look_) {
            look_();
        }
    }

    std::function<void()> look_;
    std::vector<Message> shown_;
    std::deque<bool> answers_;
};

}  // namespace velmora::testing
