// Before any Qt header: see there.
#include "codecs/iqvipslibrary.h"

#include "codecs/iqshrinkingreader.h"

#include "codecs/iqbitfieldsreader.h"
#include "codecs/iqbmprunsreader.h"
#include "codecs/iqgifframereader.h"
#include "codecs/iqgifinterlacedreader.h"
#include "codecs/iqiconfile.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegshrinkingreader.h"
#include "codecs/iqpixelrows.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqtiffkindreader.h"
#include "codecs/iqtiffrowreader.h"
#include "codecs/iqsmoothscale.h"
#include "codecs/iqwebpstillreader.h"
#include "codecs/iqxbmreader.h"

#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

#include <cstring>
#include <mutex>
#include <new>

namespace {

// Rows of the source libvips holds in its strips and line caches while it
// decodes and filters: a 6000 x 4000 TIFF shrunk by half measured about
// 30 MB, a 4000-wide JPEG shrunk while decoded far less.
constexpr qint64 kWorkingRows = 640;
// What each further thread of a read adds: its own strips (a 6000-wide TIFF
// measured about 4.4 MB a thread).
constexpr qint64 kThreadRows = 96;

// Only called once startVips() said the library is there.
const IQVipsLibrary& vips()
{
    return *IQVipsLibrary::get();
}

// False when libvips cannot be loaded: the callers then leave the file to Qt.
bool startVips()
{
    if (!IQVipsLibrary::get())
        return false;
    static std::once_flag once;
    std::call_once(once, [] {
        vips().init("vovu");
        // A damaged file is left to Qt's reader and its messages.
        vips().error_freeze();
        // Every file is read once: cached operations would only hold memory.
        vips().cache_set_max(0);
        vips().cache_set_max_files(0);
        // Files are read side by side, one thread each.
        vips().concurrency_set(1);
    });
    return true;
}

// Owns one reference of a libvips image.
struct Ref
{
    VipsImage* image = nullptr;
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref()
    {
        if (image)
            vips().object_unref(image);
    }
};

// Read top to bottom once; a file cut short fails rather than giving a
// part of the picture. page: a TIFF's page, counted from 0; -1 for the
// loader's first picture (other loaders take no page).
VipsImage* open(const QByteArray& name, int page = -1)
{
    if (page >= 0)
        return vips().image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                          VIPS_FAIL_ON_TRUNCATED, "page", page, nullptr);
    return vips().image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                      VIPS_FAIL_ON_TRUNCATED, nullptr);
}

// libvips keeps row buffers per thread until told the thread is done with
// it; kept, they would add up over the batch's threads outside the budget.
struct ThreadBuffersFreed
{
    ~ThreadBuffersFreed() { vips().thread_shutdown(); }
};

bool knownLoader(const char* loader)
{
    if (!loader)
        return false;
    for (const char* name : {"VipsForeignLoadPng", "VipsForeignLoadTiff"}) {
        if (std::strncmp(loader, name, std::strlen(name)) == 0)
            return true;
    }
    return false;
}

// 16-bit samples, which Qt's readers keep in their 64-bit and 16-bit grey
// formats.
bool deepPixels(VipsImage* image)
{
    return vips().image_get_format(image) == VIPS_FORMAT_USHORT;
}

bool plainPixels(VipsImage* image)
{
    const VipsBandFormat format = vips().image_get_format(image);
    if (format != VIPS_FORMAT_UCHAR && format != VIPS_FORMAT_USHORT)
        return false;
    const bool deep = format == VIPS_FORMAT_USHORT;
    const int bands = vips().image_get_bands(image);
    const VipsInterpretation space = vips().image_get_interpretation(image);
    // Grey with alpha comes as Qt's colour with alpha.
    if (bands == 1 || bands == 2)
        return space == (deep ? VIPS_INTERPRETATION_GREY16 : VIPS_INTERPRETATION_B_W);
    return (bands == 3 || bands == 4) && space == (deep ? VIPS_INTERPRETATION_RGB16 : VIPS_INTERPRETATION_sRGB);
}

// One pixel of libvips' grey and alpha, RGB or RGBA bytes as a Qt word.
inline QRgb qtWord(const uchar* p, int bands)
{
    if (bands == 2)
        return qRgba(p[0], p[0], p[0], p[1]);
    return bands == 3 ? qRgb(p[0], p[1], p[2]) : qRgba(p[0], p[1], p[2], p[3]);
}

