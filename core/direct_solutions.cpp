// The selections that the formulas solve for single values: one unknown, or
// P with σ, or σ with Dm.

#include <array>
#include <stdexcept>
#include <string>

#include "core/entry_steps.h"
#include "core/evaluators.h"
#include "core/families.h"
#include "core/number_text.h"
#include "core/result_panel.h"
#include "core/working_values.h"

namespace velmora {
namespace {

// One unknown that both formulas contain: the load formula's value in single
// precision in the first row, the stress formula's in double in the second.
struct BothFormulasRow {
    std::string_view code;
    const Evaluator* fromLoad;
    const Evaluator* fromStress;
    std::string_view item;
    std::string_view unitWord;  // shown before the formula tag; E uses its output unit
};

constexpr std::array kBothFormulas = std::to_array<BothFormulasRow>({
    {"3", &SolvePitchP, &SolvePitchS, "p =", "mm"},
    {"4", &SolveThicknessP, &SolveThicknessS, "t =", "mm"},
    {"6", &SolveHeightP, &SolveHeightS, "h =", "mm"},
    {"7", &SolveCountP, &SolveCountS, "N =", ""},
    {"8", &SolveDeflectionP, &SolveDeflectionS, "δ =", "mm"},
    {"9", &SolveModulusP, &SolveModulusS, "E =", ""},
});

constexpr std::string_view kLoadTag = "  (P)";
constexpr std::string_view kStressTag = "  (σ)";

std::optional<Failure> RunBothFormulas(const BothFormulasRow& row, WorkingValues& values,
                                       ResultPanel& panel) {
    const Quantity unknown = row.fromLoad->result;
    // E alone is shown in its chosen output unit; lengths and N have none.
    const bool converts = unknown == Quantity::Modulus;
    const UnitCode code = converts ? values.unitE : UnitCode::Newton;

    if (auto failure = Run(*row.fromLoad, values)) {
        return failure;
    }
    const Result<float> shown = ShownInUnit(*values[unknown].calc, code);
    if (!shown.ok()) {
        return shown.failure();
    }
    values[unknown].shown = shown.value();

    if (auto failure = Run(*row.fromStress, values)) {
        return failure;
    }
    const Result<double> second = ConvertedToUnit(*values[unknown].calc, code);
    if (!second.ok()) {
        return second.failure();
    }
    values[unknown].calc = second.value();

    const std::string_view word = converts ? StressUnitWord(code) : row.unitWord;
    ResetResults(panel);
    LayoutTwoRows(panel);
    panel.Label(1).caption = row.item;
    panel.Box(1).text = FormatSingle(values[unknown].shown);
    panel.Label(2).caption = Joined({word, kLoadTag});
    panel.Label(3).caption = row.item;
    panel.Box(2).text = FormatDouble(*values[unknown].calc);
    panel.Label(4).caption = Joined({word, kStressTag});
    return std::nullopt;
}

// Runs the evaluator and stores its value, converted and rounded as shown, in `shown`.
std::optional<Failure> SolveShown(const Evaluator& evaluator, WorkingValues& values,
                                  UnitCode code) {
    if (auto failure = Run(evaluator, values)) {
        return failure;
    }
    const Result<float> shown = ShownInUnit(*values[evaluator.result].calc, code);
    if (!shown.ok()) {
        return shown.failure();
    }
    values[evaluator.result].shown = shown.value();
    return std::nullopt;
}

void ShowLoadRow(const WorkingValues& values, ResultPanel& panel) {
    panel.Label(1).caption = "P =";
    panel.Box(1).text = FormatSingle(values[Quantity::Load].shown);
    panel.Label(2).caption = LoadUnitWord(values.unitP);
}

void ShowStressRow(const WorkingValues& values, ResultPanel& panel, std::string_view unitPrefix) {
    panel.Label(3).caption = "σ =";
    panel.Box(2).text = FormatSingle(values[Quantity::Stress].shown);
    panel.Label(4).caption = Joined({unitPrefix, StressUnitWord(values.unitSigma)});
}

std::optional<Failure> RunLoad(WorkingValues& values, ResultPanel& panel) {
    if (auto failure = SolveShown(SolveLoad, values, values.unitP)) {
        return failure;
    }
    ResetResults(panel);
    LayoutFirstRow(panel);
    ShowLoadRow(values, panel);
    return std::nullopt;
}

std::optional<Failure> RunStress(WorkingValues& values, ResultPanel& panel) {
    if (auto failure = SolveShown(SolveStress, values, values.unitSigma)) {
        return failure;
    }
    ResetResults(panel);
    LayoutSecondRow(panel);
    ShowStressRow(values, panel, "");
    return std::nullopt;
}

std::optional<Failure> RunDiameter(WorkingValues& values, ResultPanel& panel) {
    if (auto failure = SolveShown(SolveDiameterP, values, UnitCode::Newton)) {
        return failure;
    }
    ResetResults(panel);
    LayoutFirstRow(panel);
    panel.Label(1).caption = "Dm =";
    panel.Box(1).text = FormatSingle(values[Quantity::Diameter].shown);
    panel.Label(2).caption = "mm";
    return std::nullopt;
}

std::optional<Failure> RunLoadAndStress(WorkingValues& values, ResultPanel& panel) {
    if (auto failure = SolveShown(SolveLoad, values, values.unitP)) {
        return failure;
    }
    if (auto failure = SolveShown(SolveStress, values, values.unitSigma)) {
        return failure;
    }
    ResetResults(panel);
    LayoutTwoRows(panel);
    ShowLoadRow(values, panel);
    ShowStressRow(values, panel, "");
    return std::nullopt;
}

// Dm in double precision from the load formula, σ in single precision; the unit
// texts of this pair begin with a blank.
std::optional<Failure> RunStressAndDiameter(WorkingValues& values, ResultPanel& panel) {
    if (auto failure = Run(SolveDiameterP, values)) {
        return failure;
    }
    if (auto failure = SolveShown(SolveStress, values, values.unitSigma)) {
        return failure;
    }
    ResetResults(panel);
    LayoutTwoRows(panel);
    panel.Label(1).caption = "Dm =";
    panel.Label(2).caption = " mm  (P)";
    panel.Box(1).text = FormatDouble(*values[Quantity::Diameter].calc);
    ShowStressRow(values, panel, " ");
    return std::nullopt;
}

}  // namespace

std::optional<Failure> RunDirectSolution(std::string_view code, WorkingValues& values,
                                         ResultPanel& panel) {
    for (const BothFormulasRow& row : kBothFormulas) {
        if (row.code == code) {
            return RunBothFormulas(row, values, panel);
        }
    }
    if (code == "1") {
        return RunLoad(values, panel);
    }
    if (code == "2") {
        return RunStress(values, panel);
    }
    if (code == "5") {
        return RunDiameter(values, panel);
    }
    if (code == "12") {
        return RunLoadAndStress(values, panel);
    }
    if (code == "25") {
        return RunStressAndDiameter(values, panel);
    }
    throw std::logic_error("not a direct solution code");
}

}  // namespace velmora
