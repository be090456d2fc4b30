#include "browser/viewerpixmapitem.h"

#include <QPainter>

#include "codecs/iqsmoothscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void ViewerPixmapItem::setScaledLevels(QList<QImage> newLevels)
{
    levels = std::move(newLevels);
    update();
}

int ViewerPixmapItem::levelFor(qreal devicePixelsPerImagePixel, int levelCount)
{
    if (devicePixelsPerImagePixel <= 0 || devicePixelsPerImagePixel >= 0.5)
        return 0;
    // The smallest copy still at least as detailed as the screen, so the final
    // bilinear step never shrinks by more than half.
    const int level = int(std::floor(std::log2(1.0 / devicePixelsPerImagePixel)));
    return std::min(level, levelCount);
}

namespace {

// A palette, 1-bit or grey picture is halved a band of rows at a time: a
// 32-bit copy of the whole would hold four times the picture the viewer
// shows, 32 times a 1-bit one.
// Each result pixel is the mean of its 2 x 2 block of premultiplied
// samples, as the other levels are.
QImage halved(const QImage &image, const std::function<bool()> &cancelled)
{
    const QSize size(image.width() / 2, image.height() / 2);
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        break;
    default:
        return IQSmoothScale::scaled(image, size);
    }
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage result(size, format);
    if (result.isNull())
        return QImage();
    // A band of about 4 MB in full colour, however wide the picture.
    const int bandRows = int(std::clamp<qint64>((qint64(4) << 20) / (qint64(image.width()) * 8), 1, 64));
    for (int y = 0; y < size.height(); y += bandRows) {
        if (cancelled())
            return QImage();
        const int rows = std::min(bandRows, size.height() - y);
        const QImage band = image.copy(0, 2 * y, image.width(), 2 * rows).convertToFormat(format);
        if (band.isNull())
            return QImage();
        for (int row = 0; row < rows; ++row) {
            const uchar* top = band.constScanLine(2 * row);
            const uchar* bottom = band.constScanLine(2 * row + 1);
            uchar* out = result.scanLine(y + row);
            for (int i = 0; i < 4 * size.width(); ++i) {
                const int left = 2 * (i & ~3) + (i & 3);
                out[i] = uchar((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
            }
        }
    }
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

} // namespace

QList<QImage> ViewerPixmapItem::makeLevels(QImage image, int minSide,
                                           const std::function<bool()> &cancelled)
{
    QList<QImage> result;
    QImage current = std::move(image);
    while (current.width() / 2 >= minSide && current.height() / 2 >= minSide) {
        if (cancelled())
            return {};
        // Smooth scaling averages every source pixel of the halved area; a
        // picture too long for Qt's own is halved all the same.
        current = halved(current, cancelled);
        if (current.isNull())
            return cancelled() ? QList<QImage>() : result;
        result.append(current);
    }
    return result;
}

QRectF ViewerPixmapItem::visibleArea(const QRectF &area, const QTransform &toDevice)
{
    // Device pixels per item unit along each side of the item.
    const qreal across = std::hypot(toDevice.m11(), toDevice.m12());
    const qreal down = std::hypot(toDevice.m21(), toDevice.m22());
    QRectF shown = area;
    if (across > 0 && area.width() * across < 1.0) {
        shown.setWidth(1.0 / across);
        shown.moveLeft(area.center().x() - shown.width() / 2);
    }
    if (down > 0 && area.height() * down < 1.0) {
        shown.setHeight(1.0 / down);
        shown.moveTop(area.center().y() - shown.height() / 2);
    }
    return shown;
}

void ViewerPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QTransform t = painter->worldTransform();
    const QRectF area(offset(), shown.deviceIndependentSize());
    // Fitted, a long thin picture's short side would cover no pixel at all.
    const QRectF target = visibleArea(area, t);
    const bool smooth = transformationMode() == Qt::SmoothTransformation;
    int level = 0;
    if (!levels.isEmpty() && smooth) {
        const qreal logicalPerLocal = std::hypot(t.m11(), t.m12());
        const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const qreal perImagePixel = logicalPerLocal * deviceRatio / shown.devicePixelRatio();
        level = levelFor(perImagePixel, int(levels.size()));
    }
    if (level == 0 && target == area) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (level == 0) {
        painter->drawPixmap(target, shown, QRectF(shown.rect()));
        return;
    }
    const QImage &copy = levels.at(level - 1);
    painter->drawImage(target, copy, copy.rect());
}
