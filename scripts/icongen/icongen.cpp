/*
 * Holds the shared icon registry and two drawing helpers, and runs the generator. Each IQ_ICON
 * creates a static Registrar that appends to the registry during static initialisation, before
 * main runs. main then walks the registry and writes each icon as an SVG or a PNG under the folder
 * given on the command line. The registry is a function-local static, so it is built on the first
 * Registrar's call whatever order the source files initialise in.
 */
#include "scripts/icongen/icongen.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QTextStream>

namespace icongen {

std::vector<Icon>& registry()
{
    static std::vector<Icon> icons;
    return icons;
}

QPen strokePen(const QColor& color, const QSizeF& size, qreal widthAt24)
{
    // The width scales with the smaller side of the icon. For example, widthAt24 1.8 on a 40 x 40
    // icon gives 1.8 * 40 / 24 = 3.0 pixels.
    QPen pen(color, widthAt24 * qMin(size.width(), size.height()) / 24.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QRectF drawPictureFrame(QPainter& p, const QSizeF& size, const QColor& outline, const QColor& hills)
{
    // u is one unit of a 128-wide design grid, so the frame keeps its proportions at any width.
    // Only the width is read.
    const qreal u = size.width() / 128.0;
    const QRectF frame(14 * u, 22 * u, 100 * u, 80 * u);
    p.setPen(strokePen(outline, size, 1.2));
    p.setBrush(QColor(0x2c, 0x2c, 0x2c));
    p.drawRoundedRect(frame, 8 * u, 8 * u);

    QPainterPath land;
    land.moveTo(frame.left() + 8 * u, frame.bottom() - 10 * u);
    land.lineTo(frame.left() + 38 * u, frame.top() + 34 * u);
    land.lineTo(frame.left() + 58 * u, frame.top() + 54 * u);
    land.lineTo(frame.left() + 70 * u, frame.top() + 44 * u);
    land.lineTo(frame.right() - 8 * u, frame.bottom() - 10 * u);
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hills);
    p.drawPath(land);
    p.drawEllipse(QPointF(frame.right() - 24 * u, frame.top() + 20 * u), 8 * u, 8 * u);
    return frame;
}

} // namespace icongen

// Usage: iq-icongen <resources folder> [path filter]
// Writes every registered icon (or those whose path contains the filter).
int main(int argc, char* argv[])
{
    // The application object is created first, because the drawing code, including the text in
    // some icons, needs the gui side of Qt set up.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: iq-icongen <resources folder> [filter]\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int written = 0;
    for (const icongen::Icon& icon : icongen::registry()) {
        // An empty filter passes every icon. Otherwise the filter is a substring match on the
        // relative path, so "qss/" keeps only the style-sheet images.
        if (!filter.isEmpty() && !icon.path.contains(filter))
            continue;
        const QString file = root.filePath(icon.path);
        // Parent folders are created for nested paths such as gx/icon/. If this fails, the failure
        // shows when the file itself cannot be opened for writing.
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (file.endsWith(QLatin1String(".svg"))) {
            // Drawn the same way, as vector paths, for scalable icon themes.
            QSvgGenerator svg;
            svg.setFileName(file);
            svg.setSize(icon.size);
            // The view box equals the pixel size, so drawing coordinates map one to one onto SVG
            // user units.
            svg.setViewBox(QRect(QPoint(0, 0), icon.size));
            QPainter painter;
            if (!painter.begin(&svg)) {
                QTextStream(stderr) << "cannot write " << file << "\n";
                // Any write failure ends the run with exit code 1. Icons written before it stay on
                // disk.
                return 1;
            }
            painter.setRenderHint(QPainter::Antialiasing);
            icon.draw(painter, QSizeF(icon.size));
            painter.end();
            ++written;
            continue;
        }
        QImage image(icon.size, QImage::Format_ARGB32_Premultiplied);
        // The image starts fully transparent, so whatever the draw function leaves untouched stays
        // see-through in the PNG.
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block so that it is destroyed, which ends painting,
            // before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            icon.draw(painter, QSizeF(icon.size));
        }
        if (!image.save(file, "PNG")) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
        ++written;
    }
    QTextStream(stdout) << written << " icons written\n";
    return 0;
}
