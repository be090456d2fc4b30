#pragma once

#include <QImage>
#include <QString>

#include "codecs/iqimagereaderlimit.h"

// An XBM whose values stand on lines longer than Qt's reader takes at once
// (some tools write them all on one): Qt's reader cuts such a line into
// pieces and reads garbage where a value is split. Read whole here; XBMs of
// shorter lines are left to Qt's reader.
namespace IQXbmReader {

bool takes(const QString& path);

// The picture the file's header declares, whichever reader takes it;
// invalid for a file that is no XBM.
QSize declaredSize(const QString& path);

// The picture as Qt's reader gives an XBM: one bit a pixel, white and black
// (Format_MonoLSB); a null image for a damaged file, and for one past the
// reading limit (refusal then says so).
QImage read(const QString& path, IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQXbmReader
