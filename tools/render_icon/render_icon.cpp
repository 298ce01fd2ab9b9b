// Renders the program's SVG icon at each size, so the pictures never drift from
// the drawing: render_icon SVG OUTDIR SIZE... writes OUTDIR/<size>x<size>/
// velmora.png for the icon theme, and velmora.argb32 beside it: the same pixels
// raw (premultiplied ARGB, one 32-bit word a pixel in this machine's byte order,
// rows top down), which the window takes as they are, with nothing to decode.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon SVG OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString dir = QStringLiteral("%1x%1").arg(size);
        QFile raw(out.filePath(dir + QStringLiteral("/velmora.argb32")));
        const auto rawBytes = static_cast<qint64>(image.sizeInBytes());
        if (!out.mkpath(dir) || !image.save(out.filePath(dir + QStringLiteral("/velmora.png"))) ||
            !raw.open(QIODevice::WriteOnly) ||
            raw.write(reinterpret_cast<const char*>(image.constBits()), rawBytes) != rawBytes) {
            std::fprintf(stderr, "render_icon: cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}
