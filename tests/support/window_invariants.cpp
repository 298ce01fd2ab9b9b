/*
 * Checks the window in two ways: BrokenWindowRule looks at the state alone, while
 * BrokenCalculation judges one command from its messages and from the panel before and after it.
 * Both hand the panel's own rules to BrokenPanelRule, and both stop at the first broken rule and
 * return its text. KindOf sorts the messages, and BrokenCalculation relies on that sorting when it
 * picks the alternative to read from a message.
 */
#include "tests/support/window_invariants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "core/catalogue.h"
#include "core/quantity.h"
#include "tests/support/panel_rules.h"
#include "window/control_model.h"
#include "window/input_filter.h"
#include "window/messages.h"
#include "window/window_model.h"

namespace velmora::testing {
namespace {

// Strictly ascending digits from 1 to 9, so no digit can repeat: "135" passes, "155", "531" and
// "10" fail. The empty code passes.
bool IsAscendingCode(std::string_view code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] < '1' || code[i] > '9' || (i > 0 && code[i - 1] >= code[i])) {
            return false;
        }
    }
    return true;
}

std::string BrokenBox(const QuantityInfo& info, const window::WindowState& state) {
    const window::InputBox& box = state.Input(info.quantity);
    const bool ticked = state.Ticked(info.quantity);
    // The two looks exclude each other, and a mixture such as a grey but enabled box is neither,
    // so it fails whether the quantity is ticked or not.
    const bool lockedLook = box.background == BoxBackground::ButtonFace && !box.enabled;
    const bool openLook = box.background == BoxBackground::Window && box.enabled;
    if (ticked && !(lockedLook && box.text.empty())) {
        return "input box of ticked " + std::string(info.symbol) +
               " is not grey, locked and empty: \"" + box.text + "\"";
    }
    if (!ticked && !openLook) {
        return "input box of unticked " + std::string(info.symbol) + " is not white and open";
    }
    // Keys and the rule for inserted text let nothing else in, and nothing longer.
    if (box.text.find_first_not_of("0123456789.") != std::string::npos ||
        box.text.size() > window::kInputTextLimit) {
        // Quotes only the first 20 bytes, so that an overlong text cannot swamp the report; the
        // full length follows in brackets.
        return "input box of " + std::string(info.symbol) + " holds \"" + box.text.substr(0, 20) +
               "\" (" + std::to_string(box.text.size()) + " bytes)";
    }
    return {};
}

// In use: every item enabled and exactly one chosen. Locked: every item
// disabled and none chosen.
bool GroupIs(const window::OptionGroup& group, bool inUse) {
    // Counting, rather than stopping at the first chosen item, also catches two choices in one
    // group. A group without items passes as locked but never as in use.
    int chosen = 0;
    for (int item = 0; item < group.Count(); ++item) {
        if (group.Item(item).enabled != inUse) {
            return false;
        }
        chosen += group.Item(item).chosen ? 1 : 0;
    }
    return chosen == (inUse ? 1 : 0);
}

// The two groups of a quantity are opposites: ticking it puts the output units in use and locks
// the input units, unticking does the reverse. A quantity without a unit family has no groups to
// judge.
std::string BrokenUnitGroups(const QuantityInfo& info, const window::WindowState& state) {
    if (info.units == UnitFamily::None) {
        return {};
    }
    const bool ticked = state.Ticked(info.quantity);
    if (!GroupIs(state.OutputUnits(info.quantity), ticked)) {
        return "output units of " + std::string(ticked ? "ticked " : "unticked ") +
               std::string(info.symbol) + " not " + (ticked ? "in use" : "locked");
    }
    if (!GroupIs(state.InputUnits(info.quantity), !ticked)) {
        return "input units of " + std::string(ticked ? "ticked " : "unticked ") +
               std::string(info.symbol) + " not " + (ticked ? "locked" : "in use");
    }
    return {};
}

// Measured with size(), so in bytes: a character that takes three bytes in UTF-8 counts as three.
constexpr std::size_t kLongestMessage = 400;

bool IsLastQuestionDeclined(const std::vector<ShownMessage>& shown) {
    return !shown.empty() && KindOf(shown.back()) == MessageKind::Question && !shown.back().answer;
}

}  // namespace

