#include "look/window_look.h"

#include <algorithm>
#include <cmath>

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "look/twips.h"

namespace velmora::look {

namespace {

// Families in order of preference. After the designed font's own names, VL
// Gothic: monospaced with the same half- and full-width cells, and at 12
// pixels it still draws the three stems of an "m", so "mm" and "N/mm^2" can be
// read at the usual density. IPAGothic has the same cells but blurs each
// half-width "m" into one grey block at that size; it stays as the fallback.
QStringList PreferredFamilies() {
    return {QStringLiteral("ＭＳ ゴシック"),
            QStringLiteral("MS Gothic"),
            QStringLiteral("VL Gothic"),
            QStringLiteral("VL ゴシック"),
            QStringLiteral("IPAGothic"),
            QStringLiteral("IPAゴシック"),
            QStringLiteral("Noto Sans Mono CJK JP"),
            QStringLiteral("TakaoGothic")};
}

// The first preferred family that is installed, or an empty string. The list
// of installed families comes from the font database that start-up loads anyway.
const QString& InstalledPreferredFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const QStringList preferred = PreferredFamilies();
        const auto found = std::ranges::find_if(
            preferred, [&installed](const QString& name) { return installed.contains(name); });
        return found != preferred.end() ? *found : QString();
    }();
    return family;
}

}  // namespace

const QFont& WindowFont() {
    static const QFont font = [] {
        // The font gets the first preferred family that is installed, alone:
        // every missing family named in a font costs a fontconfig substitute
        // search before the first text can be measured (about a sixth of the
        // start-up work). With none of them installed the whole list stays, and
        // Qt falls back glyph by glyph to whatever font covers Japanese, so no
        // label shows boxes.
        QFont f;
        if (!InstalledPreferredFamily().isEmpty()) {
            f.setFamily(InstalledPreferredFamily());
        } else {
            f.setFamilies(PreferredFamilies());
        }
        f.setPointSize(9);
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }();
    return font;
}

bool JapaneseFontInstalled() {
    // Every preferred family covers Japanese; only without them is the whole
    // database searched.
    return !InstalledPreferredFamily().isEmpty() ||
           !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

const QIcon& ProgramIcon() {
    // Built into the program as raw pixels at each size it is drawn, rendered
    // from the SVG at build time. Reading the SVG here would load the SVG engine
    // and draw every size before the window maps (a tenth of the start-up work),
    // decoding PNGs would still cost 2 %, and a theme lookup first would walk
    // every icon-theme directory on the system.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {VELMORA_WINDOW_ICON_SIZES}) {
            const QResource resource(QStringLiteral(":/velmora/%1x%1/velmora.argb32").arg(size));
            const QByteArray pixels = resource.uncompressedData();
            if (pixels.size() != qsizetype{size} * size * 4) {
                continue;  // a size missing from the build is left out, not drawn blank
            }
            // The pixmap takes its own copy; the image only lends it the bytes.
            const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                               QImage::Format_ARGB32_Premultiplied);
            sizes.addPixmap(QPixmap::fromImage(image));
        }
        return sizes;
    }();
    return icon;
}

void SetUpFixedWindow(QWidget& window, QSize clientTwips, WindowKind kind) {
    const Qt::WindowFlags type = kind == WindowKind::Main ? Qt::Window : Qt::Dialog;
    window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(SizeFromTwips(clientTwips.width(), clientTwips.height()));
    window.setFont(WindowFont());
    window.setWindowIcon(ProgramIcon());
    // Mirrored, a row would read "N/mm^2 ◉ kgf/mm^2" as if the other unit were chosen.
    window.setLayoutDirection(Qt::LeftToRight);
}

QColor ButtonFaceColour(const QPalette& palette) {
    return palette.color(QPalette::Button);
}

QColor FieldColour(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

namespace {

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TextColourOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace velmora::look
