#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a large PNG file shrunk into a box, a few rows at a time: Qt's PNG
// reader cannot decode at a reduced size and would hold the whole picture
// (2 GB for a 1.98 MB file of 23 100 x 23 100 pixels) just to make a
// thumbnail. Each pixel of the result is the average of the source pixels it
// covers.
class IQScaledPngReader
{
public:
    // Pictures up to this many pixels are left to Qt's reader.
    static constexpr qint64 minPixels = qint64(4096) * 4096;

    // The picture fitted into box (never enlarged), premultiplied ARGB, and
    // its stored size; a null image for a file that is not a PNG above
    // minPixels, is interlaced (whose rows come in several passes) or fails
    // to decode.
    static QImage read(const QString& path, const QSize& box, QSize* storedSize = nullptr);
};
