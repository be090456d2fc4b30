#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

// Decodes a JPEG with libjpeg straight into Qt's pixel layout, shrunk on the
// way: libjpeg's DCT scaling to the nearest half, quarter or eighth that is
// not smaller than asked, then a Lanczos-3 filter on the rows as they come.
// Neither the full picture nor the DCT-scaled one is ever held whole.
namespace IQJpegShrinkingReader {

// Whether the file starts like a JPEG. Reads three bytes.
bool isJpeg(const QString& path);

// Whether this reader takes the file: 8-bit grey or colour, not CMYK. Reads
// the header only.
bool canRead(const QString& path);

// The picture at exactly size once turned by transformation (the one Qt's
// reader reports), as RGB32 or Grayscale8 like Qt's reader, with the file's
// resolution, colour profile and comments; at the file's own size the same pixels as
// Qt's reader. A null image for a damaged or cut-short file, or when stopped
// says so between rows.
QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped = {});

} // namespace IQJpegShrinkingReader
