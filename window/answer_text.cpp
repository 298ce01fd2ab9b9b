#include "window/answer_text.h"

#include <array>
#include <initializer_list>
#include <string>

#include "core/number_text.h"

namespace velmora {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// Writes the texts of one answer into a fill: each slot it writes is emptied
// first, its room kept, and the slots it does not write are unwritten at the end.
class FillWriter {
  public:
    explicit FillWriter(PanelFill& fill) : fill_(fill) {}
    FillWriter(const FillWriter&) = delete;
    FillWriter& operator=(const FillWriter&) = delete;
    ~FillWriter() {
        Forget(fill_.labels, labels_);
        Forget(fill_.boxes, boxes_);
    }

    std::string& Label(int n) { return Written(fill_.Label(n), labels_, n); }
    std::string& Box(int n) { return Written(fill_.Box(n), boxes_, n); }

  private:
    static std::string& Written(std::optional<std::string>& slot, unsigned& marks, int n) {
        marks |= 1U << static_cast<unsigned>(n);
        if (slot) {
            slot->clear();
        } else {
            slot.emplace();
        }
        return *slot;
    }
    template <typename Slots>
    static void Forget(Slots& slots, unsigned marks) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if ((marks & (1U << (i + 1))) == 0) {
                slots[i].reset();
            }
        }
    }

    PanelFill& fill_;
    unsigned labels_ = 0;
    unsigned boxes_ = 0;
};

void Append(std::string& text, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        text += part;
    }
}

void AppendNumber(std::string& text, const AnswerValue& value) {
    std::array<char, kShownNumberRoom> number{};
    text.append(number.data(), WriteShownNumber(number.data(), value));
}

// A quantity on a result row: its item label, the number in the box, and the
// unit label with the unit word of P, σ or E between the row's own words.
void WordRow(const AnswerValue& value, int row, FillWriter& fill) {
    const int item = 2 * row - 1;
    Append(fill.Label(item), {value.words.before});
    AppendNumber(fill.Box(row), value);
    Append(fill.Label(item + 1),
           {value.words.unitBefore, HasUnits(value.quantity) ? value.unit : std::string_view(),
            value.words.unitAfter});
}

// The first row of the combined families: a value in the working units.
void WordCombinedRow(const Answer& answer, std::string_view item, FillWriter& fill) {
    Append(fill.Label(1), {item});
    AppendNumber(fill.Box(1), *answer.Row(1));
    Append(fill.Label(2),
           {answer.Has(Note::WorkingUnits) ? kWorkingUnitsNote : std::string_view()});
}

// A quantity on a reference line: "参考値： p = 9.99999990890155 mm  (σ)".
void WordQuantityLine(const AnswerValue& value, int line, FillWriter& fill) {
    std::string& text = fill.Label(4 + line);
    Append(text, {value.words.before});
    AppendNumber(text, value);
    if (HasUnits(value.quantity)) {
        Append(text, {" ", value.unit});
    }
    Append(text, {value.words.unitAfter});
}

// A grouped term on a reference line, named by its relation.
void WordGroupLine(const AnswerValue& value, int line, FillWriter& fill) {
    std::string& text = fill.Label(4 + line);
    Append(text, {value.source == Relation::Stress ? "σ式からの参考値： " : "P式からの参考値： ",
                  value.term, " = "});
    AppendNumber(text, value);
}

}  // namespace

char* WriteShownNumber(char* at, const AnswerValue& value) {
    return value.digits == kSingleDigits ? WriteSingle(at, static_cast<float>(value.value))
                                         : WriteDouble(at, value.value);
}

std::string ShownNumber(const AnswerValue& value) {
    std::array<char, kShownNumberRoom> number{};
    return {number.data(), WriteShownNumber(number.data(), value)};
}

void WordAnswer(const Answer& answer, PanelFill& fill) {
    fill.layout = answer.layout;
    FillWriter writer(fill);
    switch (answer.family) {
        case Family::Direct:
            for (int row = 1; row <= 2; ++row) {
                if (answer.Row(row)) {
                    WordRow(*answer.Row(row), row, writer);
                }
            }
            break;
        case Family::Reference:
            WordCombinedRow(answer, answer.Row(1)->words.before, writer);
            WordQuantityLine(*answer.Line(1), 1, writer);
            WordQuantityLine(*answer.Line(2), 2, writer);
            break;
        case Family::GroupedTerm:
            WordCombinedRow(answer, "参考値：", writer);
            Append(writer.Label(5), {"左辺： ", answer.Line(1)->term});
            Append(writer.Label(6), {"右辺： ", answer.Line(2)->term});
            break;
        case Family::FormulaPair:
            // Shown beside the notes, though the layout leaves the first row hidden.
            Append(writer.Label(2), {kWorkingUnitsNote});
            WordGroupLine(*answer.Line(1), 1, writer);
            WordGroupLine(*answer.Line(2), 2, writer);
            break;
    }
}

void ShowAnswer(const Answer& answer, ShownAnswer& shown, ResultPanel& panel) {
    WordAnswer(answer, shown.texts);
    ShowFill(panel, shown.texts);
    shown.answer = answer;
}

}  // namespace velmora
