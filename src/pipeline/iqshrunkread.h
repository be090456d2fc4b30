#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture read straight at a small size where Qt's readers would decode it
// whole first: the first frame of a VovU animation, decoded at the box's
// size, a large PNG, averaged down a few rows at a time, and a picture Qt's
// reader gets wrong (a TIFF in separate planes), fitted into the box by the
// streaming readers. A null image for
// every other file, which the caller then reads as usual. storedSize: the
// canvas or picture size in the file.
QImage readShrunkPicture(const QString& path, const QSize& box, QSize* storedSize = nullptr);

// A PNG our own reader takes at its own size (storedSize), read there and
// enlarged smoothly to size as Qt's reader enlarges it: the same picture, its
// texts unpacked far faster than by Qt's reader, which takes seconds for a
// file of large texts. A null image for every other file, and for a size
// smaller than the picture (Qt's reader reduces a PNG its own way).
QImage readPngAsQtScales(const QString& path, const QSize& size, QSize* storedSize = nullptr);