// The upright picture being filled from libvips' strips.
struct Upright
{
    QImage image;
    int width = 0;
    int height = 0;
    int bands = 0;
    bool deep = false;
    bool turned = false;
    bool mirrorH = false;
    bool mirrorV = false;
    const std::function<bool()>* stopped = nullptr;
};

// One pixel of libvips' samples into Qt's layout: grey bytes or words, Qt's
// 32-bit words, or 16-bit R, G, B, A.
inline void putPixel(const uchar* from, uchar* to, int bands, bool deep)
{
    if (!deep) {
        if (bands == 1)
            *to = *from;
        else
            *reinterpret_cast<QRgb*>(to) = qtWord(from, bands);
        return;
    }
    quint16 samples[4] = {0, 0, 0, 0xffff};
    if (bands == 2) {
        std::memcpy(samples, from, 2);
        std::memcpy(samples + 3, from + 2, 2);
        samples[1] = samples[2] = samples[0];
    } else {
        std::memcpy(samples, from, size_t(bands) * 2);
    }
    std::memcpy(to, samples, bands == 1 ? 2 : 8);
}

// Puts one strip libvips made straight into Qt's own layout, turned as Qt's
// reader turns (mirrors first, then the quarter turn). libvips hands the
// strips over one at a time.
int writeStrip(VipsRegion* region, VipsRect* area, void* user)
{
    auto& to = *static_cast<Upright*>(user);
    // A huge picture takes many strips: a stop ends the read between two.
    if (to.stopped && *to.stopped && (*to.stopped)())
        return -1;
    const int w = to.width;
    const int h = to.height;
    const int bands = to.bands;
    uchar* bits = to.image.bits();
    const qsizetype bpl = to.image.bytesPerLine();
    const int pixelBytes = to.image.depth() / 8;
    const int sourceBytes = bands * (to.deep ? 2 : 1);
    for (int sy = area->top; sy < area->top + area->height; ++sy) {
        // As VIPS_REGION_ADDR(region, 0, sy), without the call it makes into
        // the library for the element size.
        const auto* from = static_cast<const uchar*>(region->data)
            + size_t(sy - region->valid.top) * VIPS_REGION_LSKIP(region) - ptrdiff_t(region->valid.left) * sourceBytes;
        // The row shown for this source row, or the column when turned:
        // shown (x, y) takes the mirrored picture's (y, h - 1 - x).
        const int my = to.mirrorV ? h - 1 - sy : sy;
        if (!to.turned && !to.mirrorH && bands == 3 && !to.deep) {
            // The common case, kept free of per-pixel choices.
            IQPixelRows::rgbToRgb32(from, reinterpret_cast<quint32*>(bits + my * bpl), w);
        } else if (!to.turned) {
            uchar* line = bits + my * bpl;
            for (int sx = 0; sx < w; ++sx) {
                const int x = to.mirrorH ? w - 1 - sx : sx;
                putPixel(from + sx * sourceBytes, line + x * pixelBytes, bands, to.deep);
            }
        } else {
            uchar* column = bits + qsizetype(h - 1 - my) * pixelBytes;
            for (int sx = 0; sx < w; ++sx) {
                const int y = to.mirrorH ? w - 1 - sx : sx;
                putPixel(from + sx * sourceBytes, column + y * bpl, bands, to.deep);
            }
        }
    }
    return 0;
}

QImage::Format formatOf(int bands, bool deep)
{
    if (bands == 1)
        return deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
    if (bands == 4 || bands == 2)
        return deep ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    return deep ? QImage::Format_RGBX64 : QImage::Format_RGB32;
}

// The picture made strip by strip, each strip put straight into the upright
// QImage: no packed copy of the whole picture, no second upright copy, no
// band reordering inside libvips. libvips may make the strips on as many
// threads as it is allowed.
QImage uprightImage(VipsImage* pixels, QImageIOHandler::Transformations transformation,
                    const std::function<bool()>& stopped)
{
    Upright to;
    to.stopped = &stopped;
    to.turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    to.mirrorH = transformation.testFlag(QImageIOHandler::TransformationMirror);
    to.mirrorV = transformation.testFlag(QImageIOHandler::TransformationFlip);
    to.width = vips().image_get_width(pixels);
    to.height = vips().image_get_height(pixels);
    to.bands = vips().image_get_bands(pixels);
    to.deep = deepPixels(pixels);
    to.image = QImage(to.turned ? QSize(to.height, to.width) : QSize(to.width, to.height),
                      formatOf(to.bands, to.deep));
    if (to.image.isNull())
        return QImage();
    if (vips().sink_disc(pixels, writeStrip, &to))
        return QImage();
    return std::move(to.image);
}

using IQImageReadLimit::Refusal;

// The picture of loaded shrunk to size, then turned; a null image when the
// reading limit refuses it or libvips fails. extra: what the caller holds
// besides, counted against the limit.
QImage shrinkThroughVips(VipsImage* loaded, const QSize& size, QImageIOHandler::Transformations transformation,
                         const std::function<bool()>& stopped, int threads, qint64 extra, Refusal* refusal)
{
    const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    // The size before the turn that Qt applies at the end.
    const QSize target = turned ? size.transposed() : size;
    // libvips' strips and line caches grow with the source's sides.
    const QSize source(vips().image_get_width(loaded), vips().image_get_height(loaded));
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(size.width(), size.height(),
                                                                 (vips().image_get_bands(loaded) == 1 ? 8 : 32)
                                                                     * (deepPixels(loaded) ? 2 : 1)),
                                  IQImageReadLimit::sum(extra, IQShrinkingReader::workingBytes(source, threads)))) {
        *refusal = Refusal::OverLimit;
        return QImage();
    }
    Ref shrunk;
    VipsImage* current = loaded;
    if (vips().image_get_width(current) != target.width() || vips().image_get_height(current) != target.height()) {
        // Lanczos, over premultiplied colour so that clear pixels do not bleed in.
        const int bands = vips().image_get_bands(current);
        const bool alpha = bands == 4 || bands == 2;
        Ref premultiplied, resized, straight;
        VipsImage* input = current;
        if (alpha) {
            if (vips().premultiply(current, &premultiplied.image, nullptr))
                return vips().error_clear(), QImage();
            input = premultiplied.image;
        }
        if (vips().resize(input, &resized.image, double(target.width()) / vips().image_get_width(input), "vscale",
                          double(target.height()) / vips().image_get_height(input), "kernel", VIPS_KERNEL_LANCZOS3,
                          nullptr))
            return vips().error_clear(), QImage();
        VipsImage* output = resized.image;
        if (alpha) {
            if (vips().unpremultiply(resized.image, &straight.image, nullptr))
                return vips().error_clear(), QImage();
            output = straight.image;
        }
        // Back to the samples' own depth.
        if (deepPixels(current) ? vips().cast_ushort(output, &shrunk.image, nullptr)
                                : vips().cast_uchar(output, &shrunk.image, nullptr))
            return vips().error_clear(), QImage();
        current = shrunk.image;
    }
    if (vips().image_get_width(current) != target.width() || vips().image_get_height(current) != target.height()) {
        vips().error_clear();
        return QImage();
    }
    // libvips takes the image's own hint over its process-wide one thread.
    if (threads > 1)
        vips().image_set_int(current, VIPS_META_CONCURRENCY, threads);
    QImage image = uprightImage(current, transformation, stopped);
    if (image.isNull())
        vips().error_clear();
    return image;
}

// page: a TIFF's page, -1 for the first picture; an invalid size reads the
// page at its own size.
QImage readThroughVips(const QString& path, QSize size, QImageIOHandler::Transformations transformation,
                       const std::function<bool()>& stopped, int threads, Refusal* refusal, int page = -1)
{
    if (!startVips())
        return QImage();
    // Declared first, so it runs after every image here is released.
    const ThreadBuffersFreed freed;
    if (size.isEmpty() && page < 0)
        return QImage();
    Ref loaded;
    loaded.image = open(QFile::encodeName(path), page);
    if (!loaded.image || !plainPixels(loaded.image)) {
        vips().error_clear();
        return QImage();
    }
    if (size.isEmpty()) {
        size = QSize(vips().image_get_width(loaded.image), vips().image_get_height(loaded.image));
        if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
            size.transpose();
    }
    QImage image = shrinkThroughVips(loaded.image, size, transformation, stopped, threads, 0, refusal);
    if (image.isNull())
        return image;

    // The metadata as Qt's readers take it (libvips reads only PNGs and
    // TIFFs here).
    if (IQPngChunks::isPng(path))
        IQPngRowReader::setMetadata(path, image);
    else
        IQTiffRowReader::setMetadata(path, image);
    return image;
}

