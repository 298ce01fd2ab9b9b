#pragma once

// A script's face on the window: for one set of given quantities it ticks
// every other box once, then types case after case into the input boxes with
// their units, presses 入力終了 and reads the answer. Every rule of the
// calculation (how a text reads, the units a tick chooses, the code built, the
// digits shown, each message's words) is the window model's; this class only
// works its controls, and answers the window's question about an empty box
// "いいえ": a script that gives 0 has not asked to find the quantity.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "python/case_answer.h"
#include "window/messages.h"
#include "window/window_model.h"

namespace velmora::python {

// The set of quantities a run of cases gives, and the unit items the found P,
// σ or E are shown in (nothing: the unit their tick chooses).
struct CaseShape {
    QuantitySet given;
    std::array<std::optional<int>, kQuantityCount> outputItems{};
};

// What one case types: a text for each given quantity and, for P, σ and E,
// the unit item it is typed in (nothing: the window's default).
struct CaseInput {
    std::array<std::string_view, kQuantityCount> texts{};
    std::array<std::optional<int>, kQuantityCount> unitItems{};
};

// Why a case has no value, as the window or the script's own rules say it.
enum class FailureClass : std::uint8_t {
    NotGiven,     // a given value counts as not filled in
    NotTypable,   // a value no input box takes (NaN, a negative, letters)
    UnknownCode,  // the catalogue holds no entry for the set of quantities
    Calculation,  // the window's calculation has no value (FailureKind)
};

struct CaseFailure {
    FailureClass failureClass = FailureClass::Calculation;
    std::string kind;  // "zero_divisor", "not_given", "unknown_code", ...
    std::string code;  // the arithmetic code, when one was built
    std::optional<Quantity> quantity;
    std::string message;  // the window's words (Japanese), or the script's (English)
    std::string messageEnglish;
};

class CaseRunner {
  public:
    // `withPanel`: each answer carries the panel's texts too, not only its values.
    CaseRunner(const CaseShape& shape, bool withPanel);
    CaseRunner(const CaseRunner&) = delete;
    CaseRunner& operator=(const CaseRunner&) = delete;

    // Types the case and calculates it: true with Answer() filled, false with
    // Failure() filled. Both hold until the next run.
    bool Run(const CaseInput& input);
    const CaseAnswer& Answer() const { return answer_; }
    const CaseFailure& Failure() const { return failure_; }

    // Records a failure found before the case reaches the window.
    const CaseFailure& Refuse(FailureClass failureClass, Quantity q, std::string message);

    // The unit item a given P, σ or E is typed in when the case names none.
    std::optional<int> DefaultInputItem(Quantity q) const {
        return defaultInputItems_[static_cast<std::size_t>(IndexOf(q))];
    }

  private:
    // Answers each message the last event stopped at, until the event has ended.
    void AnswerAll();

    window::WindowModel model_;
    std::optional<window::Notice> ending_;  // the notice that ended the last command
    std::optional<Quantity> missing_;       // the box the last command found empty
    QuantitySet given_;
    bool withPanel_ = true;
    std::array<std::optional<int>, kQuantityCount> defaultInputItems_{};
    CaseAnswer answer_;
    CaseFailure failure_;
};

// The name a script reads a kind of failure by ("zero_divisor").
std::string_view FailureKindName(FailureKind kind);

}  // namespace velmora::python
