#pragma once

#include <QByteArray>
#include <QSize>
#include <QtGlobal>

// Qt's image readers refuse to allocate more than this many megabytes for one
// image. Large enough for real 100-megapixel photos, small enough that a tiny
// file declaring a gigantic size is refused instead of exhausting memory; a
// file above it reads as a null image, like any damaged file.
constexpr int IQImageReaderAllocationLimit = 2048;

// Sets the process-wide limit once; safe to call from any thread before a read.
void applyImageReaderLimit();

// The same limit for our own readers, which allocate past Qt's: each asks
// with what it is about to hold at once (the picture, and every buffer whose
// size comes from the file: rows, strips, filter weights, a decoding
// library's own) before it allocates any of it, and refuses the file
// otherwise.
namespace IQImageReadLimit {

// Bytes of a picture of this size and depth as Qt lays it out (rows padded
// to 32 bits); beyond every limit for a size Qt cannot make at all, and
// saturating instead of wrapping.
qint64 pictureBytes(qint64 width, qint64 height, int bitsPerPixel);

// a + b without wrapping.
qint64 sum(qint64 a, qint64 b);

// Whether a read holding both at once is allowed: what Qt's readers would
// refuse is refused, and so is everything that adds up past the limit.
bool allows(qint64 pictureBytes, qint64 workingBytes = 0);

// Whether Qt's reader of this format (its key, as QImageReader::format
// gives it) decodes a picture of this size at all. Its GIF reader refuses a
// logical screen of 16384 x 16384 pixels or more whatever the allocation
// limit, so a valid GIF of 22 000 x 22 000 reads as if it were damaged: that
// is the reading limit too. An unknown size is left to the reader.
bool qtDecodes(const QByteArray& format, const QSize& size);

// Whether Qt's reader may read a picture stored at this size for a
// thumbnail: what is refused at its own size is refused at a small one too,
// since Qt decodes a JPEG at an eighth of its size at best, in seconds for
// a huge one. Neither is what Qt's reader of the format does not decode
// (qtDecodes). An unknown size is left to the reader.
bool allowsThumbnailOf(const QSize& stored, const QByteArray& format);

// What is left of the limit for a library's own buffers besides these.
qint64 remaining(qint64 pictureBytes, qint64 workingBytes = 0);

// Why one of our readers gave no picture when the caller must not hand the
// file to Qt's reader instead: Qt's would hold as much, or work as long.
enum class Refusal {
    None,      // read, or left to Qt's reader (damaged, not taken, stopped)
    OverLimit, // the picture and its buffers exceed the limit
    TooCostly, // the file asks for work out of all proportion to its bytes
};

} // namespace IQImageReadLimit