std::string BrokenWindowRule(const window::WindowModel& model) {
    const window::WindowState& state = model.State();
    for (const QuantityInfo& info : kQuantities) {
        // Both checks run before either result is looked at, and a fault in the box is reported
        // ahead of one in the unit groups.
        for (const std::string& broken : {BrokenBox(info, state), BrokenUnitGroups(info, state)}) {
            if (!broken.empty()) {
                return broken;
            }
        }
        // Only the "mm" words beside the length boxes are ever shown.
        if (state.unitLabelVisible[static_cast<std::size_t>(IndexOf(info.quantity))] !=
            (info.unitLabel == "mm")) {
            return "unit word beside the box of " + std::string(info.symbol);
        }
    }
    if (!IsAscendingCode(model.Values().arithmeticCode)) {
        return "arithmetic code \"" + model.Values().arithmeticCode + "\" not ascending";
    }
    return BrokenPanelRule(state.results);
}

// Advice that carries no warning counts as Unexpected. Once the first three alternatives are ruled
// out only CalculationFailed is left, and it counts as Failure only if its text is not empty and
// ShowsNoNumber finds nothing in it; otherwise it is Unexpected too.
MessageKind KindOf(const ShownMessage& shown) {
    if (std::holds_alternative<window::MissingInput>(shown.message)) {
        return MessageKind::Question;
    }
    if (const auto* advice = std::get_if<window::SelectionAdvice>(&shown.message)) {
        return advice->warning == window::SelectionWarning::None ? MessageKind::Unexpected
                                                                 : MessageKind::SelectionWarning;
    }
    if (std::holds_alternative<window::UnknownCode>(shown.message)) {
        return MessageKind::UnknownCode;
    }
    return !shown.text.empty() && !ShowsNoNumber(shown.text) ? MessageKind::Failure
                                                             : MessageKind::Unexpected;
}

// `outcome` is set as soon as the kind of ending is known, before that ending is checked, and
// stays untouched when the messages fit no ending. It therefore means something only when the
// returned text is empty.
std::string BrokenCalculation(const std::vector<ShownMessage>& shown, const ResultPanel& before,
                              const window::WindowModel& after, Outcome& outcome) {
    // Questions answered Yes, then at most one message that ends the command.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        // The last message is left out here and judged below. Yes, Yes, then an unknown code
        // passes; No followed by a failure does not, since a No has to end the command. Writing `i
        // + 1 < size` keeps an empty list from wrapping below zero.
        if (KindOf(shown[i]) != MessageKind::Question || !shown[i].answer) {
            return "the command went on after \"" + shown[i].text + "\"";
        }
    }
    const ResultPanel& panel = after.State().results;
    const std::string& code = after.Values().arithmeticCode;
    // No message at all is treated like a last question answered Yes: both mean that nothing
    // stopped the command, so both go on to the Result checks.
    const MessageKind last = shown.empty() ? MessageKind::Question : KindOf(shown.back());
    // Has to come before the tests on `last`: a declined question is also of kind Question and
    // would otherwise be judged as a Result.
    if (IsLastQuestionDeclined(shown)) {
        outcome = Outcome::DeclinedQuestion;
        return panel == before ? std::string{} : "a No answer changed the result panel";
    }
    if (last == MessageKind::UnknownCode) {
        outcome = Outcome::UnknownCode;
        // The message must name the code the window holds now, and the catalogue must really lack
        // that code. std::get cannot throw here, as KindOf gives UnknownCode for that alternative
        // alone.
        if (std::get<window::UnknownCode>(shown.back().message).code != code || FindEntry(code)) {
            return "code message for \"" + code + "\": " + shown.back().text;
        }
        return panel == before ? std::string{} : "the code message changed the result panel";
    }
    if (last == MessageKind::Failure) {
        outcome = Outcome::Failure;
        if (std::get<window::CalculationFailed>(shown.back().message).code != code) {
            return "failure message names another code: " + shown.back().text;
        }
        // A few lines a message box can show whole, however long the typed text.
        if (shown.back().text.size() > kLongestMessage) {
            return "failure message of " + std::to_string(shown.back().text.size()) + " bytes";
        }
        // Hidden row captions may keep their words; nothing may be shown.
        return IsResetLook(panel) ? std::string{} : "a failure left results on the panel";
    }
    // Selection warnings and unexpected messages end up here, as neither may end a calculate
    // command.
    if (last != MessageKind::Question) {
        return "the command showed \"" + shown.back().text + "\"";
    }
    outcome = Outcome::Result;
    const std::optional<CatalogueEntry> entry = FindEntry(code);
    if (!entry) {
        return "no message for the code \"" + code + "\" that has no entry";
    }
    // Narrower than the look check in BrokenPanelRule, which accepts the look of any layout: a
    // panel laid out for a different entry would pass there. The call after it adds the checks on
    // the texts.
    if (!IsInLayout(panel, entry->layout)) {
        return "the panel of code " + code + " is not in its entry's layout";
    }
    return BrokenPanelRule(panel);
}

}  // namespace velmora::testing
