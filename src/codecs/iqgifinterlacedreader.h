#pragma once

#include <QImage>
#include <QString>

#include "codecs/iqimagereaderlimit.h"

// A still GIF whose one picture is interlaced and fewer than five rows high:
// Qt's reader puts such rows out of order (its passes skip ahead past the
// picture's last row). Read through giflib here; every other GIF is left to
// Qt's reader.
namespace IQGifInterlacedReader {

// Whether the file is such a GIF: its blocks are walked, not decoded.
bool takes(const QString& path);

// The picture on its logical screen, as Qt's reader lays a still GIF:
// Format_RGB32 where it covers the screen with no clear colour,
// Format_ARGB32 otherwise, clear where it leaves the screen unpainted; a
// null image for a damaged file, and for one past the reading limit
// (refusal then says so).
QImage read(const QString& path, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQGifInterlacedReader
