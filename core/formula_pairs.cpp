#include "core/formula_pairs.h"

#include "core/working_values.h"

namespace velmora {
namespace {

AnswerValue Group(std::string_view term, Relation relation, const SingleValue& value) {
    // The quantity is Load for the stress group too; it is relation that tells the two apart.
    return {
        ValueKind::GroupedTerm, Quantity::Load, term, relation, value.shown, kSingleDigits, {}, {},
        value.calculated};
}

}  // namespace

Result<Answer> RunFormulaPair(const pairs::FormulaPairRow& row, Layout layout,
                              const WorkingValues& values) {
    const Result<SingleValue> load = EvaluateSingle(row.loadValue, values);
    if (!load.ok()) {
        return load.failure();
    }
    // With P and Sigma both unreadable, the run has already returned the load group's failure
    // here.
    const Result<SingleValue> stress = EvaluateSingle(row.stressValue, values);
    if (!stress.ok()) {
        return stress.failure();
    }
    Answer answer{Family::FormulaPair, layout};
    answer.Line(1) = Group(row.loadTerm, Relation::Load, load.value());
    answer.Line(2) = Group(row.stressTerm, Relation::Stress, stress.value());
    answer.Add(Note::WorkingUnits);
    return answer;
}

}  // namespace velmora
