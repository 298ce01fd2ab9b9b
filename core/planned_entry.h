#pragma once

// A catalogue entry worked out once for one shape of run: which expression
// gives each number of its answer, in which unit and precision, with the
// answer's words and unit words as the entry gave them. A run of that shape
// then only multiplies and divides its numbers, by the same operations in the
// same order as the entry, and where any input or step is not a normal double,
// or a value leaves the range it is shown in, it has no answer and the entry
// itself runs, to give the answer or word the failure.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/answer.h"
#include "core/catalogue.h"
#include "core/expression.h"
#include "core/planned_arithmetic.h"
#include "core/units.h"

namespace velmora {

struct WorkingValues;

class PlannedEntry {
  public:
    // The plan of `entry` for runs with the unit codes of `values`, whose
    // answer `first` the entry gave for one of them. Nothing for an entry
    // that chains one formula into another (the reference family), which
    // always runs itself.
    static std::optional<PlannedEntry> Make(const CatalogueEntry& entry,
                                            const WorkingValues& values, const Answer& first);

    // The input of `slot` (by IndexOf) for the next Run, in its working unit:
    // a normal double, or NaN. Each run sets every input the entry reads.
    void SetInput(std::size_t slot, double value) { arithmetic_.SetInput(slot, value); }

    // The answer for the inputs set, valid until the next Run; nullptr where
    // the entry must decide.
    const Answer* Run();

  private:
    // One number of the answer: where it stands, how it is evaluated and shown.
    struct PlannedValue {
        // Where it stands: a result row or a reference line of the answer, and which.
        std::array<std::optional<AnswerValue>, 2> Answer::*place = &Answer::rows;
        std::size_t index = 0;
        bool single = true;      // rounded to single precision
        bool converted = false;  // to its shown unit, by `factor`, and must stay normal
        double factor = 1.0;
    };

    explicit PlannedEntry(PlannedArithmetic arithmetic) : arithmetic_(arithmetic) {}

    Answer answer_;  // the words of the entry's answer; each Run writes its numbers
    std::vector<PlannedValue> values_;  // one or two, in the order of the arithmetic's values
    PlannedArithmetic arithmetic_;
};

}  // namespace velmora
