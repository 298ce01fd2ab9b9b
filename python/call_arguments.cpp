/*
 * Turns the arguments of a call into checked C++ values, and failures into Python exceptions.
 * Names, find and units are resolved one by one; CheckedRequest then hands them to MakeRequest,
 * whose refusal becomes a ValueError. DefineCalculationError has to run before RaiseFailure, since
 * both use one exception type kept in a global pointer. The functions that read or make Python
 * objects need the GIL.
 */
#include "python/call_arguments.h"

#include <span>

#include "core/units.h"
#include "python/api_texts.h"
#include "python/script_rules.h"

namespace py = pybind11;

namespace velmora::python {
namespace {

// Null until DefineCalculationError runs. The reference held here is never released, so
// RaiseFailure can borrow the type at any later time.
PyObject* calculationError = nullptr;

Quantity NamedOrValueError(const std::string& name) {
    const Checked<Quantity> q = NamedQuantity(name);
    if (!q.ok()) {
        throw py::value_error(q.failure().message);
    }
    return q.value();
}

// Checks for a str first: py::str would turn an object such as 3 into "3", which would then be
// looked up as a name instead of being refused for its type.
std::string NameText(py::handle name, std::string_view what) {
    if (!PyUnicode_Check(name.ptr())) {
        throw py::type_error(std::string(what) + " takes names of quantities, not " +
                             std::string(py::str(py::type::handle_of(name).attr("__name__"))));
    }
    return py::str(name);
}

}  // namespace

// The lookup of NamedOrValueError with a TypeError instead, the type Python itself raises for an
// unexpected keyword argument.
Quantity KeywordQuantity(const std::string& name) {
    const Checked<Quantity> q = NamedQuantity(name);
    if (!q.ok()) {
        throw py::type_error(q.failure().message);
    }
    return q.value();
}

// nullopt means that find was not given; an empty iterable gives an empty set instead, and
// CheckedRequest passes that difference on.
std::optional<QuantitySet> ReadFind(py::handle find) {
    if (find.is_none()) {
        return std::nullopt;
    }
    QuantitySet set;
    const auto add = [&set](py::handle name) {
        const Quantity q = NamedOrValueError(NameText(name, "find"));
        if (set.Contains(q)) {
            throw py::value_error("find names " + std::string(ScriptName(q)) + " twice");
        }
        set.Insert(q);
    };
    // A str is itself iterable: without this branch "sigma" would be read as the names s, i, g, m
    // and a.
    if (PyUnicode_Check(find.ptr())) {
        add(find);
        return set;
    }
    for (const py::handle name : py::iter(find)) {
        add(name);
    }
    return set;
}

std::vector<std::pair<Quantity, std::string>> ReadUnits(py::handle units) {
    std::vector<std::pair<Quantity, std::string>> read;
    if (units.is_none()) {
        return read;
    }
    if (!py::hasattr(units, "items")) {
        throw py::type_error("units takes a mapping of names to units, as {\"sigma\": \"N/mm^2\"}");
    }
    const py::object items = py::reinterpret_borrow<py::object>(units).attr("items")();
    for (const py::handle item : py::iter(items)) {
        const py::tuple pair = py::reinterpret_borrow<py::tuple>(item);
        const Quantity q = NamedOrValueError(NameText(pair[0], "units"));
        // Compared by quantity, so two keys that resolve to the same one are refused and not both
        // kept.
        for (const auto& [known, word] : read) {
            if (known == q) {
                throw py::value_error("units names " + std::string(ScriptName(q)) + " twice");
            }
        }
        if (!PyUnicode_Check(pair[1].ptr())) {
            // The example is the first unit of the quantity's family; a family without units has
            // no entry 0 to read, hence the fixed word.
            throw py::type_error("the unit of " + std::string(ScriptName(q)) + " is a word, as \"" +
                                 std::string(UnitsOf(Info(q).units).empty()
                                                 ? "mm"
                                                 : UnitsOf(Info(q).units)[0].word) +
                                 "\"");
        }
        read.emplace_back(q, py::str(pair[1]));
    }
    return read;
}

Request CheckedRequest(const QuantitySet& given, const std::optional<QuantitySet>& find,
                       const std::vector<std::pair<Quantity, std::string>>& units) {
    // The views point into the strings of `units`, which outlive the call of MakeRequest.
    std::vector<std::pair<Quantity, std::string_view>> words(units.begin(), units.end());
    Checked<Request> request = MakeRequest(given, find, words);
    if (!request.ok()) {
        throw py::value_error(request.failure().message);
    }
    return std::move(request.value());
}

void WarnDefaultUnits(const QuantitySet& withoutUnit, const CaseRunner& runner) {
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (!withoutUnit.Contains(q)) {
            continue;
        }
        const std::optional<int> item = runner.DefaultInputItem(q);
        const std::string_view word =
            item ? UnitsOf(info.units)[static_cast<std::size_t>(*item)].word : std::string_view{};
        const std::string message = std::string(ScriptName(q)) + " without a unit is taken in " +
                                    std::string(word) + ", the window's default; name one in units";
        // A warnings filter set to "error" makes this return nonzero with a Python exception
        // pending. It has to be thrown at once, and the remaining quantities go unreported.
        if (PyErr_WarnEx(PyExc_UserWarning, message.c_str(), 1) != 0) {
            throw py::error_already_set();
        }
    }
}

void RaiseFailure(const CaseFailure& failure) {
    const py::object type = py::reinterpret_borrow<py::object>(calculationError);
    // CaseRunner::Refuse stores one text in both fields, so such a message is shown once;
    // otherwise the English follows in brackets on a second line.
    const std::string shown = failure.message == failure.messageEnglish
                                  ? failure.message
                                  : failure.message + "\n(" + failure.messageEnglish + ")";
    py::object error = type(shown);
    error.attr("kind") = failure.kind;
    error.attr("code") = failure.code;
    error.attr("quantity") = failure.quantity
                                 ? py::object(py::str(std::string(ScriptName(*failure.quantity))))
                                 : py::object(py::none());
    error.attr("message") = failure.message;
    error.attr("message_en") = failure.messageEnglish;
    // Sets the instance, not just the type, so that the attributes reach the script.
    // error_already_set takes over the pending error, so it has to be thrown after this line.
    PyErr_SetObject(calculationError, error.ptr());
    throw py::error_already_set();
}

void DefineCalculationError(py::module_& module) {
    const std::string doc = CalculationErrorDoc();
    calculationError = PyErr_NewExceptionWithDoc("velmora.CalculationError", doc.c_str(),
                                                 PyExc_Exception, nullptr);
    if (calculationError == nullptr) {
        throw py::error_already_set();
    }
    // add_object takes a reference of its own, which leaves the one in calculationError valid.
    module.add_object("CalculationError", py::handle(calculationError));
}

}  // namespace velmora::python
