#pragma once

// What must hold of the main window after every complete user action, whatever
// came before, and what a calculate command may end in. Each check returns an
// empty text when all is well, otherwise what is wrong, so that a long random
// run can report the first broken rule and go on shrinking its events.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/panel_rules.h"
#include "tests/support/shown_message.h"
#include "window/result_panel.h"

namespace velmora::window {
class WindowModel;
}

namespace velmora::testing {

// The selection count, the tick and untick look of every box and unit group,
// the hidden unit words, the arithmetic code and the result panel.
std::string BrokenWindowRule(const window::WindowModel& model);

// What kind of message the window showed.
enum class MessageKind : std::uint8_t {
    Question,          // a missing input: go on without it?
    SelectionWarning,  // advice on ticking a box
    UnknownCode,       // a selection without a formula
    Failure,           // an input or a calculation without a value
    Unexpected,        // anything else is a fault
};

struct ShownMessage {
    Message message;
    std::string text;     // as the box showed it
    bool answer = false;  // the answer given to a question (true is Yes)
};

MessageKind KindOf(const ShownMessage& shown);

// How one calculate command ended.
enum class Outcome : std::uint8_t { Result, DeclinedQuestion, UnknownCode, Failure };

// Judges a calculate command from the messages it showed and the panel before and
// after. Sets `outcome` and returns an empty text when the command ended in exactly
// one of the outcomes, with the panel as that outcome leaves it.
std::string BrokenCalculation(const std::vector<ShownMessage>& shown, const ResultPanel& before,
                              const window::WindowModel& after, Outcome& outcome);

}  // namespace velmora::testing
