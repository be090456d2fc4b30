#pragma once

// A picture with a transparent ground, a half-transparent red disc and an
// opaque blue corner, and the checks that a TIFF written from it keeps its
// alpha straight: read back by Qt and, sample by sample, by libtiff.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QtTest>

#include <tiffio.h>

#include <vector>

namespace tiffalpha {

// Where to look, and what straight RGBA each point holds.
struct Point
{
    QPoint at;
    QRgb rgba;
};

inline QImage picture(const QSize& size = QSize(64, 64))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0, 128));
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8));
    painter.fillRect(0, 0, 4, 4, Qt::blue);
    painter.end();
    return image;
}

inline QList<Point> points(const QSize& size = QSize(64, 64))
{
    return {{QPoint(size.width() - 2, size.height() - 2), qRgba(0, 0, 0, 0)},
            {QPoint(size.width() / 2, size.height() / 2), qRgba(255, 0, 0, 128)},
            {QPoint(1, 1), qRgba(0, 0, 255, 255)}};
}

inline bool near(QRgb a, QRgb b)
{
    // A transparent pixel has no colour to compare.
    if (qAlpha(a) == 0 && qAlpha(b) == 0)
        return true;
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3
        && qAbs(qAlpha(a) - qAlpha(b)) <= 2;
}

// libtiff's raw samples of the first directory: samples per pixel, whether
// the extra sample is unassociated (straight) alpha, and the pixels as RGBA.
struct Raw
{
    int samples = 0;
    bool straight = false;
    std::vector<QRgb> pixels;
    int width = 0;
};

inline Raw readRaw(const QString& path)
{
    Raw raw;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return raw;
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samples = 0;
    uint16_t bits = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extraCount == 1)
        raw.straight = extra[0] == EXTRASAMPLE_UNASSALPHA;
    raw.samples = samples;
    raw.width = int(width);
    if (bits == 8 && (samples == 3 || samples == 4)) {
        std::vector<uint8_t> line(size_t(TIFFScanlineSize(tiff)));
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tiff, line.data(), y) < 0)
                break;
            for (uint32_t x = 0; x < width; ++x) {
                const uint8_t* p = line.data() + size_t(x) * samples;
                raw.pixels.push_back(qRgba(p[0], p[1], p[2], samples == 4 ? p[3] : 255));
            }
        }
    }
    TIFFClose(tiff);
    return raw;
}

// The TIFF at path holds the picture's three points, with straight alpha.
inline void verifyAlpha(const QString& path, const QSize& size = QSize(64, 64))
{
    const QImage qt = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qt.size(), size);
    const Raw raw = readRaw(path);
    QCOMPARE(raw.samples, 4);
    QVERIFY(raw.straight);
    QCOMPARE(int(raw.pixels.size()), size.width() * size.height());
    for (const Point& point : points(size)) {
        const QRgb fromQt = qt.pixel(point.at);
        const QRgb fromLibtiff = raw.pixels[size_t(point.at.y() * raw.width + point.at.x())];
        QVERIFY2(near(fromQt, point.rgba), qPrintable(QString::number(fromQt, 16)));
        QVERIFY2(near(fromLibtiff, point.rgba), qPrintable(QString::number(fromLibtiff, 16)));
    }
}

// A picture without alpha stays three samples of 8 bits.
inline void verifyRgb(const QString& path)
{
    QCOMPARE(readRaw(path).samples, 3);
    QVERIFY(!QImage(path).hasAlphaChannel());
}

} // namespace tiffalpha
