#pragma once

#include <QImage>
#include <QSize>

// A smooth scale that holds for every size a picture can be read at. Qt's
// smooth scale figures the share of each shrunk pixel as
// (result side x 16384 + source side - 1) in a 32-bit int: past 2^31 that
// wraps, and the picture comes out in wrong colours or, when the share wraps
// to 0, Qt's filter never finishes a pixel and reads past the picture (a
// 73 x 1 048 576 picture halved crashes). At those sizes a halving takes
// the mean of each 2 x 2 block, as Qt's would, and any other scale goes
// through the program's own Lanczos filter; every other size keeps Qt's.
namespace IQSmoothScale {

// Whether Qt's smooth scale gives right pixels from one size to the other.
bool qtScales(const QSize& from, const QSize& to);

// The image at this size (each side at least 1), in the format Qt's smooth
// scale gives: opaque, or with alpha straight (a 32-bit straight picture
// shrunk by less than half, which Qt paints) or premultiplied (one Qt or our
// filter shrinks further, a 64-bit one); the format always says which, and
// a step after it converts by the format, never assumes one. Null for a
// null image or an empty size, or when the result cannot be held.
QImage scaled(const QImage& image, const QSize& size);

// The image fitted into the box, keeping its shape, never enlarged; each
// side at least 1.
QImage fitted(const QImage& image, const QSize& box);

} // namespace IQSmoothScale
