/*
 * Helpers for the image writers: converting a tagged picture to sRGB and centring a frame on a
 * fixed-size black canvas.
 */
#include "pipeline/iqsavingheler.h"

#include <QColorSpace>
#include <QPainter>

void IQSavingHeler::toSrgb(QImage& image)
{
    const QColorSpace space = image.colorSpace();
    if (image.isNull() || !space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return;
    image.convertToColorSpace(QColorSpace::SRgb);
}

QImage IQSavingHeler::letterbox(int width, int height, const QImage& image) const
{
    QImage canvas(width, height, QImage::Format_RGBA8888);
    // A canvas that cannot be allocated comes back null and unpainted.
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Integer division truncating toward zero: a one-pixel overhang is cut on the right.
    painter.drawImage(QPoint((width - image.width()) / 2, (height - image.height()) / 2), image);
    return canvas;
}
