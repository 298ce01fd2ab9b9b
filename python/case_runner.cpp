#include "python/case_runner.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "python/script_rules.h"
#include "window/calculate_command.h"
#include "window/message_texts.h"

namespace velmora::python {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

std::size_t Slot(Quantity q) {
    return static_cast<std::size_t>(IndexOf(q));
}

// The window joins a message's lines by a carriage return alone.
std::string MessageLines(const window::Notice& notice, window::Language language) {
    std::string text = window::TextOf(notice, language).text;
    std::ranges::replace(text, '\r', '\n');
    return text;
}

}  // namespace

std::string_view FailureKindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::NotANumber: return "not_a_number";
        case FailureKind::InputOutOfRange: return "input_out_of_range";
        case FailureKind::ZeroDivisor: return "zero_divisor";
        case FailureKind::NotFinite: return "not_finite";
        case FailureKind::Underflow: return "underflow";
        case FailureKind::BeyondSingle: return "beyond_single";
    }
    return "calculation";
}

void CaseRunner::AnswerAll() {
    while (const std::optional<window::OpenMessage>& open = model_.Waiting()) {
        if (const auto* question = std::get_if<window::MissingInput>(&*open)) {
            missing_ = question->quantity;
            model_.Answer(false);
            continue;
        }
        const window::Notice& notice = std::get<window::Notice>(*open);
        // The advice on ticking says only that the result is not one quantity's
        // value, which the answer itself shows; the other notices end the command.
        if (!std::holds_alternative<window::SelectionAdvice>(notice)) {
            ending_ = notice;
        }
        model_.Answer(true);
    }
}

CaseRunner::CaseRunner(const CaseShape& shape, bool withPanel)
    : given_(shape.given), withPanel_(withPanel) {
    model_.StartUp();
    AnswerAll();
    for (const QuantityInfo& info : kQuantities) {
        model_.SetBoxValue(info.quantity, !given_.Contains(info.quantity));
        AnswerAll();
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!HasUnits(q)) {
            continue;
        }
        if (given_.Contains(q)) {
            defaultInputItems_[Slot(q)] = model_.State().InputUnits(q).Chosen();
        } else if (const std::optional<int> item = shape.outputItems[Slot(q)]) {
            model_.ChooseOutputUnit(q, *item);
        }
    }
}

const CaseFailure& CaseRunner::Refuse(FailureClass failureClass, Quantity q, std::string message) {
    failure_.failureClass = failureClass;
    failure_.kind = failureClass == FailureClass::NotGiven ? "not_given" : "not_typable";
    failure_.code.clear();
    failure_.quantity = q;
    failure_.messageEnglish = message;
    failure_.message = std::move(message);
    return failure_;
}

bool CaseRunner::Run(const CaseInput& input) {
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!given_.Contains(q)) {
            continue;
        }
        const std::string_view text = input.texts[Slot(q)];
        if (window::CountsAsMissing(text)) {
            Refuse(FailureClass::NotGiven, q, NotGivenMessage(q, text));
            return false;
        }
        // A box that already holds the text is left as it is: typing it again
        // changes nothing, and a column of one value is typed once.
        if (model_.State().Input(q).text != text && !model_.SetInputText(q, text)) {
            Refuse(FailureClass::NotTypable, q, NotTypableMessage(q, text));
            return false;
        }
        if (HasUnits(q)) {
            const std::optional<int> item =
                input.unitItems[Slot(q)] ? input.unitItems[Slot(q)] : defaultInputItems_[Slot(q)];
            if (item && model_.State().InputUnits(q).Chosen() != item) {
                model_.ChooseInputUnit(q, *item);
            }
        }
    }
    ending_.reset();
    missing_.reset();
    model_.RunCalculation();
    AnswerAll();
    if (missing_) {
        // Not reached: every given text that counts as missing was refused above.
        Refuse(FailureClass::NotGiven, *missing_,
               NotGivenMessage(*missing_, input.texts[Slot(*missing_)]));
        return false;
    }
    if (!ending_) {
        ReadAnswer(model_, withPanel_, answer_);
        return true;
    }
    const window::Notice& notice = *ending_;
    failure_.code = model_.Values().arithmeticCode;
    failure_.message = MessageLines(notice, window::Language::Japanese);
    failure_.messageEnglish = MessageLines(notice, window::Language::English);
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
