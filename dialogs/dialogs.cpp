// Placeholder windows until the help texts and the About window are built.

#include "dialogs/dialogs.h"

#include <QDialog>
#include <QString>

namespace velmora::dialogs {
namespace {

void ShowPlaceholder(QWidget* parent, const char* name, const QString& caption) {
    QDialog window(parent);
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    window.exec();
}

}  // namespace

void ShowFormulaHelp(QWidget* parent) {
    ShowPlaceholder(parent, "frm2", QStringLiteral(" 計算式について"));
}
void ShowSelectionHelp(QWidget* parent) {
    ShowPlaceholder(parent, "frm3", QStringLiteral(" 選択について"));
}
void ShowInputHelp(QWidget* parent) {
    ShowPlaceholder(parent, "frm4", QStringLiteral(" 入力について"));
}
void ShowAbout(QWidget* parent) { ShowPlaceholder(parent, "frm5", QStringLiteral(" バージョン情報")); }

}  // namespace velmora::dialogs
