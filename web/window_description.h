#pragma once

// The page's view of the window as JSON: the fixed controls and windows, built
// from the same tables as the desktop's widgets, and the state to mirror after
// each event.

#include <string>

namespace velmora::web {

class PageSession;

// Every control of frm1 with its place in twips, caption and accessible texts,
// the menus, the Tab order, the help and About windows and the page's own few
// words. The page is built from this once, when it is made.
std::string WindowJson();

// What the window shows now, by control name ("chk1_1": {"checked": true},
// "txt2_3": {"value": "10", "disabled": false, "grey": false}, ...), and the
// message waiting for an answer (or null).
std::string StateJson(const PageSession& session);

}  // namespace velmora::web
