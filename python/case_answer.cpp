#include "python/case_answer.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/result_panel.h"
#include "window/window_model.h"

namespace velmora::python {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<Quantity> SymbolOf(std::string_view label) {
    for (const QuantityInfo& info : kQuantities) {
        if (label == info.symbol) {
            return info.quantity;
        }
    }
    return std::nullopt;
}

double Number(std::string_view text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The tag after a unit names the relation a twice-found value comes from.
struct UnitAndTag {
    std::string_view unit;
    std::optional<Source> source;
};

UnitAndTag SplitTag(std::string_view unit) {
    static constexpr std::array<std::pair<std::string_view, Source>, 2> kTags{
        {{"(P)", Source::Load}, {"(σ)", Source::Stress}}};
    unit = Trimmed(unit);
    for (const auto& [tag, source] : kTags) {
        if (unit.ends_with(tag)) {
            return {Trimmed(unit.substr(0, unit.size() - tag.size())), source};
        }
    }
    return {unit, std::nullopt};
}

// A value without a tag comes from the relation that holds it alone: P from
// the load formula, σ from the stress formula.
Source UntaggedSource(Quantity q) {
    switch (q) {
        case Quantity::Load: return Source::Load;
        case Quantity::Stress: return Source::Stress;
        default: return Source::Both;
    }
}

constexpr std::string_view kWorkingUnits = "計算単位は N, mm";

void AddValue(CaseAnswer& answer, std::string_view label, std::string_view shown,
              std::string_view unitText, std::optional<Source> relation) {
    label = Trimmed(label);
    if (label.ends_with('=')) {
        label = Trimmed(label.substr(0, label.size() - 1));
    }
    const UnitAndTag unit = SplitTag(unitText);
    const std::string_view unitWord = unit.unit == kWorkingUnits ? std::string_view{} : unit.unit;
    if (const std::optional<Quantity> q = SymbolOf(label)) {
        answer.found.push_back({*q, unit.source.value_or(relation.value_or(UntaggedSource(*q))),
                                Number(Trimmed(shown)), std::string(Trimmed(shown)),
                                std::string(unitWord)});
    } else {
        answer.terms.push_back({std::string(label), relation.value_or(Source::Both),
                                Number(Trimmed(shown)), std::string(Trimmed(shown)),
                                std::string(unitWord)});
    }
}

// A note line that carries a value: "参考値： p = 9.99 mm  (σ)".
void AddNote(CaseAnswer& answer, std::string_view note) {
    static constexpr std::array<std::pair<std::string_view, std::optional<Source>>, 3> kLeads{{
        {"P式からの参考値：", Source::Load},
        {"σ式からの参考値：", Source::Stress},
        {"参考値：", std::nullopt},
    }};
    const std::string_view line = Trimmed(note);
    for (const auto& [lead, relation] : kLeads) {
        if (!line.starts_with(lead)) {
            continue;
        }
        const std::string_view rest = line.substr(lead.size());
        const std::size_t equals = rest.find('=');
        const std::string_view after = Trimmed(rest.substr(equals + 1));
        const std::size_t space = after.find(' ');
        const std::string_view shown = after.substr(0, space);
        const std::string_view unit =
            space == std::string_view::npos ? std::string_view{} : after.substr(space + 1);
        AddValue(answer, rest.substr(0, equals), shown, unit, relation);
        return;
    }
}

}  // namespace

std::string_view SourceName(Source source) {
    switch (source) {
        case Source::Load: return "P";
        case Source::Stress: return "sigma";
        case Source::Both: break;
    }
    return "both";
}

void ReadAnswer(const window::WindowModel& model, CaseAnswer& answer) {
    const ShownPanel shown = ReadShown(model.State().results);
    answer.code = model.Values().arithmeticCode;
    answer.found.clear();
    answer.terms.clear();
    answer.rows.clear();
    answer.notes.clear();
    answer.caption = shown.caption;
    for (const ShownRow& row : shown.Rows()) {
        answer.rows.push_back(
            {std::string(row.label), std::string(row.value), std::string(row.unit)});
        AddValue(answer, row.label, row.value, row.unit, std::nullopt);
    }
    for (const std::string_view note : shown.Notes()) {
        answer.notes.emplace_back(note);
        AddNote(answer, note);
    }
}

std::vector<std::string> PanelLines(const CaseAnswer& answer) {
    std::vector<std::string> lines;
    lines.emplace_back(Trimmed(answer.caption));
    for (const PanelRow& row : answer.rows) {
        std::string line;
        for (const std::string_view part :
             {Trimmed(row.label), Trimmed(row.value), Trimmed(row.unit)}) {
            if (part.empty()) {
                continue;
            }
            line += line.empty() ? "" : " ";
            line += part;
        }
        lines.push_back(std::move(line));
    }
    for (const std::string& note : answer.notes) {
        lines.emplace_back(Trimmed(note));
    }
    return lines;
}

}  // namespace velmora::python
