/*
 * Writes the help texts of the Python interface and a type stub that declares the same interface
 * to editors and type checkers. The wording is fixed, while the quantity names, units and kgf
 * factors are filled in from the core's tables, so a table change reaches these parts by itself.
 * The stub is put together last from the other pieces: it reuses the very docstrings the other
 * functions return, indented and quoted as Python source. No state is kept; each call builds its
 * text afresh.
 */
#include "python/api_texts.h"

#include <array>
#include <charconv>
#include <string_view>

#include "core/quantity.h"
#include "core/units.h"
#include "python/script_rules.h"

namespace velmora::python {
namespace {

// True where the user may choose among units. A quantity with one fixed unit label still counts as
// having none here.
bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// double, so 0.5 becomes "0.5" and not "0.500000". That takes at most 24 characters, so the 32
// suffice. It writes no terminating zero, which is why the string is built from the start and the
// end pointer.
std::string Number(double value) {
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

// "  sigma (σ)  stress (応力): N/mm^2, kgf/mm^2, Pa; by default Pa"
std::string QuantityLines() {
    std::string text;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        text += "    ";
        text += ScriptName(q);
        // The symbol is added only where it differs from the name typed in a script; otherwise the
        // line would read "P (P)".
        if (ScriptName(q) != info.symbol) {
            text += " (" + std::string(info.symbol) + ")";
        }
        text += ": " + std::string(info.english) + " (" + std::string(info.name) + ")";
        // Three cases: a choice of units is listed with its default, a fixed unit is named alone,
        // and a quantity with neither gets no unit words at all.
        if (HasUnits(q)) {
            text += ", in " + window::UnitWords(q) + "; by default " +
                    std::string(UnitWord(info.units, info.defaultUnit));
        } else if (!info.unitLabel.empty()) {
            text += ", in " + std::string(info.unitLabel);
        }
        text += '\n';
    }
    return text;
}

// Only the two factors come from the constants. The 0.9996 and the 0.07 % are typed into the
// sentence, so whoever changes a factor must work them out again.
std::string FactorLines() {
    return "A value typed in kgf or kgf/mm^2 becomes N or N/mm^2 times " + Number(kKgfInputFactor) +
           ";\na value shown in kgf or kgf/mm^2 is N or N/mm^2 times " + Number(kKgfOutputFactor) +
           ".\nThe two are not reciprocal, on purpose: 1 kgf typed and shown again in kgf\n"
           "reads 0.9996, a drift of up to 0.07 % against 9.80665 N per kgf.\n";
}

// A Python literal of the names: "P", "sigma", ...
std::string NameLiteral() {
    std::string text;
    for (const QuantityInfo& info : kQuantities) {
        // The text is still empty only at the first name, so the comma goes between names and
        // never before the first or after the last.
        text += text.empty() ? "" : ", ";
        text.append(1, '"').append(ScriptName(info.quantity)).append(1, '"');
    }
    return text;
}

// Needs a quantity that passes HasUnits, which StubText checks first: an empty list would end up
// as Literal[], a syntax error in Python.
std::string UnitLiteral(Quantity q) {
    std::string text;
    for (const UnitItem& item : UnitsOf(Info(q).units)) {
        text += text.empty() ? "" : ", ";
        text.append(1, '"').append(item.word).append(1, '"');
    }
    return text;
}

// A docstring as a Python string literal, indented by `indent`.
std::string DocLiteral(const std::string& doc, std::string_view indent) {
    // Nothing in the doc is escaped, so it must not contain a backslash or three double quotes in
    // a row; either would change or end the Python literal.
    std::string text(indent);
    text += "\"\"\"";
    for (const char c : doc) {
        text += c;
        // The indent follows every line break, so docs are written flush left and fit a module, a
        // class or a function alike.
        if (c == '\n') {
            text += indent;
        }
    }
    // A doc ending in a line break has just received an indent for a line that never comes. With
    // four spaces, "a\n" stands here as "a", a break and four spaces; both go, and the closing
    // quotes then get a line of their own. That also keeps a doc ending in a quote mark from
    // running into them.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
        text.pop_back();
    }
    text += "\n";
    text += indent;
    text += "\"\"\"\n";
    return text;
}

// The four spaces are built in, so this fits only directly inside a top-level class. A property
// without a setter makes type checkers refuse assignment to it.
std::string Property(std::string_view name, std::string_view type) {
    return "    @property\n    def " + std::string(name) + "(self) -> " + std::string(type) +
           ": ...\n";
}

}  // namespace

std::string ModuleDoc() {
    return "Metal bellows by the Velmora catalogue, with the window's rules and digits.\n\n"
           "solve() calculates one case, solve_many() a table of them. Quantities:\n\n" +
           QuantityLines() + "\n" + FactorLines();
}

// Repeats the quantity and factor lines of the module's text, so that the help on this one
// function is complete by itself.
std::string SolveDoc() {
    return "Calculates one case as the Velmora window does.\n\n"
           "Give each known quantity by its name; the quantities not given are the\n"
           "ones to find. A float is typed as its shortest text that reads back as\n"
           "the same float (0.3 is typed \"0.3\"); a text is typed as it stands, with\n"
           "an optional unit after the number (\"100kgf\"). 0, an empty text, NaN, an\n"
           "infinity or a negative number is an error of the case.\n\n" +
           QuantityLines() +
           "\nfind: the quantities to find, exactly those not given (a check).\n"
           "units: the unit each given P, sigma or E is typed in, and each found one\n"
           "is shown in: {\"sigma\": \"N/mm^2\"}.\n\n" +
           FactorLines() +
           "\nReturns an Answer. Raises CalculationError when the case has no value,\n"
           "ValueError or TypeError for a mistake in the call.\n";
}

