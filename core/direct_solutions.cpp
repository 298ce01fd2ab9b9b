#include "core/direct_solutions.h"

#include "core/expression.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora {
namespace {

// The value as its row shows it: converted to the output unit where it has
// one, then rounded to single precision or kept in double.
Result<AnswerValue> ShownValue(const DirectValue& shown, const WorkingValues& values) {
    const Quantity quantity = shown.solve->result;
    const Result<double> working = Evaluate(shown.solve->expression, values);
    if (!working.ok()) {
        return working.failure();
    }
    AnswerValue value{ValueKind::Quantity,
                      quantity,
                      {},
                      shown.solve->relation,
                      0.0,
                      0,
                      Info(quantity).unitLabel,
                      {shown.item, shown.unitBefore, shown.unitAfter}};
    const UnitCode unit = shown.inOutputUnit ? values.UnitOf(quantity) : UnitCode::Newton;
    if (shown.inOutputUnit) {
        value.unit = UnitWord(Info(quantity).units, unit);
    }
    if (shown.precision == Precision::Single) {
        const Result<SingleValue> single = ShownInUnit(working.value(), unit);
        if (!single.ok()) {
            return single.failure();
        }
        value.value = single.value().shown;
        value.calculated = single.value().calculated;
        value.digits = kSingleDigits;
        return value;
    }
    const Result<double> converted = ConvertedToUnit(working.value(), unit);
    if (!converted.ok()) {
        return converted.failure();
    }
    value.value = converted.value();
    value.calculated = converted.value();
    value.digits = kDoubleDigits;
    return value;
}

}  // namespace

Result<Answer> RunDirectSolution(const DirectRow& row, Layout layout, const WorkingValues& values) {
    Answer answer{Family::Direct, layout};
    for (int i = 0; i < row.valueCount; ++i) {
        const DirectValue& shown = row.values[static_cast<std::size_t>(i)];
        const Result<AnswerValue> value = ShownValue(shown, values);
        if (!value.ok()) {
            return value.failure();
        }
        answer.Row(shown.row) = value.value();
    }
    return answer;
}

}  // namespace velmora
