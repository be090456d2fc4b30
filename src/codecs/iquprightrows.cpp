/*
 * Copies each stored row of a picture into the upright QImage. The vertical flip picks the target
 * row, the horizontal mirror reverses pixels within it, and a quarter turn writes the row as a
 * column. The constructor only records the three flags; place picks the pixel width from the
 * image's depth.
 */
#include "codecs/iquprightrows.h"

#include <cstring>

IQUprightRows::IQUprightRows(QImage* image, QImageIOHandler::Transformations transformation)
    : image(image)
    , turned(transformation.testFlag(QImageIOHandler::TransformationRotate90))
    , mirrorH(transformation.testFlag(QImageIOHandler::TransformationMirror))
    , mirrorV(transformation.testFlag(QImageIOHandler::TransformationFlip))
{
}

namespace {

// Stored row from into its upright place, Pixel being one pixel's bytes.
template <typename Pixel>
void placeRow(QImage* image, bool turned, bool mirrorH, int my, const uchar* from)
{
    const auto* pixels = reinterpret_cast<const Pixel*>(from);
    // w and h are the stored picture's sides, the image's sides swapped when turned.
    const int w = turned ? image->height() : image->width();
    const int h = turned ? image->width() : image->height();
    if (!turned) {
        auto* line = reinterpret_cast<Pixel*>(image->scanLine(my));
        if (!mirrorH) {
            std::memcpy(line, from, size_t(w) * sizeof(Pixel));
        } else {
            for (int sx = 0; sx < w; ++sx)
                line[w - 1 - sx] = pixels[sx];
        }
        return;
    }
    // Shown (x, y) takes the mirrored picture's (y, h - 1 - x).
    const qsizetype bpl = image->bytesPerLine();
    // Stored row my becomes column h - 1 - my: with 4 stored rows, row 0 goes to column 3.
    uchar* column = image->bits() + qsizetype(h - 1 - my) * qsizetype(sizeof(Pixel));
    for (int sx = 0; sx < w; ++sx) {
        // Mirrored, the row runs up its column instead of down.
        const int y = mirrorH ? w - 1 - sx : sx;
        *reinterpret_cast<Pixel*>(column + y * bpl) = pixels[sx];
    }
}

} // namespace

void IQUprightRows::place(int sy, const uchar* from) const
{
    const int h = turned ? image->width() : image->height();
    // The flip is applied first: with 10 stored rows, row 2 lands at 7.
    const int my = mirrorV ? h - 1 - sy : sy;
    switch (image->depth()) {
    case 8:
        return placeRow<quint8>(image, turned, mirrorH, my, from);
    case 16:
        return placeRow<quint16>(image, turned, mirrorH, my, from);
    case 64:
        return placeRow<quint64>(image, turned, mirrorH, my, from);
    // Any depth other than 8, 16 and 64 is moved as 32-bit pixels.
    default:
        return placeRow<quint32>(image, turned, mirrorH, my, from);
    }
}
