#include "core/formula_pairs.h"

#include <string>

#include "core/number_text.h"
#include "core/working_values.h"

namespace velmora {
namespace {

std::string Note(std::string_view formula, std::string_view term, float value) {
    return Joined({formula, term, " = ", FormatSingle(value)});
}

}  // namespace

Result<PanelFill> RunFormulaPair(const pairs::FormulaPairRow& row, Layout layout,
                                 const WorkingValues& values) {
    const Result<float> load = EvaluateSingle(row.loadValue, values);
    if (!load.ok()) {
        return load.failure();
    }
    const Result<float> stress = EvaluateSingle(row.stressValue, values);
    if (!stress.ok()) {
        return stress.failure();
    }
    PanelFill fill{layout};
    // Shown beside the notes, though the layout leaves the first row hidden.
    fill.Label(2) = std::string(kWorkingUnitsNote);
    fill.Label(5) = Note("P式からの参考値： ", row.loadTerm, load.value());
    fill.Label(6) = Note("σ式からの参考値： ", row.stressTerm, stress.value());
    return fill;
}

}  // namespace velmora
