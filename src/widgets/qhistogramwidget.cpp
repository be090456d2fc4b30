/*
 * Builds and draws a 256-bin brightness histogram. setImage shrinks the image, computeHistogram
 * counts pixels by weighted luma and scales them so the fullest bin is 1.0, and paintEvent gives
 * each bin a column filled from the bottom. The bins list is the only state shared between setting
 * and painting, and an empty list paints plain background.
 */
#include "widgets/qhistogramwidget.h"

#include <QPainter>

namespace {
const QColor barColor(0xf4, 0xf4, 0xf4);
constexpr int binCount = 256;
} // namespace

QHistogramWidget::QHistogramWidget(QWidget* parent)
    : QWidget(parent), backgroundColor(0x22, 0x22, 0x22)
{
}

void QHistogramWidget::setImage(const QImage& image)
{
    if (image.isNull()) {
        bins.clear();
    } else {
        // Reduce into a 256 x 256 box rather than to width 256: a tall strip
        // scaled to that width would need gigabytes. The counts are the same
        // up to sampling once normalised.
        const QSize target = image.size().scaled(binCount, binCount, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        const QImage reduced = image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
        bins = computeHistogram(reduced);
    }
    update();
}

void QHistogramWidget::setBackgroundColor(const QColor& color)
{
    backgroundColor = color;
    update();
}

QList<double> QHistogramWidget::computeHistogram(const QImage& source)
{
    QList<double> result(binCount, 0.0);
    const QImage image = source.format() == QImage::Format_ARGB32 ? source
                                                                   : source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[x];
            // Bit 31 is the top alpha bit, so only pixels with alpha 128 or more are counted.
            if (!(px & 0x80000000u))
                continue;
            // The weights 11, 16 and 5 sum to 32, so the shift keeps the index in 0..255: white
            // gives (32·255)>>5 = 255.
            const int index = (11 * qRed(px) + 16 * qGreen(px) + 5 * qBlue(px)) >> 5;
            result[index] += 1.0;
        }
    }
    double m = 0.0;
    for (double v : std::as_const(result))
        m = qMax(m, v);
    // An image with no counted pixel keeps all 256 bins at zero instead of dividing by zero.
    if (m > 0.0) {
        for (double& v : result)
            v /= m;
    }
    return result;
}

void QHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int n = bins.size();
    if (n == 0) {
        painter.fillRect(rect(), backgroundColor);
        return;
    }
    const double c = double(w) / n;
    for (int i = 0; i < n; ++i) {
        const int left = int(i * c);
        // When the widget is narrower than 256 px, some columns come out empty and are skipped: at
        // width 128, c is 0.5, so bin 0 spans 0..-1 and bin 1 takes column 0.
        const int right = int((i + 1) * c) - 1;
        if (right < left)
            continue;
        const double v = bins.at(i) * h;
        // A value of 1.0 gives top 0 and a full-height bar; a value of 0 gives top h and no bar.
        const int top = qBound(0, int(h - v), h);
        painter.fillRect(QRect(left, 0, right - left + 1, top), backgroundColor);
        painter.fillRect(QRect(left, top, right - left + 1, h - top), barColor);
    }
}
