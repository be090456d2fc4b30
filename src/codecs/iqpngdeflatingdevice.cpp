#include "codecs/iqpngdeflatingdevice.h"

#include "codecs/iqpngrows.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

// Uncompressed image data per segment; each holds a pool thread for a few
// milliseconds, and their borders cost next to nothing.
constexpr size_t kSegmentBytes = size_t(256) * 1024;
// What deflate may look back over: the tail of the data before a segment.
constexpr size_t kWindowBytes = size_t(32) * 1024;
// Rows that libdeflate's fastest level leaves above this share of their size
// are mostly unmatched bytes (photographs: 70 %), where its coding beats
// zlib's level 6 in a fifth of the time and a longer match search finds next
// to nothing. Below it (drawings, smooth shading) zlib's level 6 with
// libpng's settings may be up to a fifth smaller, so it runs too and the
// smaller one is kept: such files are never larger than Qt's own.
constexpr size_t kFastShareTenths = 6;
constexpr int kFastLevel = 1;
constexpr int kLevel = 6;
constexpr int kMemoryLevel = 8;
constexpr unsigned char kZlibHeader[2] = {0x78, 0x9c};
// An empty stored block's length and its complement: what a sync flush ends with.
constexpr unsigned char kEmptyStoredLength[4] = {0x00, 0x00, 0xff, 0xff};
constexpr char kHeader[4] = {'I', 'H', 'D', 'R'};
constexpr quint32 kHeaderBytes = 13;
constexpr int kHeaderHeightAt = 4;
constexpr char kImageData[4] = {'I', 'D', 'A', 'T'};
constexpr char kEnd[4] = {'I', 'E', 'N', 'D'};
constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

void appendBigEndian32(std::vector<unsigned char>& to, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        to.push_back(static_cast<unsigned char>(value >> shift));
}

struct CompressorDeleter
{
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// One per pool thread: a compressor holds a few hundred KB of tables.
libdeflate_compressor* threadCompressor()
{
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kFastLevel));
    return compressor.get();
}

// libdeflate ends every buffer with a final block. For all but the last
// segment, that block loses its final mark and an empty stored block follows,
// as after zlib's sync flush, so the next segment starts on a byte of its own.
// Where the last block begins shows only by decoding the blocks, so the
// segment is inflated block by block into raw, which holds the same bytes;
// a segment that does not decode to exactly as many bytes fails the write.
bool openEnd(std::vector<unsigned char>& out, size_t outSize, unsigned char* raw, size_t rawSize)
{
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    z.next_in = out.data();
    z.avail_in = uInt(outSize);
    z.next_out = raw;
    z.avail_out = uInt(rawSize);
    quint64 lastHeaderBit = 0; // a raw stream starts with a block header
    quint64 endBit = 0;
    bool ended = false;
    for (;;) {
        const int result = inflate(&z, Z_BLOCK);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        if (z.data_type & 128) {
            const quint64 bit = quint64(z.total_in) * 8 - quint64(z.data_type & 7);
            if (z.data_type & 64) {
                endBit = bit;
                ended = true;
                break;
            }
            lastHeaderBit = bit;
        }
        if (result == Z_STREAM_END)
            break;
    }
    const bool whole = ended && z.total_out == rawSize && endBit <= quint64(outSize) * 8;
    inflateEnd(&z);
    if (!whole)
        return false;
    out[size_t(lastHeaderBit / 8)] &= static_cast<unsigned char>(~(1u << (lastHeaderBit % 8)));
    // An empty stored block: three zero bits (not final, stored), then up
    // to the byte's end, then its length words.
    const size_t headerEnd = size_t((endBit + 3 + 7) / 8);
    out.resize(headerEnd, 0);
    if (endBit % 8)
        out[size_t(endBit / 8)] &= static_cast<unsigned char>((1u << (endBit % 8)) - 1);
    out.insert(out.end(), std::begin(kEmptyStoredLength), std::end(kEmptyStoredLength));
    return true;
}

} // namespace

struct IQPngDeflatingDevice::Segment
{
    // Set when the segment's data is a band of filtered rows, made by the task.
    const IQPngRows* rows = nullptr;
    int firstRow = 0;
    int rowCount = 0;
    std::vector<unsigned char> raw;
    size_t used = 0;
    size_t rawSize = 0;
    std::vector<unsigned char> dictionary;
    std::vector<unsigned char> out;
    unsigned long adler = 1;
    bool last = false;
    bool ok = false;
    // Set once out, adler and ok are final.
    std::atomic<bool> done{false};

