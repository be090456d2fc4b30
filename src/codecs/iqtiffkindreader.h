#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

#include "codecs/iqimagereaderlimit.h"

// Decodes the TIFF kinds that Qt's reader and libvips get wrong with libtiff
// directly, from the samples as stored: samples in separate planes (any
// photometric below, 1 to 16 bits), grey with alpha, CMYK (which Qt reads
// with an opaque alpha band, without its own alpha, or not at all at 16
// bits), CIE L*a*b*, and integer RGB in tiles. Alpha is kept (associated alpha as premultiplied
// colour, straight alpha straight) and 16-bit samples stay 16-bit; CMYK
// becomes RGB as Qt turns a CMYK JPEG, L*a*b* becomes sRGB under its white
// point (D65 unless the file names another). The rows stream band by band
// (a strip or a row of tiles of every plane) and are shrunk on the way with
// the Lanczos filter, so only the bands, the filter's rows and the result
// are ever held.
typedef struct tiff TIFF;

namespace IQTiffKindReader {

// Whether the file is a TIFF whose page (counted from 0), or any page (-1),
// is such a kind.
bool takes(const QString& path, int page = -1);
// Whether this reader takes the directory libtiff stands on; the walk of a
// file's pages asks it once for each page.
bool takesDirectory(TIFF* tiff);

// The format the page comes in; Format_Invalid for a page this reader does
// not take.
QImage::Format pageFormat(const QString& path, int page = 0);

// Memory a read of the first page at size (upright) holds besides the picture.
qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation);

// The page at exactly size once turned by transformation (an invalid size:
// its own size), or a null image for a page this reader does not take, a
// damaged one, a size larger than the page's, or when stopped says so
// between bands. A picture over the reading limit is refused before
// anything is allocated, and refusal says so.
QImage read(const QString& path, int page, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped = {}, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQTiffKindReader
