#include "codecs/iqfilecost.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <csetjmp>
#include <cstring>
#include <mutex>

#include <png.h>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegdecode.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqreadablefile.h"

// The marker reader is libjpeg's own; reached through its internal header.
#include <jpegint.h>

namespace {

// What libpng unpacks of one text or profile at most; it keeps nothing of
// one that unpacks to more, yet unpacks up to this much to find out.
#ifdef PNG_USER_CHUNK_MALLOC_MAX
constexpr size_t kMostPerChunk = PNG_USER_CHUNK_MALLOC_MAX;
#else
constexpr size_t kMostPerChunk = 8000000;
#endif

// The bytes after the n-th zero byte of a chunk, or null when it has fewer.
const unsigned char* afterZeros(const unsigned char* data, size_t size, int n, size_t* left)
{
    const unsigned char* at = data;
    size_t rest = size;
    for (int i = 0; i < n; ++i) {
        const void* zero = std::memchr(at, 0, rest);
        if (!zero)
            return nullptr;
        const size_t skipped = size_t(static_cast<const unsigned char*>(zero) - at) + 1;
        at += skipped;
        rest -= skipped;
    }
    *left = rest;
    return at;
}

// What one chunk unpacks to, as libpng takes it.
qint64 unpackedBytes(IQPngChunks::Unpacker& unpacker, const IQPngChunks::Chunk& chunk)
{
    const char* name = chunk.name;
    size_t left = 0;
    const unsigned char* packed = nullptr;
    if (std::strcmp(name, "tEXt") == 0 || std::strcmp(name, "eXIf") == 0)
        return qint64(chunk.size);
    if (std::strcmp(name, "zTXt") == 0 || std::strcmp(name, "iCCP") == 0) {
        // Name, zero, method, then the stream.
        packed = afterZeros(chunk.data, chunk.size, 1, &left);
        if (packed && left > 0) {
            ++packed;
            --left;
        }
    } else if (std::strcmp(name, "iTXt") == 0) {
        // Keyword, zero, flag, method, language, zero, translated keyword, zero, text.
        const unsigned char* flags = afterZeros(chunk.data, chunk.size, 1, &left);
        if (!flags || left < 2)
            return 0;
        const bool compressed = flags[0] != 0;
        const unsigned char* text = afterZeros(flags + 2, left - 2, 2, &left);
        if (text && !compressed)
            return qint64(left);
        packed = text;
    }
    if (!packed || left == 0)
        return 0;
    // Damaged: libpng gives up on it too.
    return qint64(unpacker.unpack(packed, left, kMostPerChunk).value_or(0));
}

// Every text, profile and camera data of the file, before the picture data
// and after them, up to the end: what Qt's reader and ours unpack. Stops
// once past the most.
IQFileCost::Verdict weighPng(const QString& path)
{
    IQPngChunks::Unpacker unpacker;
    qint64 unpacked = 0;
    bool oversized = false;
    IQPngChunks::walk(path, [&](const IQPngChunks::Chunk& chunk) {
        oversized = chunk.oversized;
        if (!oversized)
            unpacked += unpackedBytes(unpacker, chunk);
        return !oversized && unpacked <= IQFileCost::kMostMetadataBytes;
    });
    return oversized || unpacked > IQFileCost::kMostMetadataBytes ? IQFileCost::Verdict::TooMuchMetadata
                                                                  : IQFileCost::Verdict::Allowed;
}

// Counts the scans from libjpeg's own marker reader: after each start of
// scan it is asked for the next marker, which skips the scan's coded data
// without decoding any of it. A file of several scans keeps every block's
// coefficients until the last: past the reading limit alone, no reader
// can take it at any size.
IQFileCost::Weight weighJpeg(const QString& path)
{
    IQFileCost::Weight weight;
    IQJpegDecode::Decode d;
    if (!IQJpegDecode::prepare(d, path))
        return weight;
    volatile int scans = 0;
    volatile int most = 0;
    if (setjmp(d.errors.jump) == 0) {
        IQJpegDecode::start(d, false);
        scans = 1;
        if (jpeg_has_multiple_scans(&d.info)) {
            if (!IQImageReadLimit::allows(0, IQJpegDecode::coefficientBytes(d.info))) {
                weight.verdict = IQFileCost::Verdict::OverLimit;
                return weight;
            }
            most = IQFileCost::mostScans(qint64(d.info.image_width) * qint64(d.info.image_height));
            while (scans <= most && (*d.info.marker->read_markers)(&d.info) == JPEG_REACHED_SOS)
                scans = scans + 1;
        }
    }
    if (most > 0 && scans > most) {
        weight.verdict = IQFileCost::Verdict::TooManyScans;
        weight.mostScans = most;
    }
    return weight;
}

bool isJpeg(const QByteArray& start)
{
    return start.startsWith(QByteArray("\xff\xd8\xff", 3));
}

thread_local int walks = 0;

struct Weighed
{
    qint64 size = -1;
    QDateTime modified;
    IQFileCost::Weight weight;
};

IQFileCost::Weight weighFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IQFileCost::Weight();
    const QByteArray start = file.read(8);
    file.close();
    if (IQPngChunks::isSignature(start))
        return IQFileCost::Weight{weighPng(path), 0};
    if (isJpeg(start))
        return weighJpeg(path);
    return IQFileCost::Weight();
}

} // namespace

int IQFileCost::mostScans(qint64 pixels)
{
    const qint64 bySize = pixels > 0 ? kMostScanPixels / pixels : kMostScans;
    return int(qBound(qint64(kFewestMostScans), bySize, qint64(kMostScans)));
}

IQFileCost::Weight IQFileCost::weigh(const QString& path)
{
    // Asked by every reader of a file (browser, viewer, thumbnails, batch):
    // answered from the last weighing while the file stays the same.
    static std::mutex mutex;
    static QHash<QString, Weighed> weighed;
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = weighed.constFind(path);
        if (found != weighed.constEnd() && found->size == size && found->modified == modified)
            return found->weight;
    }
    ++walks;
    const Weight weight = weighFile(path);
    std::lock_guard<std::mutex> lock(mutex);
    if (weighed.size() >= 4096)
        weighed.clear();
    weighed.insert(path, Weighed{size, modified, weight});
    return weight;
}

int IQFileCost::walksOnThisThread()
{
    return walks;
}

bool IQFileCost::mayRead(const QString& path, QString* reason)
{
    if (!IQReadableFile::isRegularFile(path, reason))
        return false;
    const Weight weight = weigh(path);
    if (weight.verdict == Verdict::Allowed)
        return true;
    if (reason)
        *reason = text(weight);
    return false;
}

QString IQFileCost::text(const Weight& weight)
{
    switch (weight.verdict) {
    case Verdict::Allowed:
        break;
    case Verdict::OverLimit:
        return tr("The image needs more than %1 MB of memory to be read.").arg(IQImageReaderAllocationLimit);
    case Verdict::TooMuchMetadata:
        return tr("The image carries more than %1 MB of texts, colour profiles and camera data, far more than a "
                  "picture needs, so it is not read.")
            .arg(kMostMetadataBytes / (1024 * 1024));
    case Verdict::TooManyScans:
        return tr("The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.",
                  nullptr, weight.mostScans);
    }
    return QString();
}
