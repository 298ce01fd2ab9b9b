/*
 * Solves a table of cases row by row and returns it with columns of results added. SolveMany sorts
 * the columns into values and units, checks the arguments and reads what needs Python into
 * ValueColumn and UnitColumn. It then releases the GIL and takes the rows through one CaseRunner,
 * collecting values, codes and errors in Results. With the GIL back, these become numpy columns,
 * joined to a DataFrame or, without pandas, to a dict. A mistake in the call raises an exception;
 * a mistake in a row becomes that row's error text, and the other rows go on.
 */
#include "python/many_cases.h"

#include <pybind11/numpy.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "python/call_arguments.h"
#include "python/case_runner.h"
#include "python/given_values.h"
#include "python/script_rules.h"
#include "window/calculate_command.h"
#include "window/values_by_name.h"

namespace py = pybind11;

namespace velmora::python {
namespace {

std::size_t Slot(Quantity q) {
    return static_cast<std::size_t>(IndexOf(q));
}

constexpr std::string_view kUnitSuffix = "_unit";

// The given values of one quantity, row by row: numbers are typed in the loop
// without the GIL; every other cell is read beforehand.
struct ValueColumn {
    enum class Kind : std::uint8_t { Float, Signed, Unsigned, Cells };
    Kind kind = Kind::Cells;
    py::array keep;  // the numbers' array, alive while the loop reads it
    const double* floats = nullptr;
    const std::int64_t* signedInts = nullptr;
    const std::uint64_t* unsignedInts = nullptr;
    std::vector<GivenValue> cells;
};

// The unit of one quantity, row by row; an empty cell takes the call's unit.
struct UnitColumn {
    // Both vectors hold one entry a row, and at most one of the two is filled; neither means an
    // empty cell.
    std::vector<std::optional<int>> items;
    std::vector<std::string> refusals;
};

struct Table {
    std::vector<std::pair<py::object, py::object>> columns;  // name, values; in order
    std::size_t rows = 0;
    py::object frame;  // the DataFrame given, if one was
};

Table ReadTable(const py::object& cases) {
    const py::module_ numpy = py::module_::import("numpy");
    Table table;
    // A DataFrame has `items` too, so it has to be recognised before the mapping branch. Its
    // attributes decide, without an import of pandas.
    if (py::hasattr(cases, "columns") && py::hasattr(cases, "index")) {
        table.frame = cases;
        for (const py::handle name : cases.attr("columns")) {
            table.columns.emplace_back(py::reinterpret_borrow<py::object>(name),
                                       cases[name].attr("to_numpy")());
        }
        table.rows = py::len(cases.attr("index"));
        return table;
    }
    if (!py::hasattr(cases, "items")) {
        throw py::type_error(
            "solve_many takes a pandas DataFrame or a mapping of names to arrays, not " +
            std::string(py::str(py::type::handle_of(cases).attr("__name__"))));
    }
    bool first = true;
    for (const py::handle item : cases.attr("items")()) {
        const py::tuple pair = py::reinterpret_borrow<py::tuple>(item);
        py::object values = numpy.attr("asarray")(pair[1]);
        // asarray makes a lone number an array of no dimensions, which has no rows to read; it is
        // refused here, as is a nested list.
        if (py::cast<int>(values.attr("ndim")) != 1) {
            throw py::value_error("the column " + std::string(py::str(pair[0])) +
                                  " is not one-dimensional");
        }
        const std::size_t length = py::len(values);
        // `first`, not a row count of 0, tells whether a length is known yet: columns of 0 and 3
        // rows differ and have to be refused.
        if (!first && length != table.rows) {
            throw py::value_error(
                "the columns have different lengths: " + std::to_string(table.rows) + " and " +
                std::to_string(length) + " (" + std::string(py::str(pair[0])) + ")");
        }
        first = false;
        table.rows = length;
        table.columns.emplace_back(py::reinterpret_borrow<py::object>(pair[0]), std::move(values));
    }
    return table;
}

// Chooses the reading by numpy's dtype kind. Numbers are brought to a 64-bit type in adjacent
// storage, so that the loop can index a raw pointer by row even if the column was a strided view
// or an int32. Kinds not named here, such as objects and texts, are read cell by cell while the
// GIL is held.
ValueColumn ReadValueColumn(Quantity q, const py::object& values) {
    const py::module_ numpy = py::module_::import("numpy");
    ValueColumn column;
    const std::string kind = py::str(values.attr("dtype").attr("kind"));
    if (kind == "f") {
        column.kind = ValueColumn::Kind::Float;
        // A float32 is widened as it stands: its 0.1 arrives as 0.10000000149011612.
        column.keep = numpy.attr("ascontiguousarray")(values, "float64");
        column.floats = static_cast<const double*>(column.keep.data());
    } else if (kind == "i") {
        column.kind = ValueColumn::Kind::Signed;
        column.keep = numpy.attr("ascontiguousarray")(values, "int64");
        column.signedInts = static_cast<const std::int64_t*>(column.keep.data());
    } else if (kind == "u") {
        column.kind = ValueColumn::Kind::Unsigned;
        column.keep = numpy.attr("ascontiguousarray")(values, "uint64");
        column.unsignedInts = static_cast<const std::uint64_t*>(column.keep.data());
    } else if (kind == "b") {
        // A column of dtype bool fails the whole call, whereas a bool inside an object column is
        // refused by ReadCell for its row alone.
        throw py::type_error("the values of " + std::string(ScriptName(q)) +
                             " are numbers or texts, not bool");
    } else {
        for (const py::handle cell : values) {
            column.cells.push_back(ReadCell(q, cell));
        }
    }
    return column;
}

UnitColumn ReadUnitColumn(Quantity q, const py::object& values) {
    UnitColumn column;
    for (const py::handle cell : values) {
        if (cell.is_none() ||
            (PyFloat_Check(cell.ptr()) && std::isnan(PyFloat_AsDouble(cell.ptr())))) {
            column.items.emplace_back();
            column.refusals.emplace_back();
            continue;
        }
        if (!PyUnicode_Check(cell.ptr())) {
            column.items.emplace_back();
            column.refusals.push_back("the unit of " + std::string(ScriptName(q)) +
                                      " is a word, not " + std::string(py::str(py::repr(cell))));
            continue;
        }
        const Checked<int> item = window::UnitItemNamed(q, std::string(py::str(cell)));
        column.items.push_back(item.ok() ? std::optional<int>(item.value()) : std::nullopt);
        column.refusals.push_back(item.ok() ? std::string() : item.failure().message);
    }
    return column;
}

// Into the row's own text, whose storage the next row reuses.
template <typename Integer>
void WriteInteger(Integer value, std::string& text) {
    // The longest 64-bit integers, -9223372036854775808 and 18446744073709551615, take 20
    // characters, so to_chars always has room.
    std::array<char, 24> buffer{};
    text.assign(buffer.data(),
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
}

template <typename Integer>
std::string IntegerText(Integer value) {
    std::string text;
    WriteInteger(value, text);
    return text;
}

// The cell of `row` as it is typed, or why it cannot be.
void CellOf(Quantity q, const ValueColumn& column, std::size_t row, GivenValue& given) {
    // `given` is the same object from row to row, so what the last row left in these fields has to
    // go; the text is set in each branch below.
    given.unitItem.reset();
    given.refusal.clear();
    given.notGiven = false;
    switch (column.kind) {
        case ValueColumn::Kind::Float:
            // An empty cell gets no refusal here; the row loop asks NotGivenMessage about the
            // empty text.
            if (std::isnan(column.floats[row])) {
                given.text.clear();  // how pandas marks an empty cell
            } else {
                TypeNumber(q, column.floats[row], given);
            }
            return;
        case ValueColumn::Kind::Signed:
            if (column.signedInts[row] < 0) {
                given.text.clear();
                // The words are those SplitValue has for the same digits as a text, so that -5 in
                // an int array is refused like "-5" in a cell. This relies on SplitValue refusing
                // a negative number.
                given.refusal =
                    SplitValue(q, IntegerText(column.signedInts[row])).failure().message;
            } else {
                WriteInteger(column.signedInts[row], given.text);
            }
            return;
        case ValueColumn::Kind::Unsigned:
            WriteInteger(column.unsignedInts[row], given.text);
            return;
        case ValueColumn::Kind::Cells: given = column.cells[row]; return;
    }
}

// What the rows found: a float column for each value by quantity and source,
// and for each grouped term by its place.
struct FoundColumn {
    std::string name;  // "t@P", "t^3δ@P"
    std::string term;  // the formula of a term
    std::string source;
    std::string unit;
    bool unitKnown = false;
    std::vector<double> values;
};

// What a million rows leave behind stays small: a code is one of the few a
// shape builds, kept by its number, and only the rows without a value keep
// their error.
struct Results {
    std::vector<std::string> codes{std::string()};  // code 0: none built
    // An index into `codes`. Rows refused before they reach the calculator keep the 0 they were
    // sized with, the empty code.
    std::vector<std::uint8_t> codeOfRow;
    std::vector<std::pair<std::size_t, std::string>> errors;  // in row order
    std::vector<bool> failed;
    std::vector<FoundColumn> found;
    std::vector<FoundColumn> terms;

    // Finds the code in `codes` or appends it. The linear search is short while codes are few, and
    // an index fits its byte for up to 256 of them. codeOfRow must already have its full size.
    void Code(std::size_t row, std::string_view code) {
        std::size_t index = 0;
        while (index < codes.size() && codes[index] != code) {
            ++index;
        }
        if (index == codes.size()) {
            codes.emplace_back(code);
        }
        codeOfRow[row] = static_cast<std::uint8_t>(index);
    }
    // Called at most once a row and in ascending order, since ErrorColumn walks the list in step
    // with the rows.
    void Error(std::size_t row, std::string message) {
        failed[row] = true;
        errors.emplace_back(row, std::move(message));
    }
};

double Missing() {
    return std::numeric_limits<double>::quiet_NaN();
}

// Every answer of a selection has the same values in the same order, so a
// value's place in the answer is its column.
FoundColumn& Column(std::vector<FoundColumn>& columns, std::size_t place, const AnswerValue& value,
                    std::size_t rows) {
    // `place` must not exceed the size, as columns are appended in the answer's order. A new one
    // starts with NaN on every row, so rows without a value need no writing. The reference
    // returned holds only until the next append.
    if (place == columns.size()) {
        std::string name(value.kind == ValueKind::Quantity ? ScriptName(value.quantity)
                                                           : value.term);
        name.append("@").append(window::SourceName(value.source));
        columns.push_back({std::move(name), std::string(value.term),
                           std::string(window::SourceName(value.source)), std::string(value.unit),
                           false, std::vector<double>(rows, Missing())});
    }
    FoundColumn& column = columns[place];
    if (!column.unitKnown) {
        // The names of a selection come with the window's default units; a
        // row's own unit is the one its answer is shown in.
        column.unit = value.unit;
        column.unitKnown = true;
    }
    return column;
}

void Record(const CaseAnswer& answer, std::size_t row, std::size_t rows, Results& results) {
    for (std::size_t i = 0; i < answer.found.size(); ++i) {
        Column(results.found, i, answer.found[i], rows).values[row] = answer.found[i].calculated;
    }
    for (std::size_t i = 0; i < answer.terms.size(); ++i) {
        Column(results.terms, i, answer.terms[i], rows).values[row] = answer.terms[i].calculated;
    }
}

// The columns of a selection's values before any row is calculated, so that a
// table whose rows all fail, or have none, has them too.
void NameColumns(const QuantitySet& found, std::size_t rows, Results& results) {
    const std::optional<window::ValuesByName> names = window::NamesOfSelection(found);
    if (!names) {
        return;
    }
    // The current size as the place makes Column append each time. unitKnown goes back to false
    // because Column has just set it for a default unit; otherwise the unit of the first
    // calculated row would be ignored.
    for (const AnswerValue& value : names->Found()) {
        Column(results.found, results.found.size(), value, rows).unitKnown = false;
    }
    for (const AnswerValue& value : names->Terms()) {
        Column(results.terms, results.terms.size(), value, rows).unitKnown = false;
    }
}

py::array FloatArray(std::vector<double>&& values) {
    // The vector moves to the heap and the capsule owns it: the numpy array uses the same storage
    // without a copy, and the vector is deleted when nothing refers to the capsule any more.
    auto* owned = new std::vector<double>(std::move(values));
    const py::capsule free(owned,
                           [](void* data) { delete static_cast<std::vector<double>*>(data); });
    return py::array_t<double>(static_cast<py::ssize_t>(owned->size()), owned->data(), free);
}

// A numpy column of texts, its cells written here rather than through a
// Python call each (numpy's own fill of an object array costs a conversion a
// cell). Each distinct text is one Python object; most rows share `common`.
template <typename Other>
py::array TextColumn(std::size_t rows, const std::string& common, Other other) {
    // `other` returns null for a row that takes `common`, or else a pointer to the row's text. It
    // must be called once a row in ascending order, because ErrorColumn's keeps a position between
    // calls.
    py::array column = py::module_::import("numpy").attr("empty")(rows, "object");
    auto* const cells = static_cast<PyObject**>(column.mutable_data());
    const py::str commonText(common);
    std::map<std::string, py::str> shared;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string* text = other(row);
        py::handle cell = commonText;
        if (text != nullptr) {
            auto found = shared.find(*text);
            if (found == shared.end()) {
                found = shared.emplace(*text, py::str(*text)).first;
            }
            cell = found->second;
        }
        PyObject* const replaced = cells[row];  // None, as numpy made it
        // The array owns a reference for each cell, hence inc_ref. The old object is released only
        // after its slot holds the new one, so the slot never points at a freed object.
        cells[row] = cell.inc_ref().ptr();
        Py_XDECREF(replaced);
    }
    return column;
}

// One text on every row with a value, nothing on the others.
py::array ConstantColumn(const std::string& text, const Results& results) {
    static const std::string kNone;
    return TextColumn(results.failed.size(), text,
                      [&](std::size_t row) { return results.failed[row] ? &kNone : nullptr; });
}

py::array CodeColumn(const Results& results) {
    // The first row's code counts as the common one only to save lookups; the texts are the same
    // whichever is chosen. Without rows it is code 0, which `codes` holds from the start.
    const std::uint8_t common = results.codeOfRow.empty() ? 0 : results.codeOfRow.front();
    return TextColumn(results.codeOfRow.size(), results.codes[common], [&](std::size_t row) {
        const std::uint8_t code = results.codeOfRow[row];
        return code == common ? nullptr : &results.codes[code];
    });
}

py::array ErrorColumn(const Results& results) {
    static const std::string kNone;
    auto next = results.errors.begin();
    return TextColumn(results.failed.size(), kNone, [&](std::size_t row) -> const std::string* {
        // With errors on rows 1 and 4, row 0 gives null, row 1 gives the first error and moves on,
        // and rows 2 and 3 give null until row 4 matches.
        if (next == results.errors.end() || next->first != row) {
            return nullptr;
        }
        return &(next++)->second;
    });
}

}  // namespace

py::object SolveMany(const py::object& cases, const py::object& find, const py::object& units) {
    Table table = ReadTable(cases);
    // Pointers into table.columns, null where a quantity has no such column; the table must not
    // gain or lose columns from here on.
    std::array<const py::object*, kQuantityCount> valueColumns{};
    std::array<const py::object*, kQuantityCount> unitColumns{};
    QuantitySet given;
    for (const auto& [name, values] : table.columns) {
        if (!PyUnicode_Check(name.ptr())) {
            continue;
        }
        std::string text = py::str(name);
        const bool unit = text.ends_with(kUnitSuffix);
        if (unit) {
            // "t_unit" becomes "t" and is looked up like a plain heading; the flag `unit`
            // remembers which of the two arrays it belongs to.
            text.resize(text.size() - kUnitSuffix.size());
        }
        const std::optional<Quantity> q = window::QuantityNamed(text);
        if (!q) {
            continue;  // passed through
        }
        auto& slot = unit ? unitColumns[Slot(*q)] : valueColumns[Slot(*q)];
        if (slot != nullptr) {
            throw py::value_error("the columns name " + std::string(ScriptName(*q)) +
                                  (unit ? "_unit" : "") + " twice");
        }
        if (unit && Info(*q).units == UnitFamily::None) {
            throw py::value_error("the columns have a unit column for " +
                                  std::string(ScriptName(*q)) + ", which has no units");
        }
        slot = &values;
        if (!unit) {
            given.Insert(*q);
        }
    }
    // The arguments are checked before any value is converted, units before find, so a mistake in
    // the call costs no reading of columns.
    const std::vector<std::pair<Quantity, std::string>> unitWords = ReadUnits(units);
    const Request request = CheckedRequest(given, ReadFind(find), unitWords);
    std::array<ValueColumn, kQuantityCount> values{};
    std::array<std::optional<UnitColumn>, kQuantityCount> unitsByRow{};
    QuantitySet withoutUnit;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        // Stands before the test of `given`, because it concerns just those quantities that have
        // no value column.
        if (unitColumns[Slot(q)] != nullptr && valueColumns[Slot(q)] == nullptr) {
            throw py::value_error("the columns have " + std::string(ScriptName(q)) +
                                  "_unit but no " + std::string(ScriptName(q)));
        }
        if (unitColumns[Slot(q)] != nullptr && request.inputItems[Slot(q)]) {
            throw py::value_error("the unit of " + std::string(ScriptName(q)) +
                                  " is given twice: in a column and in units");
        }
        if (!given.Contains(q)) {
            continue;
        }
        values[Slot(q)] = ReadValueColumn(q, *valueColumns[Slot(q)]);
        if (unitColumns[Slot(q)] != nullptr) {
            unitsByRow[Slot(q)] = ReadUnitColumn(q, *unitColumns[Slot(q)]);
        } else if (info.units != UnitFamily::None && !request.inputItems[Slot(q)]) {
            // Neither a unit column nor `units` covers this quantity, though it has units to
            // choose from.
            withoutUnit.Insert(q);
        }
    }

