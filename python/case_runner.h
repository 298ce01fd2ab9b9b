#pragma once

// A script's cases through the window (window/case_calculator.h), each outcome
// read as what a script asks of it: the answer in values, or why there is
// none, with its kind, its code and the window's words in Japanese and in
// English. A value the window counts as not given (0, nothing) is an error of
// its case: a script that gives 0 has not asked to find the quantity.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "python/case_answer.h"
#include "window/case_calculator.h"

namespace velmora::python {

// The set of quantities a run of cases gives, and the unit items the found P,
// σ or E are shown in (nothing: the unit their tick chooses).
struct CaseShape {
    QuantitySet given;
    std::array<std::optional<int>, kQuantityCount> outputItems{};
};

// Why a case has no value.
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
    bool Run(const window::CaseInputs& input);
    const CaseAnswer& Answer() const { return answer_; }
    const CaseFailure& Failure() const { return failure_; }

    // Records a failure found before the case reaches the window.
    const CaseFailure& Refuse(FailureClass failureClass, Quantity q, std::string message);

    // The unit item a given P, σ or E is typed in when the case names none.
    std::optional<int> DefaultInputItem(Quantity q) const {
        return calculator_.DefaultInputItem(q);
    }

  private:
    window::CaseCalculator calculator_;
    QuantitySet given_;
    bool withPanel_ = true;
    CaseAnswer answer_;
    CaseFailure failure_;
};

// The name a script reads a kind of failure by ("zero_divisor").
std::string_view FailureKindName(FailureKind kind);

}  // namespace velmora::python
