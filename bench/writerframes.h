/*
 * Builds one frame of a repeatable test sequence for the writer benchmarks. The ratio index /
 * count becomes a phase t from 0 up to 1 that shifts the gradient hues and moves six soft-edged
 * balls around an orbit. Seeded grain is then added to every pixel. The same index and count
 * always give the same pixels.
 */
#pragma once

// Photo-like test frames for the writer benchmarks: smooth gradients, moving
// shapes with soft edges and a little grain, so that palettes and dithering
// have real work to do.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

inline QImage writerFrame(int width, int height, int index, int count)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // qMax guards against a count of zero. For example, index 3 of 12 gives t = 0.25.
    const double t = double(index) / qMax(1, count);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsvF(0.58 + 0.1 * t, 0.6, 0.95));
    sky.setColorAt(1, QColor::fromHsvF(0.08, 0.7, 0.55 + 0.3 * t));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 6; ++i) {
        const double angle = 2 * M_PI * (t + i / 6.0);
        const QPointF centre(width * (0.5 + 0.35 * std::cos(angle)),
                             height * (0.5 + 0.35 * std::sin(angle * 1.3)));
        const double radius = height * (0.12 + 0.04 * i);
        QRadialGradient ball(centre, radius, centre - QPointF(radius / 3, radius / 3));
        ball.setColorAt(0, QColor::fromHsvF(std::fmod(i / 6.0 + t, 1.0), 0.3, 1.0));
        ball.setColorAt(0.8, QColor::fromHsvF(std::fmod(i / 6.0 + t, 1.0), 0.9, 0.7));
        ball.setColorAt(1, QColor::fromHsvF(std::fmod(i / 6.0 + t, 1.0), 0.9, 0.7, 0.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ball);
        painter.drawEllipse(centre, radius, radius);
    }
    // Painting is ended before pixels are edited directly, so the grain pass works on the finished
    // drawing.
    painter.end();
    // The seed is index + 1, so each frame gets its own grain, and rerunning the same index gives
    // the same grain.
    QRandomGenerator grain(quint32(index) + 1);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // bounded(9) gives 0 to 8, so n runs from -4 to 4. qBound clamps each channel, so a
            // channel of 253 plus 4 stays at 255.
            const int n = int(grain.bounded(9)) - 4;
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return image;
}
