// The core's number texts and readings as the WebAssembly build has them, for
// the table test that runs under Node (number_texts.test.mjs).

#include <emscripten/emscripten.h>

#include <string>

#include "core/number_text.h"

namespace {

const char* Returned(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* number_format_single(double value) {
    return Returned(velmora::FormatSingle(static_cast<float>(value)));
}

EMSCRIPTEN_KEEPALIVE const char* number_format_double(double value) {
    return Returned(velmora::FormatDouble(value));
}

// "ok", "out of range" or "not a number".
EMSCRIPTEN_KEEPALIVE const char* number_read(const char* text) {
    const velmora::NumberReading reading = velmora::ReadNumber(text);
    switch (reading.status) {
        case velmora::ReadStatus::Ok: return Returned("ok");
        case velmora::ReadStatus::OutOfRange: return Returned("out of range");
        case velmora::ReadStatus::NotANumber: break;
    }
    return Returned("not a number");
}

// The value of the last reading that was ok.
EMSCRIPTEN_KEEPALIVE double number_read_value(const char* text) {
    return velmora::ReadNumber(text).value;
}

}  // extern "C"
