#include "core/planned_entry.h"

#include "core/direct_solutions.h"
#include "core/formula_pairs.h"
#include "core/grouped_terms.h"
#include "core/working_values.h"

namespace velmora {

std::optional<PlannedEntry> PlannedEntry::Make(const CatalogueEntry& entry,
                                               const WorkingValues& values, const Answer& first) {
    PlannedEntry plan;
    plan.answer_ = first;
    const auto add = [&plan](const Expression& expression, bool line, int n, bool single,
                             UnitCode unit) {
        plan.values_.push_back({PlainExpression(expression), line, n, single, unit});
    };
    switch (entry.family) {
        case Family::Direct: {
            // As the direct solution shows each value: in its output unit
            // where it has one, otherwise in the working unit, by a factor of 1.
            const DirectRow& row = kDirectRows[entry.row];
            for (int i = 0; i < row.valueCount; ++i) {
                const DirectValue& shown = row.values[static_cast<std::size_t>(i)];
                const UnitCode unit =
                    shown.inOutputUnit ? values.UnitOf(shown.solve->result) : UnitCode::Newton;
                add(shown.solve->expression, false, shown.row, shown.precision == Precision::Single,
                    unit);
            }
            break;
        }
        case Family::GroupedTerm:
            add(kGroupedTermRows[entry.row].value, false, 1, true, UnitCode::Unset);
            break;
        case Family::FormulaPair: {
            const pairs::FormulaPairRow& row = kFormulaPairRows[entry.row];
            add(row.loadValue, true, 1, true, UnitCode::Unset);
            add(row.stressValue, true, 2, true, UnitCode::Unset);
            break;
        }
        case Family::Reference: return std::nullopt;
    }
    return plan;
}

const Answer* PlannedEntry::Run(const PlainInputs& inputs) {
    for (const PlannedValue& planned : values_) {
        const std::optional<double> working = planned.expression.Value(inputs);
        if (!working) {
            return nullptr;
        }
        double calculated = *working;
        if (planned.unit != UnitCode::Unset) {
            const std::optional<double> converted = ConvertedToUnitPlainly(*working, planned.unit);
            if (!converted) {
                return nullptr;
            }
            calculated = *converted;
        }
        double value = calculated;
        if (planned.single) {
            const std::optional<float> rounded = RoundToSinglePlainly(calculated);
            if (!rounded) {
                return nullptr;
            }
            value = static_cast<double>(*rounded);
        }
        AnswerValue& shown = *Place(planned);
        shown.value = value;
        shown.calculated = calculated;
    }
    return &answer_;
}

}  // namespace velmora
