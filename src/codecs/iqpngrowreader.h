#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include "codecs/iqimagereaderlimit.h"

// Decodes a PNG through libpng on the calling thread, each row straight into
// its place in the picture, or shrunk on the way with a Lanczos-3 filter: the
// format, colour space, resolution, offset and texts Qt's reader gives (at
// its own size its pixels too), and besides the picture only libpng's two
// rows, zlib's window and the filter's rows. Files this reader does not take
// are left to the caller.
namespace IQPngRowReader {

// The picture's size as the file states it; invalid for no PNG. Asked of
// the header alone, texts and profiles skipped, once while the file stays
// the same: Qt's reader unpacks every text of the file to answer.
QSize storedSize(const QString& path);

// The format Qt's reader gives the picture, from the header alone; invalid
// for no PNG and for one Qt keeps indexed or makes translucent from a
// transparent colour.
QImage::Format headerFormat(const QString& path);

#include "codecs/iqimagereaderlimit.h"

// Whether this reader reads the file at size: a picture Qt reads as grey,
// 32-bit or 64-bit colour, not one Qt keeps indexed or makes translucent from
// a transparent colour (palette, fewer than 8 bits, a tRNS chunk); at its own
// size, or shrunk when it is opaque, 16-bit and not interlaced. Reads the chunks
// before the image data.
bool takes(const QString& path, const QSize& size);

// Memory a read at size holds besides the picture; 0 for a file this reader
// does not take.
qint64 workingBytes(const QString& path, const QSize& size);

// Whether Qt's reader gets the file's pixels wrong: a 16-bit colour picture
// with a transparent colour, which Qt 6.4 makes partly clear, differently
// from one read to the next.
bool misreadByQt(const QString& path);

// Whether a read at size with narrow set gives 8-bit samples for the
// file's 16-bit ones (shrunk only: at its own size a picture stays as Qt
// reads it).
bool narrows(const QString& path, const QSize& size);

// Sets on image the colour space, resolution, offset and texts Qt's reader
// takes from the chunks.
void setMetadata(const QString& path, QImage& image);

// Sets on image the texts of the PNG at offset in the file, taking at most
// length bytes (an entry of an icon file), as Qt's reader sets them, each
// unpacked once and far faster. False for a PNG cut short or damaged after
// its picture data, which Qt's reader fails on.
bool setTexts(const QString& path, qint64 offset, qint64 length, QImage& image);

// The picture, or a null image for a file this reader does not take at size,
// a damaged or cut-short one, or when stopped says so between rows. A
// picture over the reading limit is refused before anything is allocated,
// and refusal says so. narrow: 16-bit samples come rounded to 8 bits where
// narrows() says so, for an output that keeps 8 bits only.
QImage read(const QString& path, const QSize& size, const std::function<bool()>& stopped = {},
            IQImageReadLimit::Refusal* refusal = nullptr, bool narrow = false);

} // namespace IQPngRowReader
