#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace velmora::dialogs::testing {

// Runs `open` (one of the Show* calls, which returns only when its window has
// closed) and, once the window is up, calls `inspect` with it. Whatever `inspect`
// leaves open is closed afterwards, so a failing check cannot hang the test.
// Returns whether a modal window was open for `inspect`; the call returning at
// all shows its modal loop ended.
bool WhileOpen(const std::function<void(QWidget*)>& open, QWidget* parent,
               const std::function<void(QDialog&)>& inspect);

}  // namespace velmora::dialogs::testing
