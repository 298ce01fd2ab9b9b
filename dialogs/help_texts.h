#pragma once

#include <QSize>
#include <QStringView>

#include <span>

class QString;

namespace velmora::dialogs {

// One help window as data: its name, caption, client size in twips, whether its
// text box has a vertical scroll bar, and its text line by line. Leading blanks
// are part of a line: the formulas are drawn with blanks and hyphens.
struct HelpPage {
    QStringView windowName;
    QStringView caption;
    QSize clientTwips;
    bool verticalScrollBar;
    std::span<const QStringView> lines;
};

extern const HelpPage kFormulaHelp;    // frm2
extern const HelpPage kSelectionHelp;  // frm3
extern const HelpPage kInputHelp;      // frm4

// The page's lines as one text for a text box: every line, the last one included,
// ends with a line break, so the caret can be placed below the last line.
QString HelpText(const HelpPage& page);

}  // namespace velmora::dialogs
