/*
 * Carries a window's state through a line of text and back. Fragment writes the state out,
 * ReadFragment parses such a line into StateWords or refuses it whole, and FillWindow replays the
 * words on a model. Parsing touches no window, so a refused fragment changes nothing there. The
 * replay depends on its order, since ticking or unticking a box empties its text and resets its
 * units.
 */
#include "window/state_words.h"

#include <cstddef>
#include <vector>

#include "core/units.h"
#include "window/case_names.h"
#include "window/command_line.h"
#include "window/given_value.h"
#include "window/input_filter.h"
#include "window/window_model.h"

namespace velmora::window {
namespace {

// The item an untick chooses in a quantity's input group.
std::optional<int> DefaultItem(Quantity q) {
    return ItemOf(Info(q).units, Info(q).defaultUnit);
}

// The parts of `text` between `separator`s, empty ones included; an empty
// text has none.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    // On the last part `at` is npos, and substr cuts the overlong length to what is left. A
    // separator at the end gives one more empty part: "P," splits into "P" and "".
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
    if (part.find('%') == std::string_view::npos) {
        return std::string(part);
    }
    std::string text;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '%') {
            text += part[i];
            continue;
        }
        // Both digits must lie inside the part: in "%5" the test 0 + 2 < 2 fails and the part is
        // refused. "%5E" gives 5 * 16 + 14 = 94, which is "^". A character of several UTF-8 bytes
        // comes together byte by byte.
        const int high = i + 2 < part.size() ? HexDigit(part[i + 1]) : -1;
        const int low = i + 2 < part.size() ? HexDigit(part[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        text += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    return text;
}

// A given value as the command line reads it, or a unit word alone: a box
// left empty in a unit the user chose.
bool ReadValue(Quantity q, std::string_view value, StateWords& words) {
    const bool unitAlone =
        !value.empty() && !IsNumberCharacter(static_cast<unsigned char>(value[0]));
    // A word that names no unit is not refused yet; it goes on to SplitValue, which decides.
    if (const Checked<int> unit = unitAlone ? UnitItemNamed(q, value) : Checked<int>(CaseError{});
        unit.ok()) {
        // Stores an empty text, not an absent one, so FillWindow still sets the box's text.
        words.Text(q).emplace();
        words.InputItem(q) = unit.value();
        return true;
    }
    const Checked<GivenValue> given = SplitValue(q, value);
    if (!given.ok()) {
        return false;
    }
    // Copied into a string because the value read here lives only as long as its part in
    // ReadFragment.
    words.Text(q) = std::string(given.value().Number());
    words.InputItem(q) = given.value().unitItem;
    return true;
}

// An empty list succeeds with nothing to find, while a name listed twice fails.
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
        // An item without a colon has no quantity and fails here, so the substr below starts from
        // a real colon. An output unit already set means the quantity was listed before.
        if (!q || words.OutputItem(*q)) {
            return false;
        }
        const Checked<int> unit = UnitItemNamed(*q, item.substr(colon + 1));
        if (!unit.ok()) {
            return false;
        }
        words.OutputItem(*q) = unit.value();
    }
    return true;
}

// Loops because answering one message may bring up another.
void AnswerAdvice(WindowModel& model) {
    while (model.AwaitsAnswer()) {
        model.Answer(true);
    }
}

}  // namespace

std::string Fragment(const WindowState& window) {
    const CaseSetting setting = CaseOf(window);
    std::string fragment = "find=";
    std::string_view comma;
    for (const QuantityInfo& info : kQuantities) {
        // A quantity without a given value is one to find.
        if (!setting.Given(info.quantity)) {
            fragment.append(comma).append(info.ascii);
            comma = ",";
        }
    }
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        const std::optional<int> unit = setting.inputItems[static_cast<std::size_t>(IndexOf(q))];
        const std::optional<std::string_view> text = setting.Given(q);
        // Both units may be absent, and then they compare equal, so an empty box without a unit
        // choice is left out too.
        if (text && (!text->empty() || unit != DefaultItem(q))) {
            fragment.append("&")
                .append(info.ascii)
                .append("=")
                .append(*text)
                .append(UnitWordOf(q, unit));
        }
    }
    // Written with the first unit only, so a state without output units has no "out" part at all;
    // later items are joined by commas.
    std::string_view separator = "&out=";
    for (const QuantityInfo& info : kQuantities) {
        const Quantity q = info.quantity;
        const std::string_view unit =
            UnitWordOf(q, setting.outputItems[static_cast<std::size_t>(IndexOf(q))]);
        if (!unit.empty()) {
            fragment.append(separator).append(info.ascii).append(":").append(unit);
            separator = ",";
        }
    }
    return fragment;
}

std::optional<StateWords> ReadFragment(std::string_view fragment) {
    // Without this test an empty fragment would pass the loop unread and end up as a request to
    // find every quantity.
    if (fragment.empty()) {
        return std::nullopt;
    }
    StateWords words;
    // Kept apart from words.find to tell "find=", which ticks nothing, from a fragment without
    // "find".
    std::optional<QuantitySet> find;
    bool out = false;
    QuantitySet given;
    for (const std::string_view part : Split(fragment, '&')) {
        const std::size_t equals = part.find('=');
        // An empty part, as between two "&" in a row, has no "=" and is refused as well.
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        // Escapes are decoded after the split, so "%26" in a value stays an "&" and divides
        // nothing. The commas and colons of the lists are looked for later, so escaped ones do
        // divide.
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
            // `given` catches a second value for the same quantity; a quantity that is also in
            // "find" is not refused here.
            if (!q || given.Contains(*q) || !ReadValue(*q, *value, words)) {
                return std::nullopt;
            }
            given.Insert(*q);
        }
    }
    if (find) {
        words.find = *find;
    } else {
        // Waits until all parts are read, since values may come in any order: "p=10&t=0.3" finds
        // everything except those two.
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
            // The model waits at the advice, so it is answered before the next box is ticked.
            AnswerAdvice(model);
        }
    }
    // Must follow both loops above, because a tick or an untick would clear these texts and units
    // again. An absent item leaves the unit as the tick or untick set it.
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
