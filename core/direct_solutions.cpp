#include "core/direct_solutions.h"

#include <string>

#include "core/expression.h"
#include "core/number_text.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora {
namespace {

// The value as its row shows it: converted to the output unit where it has
// one, then rounded to single precision or kept in double.
Result<std::string> ShownText(const DirectValue& shown, const WorkingValues& values) {
    const Quantity quantity = shown.solve->result;
    const Result<double> working = Evaluate(shown.solve->expression, values);
    if (!working.ok()) {
        return working.failure();
    }
    const UnitCode unit = shown.inOutputUnit ? values.UnitOf(quantity) : UnitCode::Newton;
    if (shown.precision == Precision::Single) {
        const Result<float> single = ShownInUnit(working.value(), unit);
        if (!single.ok()) {
            return single.failure();
        }
        return FormatSingle(single.value());
    }
    const Result<double> converted = ConvertedToUnit(working.value(), unit);
    if (!converted.ok()) {
        return converted.failure();
    }
    return FormatDouble(converted.value());
}

std::string UnitText(const DirectValue& shown, const WorkingValues& values) {
    const Quantity quantity = shown.solve->result;
    const std::string_view word =
        shown.inOutputUnit ? UnitWord(Info(quantity).units, values.UnitOf(quantity)) : "";
    return Joined({shown.unitBefore, word, shown.unitAfter});
}

}  // namespace

Result<PanelFill> RunDirectSolution(const DirectRow& row, Layout layout,
                                    const WorkingValues& values) {
    PanelFill fill{layout};
    for (int i = 0; i < row.valueCount; ++i) {
        const DirectValue& shown = row.values[static_cast<std::size_t>(i)];
        Result<std::string> text = ShownText(shown, values);
        if (!text.ok()) {
            return text.failure();
        }
        const int itemLabel = 2 * shown.row - 1;
        fill.Label(itemLabel) = std::string(shown.item);
        fill.Box(shown.row) = text.value();
        fill.Label(itemLabel + 1) = UnitText(shown, values);
    }
    return fill;
}

}  // namespace velmora