    void compress()
    {
        if (rows) {
            raw.resize(size_t(rowCount) * size_t(rows->filteredRowBytes()));
            rows->filter(firstRow, rowCount, raw.data());
            used = raw.size();
        }
        rawSize = used;
        adler = libdeflate_adler32(1, raw.data(), used);
        size_t fastSize = 0;
        if (libdeflate_compressor* compressor = threadCompressor()) {
            out.resize(libdeflate_deflate_compress_bound(compressor, used));
            fastSize = libdeflate_deflate_compress(compressor, raw.data(), used, out.data(), out.size());
        }
        std::vector<unsigned char> zlibOut;
        if (fastSize == 0 || fastSize * 10 < used * kFastShareTenths) {
            if (rows)
                makeDictionary();
            zlibOut = deflateWithZlib();
        }
        if (!zlibOut.empty() && (fastSize == 0 || zlibOut.size() <= fastSize)) {
            out.swap(zlibOut);
            ok = true;
        } else if (fastSize > 0) {
            out.resize(fastSize);
            ok = last || openEnd(out, fastSize, raw.data(), used);
        }
        std::vector<unsigned char>().swap(raw);
        std::vector<unsigned char>().swap(dictionary);
        done = true;
    }

    // The window before a band: the rows above it, filtered again.
    void makeDictionary()
    {
        const qsizetype rowBytes = rows->filteredRowBytes();
        const int above = qMin(firstRow, int((qsizetype(kWindowBytes) + rowBytes - 1) / rowBytes));
        if (above == 0)
            return;
        std::vector<unsigned char> before(size_t(above) * size_t(rowBytes));
        rows->filter(firstRow - above, above, before.data());
        const size_t keep = std::min(before.size(), kWindowBytes);
        dictionary.assign(before.end() - qsizetype(keep), before.end());
    }

    // Deflated as libpng would, primed with the data before; a sync flush
    // ends it on a byte border without ending the stream. Empty on failure.
    std::vector<unsigned char> deflateWithZlib() const
    {
        std::vector<unsigned char> bytes;
        z_stream z{};
        if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, kMemoryLevel, Z_FILTERED) != Z_OK)
            return bytes;
        if (!dictionary.empty())
            deflateSetDictionary(&z, dictionary.data(), uInt(dictionary.size()));
        bytes.resize(deflateBound(&z, uLong(used)) + 16);
        z.next_in = const_cast<unsigned char*>(raw.data());
        z.avail_in = uInt(used);
        z.next_out = bytes.data();
        z.avail_out = uInt(bytes.size());
        const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        const bool whole = z.avail_in == 0 && (last ? result == Z_STREAM_END : result == Z_OK && z.avail_out > 0);
        bytes.resize(whole ? bytes.size() - z.avail_out : 0);
        deflateEnd(&z);
        return bytes;
    }
};

struct IQPngDeflatingDevice::Inflater
{
    z_stream z{};
    bool ready = false;
    bool ended = false;
    // The last window of uncompressed data, for the next segment's dictionary.
    std::vector<unsigned char> tail;

    Inflater() { ready = inflateInit(&z) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&z);
    }
};

IQPngDeflatingDevice::IQPngDeflatingDevice(QIODevice* target)
    : target(target)
    , inflater(std::make_unique<Inflater>())
    , segments(IQComputePool::instance(), "pngdeflate")
{
    open(QIODevice::WriteOnly);
}

IQPngDeflatingDevice::IQPngDeflatingDevice(QIODevice* target, const QImage& picture)
    : IQPngDeflatingDevice(target)
{
    if (IQPngRows::handles(picture.format()) && !picture.isNull())
        rows = std::make_unique<IQPngRows>(picture);
}

IQPngDeflatingDevice::~IQPngDeflatingDevice()
{
    segments.wait();
}

QImage IQPngDeflatingDevice::standIn(const QImage& picture)
{
    // A copy keeps the resolution, offset, texts and colour space Qt writes.
    return picture.copy(0, 0, picture.width(), 1);
}

bool IQPngDeflatingDevice::worthFor(qint64 pixels)
{
    return pixels >= 1000000 && IQComputePool::instance().threadCount() > 1;
}

