#include "window/case_calculator.h"

#include <type_traits>
#include <variant>

#include "window/answer_text.h"

namespace velmora::window {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

}  // namespace

void CaseCalculator::Answers::Inform(const Notice& notice) {
    // The advice on ticking only says that the result is not one quantity's
    // value, which the result itself shows; the other notices end the command.
    if (!std::holds_alternative<SelectionAdvice>(notice)) {
        ending = notice;
    }
}

bool CaseCalculator::Answers::Ask(const MissingInput& /*question*/) {
    return true;
}

void CaseCalculator::AnswerAll() {
    while (const std::optional<OpenMessage>& open = model_.Waiting()) {
        const bool answer = ShowAndAnswer(answers_, *open);
        model_.Answer(answer);
    }
}

CaseCalculator::CaseCalculator(const QuantitySet& given,
                               const std::array<std::optional<int>, kQuantityCount>& outputItems)
    : given_(given) {
    model_.StartUp();
    AnswerAll();
    for (const QuantityInfo& info : kQuantities) {
        model_.SetBoxValue(info.quantity, !given.Contains(info.quantity));
        AnswerAll();
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!HasUnits(q)) {
            continue;
        }
        const std::optional<int> output = outputItems[static_cast<std::size_t>(IndexOf(q))];
        if (given.Contains(q)) {
            defaultInputItems_[static_cast<std::size_t>(IndexOf(q))] =
                model_.State().InputUnits(q).Chosen();
        } else if (output) {
            model_.ChooseOutputUnit(q, *output);
        }
    }
}

std::optional<int> CaseCalculator::DefaultInputItem(Quantity q) const {
    return defaultInputItems_[static_cast<std::size_t>(IndexOf(q))];
}

const CaseOutcome& CaseCalculator::Run(const CaseInputs& inputs) {
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!given_.Contains(q)) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        model_.SetInputText(q, inputs.texts[slot]);
        if (HasUnits(q)) {
            const std::optional<int> item =
                inputs.unitItems[slot] ? inputs.unitItems[slot] : defaultInputItems_[slot];
            if (item) {
                model_.ChooseInputUnit(q, *item);
            }
        }
    }
    answers_.ending.reset();
    model_.RunCalculation();
    AnswerAll();

    outcome_.code = model_.Values().arithmeticCode;
    outcome_.notice = std::move(answers_.ending);
    answers_.ending.reset();
    outcome_.answer = nullptr;
    outcome_.shown = {};
    if (!outcome_.notice) {
        outcome_.end = CaseEnd::Result;
        const ShownAnswer& last = model_.LastAnswer();
        outcome_.answer = &*last.answer;
        outcome_.shown = ReadShown(last.texts);
    } else {
        outcome_.end = std::holds_alternative<UnknownCode>(*outcome_.notice) ? CaseEnd::UnknownCode
                                                                             : CaseEnd::Failed;
    }
    return outcome_;
}

}  // namespace velmora::window
