/*
 * Turns one table row into a complete answer about two linked unknowns. The row's combined
 * expression gives the group of the two, its second evaluator gives one unknown from the known
 * values, and its main evaluator gives the other with that result filled in. Unit conversion waits
 * until every evaluation has succeeded, and the first failure is returned at once, so a caller
 * gets either a full answer or a failure.
 */
#include "core/reference_solutions.h"

#include "core/units.h"
#include "core/working_values.h"

namespace velmora {
namespace {

bool HasOutputUnit(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

std::string_view UnitOf(Quantity q, const WorkingValues& values) {
    return HasOutputUnit(q) ? UnitWord(Info(q).units, values.UnitOf(q)) : Info(q).unitLabel;
}

// The group an item label names: "P(p/2)^0.5 =" and " σ(p/2)^0.5=" name
// P(p/2)^0.5 and σ(p/2)^0.5.
std::string_view TermOf(std::string_view item) {
    // For " σ(p/2)^0.5=" the leading space and the trailing "=" are dropped. Both trimmed
    // characters are ASCII, so the byte-wise search cannot split a multi-byte symbol such as σ.
    // The result is a view into the label, which must outlive it.
    const std::size_t first = item.find_first_not_of(' ');
    const std::size_t last = item.find_last_not_of(" =");
    return first == std::string_view::npos ? std::string_view()
                                           : item.substr(first, last - first + 1);
}

}  // namespace

Result<Answer> RunReferenceSolution(const reference::ReferenceRow& row, Layout layout,
                                    const WorkingValues& values) {
    const Result<SingleValue> combined = EvaluateSingle(row.combined, values);
    if (!combined.ok()) {
        return combined.failure();
    }
    // For code "13" this is p, found by SolvePitchS; SolveLoad then reads that p to give P.
    const Quantity second = row.second->result;
    const Result<double> secondValue = Evaluate(row.second->expression, values);
    if (!secondValue.ok()) {
        return secondValue.failure();
    }
    // The main quantity's formula reads the second quantity where it reads the known ones.
    const Quantity main = row.main->solve->result;
    // The second value goes in unrounded and unconverted, because the formula works in the
    // internal units. Converting it first would give a wrong main value whenever the second
    // quantity is E.
    const Result<double> mainValue =
        Evaluate(row.main->solve->expression, Operands(values).With(second, secondValue.value()));
    if (!mainValue.ok()) {
        return mainValue.failure();
    }

    // The main value rests on the second, which the other relation gave.
    AnswerValue mainLine{ValueKind::Quantity,
                         main,
                         {},
                         Relation::Both,
                         mainValue.value(),
                         kDoubleDigits,
                         UnitOf(main, values),
                         {row.main->prefix, {}, row.main->diameterUnit},
                         mainValue.value()};
    // True for P and σ, which are replaced by their converted value and shown with single digits.
    // Dm skips this and keeps the double set above.
    if (HasOutputUnit(main)) {
        const Result<SingleValue> shown = ShownInUnit(mainValue.value(), values.UnitOf(main));
        if (!shown.ok()) {
            return shown.failure();
        }
        mainLine.value = shown.value().shown;
        mainLine.calculated = shown.value().calculated;
        mainLine.digits = kSingleDigits;
    }
    // E is converted only now: the main quantity needed it in N/mm^2.
    AnswerValue secondLine{ValueKind::Quantity,
                           second,
                           {},
                           row.second->relation,
                           secondValue.value(),
                           kDoubleDigits,
                           UnitOf(second, values),
                           {row.secondPrefix, {}, row.secondUnit},
                           secondValue.value()};
    // Among the table's second quantities only E has an output unit. Unlike the main line it keeps
    // double digits after conversion.
    if (HasOutputUnit(second)) {
        const Result<double> converted =
            ConvertedToUnit(secondValue.value(), values.UnitOf(second));
        if (!converted.ok()) {
            return converted.failure();
        }
        secondLine.value = converted.value();
        secondLine.calculated = converted.value();
    }

    Answer answer{Family::Reference, layout};
    answer.Row(1) = AnswerValue{ValueKind::GroupedTerm,
                                main,
                                TermOf(row.item),
                                row.main->solve->relation,
                                combined.value().shown,
                                kSingleDigits,
                                {},
                                {row.item, {}, {}},
                                combined.value().calculated};
    // The second unknown comes first, since the main line below it was calculated from it.
    answer.Line(1) = secondLine;
    answer.Line(2) = mainLine;
    if (row.workingUnits) {
        answer.Add(Note::WorkingUnits);
    }
    return answer;
}

}  // namespace velmora
