#pragma once

// Any message the window shows, as the tests keep it.

#include <variant>

#include "window/messages.h"

namespace velmora::testing {

// The question or one of the notices.
using Message = std::variant<window::MissingInput, window::SelectionAdvice, window::UnknownCode,
                             window::CalculationFailed>;

inline Message AsMessage(const window::Notice& notice) {
    return std::visit([](const auto& message) { return Message{message}; }, notice);
}

}  // namespace velmora::testing
