#pragma once

#include <QImage>
#include <QSize>

// A palette, 1-bit or grey picture shrunk a band of rows at a time. Qt's
// smooth scale, and ours, work in full colour, so they first make a 32-bit
// copy of the whole picture: four times a palette picture, thirty-two times
// a 1-bit one. Here only a band of about 4 MB is in full colour at once,
// and each result pixel is the mean of the source area it covers, weighed
// by how much of each source pixel falls in it (premultiplied, as Qt's
// smooth shrink averages).
namespace IQBandedScale {

// Whether pictures of this format are scaled here rather than whole.
bool takes(QImage::Format format);

// The image at size: RGB32, or ARGB32_Premultiplied when it has alpha. A
// size larger than the picture on a side is scaled from a whole copy, as
// nothing is gained by bands there. Null for a null image, an empty size,
// or a result that cannot be held.
QImage scaled(const QImage& image, const QSize& size);

} // namespace IQBandedScale
