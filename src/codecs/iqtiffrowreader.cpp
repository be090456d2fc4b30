#include "codecs/iqtiffrowreader.h"

#include <QColorSpace>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqlanczosscaler.h"
#include "codecs/iqpixelrows.h"
#include "codecs/iqtifffile.h"
#include "codecs/iqtiffkindreader.h"
#include "codecs/iqtiffpages.h"
#include "codecs/iquprightrows.h"
#include "core/iqcomputepool.h"

namespace {

// Rows decoded between two looks at the stop request.
constexpr int kRowsBetweenStops = 16;
// Compressed strips are decoded side by side once the picture has this many
// pixels: below, opening the file again on each thread costs more than it saves.
constexpr qint64 kParallelPixels = 2000000;
// What the strips decoded side by side may hold at once.
constexpr qint64 kParallelStripBytes = qint64(32) * 1024 * 1024;

using File = IQTiffFile;

// Whether the file holds no page after the current first one. Counting the
// pages would walk the whole chain of directories, and a file of thousands
// of pages asks this for every read: one step onwards tells.
bool onePage(TIFF* tiff)
{
    if (TIFFLastDirectory(tiff))
        return true;
    const bool more = TIFFReadDirectory(tiff);
    TIFFSetDirectory(tiff, 0);
    return !more;
}

// One picture of grey or RGB samples of depth bits side by side, in strips
// (or tiles), in a compression this libtiff decodes.
bool takes(TIFF* tiff, bool tiled = false, uint16_t depth = 8)
{
    IQTiffTags t;
    if (!t.read(tiff))
        return false;
    const auto [width, height, photometric, bits, samples, planar, sampleFormat, compression, extraCount, extra] = t;
    const bool grey = samples == 1 && photometric == PHOTOMETRIC_MINISBLACK;
    const bool rgb = samples == 3 && photometric == PHOTOMETRIC_RGB;
    return width > 0 && height > 0 && width <= uint32_t(INT_MAX / 4) && height <= uint32_t(INT_MAX)
        && bool(TIFFIsTiled(tiff)) == tiled && bits == depth && sampleFormat == SAMPLEFORMAT_UINT && planar == PLANARCONFIG_CONTIG
        && extraCount == 0 && (grey || rgb) && TIFFIsCODECConfigured(compression) && onePage(tiff);
}

// Colour samples in planes of their own, which Qt 6.4's reader lays side by
// side as if they were one plane when they are 16-bit: a grey, squeezed
// picture. libvips reads them right, whatever their depth.
bool separatePlanes(TIFF* tiff)
{
    uint16_t samples = 0;
    uint16_t planar = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    return samples > 1 && planar == PLANARCONFIG_SEPARATE;
}

// Grey with an alpha sample, of 8 or 16 bits: Qt 6.4's reader makes it
// opaque RGB32, its alpha and its low bytes lost. libvips keeps both.
bool greyWithAlpha(TIFF* tiff)
{
    uint16_t samples = 0;
    uint16_t photometric = 0;
    uint16_t bits = 0;
    uint16_t sampleFormat = 0;
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    return samples == 2 && extraCount == 1 && photometric == PHOTOMETRIC_MINISBLACK && (bits == 8 || bits == 16)
        && sampleFormat == SAMPLEFORMAT_UINT;
}

QSize storedSize(TIFF* tiff)
{
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    return QSize(int(width), int(height));
}

bool isGrey(TIFF* tiff)
{
    uint16_t samples = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    return samples == 1;
}

bool isDeep(TIFF* tiff)
{
    uint16_t bits = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    return bits == 16;
}

// Bytes of one pixel as Qt's reader lays it out: 8- or 16-bit grey, 32-bit
// words, or four 16-bit samples.
int pixelBytes(TIFF* tiff)
{
    return (isGrey(tiff) ? 1 : 4) * (isDeep(tiff) ? 2 : 1);
}

QImage::Format formatOf(TIFF* tiff)
{
    if (isDeep(tiff))
        return isGrey(tiff) ? QImage::Format_Grayscale16 : QImage::Format_RGBX64;
    return isGrey(tiff) ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

// 16-bit strips are taken only when shrunk: at its own size Qt's reader
// keeps them.
bool takesAt(TIFF* tiff, const QSize& size)
{
    if (takes(tiff))
        return true;
    const QSize stored = storedSize(tiff);
    const bool shrunk = size.isValid() && size != stored && size != stored.transposed();
    return shrunk && takes(tiff, false, 16);
}

// The largest strip as stored: libtiff holds one whole while it decodes rows
// from it.
qint64 largestStrip(TIFF* tiff)
{
    uint64_t* counts = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts) || !counts)
        return 0;
    uint64_t largest = 0;
    const uint32_t strips = TIFFNumberOfStrips(tiff);
    for (uint32_t i = 0; i < strips; ++i)
        largest = std::max(largest, counts[i]);
    return qint64(std::min<uint64_t>(largest, uint64_t(IQTiffFile::kLargestAllocation)));
}

