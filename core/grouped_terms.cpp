#include "core/grouped_terms.h"

#include <string>

#include "core/number_text.h"
#include "core/working_values.h"

namespace velmora {

Result<PanelFill> RunGroupedTerm(const grouped::GroupedTermRow& row, Layout layout,
                                 const WorkingValues& values) {
    const Result<float> value = EvaluateSingle(row.value, values);
    if (!value.ok()) {
        return value.failure();
    }
    PanelFill fill{layout};
    fill.Box(1) = FormatSingle(value.value());
    fill.Label(5) = std::string(row.left);
    fill.Label(6) = std::string(row.right);
    fill.Label(1) = std::string("参考値：");
    fill.Label(2) = std::string(kWorkingUnitsNote);
    return fill;
}

}  // namespace velmora
