#pragma once

#include <QImage>
#include <QString>

// Base of the image writers: puts a frame on a fixed-size canvas so that every
// frame of an animation has the same size.
class IQSavingHeler
{
public:
    virtual ~IQSavingHeler() = default;

    // A canvas of the given size in RGBA 8888, opaque black, with the image
    // drawn unscaled and centred (an image larger than the canvas is cut).
    virtual QImage letterbox(int width, int height, const QImage& image) const;

    // For a format that holds no colour profile (BMP, GIF): the picture's
    // pixels turned into sRGB from the profile or gamma it carries, as any
    // viewer takes an untagged file, and tagged sRGB. A picture with no
    // colour space, or one already sRGB, stays as it is.
    static void toSrgb(QImage& image);

    // Why the last write failed, in the system's words; empty after success.
    QString errorString() const { return failure; }

protected:
    QString failure;
};
