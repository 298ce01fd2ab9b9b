/*
 * Evaluates one formula and stores its number as the result quantity's calc; a failure returns
 * before anything is written.
 */
#include "core/evaluators.h"

#include "core/working_values.h"

namespace velmora {

std::optional<Failure> Run(const Evaluator& evaluator, WorkingValues& values) {
    const Result<double> result = Evaluate(evaluator.expression, values);
    if (!result.ok()) {
        return result.failure();
    }
    values[evaluator.result].calc = result.value();
    return std::nullopt;
}

}  // namespace velmora