// Fixed text throughout: the column names are examples written by hand and do not follow the
// quantity table.
std::string SolveManyDoc() {
    return "Calculates a table of cases, row for row, without raising for a bad row.\n\n"
           "`cases` is a pandas DataFrame or a mapping of names to numpy arrays (or\n"
           "sequences) of one length. Columns named as quantities are given, a column\n"
           "NAME_unit gives the unit of P, sigma or E row by row, and every other\n"
           "column is passed through. find and units are as for solve().\n\n"
           "Returns a DataFrame (a dict of numpy arrays without pandas) with the\n"
           "columns given, then `code`, one float column per value found, named by\n"
           "quantity and source (\"t@P\", \"t@sigma\", \"P@P\"), its unit (\"t@P_unit\"),\n"
           "the grouped terms (\"term1\", \"term1_value\", \"term1_unit\", \"term1_source\")\n"
           "and `error`: empty where the row has a value, else why not, when the\n"
           "value columns hold NaN. The calculation runs without the GIL.\n";
}

std::string AnswerDoc() {
    return "One case's answer: `found[quantity][source]` (source \"P\", \"sigma\" or \"both\":\n"
           "the relation the value comes from) with .value (a float in .unit), .shown\n"
           "(the window's digits) and .unit; the grouped `terms`; the panel's `caption`,\n"
           "`rows` and `notes`; the arithmetic `code`; and panel_lines(), the panel's\n"
           "Japanese lines as velmora-calc writes them.\n";
}

std::string CalculationErrorDoc() {
    return "A case without a value: .kind (\"not_given\", \"not_a_number\", \"zero_divisor\",\n"
           "\"unknown_code\", ...), .code (the arithmetic code), .quantity (the input\n"
           "concerned, or None), .message (the window's words, in Japanese) and\n"
           ".message_en (in English).\n";
}

std::string StubText() {
    // The docstring has to come before the imports, since Python takes a string as the module's
    // docstring only when it is the first statement.
    std::string text = DocLiteral(ModuleDoc(), "");
    text += "\nfrom typing import Any, Iterable, Literal, Mapping, TypedDict, Union\n\n";
    text.append("Quantity = Literal[").append(NameLiteral()).append("]\n");
    text += "Source = Literal[\"P\", \"sigma\", \"both\"]\n";
    text += "Given = Union[float, int, str]\n\n";
    // With total=False every key may be left out, so giving a unit for sigma alone passes a type
    // check.
    text += "class Units(TypedDict, total=False):\n";
    for (const QuantityInfo& info : kQuantities) {
        if (HasUnits(info.quantity)) {
            text.append("    ")
                .append(ScriptName(info.quantity))
                .append(": Literal[")
                .append(UnitLiteral(info.quantity))
                .append("]\n");
        }
    }
    text += "\nclass Value:\n";
    text += DocLiteral("A value found: a float in its unit, with the window's digits.", "    ");
    text += Property("quantity", "Quantity") + Property("source", "Source") +
            Property("value", "float") + Property("shown", "str") + Property("unit", "str");
    text += "\nclass Term:\n";
    text += DocLiteral("A grouped term, or one side of a relation, and its value.", "    ");
    text += Property("term", "str") + Property("source", "Source") + Property("value", "float") +
            Property("shown", "str") + Property("unit", "str");
    text += "\nclass Row:\n";
    text += DocLiteral("A row of the result panel as it reads.", "    ");
    text += Property("label", "str") + Property("value", "str") + Property("unit", "str");
    text += "\nclass Answer:\n" + DocLiteral(AnswerDoc(), "    ");
    text += Property("code", "str") + Property("found", "dict[Quantity, dict[Source, Value]]") +
            Property("terms", "list[Term]") + Property("caption", "str") +
            Property("rows", "list[Row]") + Property("notes", "list[str]") +
            Property("inputs", "dict[Quantity, str]") +
            Property("input_units", "dict[Quantity, str]");
    text += "    def panel_lines(self) -> list[str]: ...\n";
    text += "\nclass CalculationError(Exception):\n" + DocLiteral(CalculationErrorDoc(), "    ");
    // Plain attributes here, unlike the properties of the answer classes.
    text +=
        "    kind: str\n    code: str\n    quantity: Quantity | None\n"
        "    message: str\n    message_en: str\n";
    // The bare star makes every argument keyword-only, so the order of the quantity table never
    // matters to a caller.
    text += "\ndef solve(\n    *,\n";
    for (const QuantityInfo& info : kQuantities) {
        text += "    " + std::string(ScriptName(info.quantity)) + ": Given | None = ...,\n";
    }
    text +=
        "    find: Quantity | Iterable[Quantity] | None = ...,\n"
        "    units: Units | None = ...,\n) -> Answer:\n";
    // The docstring also serves as the function's body, so no "..." has to follow it.
    text += DocLiteral(SolveDoc(), "    ");
    text +=
        "\ndef solve_many(\n    cases: Any,\n    *,\n"
        "    find: Quantity | Iterable[Quantity] | None = ...,\n"
        "    units: Units | None = ...,\n) -> Any:\n";
    text += DocLiteral(SolveManyDoc(), "    ");
    return text;
}

}  // namespace velmora::python
