/*
 * Builds a push button as a child of the dialog, which therefore destroys it, and wires its click
 * to accept(), which ends a running exec().
 */
#include "dialogs/closing_button.h"

#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace velmora::dialogs {

QPushButton* AddClosingButton(QDialog& window, QStringView name, QStringView caption,
                              const QRect& geometry, bool isDefault) {
    auto* button = new QPushButton(caption.toString(), &window);
    button->setObjectName(name.toString());
    button->setGeometry(geometry);
    // Inside a dialog a push button is auto-default unless told otherwise, so false has to be set
    // too.
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::accept);
    return button;
}

}  // namespace velmora::dialogs
