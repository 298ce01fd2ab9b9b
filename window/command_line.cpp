/*
 * Takes a case from the window state to a CaseSetting, then to an argument list, then to one line.
 * Whether a quantity is given is carried by its text being present, so CaseArguments needs no
 * ticks and also writes a setting changed after CaseOf. CommandLine joins the arguments without
 * quoting, so it relies on texts and unit words that hold no blanks.
 */
#include "window/command_line.h"

#include "window/case_names.h"

namespace velmora::window {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

}  // namespace

CaseSetting CaseOf(const WindowState& state) {
    CaseSetting setting;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        if (!state.Ticked(q)) {
            setting.Given(q) = state.Input(q).text;
        }
        // Must come before the unit groups are read: for a quantity without units there is no
        // group number to look up.
        if (!HasUnits(q)) {
            continue;
        }
        (state.Ticked(q) ? setting.outputItems : setting.inputItems)[slot] =
            (state.Ticked(q) ? state.OutputUnits(q) : state.InputUnits(q)).Chosen();
    }
    return setting;
}

std::vector<std::string> CaseArguments(const CaseSetting& setting) {
    std::vector<std::string> arguments;
    std::string find;
    std::string out;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        const auto slot = static_cast<std::size_t>(IndexOf(q));
        // An empty text is still a given one and writes "h=", while only an absent text sends the
        // quantity to the find list.
        if (const std::optional<std::string_view>& text = setting.Given(q)) {
            std::string& argument = arguments.emplace_back(info.ascii);
            argument += '=';
            argument += *text;
            argument += UnitWordOf(q, setting.inputItems[slot]);
            continue;
        }
        find += find.empty() ? "" : ",";
        find += info.ascii;
        // With P found in item 1 and h found too, find is "P,h" and out is "P=kgf", as h has no
        // unit word.
        if (const std::string_view unit = UnitWordOf(q, setting.outputItems[slot]); !unit.empty()) {
            out += out.empty() ? "" : ",";
            out += info.ascii;
            out += '=';
            out += unit;
        }
    }
    for (std::string* list : {&find, &out}) {
        if (!list->empty()) {
            arguments.emplace_back(list == &find ? "--find" : "--out");
            arguments.push_back(std::move(*list));
        }
    }
    return arguments;
}

std::string CommandLine(const CaseSetting& setting) {
    std::string line = "velmora-calc";
    for (const std::string& argument : CaseArguments(setting)) {
        line += ' ';
        line += argument;
    }
    return line;
}

}  // namespace velmora::window
