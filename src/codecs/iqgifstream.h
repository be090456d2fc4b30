#pragma once

#include <QSize>
#include <QString>

class QIODevice;

// The block structure of a GIF file, walked without decoding. Qt's GIF
// reader hands out a frame whose data the file cuts short as if it were
// whole (the new rows over the old canvas), so only the blocks tell that a
// frame lacks part of its picture.
class IQGifStream
{
public:
    // Whether the file ends inside a frame: its descriptor, colour table or
    // picture data. A file that only lacks its closing byte after whole
    // frames is not cut short; nor is one that is no GIF.
    static bool cutShort(const QString& path);
    static bool cutShort(QIODevice& device);

    // The pixels the frames' picture data stand for past what the frames'
    // rectangles hold, all frames together, found from the lengths of the
    // LZW codes' strings without making a pixel; stops once past most. Qt's
    // reader decodes every pixel the codes stand for, so 9 MB of codes of
    // 4 091 pixels each keep it busy for minutes on a frame of 16 x 16.
    static qint64 pixelsPastFrames(const QString& path, qint64 most);

    // The canvas the frames are drawn on: the logical screen grown to hold
    // every frame's rectangle, as far as the file's blocks go. A screen of
    // 0 x 0 holds no frame, yet its frames are decoded at their own size.
    // Invalid for a file that is no GIF.
    static QSize canvas(const QString& path);
};