// 16-bit R, G, B samples into Qt's four, opaque.
void widenDeepRgb(const quint16* from, quint16* to, int width)
{
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = 0xffff;
    }
}

// As Qt's reader sets the resolution: from inches or centimetres, nothing
// for a file that names no unit.
void setResolution(TIFF* tiff, QImage& image)
{
    float x = 0;
    float y = 0;
    uint16_t unit = RESUNIT_NONE;
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) || !TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y))
        return;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    double perMetre = 0;
    if (unit == RESUNIT_INCH)
        perMetre = 100.0 / 2.54;
    else if (unit == RESUNIT_CENTIMETER)
        perMetre = 100.0;
    // A resolution past what an int holds is a damaged field, not a picture's.
    const double most = double(std::numeric_limits<int>::max());
    if (perMetre > 0 && x > 0 && y > 0 && x * perMetre < most && y * perMetre < most) {
        image.setDotsPerMeterX(qRound(x * perMetre));
        image.setDotsPerMeterY(qRound(y * perMetre));
    }
}

void setProfile(TIFF* tiff, QImage& image)
{
    uint32_t bytes = 0;
    void* profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &bytes, &profile) && profile && bytes > 0)
        image.setColorSpace(QColorSpace::fromIccProfile(QByteArray(static_cast<const char*>(profile), qsizetype(bytes))));
}

// How the strips of a compressed picture are shared out: each of sharers
// threads decodes perSlot strips at a time on its own handle of the file
// (libtiff decodes a strip in one call, and a handle is one thread's).
struct StripShares
{
    int sharers = 0;
    uint32_t perSlot = 0;
    uint32_t rowsPerStrip = 0;
    tmsize_t stripBytes = 0;
    // The largest strip as stored, which each handle reads whole.
    qint64 storedBytes = 0;

    bool worthIt() const { return sharers > 1; }
    qint64 bytes() const { return worthIt() ? sharers * (qint64(perSlot) * stripBytes + storedBytes) : 0; }
};

StripShares stripShares(TIFF* tiff, const QSize& stored)
{
    StripShares shares;
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &shares.rowsPerStrip);
    shares.stripBytes = TIFFStripSize(tiff);
    shares.storedBytes = largestStrip(tiff);
    const uint32_t strips = TIFFNumberOfStrips(tiff);
    const int threads = IQComputePool::instance().threadCount();
    if (compression == COMPRESSION_NONE || qint64(stored.width()) * stored.height() < kParallelPixels
        || threads < 2 || strips < 4 || shares.rowsPerStrip == 0 || shares.stripBytes <= 0)
        return shares;
    // At least 16 rows a share, so that a thread's turn outweighs its start.
    shares.perSlot = std::max<uint32_t>(1, 16 / shares.rowsPerStrip);
    const qint64 share = qint64(shares.perSlot) * shares.stripBytes;
    shares.sharers = int(std::min<qint64>({threads, strips / shares.perSlot, kParallelStripBytes / share}));
    return shares;
}

