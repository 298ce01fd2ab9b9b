#include "window/state_words.h"

#include <cstddef>
#include <span>
#include <vector>

#include "core/units.h"
#include "window/input_filter.h"
#include "window/window_model.h"

namespace velmora::window {
namespace {

bool HasUnits(Quantity q) {
    return Info(q).units != UnitFamily::None;
}

// The item an untick chooses in a quantity's input group.
std::optional<int> DefaultItem(Quantity q) {
    return ItemOf(Info(q).units, Info(q).defaultUnit);
}

std::string_view ItemWord(Quantity q, int item) {
    return UnitsOf(Info(q).units)[static_cast<std::size_t>(item)].word;
}

std::optional<int> ItemNamed(Quantity q, std::string_view word) {
    const std::span<const UnitItem> items = UnitsOf(Info(q).units);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].word == word) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<Quantity> QuantityNamed(std::string_view name) {
    for (const QuantityInfo& info : kQuantities) {
        if (name == info.ascii || name == info.symbol) {
            return info.quantity;
        }
    }
    return std::nullopt;
}

// The parts of `text` between `separator`s, empty ones included; an empty
// text has none.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// A part of an address with its %XX escapes decoded (a mail program may
// escape "^" and a browser "σ"); nothing for a "%" without two hex digits.
std::optional<std::string> Unescaped(std::string_view part) {
    std::string text;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '%') {
            text += part[i];
            continue;
        }
        const int high = i + 2 < part.size() ? HexDigit(part[i + 1]) : -1;
        const int low = i + 2 < part.size() ? HexDigit(part[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

// A given value: the box's text (digits and "." only, as a box holds them),
// then for P, σ and E an optional unit word.
bool ReadValue(Quantity q, std::string_view value, StateWords& words) {
    std::size_t end = 0;
    while (end < value.size() && IsNumberCharacter(static_cast<unsigned char>(value[end]))) {
        ++end;
    }
    words.Text(q) = std::string(value.substr(0, end));
    if (end == value.size()) {
        return true;
    }
    words.InputItem(q) = ItemNamed(q, value.substr(end));
    return words.InputItem(q).has_value();
}

bool ReadFind(std::string_view list, QuantitySet& find) {
    for (const std::string_view name : Split(list, ',')) {
        const std::optional<Quantity> q = QuantityNamed(name);
        if (!q || find.Contains(*q)) {
            return false;
        }
        find.Insert(*q);
    }
    return true;
}

bool ReadOut(std::string_view list, StateWords& words) {
    for (const std::string_view item : Split(list, ',')) {
        const std::size_t colon = item.find(':');
        const std::optional<Quantity> q =
            colon == std::string_view::npos ? std::nullopt : QuantityNamed(item.substr(0, colon));
        if (!q || words.OutputItem(*q)) {
            return false;
        }
        words.OutputItem(*q) = ItemNamed(*q, item.substr(colon + 1));
        if (!words.OutputItem(*q)) {
            return false;
        }
    }
    return true;
}

void AnswerAdvice(WindowModel& model) {
    while (model.AwaitsAnswer()) {
        model.Answer(true);
    }
}

}  // namespace

StateWords WordsOf(const WindowState& state) {
    StateWords words;
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (state.Ticked(q)) {
            words.find.Insert(q);
            if (HasUnits(q)) {
                words.OutputItem(q) = state.OutputUnits(q).Chosen();
            }
            continue;
        }
        const std::string& text = state.Input(q).text;
        const std::optional<int> item =
            HasUnits(q) ? state.InputUnits(q).Chosen() : std::optional<int>();
        if (!text.empty() || item != DefaultItem(q)) {
            words.Text(q) = text;
            words.InputItem(q) = item;
        }
    }
    return words;
}

std::string Fragment(const StateWords& words) {
    std::string fragment = "find=";
    std::string_view comma;
    for (const QuantityInfo& info : kQuantities) {
        if (words.find.Contains(info.quantity)) {
            fragment.append(comma).append(info.ascii);
            comma = ",";
        }
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (const std::optional<std::string>& text = words.Text(q)) {
            fragment.append("&").append(info.ascii).append("=").append(*text);
            if (const std::optional<int> item = words.InputItem(q)) {
                fragment.append(ItemWord(q, *item));
            }
        }
    }
    std::string_view separator = "&out=";
    for (const QuantityInfo& info : kQuantities) {
        if (const std::optional<int> item = words.OutputItem(info.quantity)) {
            fragment.append(separator)
                .append(info.ascii)
                .append(":")
                .append(ItemWord(info.quantity, *item));
            separator = ",";
        }
    }
    return fragment;
}

std::optional<StateWords> ReadFragment(std::string_view fragment) {
    if (fragment.empty()) {
        return std::nullopt;
    }
    StateWords words;
    std::optional<QuantitySet> find;
    bool out = false;
    QuantitySet given;
    for (const std::string_view part : Split(fragment, '&')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> name = Unescaped(part.substr(0, equals));
        const std::optional<std::string> value = Unescaped(part.substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        if (*name == "find") {
            if (find) {
                return std::nullopt;
            }
            find.emplace();
            if (!ReadFind(*value, *find)) {
                return std::nullopt;
            }
        } else if (*name == "out") {
            if (out || !ReadOut(*value, words)) {
                return std::nullopt;
            }
            out = true;
        } else {
            const std::optional<Quantity> q = QuantityNamed(*name);
            if (!q || given.Contains(*q) || !ReadValue(*q, *value, words)) {
                return std::nullopt;
            }
            given.Insert(*q);
        }
    }
    if (find) {
        words.find = *find;
    } else {
        for (const QuantityInfo& info : kQuantities) {
            if (!given.Contains(info.quantity)) {
                words.find.Insert(info.quantity);
            }
        }
    }
    return words;
}

void FillWindow(WindowModel& model, const StateWords& words) {
    for (const QuantityInfo& info : kQuantities) {
        if (!words.find.Contains(info.quantity)) {
            model.SetBoxValue(info.quantity, false);
        }
    }
    for (const QuantityInfo& info : kQuantities) {
        if (words.find.Contains(info.quantity)) {
            model.SetBoxValue(info.quantity, true);
            AnswerAdvice(model);
        }
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        if (const std::optional<int> item = words.OutputItem(q)) {
            model.ChooseOutputUnit(q, *item);
        }
        if (const std::optional<std::string>& text = words.Text(q)) {
            model.SetInputText(q, *text);
        }
        if (const std::optional<int> item = words.InputItem(q)) {
            model.ChooseInputUnit(q, *item);
        }
    }
}

}  // namespace velmora::window
