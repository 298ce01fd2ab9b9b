#include "ui/qt_messages.h"

#include <QMessageBox>
#include <QString>

#include "look/text.h"
#include "look/window_look.h"
#include "window/message_texts.h"

namespace velmora::ui {
namespace {

int Show(QWidget* parent, const window::MessageText& message, QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton) {
    // The texts break their lines with a carriage return alone, which a Qt
    // label does not take as a line break.
    QString lines = look::Utf8(message.text);
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Information, look::Utf8(message.title), lines, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Qt's Japanese translation names the buttons はい(&Y), いいえ(&N) and OK.
    box.setDefaultButton(defaultButton);
    box.setFont(look::WindowFont());
    return box.exec();
}

}  // namespace

void QtMessages::Inform(const window::Notice& notice) {
    Show(parent_, window::TextOf(notice), QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::Ask(const window::MissingInput& question) {
    return Show(parent_, window::TextOf(question), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace velmora::ui
