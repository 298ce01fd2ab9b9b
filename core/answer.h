#pragma once

// What a catalogue entry answers for one run's inputs, as values: what each
// result row and each reference line is, its number, the digits it is shown
// with, its unit and the relation it comes from, and which remarks go with it.
// It holds no text made for the eye: window/answer_text.h words an answer for
// the result panel, and a face that wants numbers reads them here.
//
// The words an entry writes around its values stand in its catalogue row; an
// answer points at them (`words`), so that the one formatter can place them
// without the answer being made of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora {

// How an entry answers its selection.
enum class Family : std::uint8_t {
    Direct,       // the unknowns themselves, from the formula(s) that contain them
    Reference,    // a combined value of two unknowns, both unknowns as reference lines
    GroupedTerm,  // one side of one formula, both sides written out
    FormulaPair,  // the grouped term of the unknowns in each formula
};

// Which of the result rows and reference lines an answer fills.
enum class Layout : std::uint8_t { TwoRows, FirstRow, SecondRow, FirstRowNotes, NotesOnly };

// What a row or a line of an answer is.
enum class ValueKind : std::uint8_t {
    Quantity,     // a quantity found: P, σ, t, ...
    GroupedTerm,  // unknowns that one relation fixes only together, as t^3·δ / (p/2)^0.5
    FormulaSide,  // one side of a relation, as 2EDmδ / 3h^2.5N
};

// The relation a value comes from: the load formula, the stress formula, or
// both (a value that one of them gives from what the other gave).
enum class Relation : std::uint8_t { Load, Stress, Both };

// The remarks that go with an answer.
enum class Note : std::uint8_t {
    WorkingUnits,  // the values are in N and mm, whatever output units are chosen
};
inline constexpr std::size_t kNoteCount = 1;

// The words an entry writes around one value, from its catalogue row.
struct ValueWords {
    std::string_view before;  // the item label, or what precedes the value on a line
    std::string_view unitBefore;
    std::string_view unitAfter;  // the source tag and the like after the unit word
};

// The significant digits of a value in single and in double precision.
inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 15;

struct AnswerValue {
    ValueKind kind = ValueKind::Quantity;
    Quantity quantity = Quantity::Load;  // the quantity found (ValueKind::Quantity)
    std::string_view term;               // the formula text (GroupedTerm, FormulaSide)
    Relation source = Relation::Load;
    // In `unit` as shown: for 7 digits the single-precision value the row
    // shows, widened to a double exactly.
    double value = 0.0;
    // 7 or 15 significant digits; 0 for a line that writes a formula side out
    // and shows no number.
    int digits = 0;
    // The unit word ("N", "kgf/mm^2", "mm"); empty for a count, and for a term
    // in the working units (Note::WorkingUnits says which).
    std::string_view unit;
    ValueWords words;
    // The double the calculation gave, in `unit`: for 7 digits the number
    // before its rounding to single precision, which a script wants rather
    // than the widened single; for 15 digits `value` itself.
    double calculated = 0.0;
};

struct Answer {
    Family family = Family::Direct;
    Layout layout = Layout::TwoRows;
    std::array<std::optional<AnswerValue>, 2> rows{};   // result rows 1 and 2
    std::array<std::optional<AnswerValue>, 2> lines{};  // the two reference lines
    std::array<bool, kNoteCount> notes{};

    bool Has(Note note) const { return notes[static_cast<std::size_t>(note)]; }
    void Add(Note note) { notes[static_cast<std::size_t>(note)] = true; }

    // 1-based, as the panel numbers its rows and lines.
    std::optional<AnswerValue>& Row(int n) { return rows[static_cast<std::size_t>(n - 1)]; }
    const std::optional<AnswerValue>& Row(int n) const {
        return rows[static_cast<std::size_t>(n - 1)];
    }
    std::optional<AnswerValue>& Line(int n) { return lines[static_cast<std::size_t>(n - 1)]; }
    const std::optional<AnswerValue>& Line(int n) const {
        return lines[static_cast<std::size_t>(n - 1)];
    }
};

// An answer, or why a run has none. Later kinds of failure (a value too close
// to zero to show its digits, a value that counts as not given) are further
// FailureKinds of the same Result.
using RunAnswer = Result<Answer>;

}  // namespace velmora
