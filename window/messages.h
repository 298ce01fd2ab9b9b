#pragma once

// Every message the main window shows, as what it means. The window model
// sends these; each view shows them modally with the information icon, in the
// words that window/message_texts.h makes from them.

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

class Messages {
  public:
    virtual ~Messages();
    // Returns when the user has closed the message.
    virtual void Inform(const Notice& notice) = 0;
    // Yes (the default) or No; true for Yes.
    virtual bool Ask(const MissingInput& question) = 0;
};

}  // namespace velmora::window
