// The Python module velmora: the catalogue for scripts and notebooks, over the
// window model, so that every rule of the window holds for a script too.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "python/api_texts.h"
#include "python/call_arguments.h"
#include "python/case_answer.h"
#include "python/case_runner.h"
#include "python/given_values.h"
#include "python/many_cases.h"
#include "python/script_rules.h"
#include "window/answer_text.h"
#include "window/values_by_name.h"

namespace py = pybind11;

namespace velmora::python {
namespace {

// "t@P=0.3 mm", "t^3δ@P=0.135"
std::string ValueRepr(const AnswerValue& value) {
    // A non-empty term marks a grouped term, which leads the text with its own name; a plain
    // quantity has none and leads with its script name.
    std::string text(value.term.empty() ? ScriptName(value.quantity) : value.term);
    text.append("@")
        .append(window::SourceName(value.source))
        .append("=")
        .append(ShownNumber(value));
    // A value without a unit ends at its number, with no trailing space.
    if (!value.unit.empty()) {
        text.append(" ").append(value.unit);
    }
    return text;
}

// One case's answer with what the case typed.
struct AnswerObject {
    CaseAnswer answer;
    // Both lists are filled by Solve in kQuantities order, with one entry at most for each
    // quantity.
    std::vector<std::pair<std::string, std::string>> inputs;      // name, text typed
    // Holds only quantities that have a unit family; the word is empty when no unit item is known.
    std::vector<std::pair<std::string, std::string>> inputUnits;  // name, unit word

    // Builds a dict of dicts, quantity name first and source second, so found["t"]["P"] is the
    // thickness found from the load. A new dict is built on each read, so a script that changes it
    // leaves the answer as it was.
    py::dict Found() const {
        py::dict found;
        for (const AnswerValue& value : answer.found) {
            const py::str name(std::string(ScriptName(value.quantity)));
            // One quantity can be found from several sources; the inner dict is made for the first
            // and must not be replaced by the next.
            if (!found.contains(name)) {
                found[name] = py::dict();
            }
            // The cast yields another reference to the stored inner dict, not a copy, so the
            // assignment lands in found.
            found[name].cast<py::dict>()[py::str(std::string(window::SourceName(value.source)))] =
                py::cast(value);
        }
        return found;
    }

