#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "window/json_text.h"

namespace velmora::web {

// Writes JSON text for the page, which parses it once per event. Keys and
// values follow in order; commas go in by themselves. Strings are
// written as window/json_text.h writes them, always valid UTF-8.
class JsonWriter {
  public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view key) {
        String(key);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }

    JsonWriter& String(std::string_view text) {
        Separate();
        window::AppendJsonString(out_, text);
        return *this;
    }

    JsonWriter& Number(int value) { return Raw(std::to_string(value)); }
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Null() { return Raw("null"); }

    // A key with a value, the common case.
    template <typename Value>
    JsonWriter& Field(std::string_view key, const Value& value) {
        Key(key);
        if constexpr (std::is_same_v<Value, bool>) {
            return Bool(value);
        } else if constexpr (std::is_integral_v<Value>) {
            return Number(static_cast<int>(value));
        } else {
            return String(value);
        }
    }

    const std::string& Text() const { return out_; }

  private:
    JsonWriter& Open(char bracket) {
        Separate();
        out_ += bracket;
        first_.push_back(true);
        return *this;
    }
    JsonWriter& Close(char bracket) {
        out_ += bracket;
        first_.pop_back();
        return *this;
    }
    JsonWriter& Raw(std::string_view text) {
        Separate();
        out_ += text;
        return *this;
    }
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_.empty()) {
            if (!first_.back()) {
                out_ += ',';
            }
            first_.back() = false;
        }
    }

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace velmora::web
