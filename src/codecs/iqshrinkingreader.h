#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <functional>

#include "codecs/iqimagereaderlimit.h"

// Decodes a still JPEG, PNG, TIFF or VovU file and shrinks it in one streaming
// pass: JPEGs through libjpeg (IQJpegShrinkingReader), PNGs at their own size
// and opaque 16-bit ones shrunk through libpng (IQPngRowReader), plain TIFFs
// through libtiff row by row (IQTiffRowReader), still VovU through libwebp
// (IQWebpStillReader), which decodes the whole picture for libvips to
// shrink, the others through libvips. Apart from a VovU picture, only strips
// of the source are ever in memory, the shrink is a Lanczos filter (no
// softer than a full decode and Qt's smooth scale), and the result comes
// upright by the file's orientation. At the file's own size the picture is
// what Qt's reader gives: its pixels and format, colour space, resolution,
// offset and texts; shrunk, the same metadata in a format of the same depth
// and alpha (16-bit samples stay 16-bit unless narrowed for an 8-bit
// output). What no streaming reader gives as Qt does (indexed and 1-bit
// pictures at their own size, CMYK, a TIFF's extra channels) is left to the
// caller, which reads it with Qt.
namespace IQShrinkingReader {

// Which reader reads a file, and what it yields: the one place that tells
// it, asked by every read, size and cost below.
struct Choice
{
    enum class Family { Jpeg, Png, Tiff, Webp, Other };
    enum class Reader {
        // None here: Qt's reader reads the file.
        Qt,
        Jpeg,
        // libpng, shrunk by our filter.
        PngRows,
        // libtiff sample by sample: the TIFF kinds Qt's reader gets wrong.
        TiffKind,
        // libtiff row by row: plain TIFFs.
        TiffRows,
        // libwebp at its own size.
        Webp,
        // libwebp's samples shrunk or turned by libvips.
        WebpThroughVips,
        Vips,
        // The kinds Qt's own readers get wrong, each read whole here: a
        // palette BMP in runs that leave pixels unwritten, an ICO entry of
        // 24 bits a pixel with its mask, a tiny interlaced still GIF, an
        // XBM of long lines; a BMP or TGA of samples packed narrower or
        // wider than bytes, or a BMP with a colour profile.
        BmpRuns,
        Bitfields,
        IcoMasked,
        GifInterlaced,
        Xbm,
    };
    // Who composes an animation's frames on its canvas: Qt's reader, giflib
    // (IQGifFrameReader) or libwebp (its animation decoder's frames laid by
    // IQWebpFrameReader). A still picture is read as reader says.
    enum class Frames { Qt, Gif, Webp };
    Family family = Family::Other;
    Reader reader = Reader::Qt;
    Frames frames = Frames::Qt;
    // The page chosen for, counted from 0; -1 for the first, asked about all.
    int page = 0;
    // Whether Qt's reader gets the page (every page for -1) wrong; such a
    // file is read here at every size, its own included.
    bool misreadByQt = false;
    // libvips reads it only if its loader takes the file, which starting
    // libvips tells.
    bool askLibvips = false;
    // The picture's format as read (its alpha straight where it has one);
    // Format_Invalid where only a decode tells, and for a page past the first.
    QImage::Format format = QImage::Format_Invalid;
};

// The choice for path read at size (upright; invalid for its own) turned by
// transformation, page counted from 0 (-1: the first, with misreadByQt told
// of every page). Reads the header only (a BMP in runs, a small GIF and an
// XBM whole), once: the choice is kept for the questions that follow about
// the same unchanged file on the same thread.
Choice choose(const QString& path, const QSize& size = QSize(),
              QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone, int page = 0);

// Whether this file can be read this way at size (upright, as read takes
// it). Reads the header only.
bool canRead(const QString& path, const QSize& size);

// Whether Qt's reader gives a wrong picture for this file (a TIFF whose
// colour samples lie in separate planes or that is grey with alpha, on any
// page; a 16-bit colour PNG with a transparent colour): such a file is read
// here at every size this reader takes, its own and one to be enlarged
// included, and each page of it by readPage. page: only that page (counted
// from 0) is looked at; -1, every page.
bool misreadByQt(const QString& path, int page = -1);

// The picture at exactly size once turned by transformation (the one Qt's
// reader reports for the file), or a null image when it cannot read the
// file; the caller then reads it with Qt. At the file's own size the picture
// is only decoded. libvips decodes and filters on up to threads threads; a
// JPEG, a PNG or a plain TIFF takes one. When stopped says so between strips,
// the read ends there with a null image. A file whose picture and buffers
// exceed the reading limit, or that asks for work out of all proportion,
// gives a null image before it costs that, and refusal says so: such a file
// is not for Qt's reader either. Running out of memory all the same is a
// refusal too, never the end of the program. narrow: for an output that
// keeps 8 bits only, 16-bit samples come rounded to 8 bits where narrows()
// says so.
QImage read(const QString& path, const QSize& size,
            QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone,
            const std::function<bool()>& stopped = {}, int threads = 1,
            IQImageReadLimit::Refusal* refusal = nullptr, bool narrow = false);

// One page of a file Qt's reader gets wrong (misreadByQt), at its own size
// and turned by transformation: any page of a TIFF, through libvips, the
// only picture of a PNG. A null image for a page this reader cannot read;
// refusal as for read.
QImage readPage(const QString& path, int page,
                QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone,
                const std::function<bool()>& stopped = {}, IQImageReadLimit::Refusal* refusal = nullptr);

// Whether a read with narrow set gives 8-bit samples for the file's 16-bit
// ones: a shrunk opaque PNG (libpng rounds them as it decodes); the other
// readers keep 16 bits.
bool narrows(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation);

// Memory a read on this many threads takes besides the picture it returns:
// rows of a source this wide, which is all it holds while the picture is made.
qint64 workingBytes(const QSize& source, int threads = 1);
// The same for the read of path at size: a PNG at its own size holds two of
// its rows, a plain TIFF a strip, and shrunk both the filter's rows.
qint64 workingBytes(const QString& path, const QSize& source, const QSize& size,
                    QImageIOHandler::Transformations transformation, int threads = 1);

} // namespace IQShrinkingReader