// The rows of every strip in order, decoded shares.sharers strips at a time
// side by side; row gets each in turn. False for a damaged file or a stop.
bool readStripsSideBySide(File& first, const QString& path, const StripShares& shares, const QSize& stored,
                          const std::function<void(const uchar*)>& row, const std::function<bool()>& stopped)
{
    const uint32_t strips = TIFFNumberOfStrips(first.tiff);
    const tmsize_t scanline = TIFFScanlineSize(first.tiff);
    std::vector<std::unique_ptr<File>> files(size_t(shares.sharers));
    std::vector<std::vector<uchar>> buffers(size_t(shares.sharers),
                                            std::vector<uchar>(size_t(shares.perSlot * shares.stripBytes)));
    std::vector<char> failed(size_t(shares.sharers), 0);
    const uint32_t perBatch = shares.perSlot * uint32_t(shares.sharers);
    for (uint32_t batch = 0; batch < strips; batch += perBatch) {
        if (stopped && stopped())
            return false;
        IQComputePool::instance().forEach(
            shares.sharers,
            [&](int slot) {
                File* f = &first;
                if (slot > 0) {
                    auto& own = files[size_t(slot)];
                    if (!own) {
                        own = std::make_unique<File>();
                        if (!own->open(path))
                            failed[size_t(slot)] = 1;
                    }
                    f = own.get();
                }
                for (uint32_t k = 0; k < shares.perSlot && !failed[size_t(slot)]; ++k) {
                    const uint32_t strip = batch + uint32_t(slot) * shares.perSlot + k;
                    if (strip >= strips)
                        break;
                    uchar* into = buffers[size_t(slot)].data() + size_t(k) * size_t(shares.stripBytes);
                    if (TIFFReadEncodedStrip(f->tiff, strip, into, shares.stripBytes) < 0 || f->damaged)
                        failed[size_t(slot)] = 1;
                }
            },
            shares.sharers);
        for (int slot = 0; slot < shares.sharers; ++slot) {
            if (failed[size_t(slot)])
                return false;
            for (uint32_t k = 0; k < shares.perSlot; ++k) {
                const uint32_t strip = batch + uint32_t(slot) * shares.perSlot + k;
                if (strip >= strips)
                    break;
                const uchar* from = buffers[size_t(slot)].data() + size_t(k) * size_t(shares.stripBytes);
                const int top = int(strip * shares.rowsPerStrip);
                const int rows = std::min(int(shares.rowsPerStrip), stored.height() - top);
                for (int r = 0; r < rows; ++r)
                    row(from + size_t(r) * size_t(scanline));
            }
        }
    }
    return true;
}

// The rows one after another through libtiff's own strip buffer; into, when
// given, takes each row in its place.
bool readRowByRow(File& f, const QSize& stored, QImage* into, const std::function<void(const uchar*)>& row,
                  const std::function<bool()>& stopped)
{
    std::vector<uchar> samples(size_t(std::max<tmsize_t>(TIFFScanlineSize(f.tiff), 0)));
    for (int y = 0; y < stored.height(); ++y) {
        if (y % kRowsBetweenStops == 0 && stopped && stopped())
            return false;
        uchar* line = into ? into->scanLine(y) : samples.data();
        if (TIFFReadScanline(f.tiff, line, uint32_t(y), 0) < 0 || f.damaged)
            return false;
        row(line);
    }
    return true;
}

// Everything a read at target holds besides the picture: the strip libtiff
// keeps, our rows of samples and words, and the filter's.
qint64 readingBytes(TIFF* tiff, const QSize& stored, const QSize& target)
{
    const int bytes = pixelBytes(tiff);
    const qint64 rows = qint64(stored.width()) * ((isDeep(tiff) ? 6 : 3) + bytes);
    const qint64 scaler = target != stored ? IQLanczosScaler::workingBytes(stored, target, bytes) : 0;
    const qint64 strips = std::max(largestStrip(tiff), stripShares(tiff, stored).bytes());
    return IQImageReadLimit::sum(IQImageReadLimit::sum(strips, rows), scaler);
}

// The picture to read into, once the reading limit allows it and what the
// read holds besides; a null image otherwise.
QImage allowedPicture(TIFF* tiff, const QSize& size, const QSize& stored, const QSize& target,
                      IQImageReadLimit::Refusal* refusal)
{
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(size.width(), size.height(), pixelBytes(tiff) * 8),
                                  readingBytes(tiff, stored, target))) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    return QImage(size, formatOf(tiff));
}

} // namespace