qint64 IQPngDeflatingDevice::workingBytes(qint64 pixels)
{
    // Up to one segment a pool thread waits besides the one being written;
    // zlib's level-6 state alone is about as large as a segment's rows.
    constexpr qint64 kSegmentCost = qint64(4) * kSegmentBytes;
    return worthFor(pixels) ? (IQComputePool::instance().threadCount() + 1) * kSegmentCost : 0;
}

qint64 IQPngDeflatingDevice::readData(char*, qint64)
{
    return -1;
}

qint64 IQPngDeflatingDevice::writeData(const char* data, qint64 size)
{
    if (state == State::Failed)
        return -1;
    if (!feed(data, size)) {
        state = State::Failed;
        return -1;
    }
    return size;
}

bool IQPngDeflatingDevice::feed(const char* data, qint64 size)
{
    while (size > 0) {
        switch (state) {
        case State::Signature:
        case State::ChunkHeader: {
            const qsizetype need = 8 - pending.size();
            const qsizetype take = qsizetype(std::min<qint64>(need, size));
            pending.append(data, take);
            data += take;
            size -= take;
            if (pending.size() < 8)
                break;
            if (state == State::Signature) {
                if (std::memcmp(pending.constData(), kSignature, 8) != 0 || !put(pending.constData(), 8))
                    return false;
                state = State::ChunkHeader;
            } else {
                const quint32 length = bigEndian32(pending.constData());
                const char* type = pending.constData() + 4;
                if (rows && std::memcmp(type, kHeader, 4) == 0) {
                    if (length != kHeaderBytes)
                        return false;
                    headerChunk = pending;
                    state = State::Header;
                    remaining = kHeaderBytes + 4; // data and check sum
                } else if (std::memcmp(type, kImageData, 4) == 0 && !imageDataDone) {
                    imageDataSeen = true;
                    // The stand-in's own rows are not the picture's.
                    state = rows ? State::Skip : State::ImageData;
                    remaining = rows ? length + 4 : length;
                } else {
                    // Every image data chunk is in: the rest follows them.
                    if (imageDataSeen && !imageDataDone && !finishImageData())
                        return false;
                    if (!put(pending.constData(), 8))
                        return false;
                    endSeen = std::memcmp(type, kEnd, 4) == 0;
                    state = State::PassChunk;
                    remaining = length + 4; // data and check sum
                }
            }
            pending.clear();
            break;
        }
        case State::Header: {
            const qint64 take = std::min<qint64>(remaining, size);
            headerChunk.append(data, qsizetype(take));
            data += take;
            size -= take;
            remaining -= quint32(take);
            if (remaining == 0) {
                if (!writeHeader())
                    return false;
                state = State::ChunkHeader;
            }
            break;
        }
        case State::PassChunk: {
            const qint64 take = std::min<qint64>(remaining, size);
            if (!put(data, take))
                return false;
            data += take;
            size -= take;
            remaining -= quint32(take);
            if (remaining == 0)
                state = endSeen ? State::Done : State::ChunkHeader;
            break;
        }
        case State::ImageData: {
            const qint64 take = std::min<qint64>(remaining, size);
            if (!inflateImageData(reinterpret_cast<const unsigned char*>(data), size_t(take)))
                return false;
            data += take;
            size -= take;
            remaining -= quint32(take);
            if (remaining == 0) {
                state = State::Skip;
                remaining = 4;
            }
            break;
        }
        case State::Skip: {
            // Image data chunks are written anew, with check sums of their own.
            const qint64 take = std::min<qint64>(remaining, size);
            data += take;
            size -= take;
            remaining -= quint32(take);
            if (remaining == 0)
                state = State::ChunkHeader;
            break;
        }
        case State::Done:
            return false; // nothing belongs after the end chunk
        case State::Failed:
            return false;
        }
    }
    return true;
}

bool IQPngDeflatingDevice::inflateImageData(const unsigned char* data, size_t size)
{
    Inflater& in = *inflater;
    if (!in.ready)
        return false;
    in.z.next_in = const_cast<unsigned char*>(data);
    in.z.avail_in = uInt(size);
    while (in.z.avail_in > 0 && !in.ended) {
        if (!filling) {
            filling = std::make_unique<Segment>();
            filling->raw.resize(kSegmentBytes);
        }
        in.z.next_out = filling->raw.data() + filling->used;
        in.z.avail_out = uInt(kSegmentBytes - filling->used);
        const int result = inflate(&in.z, Z_NO_FLUSH);
        filling->used = kSegmentBytes - in.z.avail_out;
        if (result == Z_STREAM_END)
            in.ended = true;
        else if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        if (filling->used == kSegmentBytes) {
            submit(false);
            if (!writeFinishedSegments(false))
                return false;
        } else if (result == Z_BUF_ERROR) {
            break;
        }
    }
    return true;
}