    const std::size_t rows = table.rows;
    Results results;
    results.codeOfRow.resize(rows);
    results.failed.resize(rows);
    QuantitySet found;
    for (const QuantityInfo& info : kQuantities) {
        if (!given.Contains(info.quantity)) {
            found.Insert(info.quantity);
        }
    }
    NameColumns(found, rows, results);
    auto runner = std::make_unique<CaseRunner>(request.shape, false);
    // Needs the GIL and raises when warnings are turned into errors, so it stands before the
    // release and before any row is calculated.
    WarnDefaultUnits(withoutUnit, *runner);
    {
        // No Python object may be touched in this scope: numbers are read through raw pointers,
        // and cells and units are plain C++ values by now. The GIL returns at the closing brace,
        // before the result columns are built.
        const py::gil_scoped_release released;
        std::array<GivenValue, kQuantityCount> cells{};
        window::CaseInputs input;
        std::vector<Quantity> givenInOrder;
        for (const QuantityInfo& info : kQuantities) {
            if (given.Contains(info.quantity)) {
                givenInOrder.push_back(info.quantity);
            }
        }
        for (std::size_t row = 0; row < rows; ++row) {
            const GivenValue* refusal = nullptr;
            Quantity refused = Quantity::Load;
            for (const Quantity q : givenInOrder) {
                GivenValue& cell = cells[Slot(q)];
                CellOf(q, values[Slot(q)], row, cell);
                // A unit after the value, as in "100kgf", is looked at first, then the unit
                // column, then the call's units. A unit in both of the first two places is refused
                // even when they agree.
                std::optional<int> item = cell.unitItem;
                if (const std::optional<UnitColumn>& column = unitsByRow[Slot(q)]) {
                    // A refusal of the value itself is kept over one of its unit. A refused unit
                    // has no item, so the branches below pass it by.
                    if (!column->refusals[row].empty() && cell.refusal.empty()) {
                        cell.refusal = column->refusals[row];
                    } else if (column->items[row] && item) {
                        cell.refusal = "the unit of " + std::string(ScriptName(q)) +
                                       " is given twice: after its value and in its column";
                    } else if (column->items[row]) {
                        item = column->items[row];
                    }
                }
                if (!item) {
                    // A quantity with a unit column has nothing here, as both together were
                    // refused above; an empty unit cell therefore leaves `item` unset.
                    item = request.inputItems[Slot(q)];
                }
                // The first quantity with a problem names the row's, as the window
                // would go through the boxes.
                if (cell.refusal.empty()) {
                    // Asked only without an earlier refusal: a cell refused for its value has an
                    // empty text, and its real reason could be replaced by "not given".
                    if (std::optional<std::string> notGiven = NotGivenMessage(q, cell.text)) {
                        cell.refusal = std::move(*notGiven);
                        cell.notGiven = true;
                    }
                }
                // The remaining quantities are still read after the first refusal. Each has its
                // own cell, so the pointer stays good until the next row.
                if (!cell.refusal.empty() && refusal == nullptr) {
                    refusal = &cell;
                    refused = q;
                }
                input.texts[Slot(q)] = cell.text;
                input.unitItems[Slot(q)] = item;
            }
            if (refusal != nullptr) {
                // Refuse returns the runner's own failure, so the message is copied into the
                // results. The row keeps code 0 and its NaN values.
                results.Error(row, runner
                                       ->Refuse(refusal->notGiven ? FailureClass::NotGiven
                                                                  : FailureClass::NotTypable,
                                                refused, refusal->refusal)
                                       .message);
                continue;
            }
            if (runner->RunFilledIn(input)) {
                results.Code(row, runner->Answer().code);
                Record(runner->Answer(), row, rows, results);
            } else {
                results.Code(row, runner->Failure().code);
                results.Error(row, runner->Failure().message);
            }
        }
    }