    std::string Repr() const {
        std::string text = "<velmora.Answer code=";
        text += answer.code;
        for (const AnswerValue& value : answer.found) {
            text.append(" ").append(ValueRepr(value));
        }
        for (const AnswerValue& term : answer.terms) {
            text.append(" ").append(ValueRepr(term));
        }
        return text + ">";
    }
};

// pybind11 ties a C++ type to one Python class, and AnswerValue is already bound as Value; this
// wrapper gives terms a type to bind separately.
struct TermObject {
    AnswerValue value;
};

std::size_t Slot(Quantity q) {
    return static_cast<std::size_t>(IndexOf(q));
}

// Works in stages: sort the keywords, check the request as a whole, join each value with its unit,
// run the case, then record what was typed. Values that cannot be typed are kept with their
// refusal and raised only after the request and its units have been checked.
AnswerObject Solve(const py::kwargs& arguments) {
    py::object find = py::none();
    py::object units = py::none();
    std::array<std::optional<GivenValue>, kQuantityCount> given{};
    QuantitySet givenSet;
    // Unlike givenSet, this also holds quantities passed as None, so that a repeat is noticed
    // whichever of the two was None.
    QuantitySet named;  // given, or None to be found
    for (const auto& [key, value] : arguments) {
        const std::string name = py::str(key);
        if (name == "find") {
            find = py::reinterpret_borrow<py::object>(value);
            continue;
        }
        if (name == "units") {
            units = py::reinterpret_borrow<py::object>(value);
            continue;
        }
        const Quantity q = KeywordQuantity(name);
        // Python itself rejects a repeated keyword, so this is reached when two different
        // spellings lead to the same quantity.
        if (named.Contains(q)) {
            throw py::value_error(std::string(ScriptName(q)) + " is given twice");
        }
        // Must come before the None test, or one spelling set to None and another with a value
        // would pass.
        named.Insert(q);
        if (value.is_none()) {
            continue;  // a quantity to find, as if left out
        }
        // given and givenSet are filled together; the loops below dereference an entry on the
        // strength of its set membership.
        given[Slot(q)] = ReadGiven(q, value);
        givenSet.Insert(q);
    }
    const std::vector<std::pair<Quantity, std::string>> unitWords = ReadUnits(units);
    const Request request = CheckedRequest(givenSet, ReadFind(find), unitWords);

    CaseRunner runner(request.shape, true);
    window::CaseInputs input;
    QuantitySet withoutUnit;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!givenSet.Contains(q)) {
            continue;
        }
        const GivenValue& value = *given[Slot(q)];
        // A unit may follow the value or stand in units, but not both, even if the two agree:
        // P="100kgf" with a unit for P in units is refused.
        if (value.unitItem && request.inputItems[Slot(q)]) {
            throw py::value_error("the unit of " + std::string(ScriptName(q)) +
                                  " is given twice: after its value and in units");
        }
        input.texts[Slot(q)] = value.text;
        // At most one of the two is set here, so the choice sets no precedence between them.
        input.unitItems[Slot(q)] = value.unitItem ? value.unitItem : request.inputItems[Slot(q)];
        // Neither place named a unit although the quantity takes one; these are gathered for a
        // single call to WarnDefaultUnits.
        if (info.units != UnitFamily::None && !input.unitItems[Slot(q)]) {
            withoutUnit.Insert(q);
        }
    }
    // A separate pass after the units, so a unit given twice for one quantity is raised ahead of a
    // refused value of another. With several refusals, the first in kQuantities order is raised.
    for (const QuantityInfo& info : kQuantities) {
        const std::optional<GivenValue>& value = given[Slot(info.quantity)];
        if (value && !value->refusal.empty()) {
            RaiseFailure(runner.Refuse(FailureClass::NotTypable, info.quantity, value->refusal));
        }
    }
    // Placed after the refusals, so a refused value raises without this step, and before the run,
    // so it also takes place for a case that then fails.
    WarnDefaultUnits(withoutUnit, runner);
    if (!runner.Run(input)) {
        RaiseFailure(runner.Failure());
    }
    AnswerObject answer{runner.Answer(), {}, {}};
    // Goes by the table, not by the keywords, so solve(E=..., P=...) and solve(P=..., E=...)
    // report their inputs in the same order.
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!givenSet.Contains(q)) {
            continue;
        }
        const std::string name(ScriptName(q));
        answer.inputs.emplace_back(name, std::string(input.texts[Slot(q)]));
        if (info.units != UnitFamily::None) {
            // A unit left out is reported as the runner's default item, so the answer shows the
            // unit that applied and not a gap.
            const std::optional<int> item =
                input.unitItems[Slot(q)] ? input.unitItems[Slot(q)] : runner.DefaultInputItem(q);
            // The item is an index into the family's unit table: item 0 gives the first word
            // listed there.
            answer.inputUnits.emplace_back(
                name, item ? std::string(UnitsOf(info.units)[static_cast<std::size_t>(*item)].word)
                           : std::string());
        }
    }
    return answer;
}

// Python dicts keep insertion order, so the dict reads in the order of the pairs.
py::dict PairsDict(const std::vector<std::pair<std::string, std::string>>& pairs) {
    py::dict dict;
    for (const auto& [key, value] : pairs) {
        dict[py::str(key)] = py::str(value);
    }
    return dict;
}

}  // namespace
}  // namespace velmora::python

