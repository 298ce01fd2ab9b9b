#pragma once

// What the result panel may look like between two user actions: one of the
// looks its layouts give, every shown value a number in a form the panel may
// show, every shown row and note line written, and no "nan" or "inf" anywhere.

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "window/result_panel.h"

namespace velmora::testing {

// Empty when the panel keeps every rule above, otherwise the first one broken.
std::string BrokenPanelRule(const ResultPanel& panel);

// Nothing shown: the look that the start-up, the result clear and a failure leave.
bool IsResetLook(const ResultPanel& panel);

// Shown as an entry of `layout` leaves it (the texts aside).
bool IsInLayout(const ResultPanel& panel, Layout layout);

// Whether a text has "nan" or "inf" in it, in any case.
bool ShowsNoNumber(std::string_view text);

}  // namespace velmora::testing
