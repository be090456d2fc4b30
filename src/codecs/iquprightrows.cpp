#include "codecs/iquprightrows.h"

#include <cstring>

IQUprightRows::IQUprightRows(QImage* image, QImageIOHandler::Transformations transformation)
    : image(image)
    , turned(transformation.testFlag(QImageIOHandler::TransformationRotate90))
    , mirrorH(transformation.testFlag(QImageIOHandler::TransformationMirror))
    , mirrorV(transformation.testFlag(QImageIOHandler::TransformationFlip))
{
}

void IQUprightRows::place(int sy, const uchar* from) const
{
    const bool grey = image->format() == QImage::Format_Grayscale8;
    const int w = turned ? image->height() : image->width();
    const int h = turned ? image->width() : image->height();
    const int my = mirrorV ? h - 1 - sy : sy;
    if (!turned) {
        uchar* line = image->scanLine(my);
        if (!mirrorH) {
            std::memcpy(line, from, size_t(w) * (grey ? 1 : 4));
        } else if (grey) {
            for (int sx = 0; sx < w; ++sx)
                line[w - 1 - sx] = from[sx];
        } else {
            const auto* words = reinterpret_cast<const quint32*>(from);
            auto* to = reinterpret_cast<quint32*>(line);
            for (int sx = 0; sx < w; ++sx)
                to[w - 1 - sx] = words[sx];
        }
        return;
    }
    // Shown (x, y) takes the mirrored picture's (y, h - 1 - x).
    const qsizetype bpl = image->bytesPerLine();
    uchar* column = image->bits() + qsizetype(h - 1 - my) * (grey ? 1 : 4);
    for (int sx = 0; sx < w; ++sx) {
        const int y = mirrorH ? w - 1 - sx : sx;
        if (grey)
            column[y * bpl] = from[sx];
        else
            *reinterpret_cast<quint32*>(column + y * bpl) = reinterpret_cast<const quint32*>(from)[sx];
    }
}