// libwebp decodes the whole picture into our samples, which libvips shrinks
// and turns.
QImage readWebpThroughVips(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
                           const std::function<bool()>& stopped, int threads, Refusal* refusal)
{
    if (!startVips())
        return QImage();
    const ThreadBuffersFreed freed;
    if (size.isEmpty())
        return QImage();
    const qint64 filter = IQImageReadLimit::sum(IQImageReadLimit::pictureBytes(size.width(), size.height(), 32),
                                                IQShrinkingReader::workingBytes(IQWebpStillReader::stillSize(path), threads));
    const IQWebpStillReader::Samples samples = IQWebpStillReader::decode(path, filter, stopped, refusal);
    if (!samples.bytes)
        return QImage();
    const qint64 sampleBytes = qint64(samples.bands) * samples.size.width() * samples.size.height();
    Ref loaded;
    loaded.image = vips().image_new_from_memory(samples.bytes.get(), size_t(sampleBytes), samples.size.width(),
                                                samples.size.height(), samples.bands, VIPS_FORMAT_UCHAR);
    if (!loaded.image)
        return vips().error_clear(), QImage();
    QImage image = shrinkThroughVips(loaded.image, size, transformation, stopped, threads, sampleBytes, refusal);
    if (!image.isNull() && !samples.profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(samples.profile));
    return image;
}

// The readers here by the kind of file, told from its first bytes.
enum class Family
{
    Jpeg,
    Png,
    Tiff,
    Webp,
    Other
};

Family familyOf(const QString& path)
{
    if (IQJpegShrinkingReader::isJpeg(path))
        return Family::Jpeg;
    if (IQPngChunks::isPng(path))
        return Family::Png;
    if (IQTiffRowReader::isTiff(path))
        return Family::Tiff;
    if (IQWebpStillReader::isWebp(path))
        return Family::Webp;
    return Family::Other;
}

// Whether libvips reads the file at all, as the format Qt's reader gives:
// one page of plain samples through its PNG or TIFF loader.
bool vipsTakes(const QString& path)
{
    if (!startVips())
        return false;
    const QByteArray name = QFile::encodeName(path);
    const char* loader = vips().foreign_find_load(name.constData());
    if (!knownLoader(loader)) {
        vips().error_clear();
        return false;
    }
    Ref header;
    header.image = open(name);
    if (!header.image) {
        vips().error_clear();
        return false;
    }
    return vips().image_get_n_pages(header.image) == 1 && plainPixels(header.image);
}

using IQShrinkingReader::Choice;
using Reader = IQShrinkingReader::Choice::Reader;

