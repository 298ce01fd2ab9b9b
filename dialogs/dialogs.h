#pragma once

class QWidget;

namespace velmora::dialogs {

// Each call creates its window, shows it modally over `parent` and returns when
// the user has closed it; the window is destroyed then, so every opening shows
// it as designed.
void ShowFormulaHelp(QWidget* parent);    // frm2
void ShowSelectionHelp(QWidget* parent);  // frm3
void ShowInputHelp(QWidget* parent);      // frm4
void ShowAbout(QWidget* parent);          // frm5

}  // namespace velmora::dialogs
