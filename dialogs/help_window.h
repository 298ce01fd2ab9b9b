#pragma once

class QWidget;

namespace velmora::dialogs {

struct HelpPage;

// Builds the help window of `page`, shows it modally over `parent` and destroys
// it once the user has closed it, so an edited text never outlives one opening.
void RunHelpWindow(QWidget* parent, const HelpPage& page);

}  // namespace velmora::dialogs