namespace IQTiffRowReader {

bool reads(const QString& path, const QSize& size)
{
    File f;
    return f.open(path) && takesAt(f.tiff, size);
}

bool isTiff(const QString& path)
{
    // Four bytes, asked for every page of a file: no buffer filled for them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4) || head == QByteArray("II+\0", 4)
        || head == QByteArray("MM\0+", 4);
}

bool leavesToLibvips(const QString& path, const QSize& size)
{
    File f;
    if (!f.open(path))
        return false;
    if (takes(f.tiff, true) || separatePlanes(f.tiff) || greyWithAlpha(f.tiff))
        return true;
    const QSize stored = storedSize(f.tiff);
    const bool shrunk = size.isValid() && size != stored && size != stored.transposed();
    return shrunk && takes(f.tiff, true, 16);
}

bool shrinksPlainTiles(const QString& path, const QSize& size)
{
    File f;
    if (!f.open(path))
        return false;
    const QSize stored = storedSize(f.tiff);
    const bool shrunk = size.isValid() && size != stored && size != stored.transposed();
    return shrunk && (takes(f.tiff, true) || takes(f.tiff, true, 16));
}

bool misreadByQt(const QString& path, int page)
{
    const std::shared_ptr<const IQTiffPages> pages = IQTiffPages::of(path);
    if (!pages)
        return false;
    return page < 0 ? pages->anyMisread() : page < pages->count() && pages->page(page).misread;
}

bool walkPages(const QString& path, std::vector<PageFacts>* pages, const std::function<bool()>& stopped)
{
    pages->clear();
    File f;
    // The strips' tables of a page are not read on the way.
    if (!isTiff(path) || !f.open(path, "rmO"))
        return false;
    do {
        if (stopped && stopped())
            return false;
        PageFacts page;
        page.offset = quint64(TIFFCurrentDirOffset(f.tiff));
        page.size = storedSize(f.tiff);
        page.misread = separatePlanes(f.tiff) || greyWithAlpha(f.tiff);
        page.kind = IQTiffKindReader::takesDirectory(f.tiff);
        pages->push_back(page);
        // Each step reads the next directory only, from where the last one
        // ended; a chain that breaks off ends the pages there, as Qt counts them.
    } while (TIFFReadDirectory(f.tiff));
    return true;
}

QImage::Format headerFormat(const QString& path)
{
    File f;
    if (!isTiff(path) || !f.open(path) || !greyWithAlpha(f.tiff))
        return QImage::Format_Invalid;
    return isDeep(f.tiff) ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
}

void setMetadata(const QString& path, QImage& image)
{
    File f;
    if (!f.open(path))
        return;
    setResolution(f.tiff, image);
    setProfile(f.tiff, image);
}

qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    File f;
    if (!f.open(path) || !takesAt(f.tiff, size))
        return 0;
    const QSize stored = storedSize(f.tiff);
    const QSize target = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    return readingBytes(f.tiff, stored, target);
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped, IQImageReadLimit::Refusal* refusal)
{
    File f;
    if (size.isEmpty() || !f.open(path) || !takesAt(f.tiff, size))
        return QImage();
    TIFF* tiff = f.tiff;
    const QSize stored = storedSize(tiff);
    // The size before the turn that Qt applies at the end.
    const QSize target = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    if (target.width() > stored.width() || target.height() > stored.height())
        return QImage();
    const bool grey = isGrey(tiff);
    const bool deep = isDeep(tiff);
    const int bytes = pixelBytes(tiff);
    QImage image = allowedPicture(tiff, size, stored, target, refusal);
    if (image.isNull())
        return QImage();
    const IQUprightRows upright(&image, transformation);
    std::unique_ptr<IQLanczosScaler> scaler;
    if (target != stored) {
        scaler = std::make_unique<IQLanczosScaler>(stored, target, bytes,
                                                   [&upright](int y, const uchar* row) { upright.place(y, row); });
        if (upright.straight())
            scaler->writeInto(image.bits(), image.bytesPerLine());
    }
    // At its own size and upright, each row is decoded into its place.
    const bool inPlace = !scaler && upright.straight();
    if (TIFFScanlineSize(tiff) < tmsize_t(stored.width()) * (grey ? 1 : 3) * (deep ? 2 : 1))
        return QImage();
    // Colour rows widened to Qt's layout: 32-bit words, or four 16-bit samples.
    std::vector<uchar> pixels(grey ? 0 : size_t(stored.width()) * size_t(bytes));
    int y = 0;
    const auto take = [&](const uchar* samples) {
        const uchar* row = samples;
        if (!grey) {
            uchar* to = inPlace ? image.scanLine(y) : pixels.data();
            if (deep)
                widenDeepRgb(reinterpret_cast<const quint16*>(samples), reinterpret_cast<quint16*>(to), stored.width());
            else
                IQPixelRows::rgbToRgb32(samples, reinterpret_cast<quint32*>(to), stored.width());
            row = to;
        } else if (inPlace && samples != image.constScanLine(y)) {
            std::memcpy(image.scanLine(y), samples, size_t(stored.width()) * size_t(bytes));
        }
        if (scaler)
            scaler->addRow(row);
        else if (!inPlace)
            upright.place(y, row);
        ++y;
    };
    const StripShares shares = stripShares(tiff, stored);
    const bool read = shares.worthIt()
        ? readStripsSideBySide(f, path, shares, stored, take, stopped)
        : readRowByRow(f, stored, inPlace && grey ? &image : nullptr, take, stopped);
    // Strips that hold fewer rows than the picture leave it unfinished.
    if (!read || y != stored.height())
        return QImage();
    setResolution(tiff, image);
    setProfile(tiff, image);
    return image;
}

} // namespace IQTiffRowReader
