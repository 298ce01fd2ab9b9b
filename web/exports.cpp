// The functions the page calls. Each event runs on the model; the page then
// reads the state back with velmora_state() and mirrors it. Texts cross as
// UTF-8, the page's with their lengths; a returned text stays valid until the
// next call.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <string>

#include "core/quantity.h"
#include "web/json_writer.h"
#include "web/page_session.h"
#include "web/returned_text.h"
#include "web/window_description.h"
#include "window/input_filter.h"
#include "window/window_commands.h"
#include "window/window_model.h"

namespace velmora::web {

const char* Returned(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace velmora::web

namespace {

using velmora::Quantity;
using velmora::web::Returned;
using velmora::window::Command;
using velmora::window::WindowModel;

velmora::web::PageSession& Session() {
    static velmora::web::PageSession session;
    return session;
}

bool IsDigit(int digit) {
    return digit >= 1 && digit <= velmora::kQuantityCount;
}

// A text from the page comes with its length in bytes, so that a NUL in it
// is a character like any other, to be judged with the rest.
std::string Text(const char* bytes, int length) {
    return length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmora_state() {
    return Returned(velmora::web::StateJson(Session()));
}

// Starts the program: a fresh window in its start-up state.
EMSCRIPTEN_KEEPALIVE void velmora_start() {
    Session().StartUp();
}

// A fresh window filled from the words of the page's address; 0 when they do
// not read whole, and the window stays as it was.
EMSCRIPTEN_KEEPALIVE int velmora_restore(const char* fragment, int length) {
    return Session().Restore(Text(fragment, length)) ? 1 : 0;
}

// The window's state as the words of the page's address.
EMSCRIPTEN_KEEPALIVE const char* velmora_address() {
    return Returned(Session().Address());
}

EMSCRIPTEN_KEEPALIVE void velmora_set_box(int digit, int ticked) {
    if (IsDigit(digit)) {
        Session().Run([q = static_cast<Quantity>(digit), ticked](WindowModel& model) {
            model.SetBoxValue(q, ticked != 0);
        });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_choose_unit(int output, int digit, int item) {
    if (IsDigit(digit)) {
        Session().Run([output, q = static_cast<Quantity>(digit), item](WindowModel& model) {
            if (output != 0) {
                model.ChooseOutputUnit(q, item);
            } else {
                model.ChooseInputUnit(q, item);
            }
        });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_set_input_text(int digit, const char* text, int length) {
    if (IsDigit(digit)) {
        Session().Run([q = static_cast<Quantity>(digit), typed = Text(text, length)](
                          WindowModel& model) { model.SetInputText(q, typed); });
    }
}

EMSCRIPTEN_KEEPALIVE void velmora_set_result_text(int box, const char* text, int length) {
    if (box == 1 || box == 2) {
        Session().Run([box, typed = Text(text, length)](WindowModel& model) {
            model.SetResultText(box, typed);
        });
    }
}

// The four commands that change the window; the page itself ends the program
// and opens the help and About windows.
EMSCRIPTEN_KEEPALIVE void velmora_command(int command) {
    if (command >= 0 && command <= static_cast<int>(Command::About)) {
        Session().RunCommand(static_cast<Command>(command));
    }
}

// What a copy of the result panel puts on the clipboard: {"text", "html"}, or
// {} while the panel shows no calculated answer.
EMSCRIPTEN_KEEPALIVE const char* velmora_copied_result() {
    velmora::web::JsonWriter json;
    json.BeginObject();
    if (const auto copied = Session().CopiedPanel()) {
        json.Field("text", copied->text).Field("html", copied->html);
    }
    json.EndObject();
    return Returned(json.Text());
}

// The user's answer to the waiting message: 1 for Yes or OK, 0 for No.
EMSCRIPTEN_KEEPALIVE void velmora_answer(int answer) {
    Session().Answer(answer != 0);
}

// Whether a typed character reaches an input box.
EMSCRIPTEN_KEEPALIVE int velmora_passes_filter(int character) {
    return velmora::window::PassesFilter(static_cast<char32_t>(character)) ? 1 : 0;
}

// A text pasted, dropped or composed with an input method, in place of the
// characters [from, to) of an input box, as the window's rule for a text that
// arrives in one piece makes it. Returns 0 when the rule refuses it; the box
// then keeps what the model holds.
EMSCRIPTEN_KEEPALIVE int velmora_insert_input_text(int digit, int from, int to, const char* text,
                                                   int length) {
    if (!IsDigit(digit) || from < 0 || to < from) {
        return 0;
    }
    const auto taken = std::make_shared<bool>(false);
    Session().Run([taken, q = static_cast<Quantity>(digit), from, to,
                   inserted = Text(text, length)](WindowModel& model) {
        *taken = model.InsertInputText(q, static_cast<std::size_t>(from),
                                       static_cast<std::size_t>(to), inserted);
    });
    return *taken ? 1 : 0;
}

}  // extern "C"
