#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "codecs/iqimagereaderlimit.h"

// Decodes a plain TIFF (one picture of 8-bit grey or RGB in strips, no extra
// channel, any compression libtiff decodes; shrunk, also 16-bit) with libtiff
// row by row, straight into Qt's pixel layout and shrunk on the way with a
// Lanczos-3 filter: besides the result it holds a few rows, the filter's and
// one strip of the file, or for a large compressed picture a few strips
// decoded side by side. Other TIFFs are left to the caller.
namespace IQTiffRowReader {

// Whether this reader reads the file at size (upright): a plain 8-bit TIFF
// at any size, a plain 16-bit one shrunk.
bool reads(const QString& path, const QSize& size);

// Whether the file starts as a TIFF does.
bool isTiff(const QString& path);

// Whether libvips reads this TIFF at size (upright) in the format Qt's reader
// gives, shrunk or not: one 8-bit grey or RGB picture in tiles, or shrunk,
// one of 16-bit grey or RGB in tiles; and one Qt's reader gets wrong (samples
// in separate planes, grey with alpha), at any size.
bool leavesToLibvips(const QString& path, const QSize& size);
// Whether size shrinks this TIFF of one plain grey or RGB picture in tiles:
// libvips shrinks it as the other streaming reads are shrunk.
bool shrinksPlainTiles(const QString& path, const QSize& size);

// Whether the file is a TIFF of which Qt's reader gets the page (counted
// from 0), or any page (-1), wrong: colour samples in separate planes, or
// grey with alpha. From the pages' walk (IQTiffPages), made once per file.
bool misreadByQt(const QString& path, int page = -1);

// One page as the walk finds it: where its directory starts, its size and
// whether Qt's reader gets it wrong.
struct PageFacts
{
    quint64 offset = 0;
    QSize size;
    bool misread = false;
    // Read sample by sample by the program's own TIFF reader.
    bool kind = false;
};

// The file's pages in one walk along its chain of directories, each read
// once from where the last ended. False for a file libtiff does not open as
// a TIFF, or when stopped says so between two pages.
bool walkPages(const QString& path, std::vector<PageFacts>* pages, const std::function<bool()>& stopped = {});

// The format the first page comes in where Qt's reader would report another:
// ARGB32 or RGBA64 for grey with alpha; Format_Invalid for every other file.
QImage::Format headerFormat(const QString& path);

// Sets the resolution and colour space Qt's reader gives for the file.
void setMetadata(const QString& path, QImage& image);

// Memory a read at size (upright, as Qt's reader reports it) holds besides
// the picture; 0 for a file this reader does not take.
qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation);

// The picture at exactly size once turned by transformation (the one Qt's
// reader reports), as RGB32 or Grayscale8 (RGBX64 or Grayscale16 from 16-bit
// samples), with the resolution and colour
// profile Qt's reader gives; at the file's own size the same pixels as Qt's
// reader. A null image for a file this reader does not take, a damaged or
// cut-short one, a size larger than the file's, or when stopped says so
// between rows. A picture over the reading limit is refused before anything
// is allocated, and refusal says so.
QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped = {}, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQTiffRowReader
