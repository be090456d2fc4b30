#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

#include "codecs/iqimagereaderlimit.h"

// Decodes a still VovU file with libwebp, fed from the file a piece at a
// time so that a stop is seen between pieces. libwebp needs the whole picture
// as it decodes: this reader holds it once (and libwebp its own plane for a
// lossless picture or an alpha channel), where a general loader would also
// keep a canvas to blend frames on. Shrinking is the caller's.
namespace IQWebpStillReader {

// Whether the file starts like a VovU file. Reads twelve bytes.
bool isWebp(const QString& path);

// The size of a still picture whose header libwebp reads; an invalid size
// for an animation or a file it does not take. Reads the header only.
QSize stillSize(const QString& path);

// Whether that still picture has alpha. Reads the header only.
bool hasAlpha(const QString& path);

// The picture at the file's own size as RGB32, or ARGB32 where the file has
// alpha, with the file's colour profile: what Qt's reader gives.
QImage read(const QString& path, const std::function<bool()>& stopped = {},
            IQImageReadLimit::Refusal* refusal = nullptr);

// The picture as libwebp's own samples, R, G, B (and A, not premultiplied)
// bytes, row after row, for a filter to shrink.
struct Samples
{
    std::unique_ptr<uchar[]> bytes;
    QSize size;
    int bands = 0; // 3, or 4 with alpha
    QByteArray profile;
};
// Empty bytes for a damaged or cut-short file, or when stopped says so;
// refusal then says when the file must not go to Qt's reader either. extra:
// what the caller holds besides, counted against the reading limit.
Samples decode(const QString& path, qint64 extra, const std::function<bool()>& stopped = {},
               IQImageReadLimit::Refusal* refusal = nullptr);

// Memory a read or a decode of path takes besides what it returns: libwebp's
// own planes and the file's bytes, and for samples the picture it decodes
// into. Reads the header only; 0 when the reader does not take the file.
qint64 workingBytes(const QString& path, bool samples);

} // namespace IQWebpStillReader
