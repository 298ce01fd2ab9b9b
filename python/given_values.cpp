/*
 * Turns one Python value into the text typed for a quantity, with a unit item if a text names one.
 * Read does the work and reports problems through its last two parameters; ReadGiven turns them
 * into exceptions, ReadCell into a refusal stored in the value.
 */
#include "python/given_values.h"

#include <cmath>

#include "python/script_rules.h"

namespace py = pybind11;

namespace velmora::python {
namespace {

// numpy's bool is no subclass of Python's, and no number either.
bool IsBool(py::handle value) {
    // Looked up once and held by a reference that is never released, so nothing is destroyed at
    // exit, when the interpreter may be gone.
    static PyObject* const numpyBool =
        py::object(py::module_::import("numpy").attr("bool_")).release().ptr();
    return PyBool_Check(value.ptr()) || PyObject_IsInstance(value.ptr(), numpyBool) == 1;
}

std::string TypeName(py::handle value) {
    return py::str(py::type::handle_of(value).attr("__name__"));
}

// Reads `value`, or says why not; `typeError` is set for a value of a type
// that no case can have.
GivenValue Read(Quantity q, py::handle value, bool& typeError, std::string& usage) {
    GivenValue given;
    // Has to come before the integer branch: Python's bool is a subclass of int, so True would be
    // read as 1.
    if (IsBool(value)) {
        typeError = true;
        usage = "the value of " + std::string(ScriptName(q)) + " is a number or a text, not bool";
        return given;
    }
    if (PyFloat_Check(value.ptr())) {
        TypeNumber(q, PyFloat_AsDouble(value.ptr()), given);
        return given;
    }
    // Takes numpy's integers as well as int. The text comes from a Python int, so a value beyond
    // 64 bits, such as 2**70, loses no digit.
    if (PyIndex_Check(value.ptr())) {
        given.text = py::str(py::int_(py::reinterpret_borrow<py::object>(value)));
        return given;
    }
    if (PyUnicode_Check(value.ptr())) {
        const std::string text = py::str(value);
        const Checked<GivenText> split = SplitValue(q, text);
        if (!split.ok()) {
            usage = split.failure().message;
            return given;
        }
        given.text = split.value().number;
        given.unitItem = split.value().unitItem;
        return given;
    }
    // Reached by numbers that are no subclass of float, such as numpy's float32; numpy's float64
    // is one and is read above.
    if (PyNumber_Check(value.ptr()) && py::hasattr(value, "__float__")) {
        TypeNumber(q, py::float_(py::reinterpret_borrow<py::object>(value)), given);
        return given;
    }
    typeError = true;
    usage = "the value of " + std::string(ScriptName(q)) + " is a number or a text, not " +
            TypeName(value);
    return given;
}

}  // namespace

// Fills text or refusal and clears the other, since `given` may still hold an earlier row. The
// unit item is left as it was.
void TypeNumber(Quantity q, double value, GivenValue& given) {
    Checked<std::string> text = TypedNumber(q, value);
    if (text.ok()) {
        given.text = std::move(text.value());
        given.refusal.clear();
        return;
    }
    given.text.clear();
    given.refusal = text.failure().message;
}

GivenValue ReadGiven(Quantity q, py::handle value) {
    bool typeError = false;
    std::string usage;
    GivenValue given = Read(q, value, typeError, usage);
    // Tested first, because a type error fills `usage` too.
    if (typeError) {
        throw py::type_error(usage);
    }
    if (!usage.empty()) {
        throw py::value_error(usage);
    }
    return given;
}

GivenValue ReadCell(Quantity q, py::handle value) {
    if (value.is_none()) {
        return {};
    }
    if (PyFloat_Check(value.ptr()) && std::isnan(PyFloat_AsDouble(value.ptr()))) {
        return {};  // how pandas marks an empty cell
    }
    bool typeError = false;
    std::string usage;
    GivenValue given = Read(q, value, typeError, usage);
    // typeError needs no test here: Read sets it only together with a message, and a wrong type is
    // refused like a bad text.
    if (!usage.empty()) {
        given.text.clear();
        given.refusal = usage;
    }
    return given;
}

}  // namespace velmora::python
