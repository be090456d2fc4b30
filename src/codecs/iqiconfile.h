#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

#include "codecs/iqimagereaderlimit.h"

class QImageReader;

// A Windows icon (ICO, or a cursor) or a macOS icon (ICNS) by its own table
// of entries, read without decoding any entry: where each entry's data lie,
// whether they are a PNG, and the picture the entry declares. The weighing
// walks these entries, and the readers take an icon's frames and sizes from
// them.
//
// Qt's icon readers hand a PNG entry to Qt's PNG reader, which unpacks every
// text of it into several copies: seconds and hundreds of megabytes for
// texts well within the bound on metadata. readPng gives the same picture
// with the texts unpacked once, by our own PNG reading.
namespace IQIconFile {

enum class Kind { None, Ico, Icns };

// Blocks of an ICNS listed at most: a real icon has a few dozen. entries()
// stops one past it, so a file of more is told without walking them all.
constexpr int kMostIcnsBlocks = 1024;

struct Entry
{
    // Where the entry's data lie, cut at the file's end.
    qint64 offset = 0;
    qint64 length = 0;
    // Whether the entry's data lie within the file as its record states.
    bool whole = true;
    // An ICNS entry's type, e.g. "ic07"; empty for an ICO's.
    QByteArray type;
    // An ICO entry's bits a pixel, as its directory record states them.
    int bitCount = 0;
    bool png = false;
    // The picture its header states: a PNG's; an ICO bitmap's as the
    // directory lists it, as Qt's reader decodes it (a side listed as 0 as
    // the bitmap's header states it, without its mask's rows); invalid when
    // unknown.
    QSize declared;
};

// What a file starting with these bytes (at least 6) is.
Kind kindOf(const QByteArray& start);
Kind kindOf(const QString& path);

// Every entry in the file's order: an ICO's as its directory lists them
// (records past the file's end left out), an ICNS's as its blocks follow
// each other up to the length its header states, at most one past
// kMostIcnsBlocks. Empty for any other file.
QList<Entry> entries(const QString& path);

// The pictures of an ICO as its header counts them, checked against the
// file's size: the directory records that lie within the file. Qt's reader
// counts them from the header too, but the plan asks it only after other
// questions. -1 for any other file.
int icoCount(const QString& path);

// The size of an ICNS's first picture, the one Qt's reader decodes, from
// its table of entries: as its type names it or, for a PNG, as the PNG's
// header gives it. Qt's reader tells no size before it decodes. Invalid for
// any other file, one that holds no icon, or one cut short before it.
QSize icnsSize(const QString& path);

// The largest picture among those Qt's reader lists as the frames (every
// entry of an ICO, the icons of an ICNS), as their headers declare them:
// what a reader holds at most at once. Invalid for any other file.
QSize largestPicture(const QString& path);

// Frame (counted from 0) of the reader's file where that entry of an ICO or
// ICNS holds a PNG: the picture Qt's icon reader gives (pixels, format,
// colour space, resolution, texts), decoded by Qt's PNG reader from a copy
// of the entry with its texts left out, the texts unpacked by our own PNG
// reading (none when texts is false: a thumbnail shows pixels only). A null
// image where Qt's reader would give none (a damaged entry), and where the
// entry cannot be told for certain while the file's texts would cost Qt's
// reader dearly. Nothing for every other frame and file, which the caller
// reads as usual.
std::optional<QImage> readPng(QImageReader& reader, int frame, bool texts = true);

// Whether that entry of an ICO (any entry for -1) is a bitmap of 24 bits a
// pixel: Qt's reader leaves its mask out, and shows every pixel the mask
// clears as it stands.
bool masksTrueColour(const QString& path, int frame = -1);

// That entry's picture with its mask applied (Format_ARGB32, cleared pixels
// clear), upright; a null image for another entry or a damaged one, and for
// one past the reading limit (refusal then says so).
QImage readMaskedTrueColour(const QString& path, int frame,
                            IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQIconFile
