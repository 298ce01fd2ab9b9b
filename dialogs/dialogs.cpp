/*
 * Ties each request to the function that runs its window; the three help calls differ only in the
 * page they hand to RunHelpWindow.
 */
#include "dialogs/dialogs.h"

#include "dialog_texts/help_texts.h"
#include "dialogs/about_window.h"
#include "dialogs/help_window.h"

namespace velmora::dialogs {

void ShowFormulaHelp(QWidget* parent) {
    RunHelpWindow(parent, kFormulaHelp);
}
void ShowSelectionHelp(QWidget* parent) {
    RunHelpWindow(parent, kSelectionHelp);
}
void ShowInputHelp(QWidget* parent) {
    RunHelpWindow(parent, kInputHelp);
}
void ShowAbout(QWidget* parent) {
    RunAboutWindow(parent);
}

}  // namespace velmora::dialogs
