// The window's tables for making the page (build_page.mjs) and for its tests.
// Only the module that Node runs has this; the page itself is built from it
// and never needs it again.

#include <emscripten/emscripten.h>

#include "web/returned_text.h"
#include "web/window_description.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_window() {
    return velmora::web::Returned(velmora::web::WindowJson());
}
