#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "codecs/iqimagereaderlimit.h"

class QImageReader;

// A picture read straight at a small size where Qt's readers would decode it
// whole first: the first frame of a VovU animation, decoded at the box's
// size, a large PNG, averaged down a few rows at a time, and a picture Qt's
// reader gets wrong (a TIFF in separate planes), fitted into the box by the
// streaming readers. A null image for
// every other file, which the caller then reads as usual. storedSize: the
// canvas or picture size in the file.
// A TIFF's pages are walked first, and that walk ends once stopped says so:
// nothing is read then.
QImage readShrunkPicture(const QString& path, const QSize& box, QSize* storedSize = nullptr,
                         const std::function<bool()>& stopped = {});

// Frame (counted from 0) of the reader's file at its own size, turned as the
// reader turns it, where Qt's reader would get it wrong (a TIFF in separate
// planes or grey with alpha, on any page; a 16-bit colour PNG with a
// transparent colour): read by the streaming readers, which keep its alpha
// and depth. A null image for every other file, which the caller then reads
// with Qt, and for a read stopped or refused (refusal then says so: such a
// page is not for Qt's reader either).
QImage readMisreadFrame(QImageReader& reader, int frame = 0, const std::function<bool()>& stopped = {},
                        IQImageReadLimit::Refusal* refusal = nullptr);

// Frame (counted from 0) of the reader's file at its own size, turned as the
// reader turns it, where our own readers read it: a page Qt's reader gets
// wrong as readMisreadFrame reads it, an icon's PNG entry as
// IQIconFile::readPng reads it (its texts left unread when texts is false).
// A null image for a read stopped or refused (refusal then says so, or says
// the cost for an icon entry that cannot be told). Nothing for every other
// frame and file, which the caller reads with Qt: the one place that tells
// which frames are not Qt's to read.
std::optional<QImage> readOwnFrame(QImageReader& reader, int frame, const std::function<bool()>& stopped = {},
                                   IQImageReadLimit::Refusal* refusal = nullptr, bool texts = true);

// Frame (counted from 0) of a file of several, each read once in order by
// the batch and the export: what our own readers read as readOwnFrame reads
// it, any other page of a TIFF by Qt's reader handed the page as if it were
// the first (Qt's reader would find it again from the first page, which
// costs pages² over the file), and other frames by the reader itself.
// stopped is seen between the reads of the file.
QImage readFrameOf(QImageReader& reader, int frame, const std::function<bool()>& stopped);

// A PNG our own reader takes at its own size (storedSize), read there and
// enlarged smoothly to size as Qt's reader enlarges it: the same picture, its
// texts unpacked far faster than by Qt's reader, which takes seconds for a
// file of large texts. A null image for every other file, for a size
// smaller than the picture (Qt's reader reduces a PNG its own way), and once
// stopped says so.
QImage readPngAsQtScales(const QString& path, const QSize& size, QSize* storedSize = nullptr,
                         const std::function<bool()>& stopped = {});
