// Before any Qt header: see there.
#include "codecs/iqvipslibrary.h"

#include "codecs/iqshrinkingreader.h"

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegshrinkingreader.h"
#include "codecs/iqpixelrows.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqtiffkindreader.h"
#include "codecs/iqtiffrowreader.h"
#include "codecs/iqwebpstillreader.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>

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

QImage readPixels(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
                  const std::function<bool()>& stopped, int threads, Refusal* refusal, bool narrow)
{
    if (IQJpegShrinkingReader::isJpeg(path))
        return IQJpegShrinkingReader::read(path, size, transformation, stopped, refusal);
    if (IQPngChunks::isPng(path)) {
        if (transformation == QImageIOHandler::TransformationNone && IQPngRowReader::takes(path, size))
            return IQPngRowReader::read(path, size, stopped, refusal, narrow);
        return IQShrinkingReader::canRead(path, size)
            ? readThroughVips(path, size, transformation, stopped, threads, refusal)
            : QImage();
    }
    if (IQTiffKindReader::takes(path, 0))
        return IQTiffKindReader::read(path, 0, size, transformation, stopped, refusal);
    if (IQTiffRowReader::reads(path, size))
        return IQTiffRowReader::read(path, size, transformation, stopped, refusal);
    if (IQWebpStillReader::isWebp(path)) {
        // Animations are Qt's.
        const QSize stored = IQWebpStillReader::stillSize(path);
        if (!stored.isValid())
            return QImage();
        if (size == stored && transformation == QImageIOHandler::TransformationNone)
            return IQWebpStillReader::read(path, stopped, refusal);
        return readWebpThroughVips(path, size, transformation, stopped, threads, refusal);
    }
    if (IQTiffRowReader::isTiff(path) && !IQTiffRowReader::leavesToLibvips(path, size))
        return QImage();
    return readThroughVips(path, size, transformation, stopped, threads, refusal);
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

bool hasAlpha(const QString& path)
{
    // Qt's VovU reader does not tell before it decodes.
    if (IQWebpStillReader::isWebp(path))
        return IQWebpStillReader::hasAlpha(path);
    // A PNG's from its header alone, without unpacking its texts as Qt does;
    // a TIFF's where Qt's reader would tell it wrong.
    QImage::Format format = IQPngRowReader::headerFormat(path);
    if (format == QImage::Format_Invalid)
        format = IQTiffKindReader::pageFormat(path);
    if (format == QImage::Format_Invalid)
        format = IQTiffRowReader::headerFormat(path);
    if (format == QImage::Format_Invalid) {
        QFile file(path);
        QImageReader reader;
        IQProbedFile::setSource(reader, file);
        format = reader.imageFormat();
    }
    return format > QImage::Format_Invalid && format < QImage::NImageFormats
        && QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
}

} // namespace

namespace IQShrinkingReader {

bool canRead(const QString& path, const QSize& size)
{
    // JPEGs never start libvips, which loads its modules when it starts.
    if (IQJpegShrinkingReader::isJpeg(path))
        return IQJpegShrinkingReader::canRead(path);
    // A PNG at its own size is read by libpng alone, or else by Qt, whose
    // format it keeps; shrunk, by libpng and our filter, or else by libvips.
    if (IQPngChunks::isPng(path)) {
        if (IQPngRowReader::takes(path, size))
            return true;
        // At its own size, libvips takes only what Qt's reader gets wrong.
        const QSize stored = IQPngRowReader::storedSize(path);
        if (!stored.isValid() || (size == stored && !IQPngRowReader::misreadByQt(path)))
            return false;
    }
    // Plain TIFFs go to libtiff row by row, and the kinds Qt's reader gets
    // wrong to libtiff sample by sample, without starting libvips; of the
    // others libvips takes those Qt reads in the same format.
    if (IQTiffKindReader::takes(path, 0) || IQTiffRowReader::reads(path, size))
        return true;
    if (IQTiffRowReader::isTiff(path) && !IQTiffRowReader::leavesToLibvips(path, size))
        return false;
    if (IQWebpStillReader::isWebp(path))
        return IQWebpStillReader::stillSize(path).isValid();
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

bool misreadByQt(const QString& path, int page)
{
    if (IQPngChunks::isPng(path))
        return page <= 0 && IQPngRowReader::misreadByQt(path);
    return IQTiffRowReader::misreadByQt(path, page) || IQTiffKindReader::takes(path, page);
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped, int threads, Refusal* refusal, bool narrow)
{
    Refusal refused = Refusal::None;
    QImage image;
    // Every buffer is counted against the reading limit first; should memory
    // still run out, the file is refused, and the program goes on.
    try {
        image = readPixels(path, size, transformation, stopped, threads, &refused, narrow);
    } catch (const std::bad_alloc&) {
        image = QImage();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    // JPEGs and PNGs come with their texts as Qt's reader sets them.
    if (image.isNull() || IQJpegShrinkingReader::isJpeg(path) || IQPngChunks::isPng(path))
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
    try {
        if (IQTiffKindReader::takes(path, page)) {
            image = IQTiffKindReader::read(path, page, QSize(), transformation, stopped, &refused);
        } else if (IQTiffRowReader::isTiff(path)) {
            image = readThroughVips(path, QSize(), transformation, stopped, 1, &refused, page);
        } else if (page == 0) {
            const QSize stored = IQPngRowReader::storedSize(path);
            const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
            if (stored.isValid())
                image = readPixels(path, turned ? stored.transposed() : stored, transformation, stopped, 1, &refused,
                                   false);
        }
    } catch (const std::bad_alloc&) {
        image = QImage();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    if (!image.isNull() && IQTiffRowReader::isTiff(path))
        setTexts(path, image);
    return image;
}

bool narrows(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    return transformation == QImageIOHandler::TransformationNone && IQPngChunks::isPng(path)
        && IQPngRowReader::narrows(path, size);
}

qint64 workingBytes(const QString& path, const QSize& source, const QSize& size,
                    QImageIOHandler::Transformations transformation, int threads)
{
    if (transformation == QImageIOHandler::TransformationNone) {
        if (const qint64 png = IQPngRowReader::workingBytes(path, size))
            return png;
    }
    if (IQJpegShrinkingReader::isJpeg(path)) {
        if (const qint64 jpeg = IQJpegShrinkingReader::workingBytes(path, size, transformation))
            return jpeg;
    }
    // Nothing for a TIFF that reader does not take.
    if (const qint64 kind = IQTiffKindReader::workingBytes(path, size, transformation))
        return kind;
    if (const qint64 tiff = IQTiffRowReader::workingBytes(path, size, transformation))
        return tiff;
    // libvips premultiplies a picture with alpha into floats before it
    // shrinks it.
    const bool shrunk = size != source && size != source.transposed();
    const qint64 filter = (shrunk && hasAlpha(path) ? 4 : 1) * workingBytes(source, threads);
    if (IQWebpStillReader::isWebp(path)) {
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