// A kind Qt's reader gets wrong, read whole by its own reader, then scaled
// to size over premultiplied colour and turned as Qt would turn it.
QImage wholeKind(const Choice& choice, const QString& path, const QSize& size,
                 QImageIOHandler::Transformations transformation, Refusal* refusal)
{
    QImage image;
    switch (choice.reader) {
    case Reader::BmpRuns:
        image = IQBmpRunsReader::read(path, refusal);
        break;
    case Reader::Bitfields:
        image = IQBitfieldsReader::read(path, refusal);
        break;
    case Reader::IcoMasked:
        image = IQIconFile::readMaskedTrueColour(path, qMax(0, choice.page), refusal);
        break;
    case Reader::GifInterlaced:
        image = IQGifInterlacedReader::read(path, refusal);
        break;
    case Reader::Xbm:
        image = IQXbmReader::read(path, refusal);
        break;
    default:
        break;
    }
    if (image.isNull())
        return image;
    if (transformation != QImageIOHandler::TransformationNone) {
        if (transformation.testFlag(QImageIOHandler::TransformationMirror)
            || transformation.testFlag(QImageIOHandler::TransformationFlip))
            image.mirror(transformation.testFlag(QImageIOHandler::TransformationMirror),
                         transformation.testFlag(QImageIOHandler::TransformationFlip));
        if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
            image = image.transformed(QTransform().rotate(90));
    }
    if (!size.isValid() || size == image.size())
        return image;
    // Shrunk in full colour, as the engine shrinks a 1-bit picture, and
    // handed on with straight alpha as the kind was read.
    const bool alpha = image.hasAlphaChannel();
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage scaled = IQSmoothScale::scaled(image, size);
    return scaled.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage readPixels(const Choice& choice, const QString& path, const QSize& size,
                  QImageIOHandler::Transformations transformation, const std::function<bool()>& stopped, int threads,
                  Refusal* refusal, bool narrow)
{
    switch (choice.reader) {
    case Reader::Jpeg:
        return IQJpegShrinkingReader::read(path, size, transformation, stopped, refusal);
    case Reader::PngRows:
        return IQPngRowReader::read(path, size, stopped, refusal, narrow);
    case Reader::TiffKind:
        return IQTiffKindReader::read(path, choice.page, size, transformation, stopped, refusal);
    case Reader::TiffRows:
        return IQTiffRowReader::read(path, size, transformation, stopped, refusal);
    case Reader::Webp:
        return IQWebpStillReader::read(path, stopped, refusal);
    case Reader::WebpThroughVips:
        return readWebpThroughVips(path, size, transformation, stopped, threads, refusal);
    case Reader::Vips:
        return readThroughVips(path, size, transformation, stopped, threads, refusal,
                               choice.family == Choice::Family::Tiff && choice.page > 0 ? choice.page : -1);
    case Reader::BmpRuns:
    case Reader::Bitfields:
    case Reader::IcoMasked:
    case Reader::GifInterlaced:
    case Reader::Xbm:
        return wholeKind(choice, path, size, transformation, refusal);
    case Reader::Qt:
        break;
    }
    return QImage();
}

// The texts the file carries, as Qt's reader finds them: the writers pass them on.
void setTexts(const QString& path, QImage& image)
{
    QFile file(path);
    QImageReader texts;
    IQProbedFile::setSource(texts, file);
    const QStringList keys = texts.textKeys();
    for (const QString& key : keys)
        image.setText(key, texts.text(key));
}

// Whether the picture read has alpha: as the choice tells it (Qt's VovU
// reader does not before it decodes, nor its PNG reader without unpacking
// every text), or else as Qt's reader does.
bool hasAlpha(const Choice& choice, const QString& path)
{
    QImage::Format format = choice.format;
    if (format == QImage::Format_Invalid) {
        QFile file(path);
        QImageReader reader;
        IQProbedFile::setSource(reader, file);
        format = reader.imageFormat();
    }
    return format > QImage::Format_Invalid && format < QImage::NImageFormats
        && QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
}

// The choice, told from the file itself.
Choice chooseAfresh(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
                    int page);

} // namespace

namespace IQShrinkingReader {

Choice choose(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation, int page)
{
    // Kept for the questions that follow about the same file: the plan, the
    // read and its cost each ask, a thumbnail several times.
    struct Known
    {
        QString path;
        qint64 bytes = -1;
        QDateTime modified;
        QSize size;
        int transformation = 0;
        int page = 0;
        Choice choice;
    };
    constexpr int kKept = 4;
    thread_local std::array<Known, kKept> known;
    thread_local int next = 0;
    const QFileInfo info(path);
    const qint64 bytes = info.size();
    const QDateTime modified = info.lastModified();
    for (const Known& k : known) {
        if (k.path == path && k.bytes == bytes && k.modified == modified && k.size == size
            && k.transformation == int(transformation) && k.page == page)
            return k.choice;
    }
    Choice choice = chooseAfresh(path, size, transformation, page);
    known[size_t(next)] = Known{path, bytes, modified, size, int(transformation), page, choice};
    next = (next + 1) % kKept;
    return choice;
}

} // namespace IQShrinkingReader

