// The window's tables for making the page (build_page.mjs) and for its tests.
// Only the module that Node runs has this; the page itself is built from it
// and never needs it again.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "web/json_writer.h"
#include "web/returned_text.h"
#include "web/window_description.h"
#include "window/input_filter.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_window() {
    return velmora::web::Returned(velmora::web::WindowJson());
}

// What the window's rule makes of a text that arrives in one piece beside
// `kept` characters: {"text": ...}, or null when it is refused. The tests
// take their expectations from here rather than from a copy of the rule.
// The text comes with its length, so that it may hold a NUL.
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_inserted_text(const char* text, int length,
                                                                  int kept) {
    const std::optional<std::string> inserted = velmora::window::InsertedText(
        std::string_view(text, length < 0 ? 0U : static_cast<std::size_t>(length)),
        kept < 0 ? 0U : static_cast<std::size_t>(kept));
    velmora::web::JsonWriter json;
    if (inserted) {
        json.BeginObject().Field("text", std::string_view(*inserted)).EndObject();
    } else {
        json.Null();
    }
    return velmora::web::Returned(json.Text());
}
