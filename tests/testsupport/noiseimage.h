#pragma once

// A picture of random pixels, alpha included: every pixel differs from its
// neighbours, so any pixel out of place shows.

#include <QImage>
#include <QRandomGenerator>

inline QImage noiseImage(const QSize& size, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate();
    }
    return image;
}