namespace {

Choice chooseAfresh(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation, int page)
{
    Choice choice;
    choice.page = page;
    const bool asStored = transformation == QImageIOHandler::TransformationNone;
    switch (familyOf(path)) {
    case Family::Jpeg:
        choice.family = Choice::Family::Jpeg;
        // JPEGs never start libvips, which loads its modules when it starts.
        if (page <= 0 && IQJpegShrinkingReader::canRead(path))
            choice.reader = Reader::Jpeg;
        break;
    case Family::Png: {
        choice.family = Choice::Family::Png;
        if (page > 0)
            break;
        choice.misreadByQt = IQPngRowReader::misreadByQt(path);
        choice.format = IQPngRowReader::headerFormat(path);
        const QSize stored = IQPngRowReader::storedSize(path);
        // A page is read at its own size.
        const QSize wanted = size.isValid() ? size
            : transformation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                               : stored;
        // At its own size a PNG is read by libpng alone, or else by Qt, whose
        // format it keeps; shrunk, by libpng and our filter, or else by
        // libvips, which at its own size takes only what Qt gets wrong.
        if (IQPngRowReader::takes(path, wanted))
            choice.reader = asStored ? Reader::PngRows : Reader::Vips;
        else if (stored.isValid() && (wanted != stored || choice.misreadByQt))
            choice.reader = Reader::Vips;
        break;
    }
    case Family::Tiff: {
        choice.family = Choice::Family::Tiff;
        // Plain TIFFs go to libtiff row by row, and the kinds Qt's reader
        // gets wrong to libtiff sample by sample, without starting libvips;
        // of the others libvips takes those Qt reads in the same format.
        // page -1: whether Qt's reader gets any page wrong; the first is read.
        const bool kind = IQTiffKindReader::takes(path, qMax(0, page));
        choice.misreadByQt = IQTiffKindReader::takes(path, page) || IQTiffRowReader::misreadByQt(path, page);
        // The first page's format: a later page's would cost a walk to it
        // for each page of a file of thousands read in turn.
        if (page <= 0) {
            choice.format = IQTiffKindReader::pageFormat(path, 0);
            if (choice.format == QImage::Format_Invalid)
                choice.format = IQTiffRowReader::headerFormat(path);
        }
        // Plain tiles shrunk are libvips', whose filter the other streaming
        // shrinks share.
        if (kind && page <= 0 && IQTiffRowReader::shrinksPlainTiles(path, size)) {
            choice.reader = Reader::Vips;
            choice.askLibvips = true;
        } else if (kind) {
            choice.reader = Reader::TiffKind;
        } else if (page > 0) {
            choice.reader = Reader::Vips;
        } else if (IQTiffRowReader::reads(path, size)) {
            choice.reader = Reader::TiffRows;
        } else if (IQTiffRowReader::leavesToLibvips(path, size)) {
            choice.reader = Reader::Vips;
            choice.askLibvips = true;
        }
        break;
    }
    case Family::Webp: {
        choice.family = Choice::Family::Webp;
        // Not a still: an animation, whose frames libwebp gives.
        const QSize stored = IQWebpStillReader::stillSize(path);
        if (!stored.isValid())
            choice.frames = Choice::Frames::Webp;
        if (page > 0 || !stored.isValid())
            break;
        choice.format = IQWebpStillReader::hasAlpha(path) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        choice.reader = size == stored && asStored ? Reader::Webp : Reader::WebpThroughVips;
        break;
    }
    case Family::Other:
        if (IQGifFrameReader::isGif(path))
            choice.frames = Choice::Frames::Gif;
        if (IQIconFile::masksTrueColour(path, qMax(0, page))) {
            choice.reader = Reader::IcoMasked;
            choice.format = QImage::Format_ARGB32;
        } else if (page > 0) {
            break;
        } else if (IQBmpRunsReader::takes(path)) {
            choice.reader = Reader::BmpRuns;
            choice.format = QImage::Format_ARGB32;
        } else if (IQBitfieldsReader::takes(path)) {
            choice.reader = Reader::Bitfields;
            choice.format = IQBitfieldsReader::hasAlpha(path) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        } else if (IQGifInterlacedReader::takes(path)) {
            choice.reader = Reader::GifInterlaced;
        } else if (IQXbmReader::takes(path)) {
            choice.reader = Reader::Xbm;
            choice.format = QImage::Format_MonoLSB;
        } else if (IQIconFile::kindOf(path) == IQIconFile::Kind::None) {
            choice.reader = Reader::Vips;
            choice.askLibvips = true;
        }
        choice.misreadByQt = choice.reader != Reader::Vips && choice.reader != Reader::Qt;
        // An icon of several entries, one of them of the kind.
        if (page < 0 && !choice.misreadByQt)
            choice.misreadByQt = IQIconFile::masksTrueColour(path);
        break;
    }
    return choice;
}

} // namespace

