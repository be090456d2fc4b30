#pragma once

#include <QImage>
#include <QString>

#include "codecs/iqimagereaderlimit.h"

// A palette BMP in runs (RLE8, RLE4) whose codes leave pixels unwritten: a
// jump, a row or the picture ended early. Qt's reader leaves such pixels as
// the memory it got, a different picture each time; here they are clear,
// every time. Runs that write every pixel are left to Qt's reader.
namespace IQBmpRunsReader {

// Whether the file is such a BMP: its codes are walked, not decoded.
bool takes(const QString& path);

// The picture, upright, its unwritten pixels clear (Format_ARGB32); a null
// image for a damaged file, and for one past the reading limit (refusal
// then says so).
QImage read(const QString& path, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQBmpRunsReader
