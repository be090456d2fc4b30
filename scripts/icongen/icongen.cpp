#include "icongen.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace icongen {

std::vector<Icon>& registry()
{
    static std::vector<Icon> icons;
    return icons;
}

QPen strokePen(const QColor& color, const QSizeF& size, qreal widthAt24)
{
    QPen pen(color, widthAt24 * qMin(size.width(), size.height()) / 24.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace icongen

// Usage: iq-icongen <resources folder> [path filter]
// Writes every registered icon (or those whose path contains the filter).
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: iq-icongen <resources folder> [filter]\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int written = 0;
    for (const icongen::Icon& icon : icongen::registry()) {
        if (!filter.isEmpty() && !icon.path.contains(filter))
            continue;
        QImage image(icon.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            icon.draw(painter, QSizeF(icon.size));
        }
        const QString file = root.filePath(icon.path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!image.save(file, "PNG")) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
        ++written;
    }
    QTextStream(stdout) << written << " icons written\n";
    return 0;
}
