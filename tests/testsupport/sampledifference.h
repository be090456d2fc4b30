#pragma once

// How far apart two pictures of one size and format are: the largest
// difference of any one sample, in levels of the format's own depth (16-bit
// samples for the 16- and 64-bit formats, bytes for the others).

#include <QImage>
#include <QtGlobal>

#include <climits>

inline int largestSampleDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return INT_MAX;
    const bool deep = a.depth() == 16 || a.depth() == 64;
    const int samples = a.width() * a.depth() / (deep ? 16 : 8);
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < samples; ++x) {
            const int left = deep ? reinterpret_cast<const quint16*>(a.constScanLine(y))[x] : a.constScanLine(y)[x];
            const int right = deep ? reinterpret_cast<const quint16*>(b.constScanLine(y))[x] : b.constScanLine(y)[x];
            worst = qMax(worst, qAbs(left - right));
        }
    }
    return worst;
}
