#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

#include "pipeline/iqimagereaderlimit.h"

// Decodes a still JPEG, PNG, TIFF or VovU file and shrinks it in one streaming
// pass, JPEGs through libjpeg (IQJpegShrinkingReader), plain PNGs at their own
// size row by row (IQPngRowReader), plain TIFFs through libtiff row by row
// (IQTiffRowReader), the others through libvips: only strips of
// the source are ever in memory, the shrink is a Lanczos filter (no softer
// than a full decode and Qt's smooth scale), and the result comes upright by
// the file's orientation, in the pixel layout Qt's own reader gives (RGB32,
// ARGB32 or Grayscale8), with the resolution and colour profile of the file.
namespace IQShrinkingReader {

// Whether this file can be read this way: a single 8-bit grey, RGB or RGBA
// picture in one of those formats. Reads the header only.
bool canRead(const QString& path);

// The picture at exactly size once turned by transformation (the one Qt's
// reader reports for the file), or a null image when it cannot read the
// file; the caller then reads it with Qt. At the file's own size the picture
// is only decoded. libvips decodes and filters on up to threads threads; a
// JPEG, a plain TIFF or a PNG at its own size takes one. When stopped says so between
// strips, the read ends there with a null image. A file whose picture and
// buffers exceed the reading limit, or that asks for work out of all
// proportion, gives a null image before it costs that, and refusal says so:
// such a file is not for Qt's reader either. Running out of memory all the
// same is a refusal too, never the end of the program.
QImage read(const QString& path, const QSize& size,
            QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone,
            const std::function<bool()>& stopped = {}, int threads = 1,
            IQImageReadLimit::Refusal* refusal = nullptr);

// Memory a read on this many threads takes besides the picture it returns:
// rows of a source this wide, which is all it holds while the picture is made.
qint64 workingBytes(const QSize& source, int threads = 1);
// The same for the read of path at size: a plain PNG at its own size holds
// two of its rows, a plain TIFF a strip and the filter's rows.
qint64 workingBytes(const QString& path, const QSize& source, const QSize& size,
                    QImageIOHandler::Transformations transformation, int threads = 1);

} // namespace IQShrinkingReader
