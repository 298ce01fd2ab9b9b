#include "ui/look/window_look.h"

#include <QFont>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "ui/look/twips.h"

namespace velmora::look {

const QFont& WindowFont() {
    static const QFont font = [] {
        // Families in order of preference. Beyond them Qt falls back, glyph by
        // glyph, to whatever installed font covers Japanese, so the labels never
        // show boxes; naming the list avoids scanning the font database at start-up.
        QFont f;
        f.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                       QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                       QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"),
                       QStringLiteral("TakaoGothic")});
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
