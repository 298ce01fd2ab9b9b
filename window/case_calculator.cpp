#include "window/case_calculator.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "window/answer_text.h"
#include "window/calculate_command.h"
#include "window/input_filter.h"

namespace velmora::window {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// Whether the input box takes `text` as it is: digits and "." alone, which the
// rule for a text that arrives in one piece leaves unchanged.
bool TakenAsItIs(std::string_view text) {
    if (text.size() > kInputTextLimit) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The number a text reads as in its quantity's working unit, for a planned
// run: when the box takes it as it is, it counts as filled in, and it reads
// as a normal double, as nearly every text does. Nothing otherwise, and the
// text is left to the calculate command's own reading.
std::optional<double> PlainReading(std::string_view text, UnitCode unit) {
    if (text.size() > kInputTextLimit) {
        return std::nullopt;
    }
    // A reading of digits and "." alone is taken as it is; one whose value in
    // the working unit is normal is not zero, so it does not count as missing.
    const NumberReading reading = ReadNumber(text);
    if (reading.status != ReadStatus::Ok) {
        return std::nullopt;
    }
    // A quantity without units is read as it is typed.
    const double working =
        unit == UnitCode::Unset ? reading.value : ToWorkingUnit(reading.value, unit);
    if (!IsNormal(working)) {
        return std::nullopt;
    }
    return working;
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
    asked = true;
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
    std::size_t unitCount = 0;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!HasUnits(q)) {
            continue;
        }
        const std::optional<int> output = outputItems[static_cast<std::size_t>(IndexOf(q))];
        unitSlots_[unitCount++] =
            given.Contains(q) ? std::optional(static_cast<std::size_t>(IndexOf(q))) : std::nullopt;
        if (given.Contains(q)) {
            defaultInputItems_[static_cast<std::size_t>(IndexOf(q))] =
                model_.State().InputUnits(q).Chosen();
        } else if (output) {
            model_.ChooseOutputUnit(q, *output);
        }
    }
}

std::size_t CaseCalculator::ShapeOf(const CaseInputs& inputs) const {
    std::size_t shape = 0;
    for (const std::optional<std::size_t>& slot : unitSlots_) {
        // Four choices for each of the three: none, or one of at most three items.
        std::size_t choice = 0;
        if (slot) {
            const std::optional<int>& item =
                inputs.unitItems[*slot] ? inputs.unitItems[*slot] : defaultInputItems_[*slot];
            choice = item ? static_cast<std::size_t>(*item) + 1 : 0;
        }
        shape = shape * 4 + choice;
    }
    return shape;
}

CaseCalculator::Plan CaseCalculator::MakePlan(const CatalogueEntry& entry) const {
    const WorkingValues& values = model_.Values();
    Plan plan{values, entry, PlannedEntry::Make(entry, values, *model_.LastAnswer().answer), {}};
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (given_.Contains(q)) {
            plan.reads.push_back({static_cast<std::size_t>(IndexOf(q)),
                                  HasUnits(q) ? values.UnitOf(q) : UnitCode::Unset});
        }
    }
    return plan;
}

const Answer* CaseCalculator::RunPlanned(Plan& plan, const CaseInputs& inputs) {
    // A quantity that is not given is never set, and reads as no number, so
    // that a formula that read one would give no plain value.
    PlannedEntry& planned = *plan.planned;
    for (const Plan::Read& read : plan.reads) {
        const std::optional<double> number = PlainReading(inputs.texts[read.slot], read.unit);
        if (!number) {
            return nullptr;
        }
        planned.SetInput(read.slot, *number);
    }
    return planned.Run();
}

namespace {

// The panel's words of a planned answer, on their own: a batch without them
// then does not pay for what they need at every row.
[[gnu::noinline]] void WordPlanned(const Answer& answer, PanelFill& texts, ShownPanel& shown) {
    WordAnswer(answer, texts);
    shown = ReadShown(texts);
}

}  // namespace

const CaseOutcome& CaseCalculator::Answered(const Plan& plan, const Answer& answer,
                                            bool panelTexts) {
    outcome_.end = CaseEnd::Result;
    outcome_.code = plan.values.arithmeticCode;
    outcome_.notice.reset();
    outcome_.answer = &answer;
    // Emptied only when it holds something: a batch without the panel's words
    // would otherwise clear the whole panel for every row.
    if (outcome_.shown.rowCount != 0 || outcome_.shown.noteCount != 0 ||
        !outcome_.shown.caption.empty()) {
        outcome_.shown = {};
    }
    if (panelTexts) {
        WordPlanned(answer, planTexts_, outcome_.shown);
    }
    return outcome_;
}

const CaseOutcome* CaseCalculator::RunPlan(Plan& plan, const CaseInputs& inputs, bool panelTexts) {
    if (plan.planned) {
        if (const Answer* answer = RunPlanned(plan, inputs)) {
            return &Answered(plan, *answer, panelTexts);
        }
    }
    // The plan's entry, run on the texts as the calculate command stores them.
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!given_.Contains(q)) {
            continue;
        }
        const std::string_view text = inputs.texts[static_cast<std::size_t>(IndexOf(q))];
        if (!TakenAsItIs(text) || CountsAsMissing(text)) {
            return nullptr;
        }
        const UnitCode unit = HasUnits(q) ? plan.values.UnitOf(q) : UnitCode::Unset;
        if (StoreTypedInput(q, text, unit, plan.values)) {
            return nullptr;
        }
    }
    RunAnswer answer = RunEntry(plan.entry, plan.values);
    if (!answer.ok()) {
        return nullptr;
    }
    planAnswer_ = std::move(answer).value();
    return &Answered(plan, planAnswer_, panelTexts);
}

const CaseOutcome& CaseCalculator::Run(const CaseInputs& inputs, bool panelTexts) {
    const std::size_t shape = ShapeOf(inputs);
    if (std::optional<Plan>& plan = plans_[shape]; usePlans_ && plan) {
        if (const CaseOutcome* outcome = RunPlan(*plan, inputs, panelTexts)) {
            return *outcome;
        }
    }
    return RunWindow(inputs, shape);
}

const CaseOutcome& CaseCalculator::RunWindow(const CaseInputs& inputs, std::size_t shape) {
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
    answers_.asked = false;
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
        // The window answered without a question: its code, units and entry
        // are the plan of every case of this shape.
        if (!answers_.asked && !plans_[shape]) {
            if (const std::optional<CatalogueEntry> entry =
                    FindEntry(model_.Values().arithmeticCode)) {
                plans_[shape] = MakePlan(*entry);
            }
        }
    } else {
        outcome_.end = std::holds_alternative<UnknownCode>(*outcome_.notice) ? CaseEnd::UnknownCode
                                                                             : CaseEnd::Failed;
    }
    return outcome_;
}

}  // namespace velmora::window