namespace IQShrinkingReader {

bool canRead(const QString& path, const QSize& size)
{
    const Choice choice = choose(path, size);
    if (choice.reader == Reader::Qt)
        return false;
    return !choice.askLibvips || vipsTakes(path);
}

bool misreadByQt(const QString& path, int page)
{
    return choose(path, QSize(), QImageIOHandler::TransformationNone, page).misreadByQt;
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped, int threads, Refusal* refusal, bool narrow)
{
    Refusal refused = Refusal::None;
    QImage image;
    const Choice choice = choose(path, size, transformation);
    // Every buffer is counted against the reading limit first; should memory
    // still run out, the file is refused, and the program goes on.
    try {
        image = readPixels(choice, path, size, transformation, stopped, threads, &refused, narrow);
    } catch (const std::bad_alloc&) {
        image = QImage();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    // JPEGs and PNGs come with their texts as Qt's reader sets them.
    if (image.isNull() || choice.family == Choice::Family::Jpeg || choice.family == Choice::Family::Png)
        return image;
    setTexts(path, image);
    return image;
}

QImage readPage(const QString& path, int page, QImageIOHandler::Transformations transformation,
                const std::function<bool()>& stopped, Refusal* refusal)
{
    if (page < 0)
        return QImage();
    Refusal refused = Refusal::None;
    QImage image;
    const Choice choice = choose(path, QSize(), transformation, page);
    try {
        if (choice.family == Choice::Family::Tiff) {
            // Any page but one of the kinds libtiff reads here goes to libvips.
            image = choice.reader == Reader::TiffKind
                ? readPixels(choice, path, QSize(), transformation, stopped, 1, &refused, false)
                : readThroughVips(path, QSize(), transformation, stopped, 1, &refused, page);
        } else if (choice.misreadByQt && choice.family == Choice::Family::Other) {
            image = readPixels(choice, path, QSize(), transformation, stopped, 1, &refused, false);
        } else if (choice.family == Choice::Family::Png) {
            const QSize stored = IQPngRowReader::storedSize(path);
            const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
            if (stored.isValid())
                image = readPixels(choice, path, turned ? stored.transposed() : stored, transformation, stopped, 1,
                                   &refused, false);
        }
    } catch (const std::bad_alloc&) {
        image = QImage();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    if (!image.isNull() && choice.family == Choice::Family::Tiff)
        setTexts(path, image);
    return image;
}

bool narrows(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    // Only libpng rounds as it decodes; the choice tells whether it reads.
    return choose(path, size, transformation).reader == Reader::PngRows && IQPngRowReader::narrows(path, size);
}

qint64 workingBytes(const QString& path, const QSize& source, const QSize& size,
                    QImageIOHandler::Transformations transformation, int threads)
{
    const Choice choice = choose(path, size, transformation);
    // Each reader's own where it tells one; nothing where it does not take
    // the file after all.
    qint64 own = 0;
    switch (choice.reader) {
    case Reader::PngRows:
        own = IQPngRowReader::workingBytes(path, size);
        break;
    case Reader::Jpeg:
        own = IQJpegShrinkingReader::workingBytes(path, size, transformation);
        break;
    case Reader::TiffKind:
        own = IQTiffKindReader::workingBytes(path, size, transformation);
        break;
    case Reader::TiffRows:
        own = IQTiffRowReader::workingBytes(path, size, transformation);
        break;
    case Reader::BmpRuns:
    case Reader::Bitfields:
    case Reader::IcoMasked:
    case Reader::GifInterlaced:
    case Reader::Xbm:
        // The whole picture, and its premultiplied copy when shrunk.
        own = (size == source || size == source.transposed() ? 1 : 2)
            * IQImageReadLimit::pictureBytes(source.width(), source.height(), 32);
        break;
    default:
        break;
    }
    if (own)
        return own;
    // libvips premultiplies a picture with alpha into floats before it
    // shrinks it.
    const bool shrunk = size != source && size != source.transposed();
    const qint64 filter = (shrunk && hasAlpha(choice, path) ? 4 : 1) * workingBytes(source, threads);
    if (choice.family == Choice::Family::Webp) {
        // At its own size libwebp decodes straight into the picture; shrunk
        // or turned, into samples that libvips filters.
        const bool asStored = size == source && transformation == QImageIOHandler::TransformationNone;
        return IQWebpStillReader::workingBytes(path, !asStored) + (asStored ? 0 : filter);
    }
    return filter;
}

qint64 workingBytes(const QSize& source, int threads)
{
    const qint64 rows = kWorkingRows + qMax(0, threads - 1) * kThreadRows;
    return source.isValid() ? 2 * rows * 4 * qint64(qMax(source.width(), source.height())) : 0;
}

} // namespace IQShrinkingReader
