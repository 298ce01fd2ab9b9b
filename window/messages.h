#pragma once

// Every message the main window shows, as what it means. A command of the
// window model stops at one of these and waits for its answer; each view shows
// it modally with the information icon, in the words that
// window/message_texts.h makes from them, and hands the answer back.

#include <string>
#include <variant>

#include "core/failure.h"
#include "core/quantity.h"
#include "window/selection_rules.h"

namespace velmora::window {

// A quantity the calculation needs is left empty: go on, calculating it too?
struct MissingInput {
    Quantity quantity;
    bool operator==(const MissingInput&) const = default;
};

// Advice on ticking a box: the selection cannot give one particular value.
struct SelectionAdvice {
    SelectionWarning warning;
    bool operator==(const SelectionAdvice&) const = default;
};

// The ticked boxes and Yes answers make a code the catalogue has no entry for.
struct UnknownCode {
    std::string code;
    bool operator==(const UnknownCode&) const = default;
};

// An input, or the calculation of the run's code, has no value.
struct CalculationFailed {
    Failure failure;
    std::string code;
    bool operator==(const CalculationFailed&) const = default;
};

// A message with a single OK button.
using Notice = std::variant<SelectionAdvice, UnknownCode, CalculationFailed>;

// The message a command stopped at: the question (Yes or No) or a notice (OK).
using OpenMessage = std::variant<MissingInput, Notice>;

// How a face shows a message and learns its answer, when it can wait for it.
class Messages {
  public:
    virtual ~Messages();
    // Returns when the user has closed the message.
    virtual void Inform(const Notice& notice) = 0;
    // Yes (the default) or No; true for Yes.
    virtual bool Ask(const MissingInput& question) = 0;
};

// Shows `message` through `messages`; the answer, true for Yes or OK.
bool ShowAndAnswer(Messages& messages, const OpenMessage& message);

}  // namespace velmora::window
