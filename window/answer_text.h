#pragma once

// The one formatter of answers: the texts an answer puts on the result panel,
// character for character, with the words of the window around its numbers.
// The desktop, the page and the command line all show an answer through it.

#include <cstddef>
#include <optional>
#include <string>

#include "core/answer.h"
#include "core/number_text.h"
#include "window/result_panel.h"

namespace velmora {

// The remark beside a value that stays in N and mm whatever output units are chosen.
inline constexpr std::string_view kWorkingUnitsNote = " 計算単位は N, mm";

// The number of `value` as the panel shows it, in the value's own digits:
// "456.4355", "3.423266E+08", "0.300000001366477".
std::string ShownNumber(const AnswerValue& value);

// The same number written at `at`, which has room for kShownNumberRoom
// characters; returns the end of what it wrote. A batch writes it straight
// into its output, without a string for each value.
inline constexpr std::size_t kShownNumberRoom = kNumberTextRoom;
char* WriteShownNumber(char* at, const AnswerValue& value);

// The texts of `answer` written into `fill`, which gives up what it held
// before but keeps the room of its texts, so that a face that words one answer
// after another need not make them anew.
void WordAnswer(const Answer& answer, PanelFill& fill);

// The answer the last calculate command showed, in values, and the texts the
// formatter made of it: a face that writes an answer out takes both from here
// and never reads the panel back.
struct ShownAnswer {
    std::optional<Answer> answer;  // nothing when the last command showed no answer
    PanelFill texts;               // the words of `answer`, their room kept from run to run
};

// Words `answer`, keeps it in `shown` and puts it on the panel as every entry
// does: ResetResults, its layout, then its texts.
void ShowAnswer(const Answer& answer, ShownAnswer& shown, ResultPanel& panel);

}  // namespace velmora
