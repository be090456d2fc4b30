#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

#include "codecs/iqimagereaderlimit.h"

// Decodes a JPEG with libjpeg straight into Qt's pixel layout, shrunk on the
// way: libjpeg's DCT scaling to the nearest half, quarter or eighth that is
// not smaller than asked, then a Lanczos-3 filter on the rows as they come.
// Neither the full picture nor the DCT-scaled one is ever held whole.
namespace IQJpegShrinkingReader {

// Smallest size a JPEG decodes to by DCT scaling (1/2, 1/4 or 1/8 of each
// side, rounded up) that is still no smaller than wanted on either side; an
// invalid size when only the full decode is large enough.
QSize scaledDecodeSize(const QSize& stored, const QSize& wanted);

// Whether the file starts like a JPEG. Reads three bytes.
bool isJpeg(const QString& path);

// The stored size from the header, as Qt's reader reports it, with the
// comments and application segments skipped unread: Qt's reader keeps them
// all to answer. Invalid when libjpeg does not take the file.
QSize storedSize(const QString& path);

// Whether this reader takes the file: 8-bit grey, colour or CMYK (made
// colour as Qt's reader makes it). Reads the header only.
bool canRead(const QString& path);

// The picture at exactly size once turned by transformation (the one Qt's
// reader reports), as RGB32 or Grayscale8 like Qt's reader, with the file's
// resolution, colour profile and comments; at the file's own size the same pixels as
// Qt's reader. A null image for a damaged or cut-short file, or when stopped
// says so (also between the scans of a progressive file); refusal then says
// when the file must not go to Qt's reader either.
QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped = {}, IQImageReadLimit::Refusal* refusal = nullptr);

// Memory a read of path at size takes besides the picture it returns: the
// rows libjpeg and the filter hold, and for a progressive file the
// coefficients of the whole stored picture, which libjpeg keeps until the
// last scan. Reads the header only; 0 when the reader does not take the file.
qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation);

} // namespace IQJpegShrinkingReader
