#include "dialogs/closing_button.h"

#include <QDialog>
#include <QPushButton>
#include <QString>

#include "dialogs/help_texts.h"
#include "ui/look/twips.h"

namespace velmora::dialogs {

QPushButton* AddClosingButton(QDialog& window, QStringView name, QStringView caption,
                              const TwipsPlace& place, bool isDefault) {
    auto* button = new QPushButton(caption.toString(), &window);
    button->setObjectName(name.toString());
    button->setGeometry(look::RectFromTwips(place.left, place.top, place.width, place.height));
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::accept);
    return button;
}

}  // namespace velmora::dialogs