    // A dict keeps the order of insertion, so the added columns come as code, values, terms and
    // error.
    py::dict added;
    added["code"] = CodeColumn(results);
    for (FoundColumn& column : results.found) {
        added[py::str(column.name)] = FloatArray(std::move(column.values));
        added[py::str(column.name + "_unit")] = ConstantColumn(column.unit, results);
    }
    for (std::size_t i = 0; i < results.terms.size(); ++i) {
        FoundColumn& column = results.terms[i];
        // Numbered from 1 by place: places 0 and 1 become term1 and term2, and the column of that
        // name holds the formula.
        const std::string name = "term" + std::to_string(i + 1);
        added[py::str(name)] = ConstantColumn(column.term, results);
        added[py::str(name + "_value")] = FloatArray(std::move(column.values));
        added[py::str(name + "_unit")] = ConstantColumn(column.unit, results);
        added[py::str(name + "_source")] = ConstantColumn(column.source, results);
    }
    added["error"] = ErrorColumn(results);

    py::object pandas;
    try {
        // If the import fails, the result is a dict with the given columns first, as the arrays
        // ReadTable made, and then the added ones.
        pandas = py::module_::import("pandas");
    } catch (const py::error_already_set&) {
        py::dict out;
        for (const auto& [name, column] : table.columns) {
            out[name] = column;
        }
        for (const auto& [name, column] : added) {
            out[name] = column;
        }
        return out;
    }
    // A copy: the frame returned never shares its columns with the one given.
    py::object frame = table.frame ? table.frame.attr("copy")() : pandas.attr("DataFrame")(cases);
    for (const auto& [name, column] : added) {
        // Replaces a column that already has the name, such as the code or error of a table solved
        // before.
        frame.attr("__setitem__")(name, column);
    }
    return frame;
}

}  // namespace velmora::python
