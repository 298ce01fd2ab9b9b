#pragma once

#include <QDialogButtonBox>
#include <QString>

class QApplication;

namespace velmora::look {

// What the windows take from the application as a whole rather than window by
// window: Qt's own texts (the editing menus of text boxes, standard buttons) in
// Japanese whatever the desktop's language, the window font in those menus,
// which as pop-ups do not inherit it from their box, and a layout from left to
// right even under Qt's -reverse, which would swap the unit options of a row.
// Returns false when Qt's Japanese translation is not installed; Qt's texts
// then stay in English and everything else is set up as usual.
[[nodiscard]] bool SetUpApplication(QApplication& app);

// The caption Qt gives a standard button, translated like every other text of
// Qt's ("閉じる" for Close once the Japanese translation is loaded).
QString StandardButtonText(QDialogButtonBox::StandardButton button);

}  // namespace velmora::look
