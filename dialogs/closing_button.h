#pragma once

#include <QStringView>

class QDialog;
class QPushButton;
class QRect;

namespace velmora::dialogs {

// Adds the button that closes `window` when clicked. As the default button it also
// answers Enter; otherwise it is not even auto-default, so Enter stays with the
// control that has the focus (a multi-line text box starts a new line).
QPushButton* AddClosingButton(QDialog& window, QStringView name, QStringView caption,
                              const QRect& geometry, bool isDefault);

}  // namespace velmora::dialogs
