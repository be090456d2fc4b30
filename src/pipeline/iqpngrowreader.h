#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include "pipeline/iqimagereaderlimit.h"

// Decodes a plain PNG (8-bit grey, RGB or RGBA, not interlaced, no
// transparent colour) at its own size on the calling thread, each row
// inflated, unfiltered and laid straight into Qt's pixel layout: besides the
// picture it holds two rows and zlib's window. Other PNGs are left to the
// caller.
namespace IQPngRowReader {

// The picture's size when this reader takes the file, else an invalid size.
// Reads the chunks before the image data.
QSize plainSize(const QString& path);

// Memory a read of a picture this wide holds besides the picture.
qint64 workingBytes(int width);

// The picture as RGB32, ARGB32 or Grayscale8, the pixels Qt's reader gives,
// with the resolution a pHYs chunk in metres gives and the colour profile of
// an iCCP chunk. A null image for a file this reader does not take, a damaged
// or cut-short one, or when stopped says so between rows. A picture over the
// reading limit is refused before anything is allocated, and refusal says so.
QImage read(const QString& path, const std::function<bool()>& stopped = {},
            IQImageReadLimit::Refusal* refusal = nullptr);

} // namespace IQPngRowReader
