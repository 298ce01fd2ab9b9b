/*
 * Sorts the values of an answer into found ones and terms, according to the answer's family.
 * NamesOfSelection learns which names a selection yields by experiment: it drives a fresh
 * WindowModel through a whole calculation on the sample design and names the values of the answer.
 */
#include "window/values_by_name.h"

#include <utility>

#include "window/window_model.h"

namespace velmora::window {
namespace {

// Skips an absent value, so the found slots stay packed from the front.
void AddFound(ValuesByName& names, const std::optional<AnswerValue>& value) {
    if (value) {
        names.foundSlots[names.foundCount++] = *value;
    }
}

void AddTerm(ValuesByName& names, const AnswerValue& value) {
    names.termSlots[names.termCount++] = value;
}

// A design that every entry answers: each quantity given, P and σ the values
// the other seven give, so that no formula divides by zero or leaves the range.
constexpr std::array<std::pair<Quantity, std::string_view>, kQuantityCount> kDesign{{
    {Quantity::Load, "456.4355"},
    {Quantity::Stress, "342326600"},
    {Quantity::Pitch, "10"},
    {Quantity::Thickness, "0.3"},
    {Quantity::Diameter, "50"},
    {Quantity::Height, "6"},
    {Quantity::Count, "10"},
    {Quantity::Deflection, "5"},
    {Quantity::Modulus, "200000"},
}};

}  // namespace

std::string_view SourceName(Relation source) {
    switch (source) {
        case Relation::Load: return "P";
        case Relation::Stress: return "sigma";
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        case Relation::Both: break;
    }
    return "both";
}

ValuesByName NameValues(const Answer& answer) {
    ValuesByName names;
    NameValues(answer, names);
    return names;
}

void NameValues(const Answer& answer, ValuesByName& names) {
    // Only the counts are reset; the slots keep old values, so a reused object must be read up to
    // its counts.
    names.foundCount = 0;
    names.termCount = 0;
    switch (answer.family) {
        case Family::Direct:
            AddFound(names, answer.Row(1));
            AddFound(names, answer.Row(2));
            break;
        case Family::Reference:
            // Read without a test: an answer of this family must have its first row, while its two
            // lines may be absent.
            AddTerm(names, *answer.Row(1));
            AddFound(names, answer.Line(1));
            AddFound(names, answer.Line(2));
            break;
        case Family::GroupedTerm:
            // The row holds the known side's value; the lines write both sides out.
            for (int line = 1; line <= 2; ++line) {
                // Each slot starts as a copy of the row and then takes its own line's term, so
                // both terms share one value and differ in how they are written.
                AnswerValue& side = names.termSlots[names.termCount++];
                side = *answer.Row(1);
                side.term = answer.Line(line)->term;
            }
            break;
        case Family::FormulaPair:
            AddTerm(names, *answer.Line(1));
            AddTerm(names, *answer.Line(2));
            break;
    }
}

std::optional<ValuesByName> NamesOfSelection(const QuantitySet& found) {
    WindowModel model;
    const auto answerAll = [&model] {
        while (model.Waiting()) {
            model.Answer(true);
        }
    };
    model.StartUp();
    // Messages from the start are answered first, so the model is not left waiting when the first
    // box is set.
    answerAll();
    for (const auto& [q, text] : kDesign) {
        model.SetBoxValue(q, found.Contains(q));
        answerAll();
        // A ticked box is locked and empty, so the design's text goes only into the boxes left
        // unticked.
        if (!found.Contains(q)) {
            model.SetInputText(q, text);
        }
    }
    model.RunCalculation();
    answerAll();
    const std::optional<Answer>& answer = model.LastAnswer().answer;
    // A run that ends without an answer has no names to give.
    if (!answer) {
        return std::nullopt;
    }
    return NameValues(*answer);
}

}  // namespace velmora::window
