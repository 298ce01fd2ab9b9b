/*
 * Evaluates one row's right side from the known quantities and builds the answer around it: the
 * value first, then both sides as text. A failed evaluation is handed back before any answer is
 * built.
 */
#include "core/grouped_terms.h"

#include "core/working_values.h"

namespace velmora {
namespace {

// The stress formula's rows are those with σ ticked; every other row
// rearranges the load formula, P typed or not.
Relation RelationOf(const grouped::GroupedTermRow& row) {
    // "236" contains σ's digit and gives Stress; "345" has neither P nor σ ticked and gives Load.
    return row.code.find(Info(Quantity::Stress).digit) != std::string_view::npos ? Relation::Stress
                                                                                 : Relation::Load;
}

AnswerValue SideWritten(std::string_view side, Relation relation) {
    return {ValueKind::FormulaSide, Quantity::Load, side, relation, 0.0, 0, {}, {}};
}

}  // namespace

Result<Answer> RunGroupedTerm(const grouped::GroupedTermRow& row, Layout layout,
                              const WorkingValues& values) {
    const Result<SingleValue> value = EvaluateSingle(row.value, values);
    if (!value.ok()) {
        return value.failure();
    }
    const Relation relation = RelationOf(row);
    Answer answer{Family::GroupedTerm, layout};
    // Quantity::Load is passed for σ rows too; the relation is what tells the two formulas apart.
    answer.Row(1) = AnswerValue{ValueKind::FormulaSide,  Quantity::Load, row.right, relation,
                                value.value().shown,     kSingleDigits,  {},        {},
                                value.value().calculated};
    answer.Line(1) = SideWritten(row.left, relation);
    answer.Line(2) = SideWritten(row.right, relation);
    answer.Add(Note::WorkingUnits);
    return answer;
}

}  // namespace velmora
