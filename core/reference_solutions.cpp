#include "core/reference_solutions.h"

#include <string>

#include "core/number_text.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora {
namespace {

bool HasOutputUnit(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

std::string_view WordOf(Quantity q, const WorkingValues& values) {
    return UnitWord(Info(q).units, values.UnitOf(q));
}

}  // namespace

Result<PanelFill> RunReferenceSolution(const reference::ReferenceRow& row, Layout layout,
                                       const WorkingValues& values) {
    const Result<float> combined = EvaluateSingle(row.combined, values);
    if (!combined.ok()) {
        return combined.failure();
    }
    const Quantity second = row.second->result;
    const Result<double> secondValue = Evaluate(row.second->expression, values);
    if (!secondValue.ok()) {
        return secondValue.failure();
    }
    // The main quantity's formula reads the second quantity where it reads the known ones.
    const Quantity main = row.main->solve->result;
    const Result<double> mainValue =
        Evaluate(row.main->solve->expression, Operands(values).With(second, secondValue.value()));
    if (!mainValue.ok()) {
        return mainValue.failure();
    }

    std::string mainLine;
    if (HasOutputUnit(main)) {
        const Result<float> shown = ShownInUnit(mainValue.value(), values.UnitOf(main));
        if (!shown.ok()) {
            return shown.failure();
        }
        mainLine =
            Joined({row.main->prefix, FormatSingle(shown.value()), " ", WordOf(main, values)});
    } else {
        mainLine =
            Joined({row.main->prefix, FormatDouble(mainValue.value()), row.main->diameterUnit});
    }
    // E is converted only now: the main quantity needed it in N/mm^2.
    std::string secondLine;
    if (HasOutputUnit(second)) {
        const Result<double> converted =
            ConvertedToUnit(secondValue.value(), values.UnitOf(second));
        if (!converted.ok()) {
            return converted.failure();
        }
        secondLine = Joined({row.secondPrefix, FormatDouble(converted.value()), " ",
                             WordOf(second, values), row.secondUnit});
    } else {
        secondLine = Joined({row.secondPrefix, FormatDouble(secondValue.value()), row.secondUnit});
    }

    PanelFill fill{layout};
    fill.Label(1) = std::string(row.item);
    fill.Box(1) = FormatSingle(combined.value());
    fill.Label(2) = std::string(row.unitNote);
    fill.Label(5) = std::move(secondLine);
    fill.Label(6) = std::move(mainLine);
    return fill;
}

}  // namespace velmora
