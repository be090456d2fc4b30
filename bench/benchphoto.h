/*
 * Builds a synthetic photo in memory, the same for every call of the same size: each pixel mixes a
 * gradient, a sine ripple and seeded grain, and QPainter then draws rings over it.
 */
#pragma once

// The photo the benchmarks measure on, made in memory.

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// A photo stand-in with detail at every scale: smooth light, edges and grain.
inline QImage makePhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes equal sizes give byte-identical pictures across runs.
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double fy = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width;
            noise = noise * 1664525u + 1013904223u;
            // Bits 24 to 28 of the generator state give 0..31, so grain spans -16..15.
            const int grain = int((noise >> 24) & 31) - 16;
            const double ripple = std::sin(fx * 90 + std::sin(fy * 13) * 4) * 30;
            const int r = std::clamp(int(60 + 150 * fx + ripple) + grain, 0, 255);
            const int g = std::clamp(int(90 + 120 * fy - ripple / 2) + grain, 0, 255);
            const int b = std::clamp(int(200 - 140 * fx * fy + ripple) + grain, 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    for (int i = 1; i < 12; ++i)
        painter.drawEllipse(QPointF(width / 2.0, height / 2.0), i * width / 26.0, i * height / 26.0);
    return image;
}
