#include "look/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "look/window_look.h"

namespace velmora::look {

bool SetUpApplication(QApplication& app) {
    // Owned by the application, so it lives exactly as long as the texts it translates.
    auto* qtTexts = new QTranslator(&app);
    const bool loaded = qtTexts->load(QStringLiteral("qtbase_ja"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(qtTexts);
    } else {
        delete qtTexts;
    }
    QApplication::setFont(WindowFont(), "QMenu");
    // Set after the translator: a direction left to Qt would follow the
    // translation and -reverse.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return loaded;
}

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
    const QDialogButtonBox box(button);
    return box.button(button)->text();
}

}  // namespace velmora::look
