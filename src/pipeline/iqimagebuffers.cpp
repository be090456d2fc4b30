#include "pipeline/iqimagebuffers.h"

#include <QColorSpace>

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Below this an image is cheap enough to allocate the ordinary way.
constexpr qsizetype largeBytes = qsizetype(8) << 20;
constexpr size_t hugePage = size_t(2) << 20;
// At most this many released blocks wait for reuse: the shown picture, the one
// being painted and one still drawn from by the viewer's scaled copies.
constexpr size_t keptMax = 3;

struct Block
{
    void* memory = nullptr;
    size_t capacity = 0;
};

class Recycler
{
public:
    static Recycler& instance()
    {
        // Never destroyed: images may release their memory during exit.
        static Recycler* recycler = new Recycler;
        return *recycler;
    }

    Block take(size_t bytes)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The smallest block that holds the image, not wasting more than half of it.
            size_t best = kept.size();
            for (size_t i = 0; i < kept.size(); ++i) {
                if (kept[i].capacity >= bytes && kept[i].capacity / 2 <= bytes
                    && (best == kept.size() || kept[i].capacity < kept[best].capacity))
                    best = i;
            }
            if (best < kept.size()) {
                const Block block = kept[best];
                kept.erase(kept.begin() + qsizetype(best));
                return block;
            }
        }
        Block block;
        block.capacity = (bytes + hugePage - 1) / hugePage * hugePage;
        block.memory = std::aligned_alloc(hugePage, block.capacity);
        if (block.memory)
            madvise(block.memory, block.capacity, MADV_HUGEPAGE);
        return block;
    }

    // Whether a kept block would serve an image of this many bytes.
    bool holds(size_t bytes)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Block& block : kept)
            if (block.capacity >= bytes && block.capacity / 2 <= bytes)
                return true;
        return false;
    }

    void give(Block* block)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (holders > 0 && block->capacity <= size_t(IQImageBuffers::largestKeptBytes)) {
            kept.push_back(*block);
            // The oldest goes first.
            if (kept.size() > keptMax) {
                void* oldest = kept.front().memory;
                kept.erase(kept.begin());
                lock.unlock();
                std::free(oldest);
            }
        } else {
            lock.unlock();
            std::free(block->memory);
        }
        delete block;
    }

    bool recycling()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return holders > 0;
    }

    void retain()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++holders;
    }

    void release()
    {
        std::vector<Block> freed;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (holders > 0 && --holders == 0)
                freed.swap(kept);
        }
        for (const Block& block : freed)
            std::free(block.memory);
    }

    int keptCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return int(kept.size());
    }

private:
    std::mutex mutex;
    std::vector<Block> kept;
    int holders = 0;
};

void giveBack(void* info)
{
    Recycler::instance().give(static_cast<Block*>(info));
}

} // namespace

namespace IQImageBuffers {

QImage create(const QSize& size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // QImage's own row length: whole 32-bit words.
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) >> 5) << 2;
    const qsizetype bytes = bytesPerLine * size.height();
    Recycler& recycler = Recycler::instance();
    if (bytes < largeBytes || format == QImage::Format_Indexed8 || depth < 8 || !recycler.recycling())
        return QImage(size, format);
    auto* block = new Block(recycler.take(size_t(bytes)));
    if (!block->memory) {
        delete block;
        return QImage(size, format);
    }
    QImage image(static_cast<uchar*>(block->memory), size.width(), size.height(), bytesPerLine, format,
                 giveBack, block);
    if (image.isNull())
        giveBack(block);
    return image;
}

void prepare(const QSize& size, QImage::Format format)
{
    Recycler& recycler = Recycler::instance();
    if (size.isEmpty() || format == QImage::Format_Invalid || !recycler.recycling())
        return;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytes = (((qsizetype(size.width()) * depth + 31) >> 5) << 2) * size.height();
    if (bytes < largeBytes || bytes > largestKeptBytes || recycler.holds(size_t(bytes)))
        return;
    QImage image = create(size, format);
    // Touching every page is what makes a fresh block slow; done here, the
    // block goes back to the kept ones when the image is let go.
    if (!image.isNull())
        std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
}

QImage sharedPixels(const QImage& image)
{
    if (image.isNull())
        return image;
    // The view keeps the original alive; read-only, it copies before a write.
    auto* owner = new QImage(image);
    QImage view(owner->constBits(), image.width(), image.height(), image.bytesPerLine(), image.format(),
                [](void* info) { delete static_cast<QImage*>(info); }, owner);
    if (view.isNull()) {
        delete owner;
        return image;
    }
    copyMetadata(image, view);
    return view;
}

void copyMetadata(const QImage& from, QImage& to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setOffset(from.offset());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setColorSpace(from.colorSpace());
    if (from.colorCount() > 0)
        to.setColorTable(from.colorTable());
    const QStringList keys = from.textKeys();
    for (const QString& key : keys)
        to.setText(key, from.text(key));
}

void retain()
{
    Recycler::instance().retain();
}

void release()
{
    Recycler::instance().release();
}

int keptCount()
{
    return Recycler::instance().keptCount();
}

} // namespace IQImageBuffers
