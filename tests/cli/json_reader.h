/*
 * Parses one JSON text into a tree of Json values by recursive descent, so that a test can look up
 * members and items. Value looks at the next character and hands over to the string, object, array
 * or number method, and objects and arrays call Value again for what they hold. The methods share
 * one position in the text, which only moves forward, and an empty optional carries a failure up
 * to Read. Whitespace between tokens is not skipped, so the text must be compact. A reader serves
 * for one Read, and the text it views must outlive it.
 */
#pragma once

// Just enough JSON for the program's output: objects, arrays, strings and
// numbers. Reading it back, rather than comparing bytes, checks that every
// object is well formed as well as what it says.

#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace velmora::testing {

struct Json {
    using Object = std::map<std::string, Json>;
    using Array = std::vector<Json>;
    std::variant<std::string, double, Object, Array> value;

    // These accessors throw std::bad_variant_access when the value is of another kind, so a wrong
    // shape in the output fails the test that asks for it.
    const std::string& Text() const { return std::get<std::string>(value); }
    const Object& Members() const { return std::get<Object>(value); }
    const Array& Items() const { return std::get<Array>(value); }
    bool Has(const std::string& key) const { return Members().count(key) != 0; }
    // Throws std::out_of_range for a key that is absent; call Has first where a member may be left
    // out.
    const Json& operator[](const std::string& key) const { return Members().at(key); }
};

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The one value the text holds; nothing if it is not exactly one value.
    std::optional<Json> Read() {
        // Text after the value makes the whole read fail: in "{}x" the object ends at 2 of 3
        // characters, so the result is nothing. A final newline has to be cut off by the caller.
        std::optional<Json> value = Value();
        return value && at_ == text_.size() ? value : std::nullopt;
    }

  private:
    std::optional<Json> Value() {
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '"') {
            std::optional<std::string> text = String();
            return text ? std::optional<Json>(Json{*text}) : std::nullopt;
        }
        if (c == '{') {
            return Object();
        }
        if (c == '[') {
            return Array();
        }
        // The words true, false and null end up here too and are refused, as they start with no
        // character of a number.
        return Number();
    }

    std::optional<Json> Object() {
        Json::Object members;
        ++at_;
        // The empty object has to be taken before the loop, which insists on a key each time
        // round. For the same reason a comma before the closing brace fails.
        if (Take('}')) {
            return Json{members};
        }
        do {
            std::optional<std::string> key = String();
            if (!key || !Take(':')) {
                return std::nullopt;
            }
            std::optional<Json> value = Value();
            // A repeated key is refused here because emplace would silently keep the first value
            // and hide the second.
            if (!value || members.count(*key) != 0) {
                return std::nullopt;
            }
            members.emplace(*key, *value);
        } while (Take(','));
        return Take('}') ? std::optional<Json>(Json{members}) : std::nullopt;
    }

    std::optional<Json> Array() {
        Json::Array items;
        ++at_;
        if (Take(']')) {
            return Json{items};
        }
        do {
            std::optional<Json> value = Value();
            if (!value) {
                return std::nullopt;
            }
            items.push_back(*value);
        } while (Take(','));
        return Take(']') ? std::optional<Json>(Json{items}) : std::nullopt;
    }

    std::optional<Json> Number() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               std::string_view("0123456789.-+eE").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
        if (at_ == start) {
            return std::nullopt;
        }
        // Read as JSON means it, whatever the locale's decimal point.
        double number = 0.0;
        const std::string_view digits = text_.substr(start, at_ - start);
        // A number out of the range of double, such as 1e999, also comes back as an error and is
        // refused.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec !=
            std::errc{}) {
            return std::nullopt;
        }
        return Json{number};
    }

    // A string with the escapes the program writes: \" \\ \n and \u00XX.
    std::optional<std::string> String() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string text;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            // Without the cast, the bytes of UTF-8 text such as σ would be negative where char is
            // signed and would pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return std::nullopt;  // a control character must be escaped
            }
            if (c == '\\') {
                if (at_ >= text_.size()) {
                    return std::nullopt;
                }
                const char escaped = text_[at_++];
                if (escaped == 'n') {
                    c = '\n';
                } else if (escaped == 'u' && at_ + 4 <= text_.size()) {
                    c = static_cast<char>(
                        std::stoi(std::string(text_.substr(at_, 4)), nullptr, 16));
                    at_ += 4;
                } else if (escaped == '"' || escaped == '\\') {
                    c = escaped;
                } else {
                    return std::nullopt;
                }
            }
            text += c;
        }
        return Take('"') ? std::optional<std::string>(text) : std::nullopt;
    }

    // Moves on only when the character matches, so after a failed Take the caller can try another
    // one at the same place.
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace velmora::testing
