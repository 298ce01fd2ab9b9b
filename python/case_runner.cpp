/*
 * Runs cases of one shape through a single calculator and turns each outcome into an answer or a
 * failure. Both are members that later cases overwrite, so a caller reads them before the next
 * one. Run looks for values not given and then hands on to RunFilledIn; Refuse records a failure
 * without calculating.
 */
#include "python/case_runner.h"

#include <variant>

#include "python/script_rules.h"
#include "window/message_texts.h"

namespace velmora::python {

using window::MessageLines;

std::string_view FailureKindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::NotANumber: return "not_a_number";
        case FailureKind::InputOutOfRange: return "input_out_of_range";
        case FailureKind::ZeroDivisor: return "zero_divisor";
        case FailureKind::NotFinite: return "not_finite";
        case FailureKind::Underflow: return "underflow";
        case FailureKind::BeyondSingle: return "beyond_single";
    }
    // Reached only by a value outside the cases above. Having no default label lets a compiler
    // warn about a kind left out.
    return "calculation";
}

CaseRunner::CaseRunner(const CaseShape& shape, bool withPanel)
    : calculator_(shape.given, shape.outputItems), given_(shape.given), withPanel_(withPanel) {}

// Sets every field, since failure_ may still hold the code or quantity of an earlier case.
const CaseFailure& CaseRunner::Refuse(FailureClass failureClass, Quantity q, std::string message) {
    failure_.failureClass = failureClass;
    failure_.kind = failureClass == FailureClass::NotGiven ? "not_given" : "not_typable";
    failure_.code.clear();
    failure_.quantity = q;
    // Copied before the move below, which leaves `message` unspecified.
    failure_.messageEnglish = message;
    failure_.message = std::move(message);
    return failure_;
}

bool CaseRunner::Run(const window::CaseInputs& input) {
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!given_.Contains(q)) {
            continue;
        }
        // The first such quantity in the order of kQuantities names the failure, and the
        // calculator is not called.
        if (std::optional<std::string> notGiven =
                NotGivenMessage(q, input.texts[static_cast<std::size_t>(IndexOf(q))])) {
            Refuse(FailureClass::NotGiven, q, std::move(*notGiven));
            return false;
        }
    }
    return RunFilledIn(input);
}

// Expects the caller to have asked NotGivenMessage about each given quantity, as Run and the row
// loop of SolveMany do.
bool CaseRunner::RunFilledIn(const window::CaseInputs& input) {
    const window::CaseOutcome& outcome = calculator_.Run(input, withPanel_);
    if (outcome.end == window::CaseEnd::Result) {
        ReadAnswer(outcome, withPanel_, answer_);
        return true;
    }
    const window::Notice& notice = *outcome.notice;
    failure_.code = outcome.code;
    failure_.message = MessageLines(notice, window::Language::Japanese);
    failure_.messageEnglish = MessageLines(notice, window::Language::English);
    // Cleared first: only two failure kinds set a quantity below, and the others would keep that
    // of an earlier case.
    failure_.quantity.reset();
    if (const auto* failed = std::get_if<window::CalculationFailed>(&notice)) {
        failure_.failureClass = FailureClass::Calculation;
        failure_.kind = FailureKindName(failed->failure.kind);
        if (failed->failure.kind == FailureKind::NotANumber ||
            failed->failure.kind == FailureKind::InputOutOfRange) {
            failure_.quantity = failed->failure.quantity;
        }
    } else {
        failure_.failureClass = FailureClass::UnknownCode;
        failure_.kind = "unknown_code";
    }
    return false;
}

}  // namespace velmora::python
