#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "codecs/iqimagereaderlimit.h"

// BMPs and TGAs whose samples are packed into bit fields narrower or wider
// than a byte: a 16-bit BMP (5-5-5, 5-6-5, 4-4-4-4 or any masks), a 32-bit
// BMP whose masks are not whole bytes, a 15- or 16-bit TGA. Qt's readers
// shift such a sample into a byte, so that white comes out 248 and an
// opaque 4-bit alpha 94 % opaque; here each sample is widened to the full
// range (v x 255 / max) and an alpha field is honoured. A 16-, 24- or 32-bit
// BMP that carries a colour profile (embedded, or linked to a file beside
// it) is read here too, the picture tagged with it, since Qt's reader
// drops it. The other BMPs and TGAs are left to Qt's readers.
namespace IQBitfieldsReader {

// Whether the file is such a BMP or TGA. Reads the header only.
bool takes(const QString& path);

// The picture's size, upright, for a file taken; invalid otherwise. Qt's
// readers give none for a 16-bit TGA, and a negative height for a BMP
// stored top down. Reads the header only.
QSize storedSize(const QString& path);

// Whether the header names an alpha field. Reads the header only.
bool hasAlpha(const QString& path);

// The picture, upright (a negative BMP height is a picture stored top
// down), in Format_ARGB32 with straight alpha or, where no alpha field is
// named or it leaves every pixel opaque, Format_RGB32; its colour
// space the file's profile where it has one. Rows the file cuts short are
// left black (clear where it has alpha) and reported as damage; a null image for a file that holds no
// whole row, and for one past the reading limit (refusal then says so).
QImage read(const QString& path, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQBitfieldsReader
