#pragma once

#include <QImage>
#include <QSize>

// Memory for the large images the live preview makes at every change. A fresh
// block of a hundred megabytes costs far more to fault in than to fill, so
// while recycling is on, a large image takes over the memory of one released
// earlier; new blocks ask the kernel for huge pages.
namespace IQImageBuffers {

// Blocks above this size are neither readied ahead nor kept for reuse: a
// picture this large would otherwise be held twice or more at rest, and its
// renders are slow enough that a fresh block hardly shows.
constexpr qsizetype largestKeptBytes = qsizetype(512) << 20;

// An uninitialised image of this size and format, with the row length QImage
// itself would choose. Small images, and every image while recycling is off,
// are plain QImages.
QImage create(const QSize& size, QImage::Format format);

// Readies, while recycling is on, one block for an image of this size and
// format with its pages already touched, for a later create() to take. Slow
// on a large image: call it off the GUI thread. Does nothing when a kept
// block fits already, or for an image above largestKeptBytes.
void prepare(const QSize& size, QImage::Format format);

// Another image over the same pixels, whose resolution and other metadata
// change without a copy of the pixels; a write to them copies them first.
QImage sharedPixels(const QImage& image);

// What QImage's own copies carry over besides the pixels: resolution, offset,
// device pixel ratio, colour space, colour table and texts.
void copyMetadata(const QImage& from, QImage& to);

// Recycling is on while at least one holder has asked for it; when the last
// lets go, the kept memory is freed.
void retain();
void release();

// How many released blocks are kept for reuse now (for tests).
int keptCount();

// Keeps recycling on for its lifetime.
class Scope
{
public:
    Scope() { retain(); }
    ~Scope() { release(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace IQImageBuffers
