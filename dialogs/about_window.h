#pragma once

class QWidget;

namespace velmora::dialogs {

// Builds the About window, shows it modally over `parent` and destroys it once
// the user has closed it (OK, Enter, Escape or the title bar).
void RunAboutWindow(QWidget* parent);

}  // namespace velmora::dialogs
