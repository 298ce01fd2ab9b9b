#include "ui/look/window_look.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "ui/look/twips.h"

namespace velmora::look {

const QFont& WindowFont() {
    static const QFont font = [] {
        // Families in order of preference; Qt falls back per glyph beyond them.
        QStringList families{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                             QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        for (const QString& family : japanese) {
            if (!families.contains(family)) {
                families.append(family);
            }
        }
        QFont f;
        f.setFamilies(families);
        f.setPointSize(9);
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }();
    return font;
}

const QIcon& ProgramIcon() {
    static const QIcon icon = QIcon::fromTheme(QStringLiteral("velmora"),
                                               QIcon(QStringLiteral(":/velmora/velmora.svg")));
    return icon;
}

void SetUpFixedWindow(QWidget& window, QSize clientTwips) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(SizeFromTwips(clientTwips.width(), clientTwips.height()));
    window.setFont(WindowFont());
    window.setWindowIcon(ProgramIcon());
}

QColor ButtonFaceColour(const QPalette& palette) { return palette.color(QPalette::Button); }

QColor FieldColour(const QPalette& palette) { return palette.color(QPalette::Base); }

}  // namespace velmora::look
