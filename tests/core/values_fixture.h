#pragma once

// Working values as the calculate command leaves them, for tests of the entries.

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/quantity.h"
#include "core/units.h"
#include "core/working_values.h"
#include "window/answer_text.h"
#include "window/result_panel.h"

namespace velmora::testing {

// p = 10, t = 0.3, Dm = 50, h = 6, N = 10, δ = 5 typed as text, E = 200000 N/mm^2,
// output units N and N/mm^2. P and σ hold the values the two formulas give.
inline WorkingValues WorkedExample() {
    WorkingValues values;
    values[Quantity::Load].input = 456.4355;
    values[Quantity::Stress].input = 342.3266;
    values[Quantity::Pitch].input = std::string("10");
    values[Quantity::Thickness].input = std::string("0.3");
    values[Quantity::Diameter].input = std::string("50");
    values[Quantity::Height].input = std::string("6");
    values[Quantity::Count].input = std::string("10");
    values[Quantity::Deflection].input = std::string("5");
    values[Quantity::Modulus].input = 200000.0;
    values.unitP = UnitCode::Newton;
    values.unitSigma = UnitCode::Newton;
    values.unitE = UnitCode::Newton;
    return values;
}

// Runs the entry of `code` and shows its answer on `panel` in the window's
// words, as the calculate command does; a failure leaves the panel as it was.
inline std::optional<Failure> ShowCode(std::string_view code, const WorkingValues& values,
                                       ResultPanel& panel) {
    const RunAnswer answer = RunEntry(*FindEntry(code), values);
    if (!answer.ok()) {
        return answer.failure();
    }
    ShownAnswer shown;
    ShowAnswer(answer.value(), shown, panel);
    return std::nullopt;
}

inline void SetText(WorkingValues& values, Quantity q, std::string text) {
    values[q].input = std::move(text);
}

}  // namespace velmora::testing
