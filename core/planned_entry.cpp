#include "core/planned_entry.h"

#include <utility>

#include "core/direct_solutions.h"
#include "core/formula_pairs.h"
#include "core/grouped_terms.h"
#include "core/working_values.h"

namespace velmora {

std::optional<PlannedEntry> PlannedEntry::Make(const CatalogueEntry& entry,
                                               const WorkingValues& values, const Answer& first) {
    std::vector<PlannedValue> planned;
    std::vector<const Expression*> expressions;
    const auto add = [&](const Expression& expression, bool line, int n, bool single,
                         UnitCode unit) {
        // A unit's conversion is one multiplication by a factor, which is its
        // conversion of 1; a value not converted keeps the working one as it is.
        planned.push_back({line ? &Answer::lines : &Answer::rows, static_cast<std::size_t>(n - 1),
                           single, unit != UnitCode::Unset, ToOutputUnit(1.0, unit)});
        expressions.push_back(&expression);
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
    std::optional<PlannedArithmetic> arithmetic = PlannedArithmetic::Make(expressions);
    if (!arithmetic) {
        return std::nullopt;
    }
    PlannedEntry plan(*arithmetic);
    plan.answer_ = first;
    plan.values_ = std::move(planned);
    return plan;
}

const Answer* PlannedEntry::Run() {
    if (!arithmetic_.Run()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const PlannedValue& planned = values_[i];
        double calculated = arithmetic_.Value(i);
        if (planned.converted) {
            // A converted value that is not a normal double is the entry's to word.
            calculated *= planned.factor;
            if (!IsNormal(calculated)) {
                return nullptr;
            }
        }
        double value = calculated;
        if (planned.single) {
            const std::optional<float> rounded = RoundToSinglePlainly(calculated);
            if (!rounded) {
                return nullptr;
            }
            value = static_cast<double>(*rounded);
        }
        AnswerValue& shown = *(answer_.*planned.place)[planned.index];
        shown.value = value;
        shown.calculated = calculated;
    }
    return &answer_;
}

}  // namespace velmora
