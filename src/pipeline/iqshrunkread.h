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
