#include "core/direct_solutions.h"

#include <optional>
#include <utility>

#include "core/expression.h"
#include "core/units.h"
#include "core/working_values.h"

namespace velmora {
namespace {

// The value as its row shows it: converted to the output unit where it has
// one, then rounded to single precision or kept in double. Written straight
// into its row, since a batch fills millions of them; nothing on a failure.
std::optional<Failure> ShowValue(const DirectValue& shown, const WorkingValues& values,
                                 std::optional<AnswerValue>& row) {
    const Quantity quantity = shown.solve->result;
    const Result<double> working = Evaluate(shown.solve->expression, values);
    if (!working.ok()) {
        return working.failure();
    }
    const UnitCode unit = shown.inOutputUnit ? values.UnitOf(quantity) : UnitCode::Newton;
    double value = 0.0;
    double calculated = 0.0;
    int digits = kDoubleDigits;
    if (shown.precision == Precision::Single) {
        const Result<SingleValue> single = ShownInUnit(working.value(), unit);
        if (!single.ok()) {
            return single.failure();
        }
        value = single.value().shown;
        calculated = single.value().calculated;
        digits = kSingleDigits;
    } else {
        const Result<double> converted = ConvertedToUnit(working.value(), unit);
        if (!converted.ok()) {
            return converted.failure();
        }
        value = calculated = converted.value();
    }
    row = AnswerValue{
        ValueKind::Quantity,
        quantity,
        {},
        shown.solve->relation,
        value,
        digits,
        shown.inOutputUnit ? UnitWord(Info(quantity).units, unit) : Info(quantity).unitLabel,
        {shown.item, shown.unitBefore, shown.unitAfter},
        calculated};
    return std::nullopt;
}

}  // namespace

Result<Answer> RunDirectSolution(const DirectRow& row, Layout layout, const WorkingValues& values) {
    Answer answer{Family::Direct, layout};
    for (int i = 0; i < row.valueCount; ++i) {
        const DirectValue& shown = row.values[static_cast<std::size_t>(i)];
        if (std::optional<Failure> failure = ShowValue(shown, values, answer.Row(shown.row))) {
            return *std::move(failure);
        }
    }
    return answer;
}

}  // namespace velmora
