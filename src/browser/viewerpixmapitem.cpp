#include "browser/viewerpixmapitem.h"

#include <QPainter>

#include "codecs/iqsmoothscale.h"

#include <cmath>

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
        current = IQSmoothScale::scaled(current, QSize(current.width() / 2, current.height() / 2));
        if (current.isNull())
            return result;
        result.append(current);
    }
    return result;
}

void ViewerPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    const QPixmap shown = pixmap();
    if (levels.isEmpty() || transformationMode() != Qt::SmoothTransformation || shown.isNull()) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QTransform t = painter->worldTransform();
    const qreal logicalPerLocal = std::hypot(t.m11(), t.m12());
    const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal perImagePixel = logicalPerLocal * deviceRatio / shown.devicePixelRatio();
    const int level = levelFor(perImagePixel, int(levels.size()));
    if (level == 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QImage &copy = levels.at(level - 1);
    painter->drawImage(QRectF(offset(), shown.deviceIndependentSize()), copy, copy.rect());
}
