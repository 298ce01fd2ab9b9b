#include "ui/qt_messages.h"

#include <QMessageBox>
#include <QString>

#include "ui/look/window_look.h"

namespace velmora::ui {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Show(QWidget* parent, std::string_view title, std::string_view text,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    // The texts break their lines with a carriage return alone, which a Qt
    // label does not take as a line break.
    QString lines = FromUtf8(text);
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Information, FromUtf8(title), lines, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Qt's Japanese translation names the buttons はい(&Y), いいえ(&N) and OK.
    box.setDefaultButton(defaultButton);
    box.setFont(look::WindowFont());
    return box.exec();
}

}  // namespace

void QtMessages::Inform(std::string_view title, std::string_view text) {
    Show(parent_, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::AskYesNo(std::string_view title, std::string_view text) {
    return Show(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

}  // namespace velmora::ui