void IQPngDeflatingDevice::submit(bool last)
{
    if (!filling)
        filling = std::make_unique<Segment>();
    std::unique_ptr<Segment> segment = std::move(filling);
    segment->last = last;
    std::vector<unsigned char>& tail = inflater->tail;
    segment->dictionary = tail;
    // The window for the next segment: this one's end, topped up from before.
    const size_t fromThis = std::min(segment->used, kWindowBytes);
    const size_t fromTail = std::min(tail.size(), kWindowBytes - fromThis);
    std::vector<unsigned char> next(tail.end() - qsizetype(fromTail), tail.end());
    next.insert(next.end(), segment->raw.begin() + qsizetype(segment->used - fromThis),
                segment->raw.begin() + qsizetype(segment->used));
    tail.swap(next);
    Segment* job = segment.get();
    inFlight.push_back(std::move(segment));
    segments.run([job] { job->compress(); });
}

bool IQPngDeflatingDevice::writeFinishedSegments(bool wait)
{
    // A few segments wait at most; the writer helps with them meanwhile.
    const size_t most = size_t(IQComputePool::instance().threadCount());
    while (!inFlight.empty()) {
        Segment* front = inFlight.front().get();
        if (!front->done) {
            if (!wait && inFlight.size() <= most)
                return true;
            segments.waitUntil([front] { return front->done.load(); },
                               IQComputePool::Group::Waiting::LeavesCore);
        }
        if (!front->ok)
            return false;
        std::vector<unsigned char>& bytes = front->out;
        if (!headerWritten) {
            bytes.insert(bytes.begin(), std::begin(kZlibHeader), std::end(kZlibHeader));
            headerWritten = true;
        }
        adler = adler32_combine(adler, front->adler, z_off_t(front->rawSize));
        if (front->last)
            appendBigEndian32(bytes, quint32(adler));
        if (!writeChunk(kImageData, bytes.data(), bytes.size()))
            return false;
        inFlight.pop_front();
    }
    return true;
}

bool IQPngDeflatingDevice::finishImageData()
{
    imageDataDone = true;
    if (rows)
        return writeBands();
    if (!inflater->ended)
        return false;
    submit(true);
    return writeFinishedSegments(true);
}

bool IQPngDeflatingDevice::writeHeader()
{
    auto* data = reinterpret_cast<unsigned char*>(headerChunk.data()) + 8;
    const quint32 height = quint32(rows->height());
    for (int i = 0; i < 4; ++i)
        data[kHeaderHeightAt + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    return writeChunk(kHeader, data, kHeaderBytes);
}

bool IQPngDeflatingDevice::writeBands()
{
    const int height = rows->height();
    const int band = int(qMax(qsizetype(1), qsizetype(kSegmentBytes) / rows->filteredRowBytes()));
    for (int first = 0; first < height; first += band) {
        auto segment = std::make_unique<Segment>();
        segment->rows = rows.get();
        segment->firstRow = first;
        segment->rowCount = qMin(band, height - first);
        segment->last = first + band >= height;
        Segment* job = segment.get();
        inFlight.push_back(std::move(segment));
        segments.run([job] { job->compress(); });
        if (!writeFinishedSegments(false))
            return false;
    }
    return writeFinishedSegments(true);
}

bool IQPngDeflatingDevice::writeChunk(const char type[4], const unsigned char* data, size_t size)
{
    std::vector<unsigned char> length;
    appendBigEndian32(length, quint32(size));
    quint32 crc = libdeflate_crc32(0, type, 4);
    crc = libdeflate_crc32(crc, data, size);
    std::vector<unsigned char> check;
    appendBigEndian32(check, quint32(crc));
    return put(length.data(), 4) && put(type, 4) && put(data, qint64(size)) && put(check.data(), 4);
}

bool IQPngDeflatingDevice::put(const void* data, qint64 size)
{
    return size == 0 || target->write(static_cast<const char*>(data), size) == size;
}
