#pragma once

#include <QtGlobal>

// Rows of decoded samples in Qt's pixel layout.
namespace IQPixelRows {

// Packed 8-bit R, G, B samples as opaque RGB32 words.
inline void rgbToRgb32(const uchar* from, quint32* to, int width)
{
    for (int x = 0; x < width; ++x, from += 3)
        to[x] = 0xff000000u | quint32(from[0]) << 16 | quint32(from[1]) << 8 | from[2];
}

} // namespace IQPixelRows