// The name here must match the name of the built extension, or the import fails. Classes are
// registered before the functions and properties that return them, because pybind11 writes
// signatures into the docstrings at definition time and would show raw C++ names for types not yet
// known.
PYBIND11_MODULE(velmora, module) {
    using namespace velmora::python;
    using velmora::AnswerValue;
    using velmora::Quantity;
    using velmora::ShownNumber;
    namespace window = velmora::window;
    module.doc() = ModuleDoc();
    DefineCalculationError(module);

    py::class_<AnswerValue>(module, "Value",
                            "A value found: a float in its unit, with the window's digits.")
        .def_property_readonly("quantity",
                               [](const AnswerValue& v) { return ScriptName(v.quantity); })
        .def_property_readonly("source",
                               [](const AnswerValue& v) { return window::SourceName(v.source); })
        .def_readonly("value", &AnswerValue::calculated)
        .def_property_readonly("shown", [](const AnswerValue& v) { return ShownNumber(v); })
        .def_readonly("unit", &AnswerValue::unit)
        .def("__float__", [](const AnswerValue& v) { return v.calculated; })
        .def("__repr__",
             [](const AnswerValue& v) { return "<velmora.Value " + ValueRepr(v) + ">"; });

    // The same values, for a term: a class of its own, so that a term is never
    // taken for a quantity.
    py::class_<TermObject>(module, "Term",
                           "A grouped term, or one side of a relation, and its value.")
        .def_property_readonly("term", [](const TermObject& t) { return t.value.term; })
        .def_property_readonly(
            "source", [](const TermObject& t) { return window::SourceName(t.value.source); })
        .def_property_readonly("value", [](const TermObject& t) { return t.value.calculated; })
        .def_property_readonly("shown", [](const TermObject& t) { return ShownNumber(t.value); })
        .def_property_readonly("unit", [](const TermObject& t) { return t.value.unit; })
        .def("__repr__",
             [](const TermObject& t) { return "<velmora.Term " + ValueRepr(t.value) + ">"; });

    py::class_<PanelRow>(module, "Row", "A row of the result panel as it reads.")
        .def_readonly("label", &PanelRow::label)
        .def_readonly("value", &PanelRow::value)
        .def_readonly("unit", &PanelRow::unit);

    // pybind11 copies the doc text, so the pointer from c_str() need only last for this statement.
    py::class_<AnswerObject>(module, "Answer", AnswerDoc().c_str())
        .def_property_readonly("code", [](const AnswerObject& a) { return a.answer.code; })
        .def_property_readonly("found", &AnswerObject::Found)
        .def_property_readonly("terms",
                               [](const AnswerObject& a) {
                                   std::vector<TermObject> terms;
                                   // Each term is copied into its wrapper, so the Term objects
                                   // stay valid after the answer is gone.
                                   for (const AnswerValue& term : a.answer.terms) {
                                       terms.push_back({term});
                                   }
                                   return terms;
                               })
        .def_property_readonly("caption", [](const AnswerObject& a) { return a.answer.caption; })
        .def_property_readonly("rows", [](const AnswerObject& a) { return a.answer.rows; })
        .def_property_readonly("notes", [](const AnswerObject& a) { return a.answer.notes; })
        .def_property_readonly("inputs", [](const AnswerObject& a) { return PairsDict(a.inputs); })
        .def_property_readonly("input_units",
                               [](const AnswerObject& a) { return PairsDict(a.inputUnits); })
        .def(
            "panel_lines", [](const AnswerObject& a) { return a.answer.lines; },
            "The panel's lines as velmora-calc writes them.")
        .def("__repr__", &AnswerObject::Repr);

    // Solve takes only keyword arguments, so a positional argument is a TypeError before Solve
    // runs.
    module.def("solve", &Solve, SolveDoc().c_str());
    // Only the cases may be positional; find and units must be named, and None stands for either
    // left out.
    module.def("solve_many", &SolveMany, py::arg("cases"), py::kw_only(),
               py::arg("find") = py::none(), py::arg("units") = py::none(), SolveManyDoc().c_str());
}
