#pragma once

// The window model with a face's loop around it: after each event, every
// message the event stopped at is shown to a stand-in for the message boxes
// and its answer handed back, until the event has ended. Tests drive it as
// they would drive the model, and read the messages from the stand-in.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/quantity.h"
#include "window/messages.h"
#include "window/window_commands.h"
#include "window/window_model.h"

namespace velmora::testing {

// Shows each message the model's last event stopped at and hands its answer
// back, until the event has ended.
inline void AnswerAll(window::WindowModel& model, window::Messages& messages) {
    while (const std::optional<window::OpenMessage>& open = model.Waiting()) {
        const bool answer = window::ShowAndAnswer(messages, *open);
        model.Answer(answer);
    }
}

class AnsweredModel {
  public:
    explicit AnsweredModel(window::Messages& messages) : messages_(messages) {}

    operator const window::WindowModel&() const { return model_; }  // NOLINT: reads only
    const window::WindowModel& Model() const { return model_; }

    void StartUp() {
        model_.StartUp();
        AnswerAll();
    }
    void SetBoxValue(Quantity q, bool ticked) {
        model_.SetBoxValue(q, ticked);
        AnswerAll();
    }
    void ChooseOutputUnit(Quantity q, int item) {
        model_.ChooseOutputUnit(q, item);
        AnswerAll();
    }
    void ChooseInputUnit(Quantity q, int item) {
        model_.ChooseInputUnit(q, item);
        AnswerAll();
    }
    bool InsertInputText(Quantity q, std::size_t from, std::size_t to, std::string_view text) {
        return Then(model_.InsertInputText(q, from, to, text));
    }
    bool SetInputText(Quantity q, std::string_view text) {
        return Then(model_.SetInputText(q, text));
    }
    void SetResultText(int box, std::string text) {
        model_.SetResultText(box, std::move(text));
        AnswerAll();
    }
    bool Run(window::Command command) { return Then(model_.Run(command)); }
    void RunCalculation() {
        model_.RunCalculation();
        AnswerAll();
    }
    void ClearInputs() {
        model_.ClearInputs();
        AnswerAll();
    }
    void ClearResults() {
        model_.ClearResults();
        AnswerAll();
    }
    void ClearSelection() {
        model_.ClearSelection();
        AnswerAll();
    }

    bool AwaitsAnswer() const { return model_.AwaitsAnswer(); }
    const window::WindowState& State() const { return model_.State(); }
    const WorkingValues& Values() const { return model_.Values(); }

  private:
    // Answers what the event just run stopped at, unless the event came while
    // a message waited: that one is answered by the loop already showing it.
    template <typename Result>
    Result Then(Result result) {
        AnswerAll();
        return result;
    }
    void AnswerAll() {
        if (answering_) {
            return;
        }
        answering_ = true;
        testing::AnswerAll(model_, messages_);
        answering_ = false;
    }

    window::Messages& messages_;
    window::WindowModel model_;
    bool answering_ = false;
};

}  // namespace velmora::testing
