#pragma once

// A stand-in for the window's message boxes: records every message, answers
// questions from a script, and fails the test on a question nobody scripted or
// a message the test never looked at.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "window/messages.h"

namespace velmora::testing {

struct Shown {
    std::string title;
    std::string text;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "[" << shown.title << "] " << shown.text;
}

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
    std::vector<Shown> Take() { return std::exchange(shown_, {}); }

    void Inform(std::string_view title, std::string_view text) override { Record(title, text); }

    bool AskYesNo(std::string_view title, std::string_view text) override {
        Record(title, text);
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

  private:
    void Record(std::string_view title, std::string_view text) {
        shown_.push_back({std::string(title), std::string(text)});
        if (look_) {
            look_();
        }
    }

    std::function<void()> look_;
    std::vector<Shown> shown_;
    std::deque<bool> answers_;
};

}  // namespace velmora::testing
