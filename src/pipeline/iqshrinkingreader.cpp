// libvips pulls in GLib, whose headers name struct members "signals": they
// must come before any Qt header defines that word.
#include <vips/vips.h>

#include "pipeline/iqshrinkingreader.h"

#include "pipeline/iqscaledread.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <cstring>
#include <mutex>

namespace {

// Rows libvips keeps per filter and strip; a generous bound for its buffers.
constexpr qint64 kWorkingRows = 64;

void startVips()
{
    static std::once_flag once;
    std::call_once(once, [] {
        vips_init("vovu");
        // A damaged file is left to Qt's reader and its messages.
        vips_error_freeze();
        // Every file is read once: cached operations would only hold memory.
        vips_cache_set_max(0);
        vips_cache_set_max_files(0);
        // Files are read side by side, one thread each.
        vips_concurrency_set(1);
    });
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
            g_object_unref(image);
    }
};

// Read top to bottom once; a file cut short fails rather than giving a
// part of the picture. Only JPEG decodes smaller (shrink above 1).
VipsImage* open(const QByteArray& name, int shrink = 1)
{
    if (shrink > 1) {
        return vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                        VIPS_FAIL_ON_TRUNCATED, "shrink", shrink, nullptr);
    }
    return vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL, "fail_on",
                                    VIPS_FAIL_ON_TRUNCATED, nullptr);
}

// libvips keeps row buffers per thread until told the thread is done with
// it; kept, they would add up over the batch's threads outside the budget.
struct ThreadBuffersFreed
{
    ~ThreadBuffersFreed() { vips_thread_shutdown(); }
};

bool knownLoader(const char* loader)
{
    if (!loader)
        return false;
    for (const char* name : {"VipsForeignLoadJpeg", "VipsForeignLoadPng", "VipsForeignLoadTiff",
                             "VipsForeignLoadWebp"}) {
        if (std::strncmp(loader, name, std::strlen(name)) == 0)
            return true;
    }
    return false;
}

bool plainPixels(VipsImage* image)
{
    if (vips_image_get_format(image) != VIPS_FORMAT_UCHAR)
        return false;
    const int bands = vips_image_get_bands(image);
    const VipsInterpretation space = vips_image_get_interpretation(image);
    if (bands == 1)
        return space == VIPS_INTERPRETATION_B_W;
    return (bands == 3 || bands == 4) && space == VIPS_INTERPRETATION_sRGB;
}

// The bands in the byte order of Qt's 32-bit formats, opaque when there was no alpha.
bool toQtOrder(VipsImage* in, Ref& out)
{
    Ref rgba;
    VipsImage* source = in;
    if (vips_image_get_bands(in) == 3) {
        if (vips_bandjoin_const1(in, &rgba.image, 255.0, nullptr))
            return false;
        source = rgba.image;
    }
    Ref bands[4];
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const int order[4] = {2, 1, 0, 3};
#else
    const int order[4] = {3, 0, 1, 2};
#endif
    VipsImage* ordered[4];
    for (int i = 0; i < 4; ++i) {
        if (vips_extract_band(source, &bands[i].image, order[i], nullptr))
            return false;
        ordered[i] = bands[i].image;
    }
    return vips_bandjoin(ordered, &out.image, 4, nullptr) == 0;
}

void freeBuffer(void* data)
{
    g_free(data);
}

} // namespace

namespace IQShrinkingReader {

bool canRead(const QString& path)
{
    startVips();
    const QByteArray name = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(name.constData());
    if (!knownLoader(loader)) {
        vips_error_clear();
        return false;
    }
    Ref header;
    header.image = open(name);
    if (!header.image) {
        vips_error_clear();
        return false;
    }
    // A TIFF's alpha may be premultiplied, which Qt reads as such.
    const bool tiff = std::strncmp(loader, "VipsForeignLoadTiff", 19) == 0;
    return vips_image_get_n_pages(header.image) == 1 && plainPixels(header.image)
        && !(tiff && vips_image_get_bands(header.image) == 4);
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    startVips();
    // Declared first, so it runs after every image here is released.
    const ThreadBuffersFreed freed;
    if (size.isEmpty())
        return QImage();
    const QByteArray name = QFile::encodeName(path);
    const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    // The size before the turn that Qt applies at the end.
    const QSize target = turned ? size.transposed() : size;
    Ref loaded;
    loaded.image = open(name);
    if (!loaded.image || !plainPixels(loaded.image)) {
        vips_error_clear();
        return QImage();
    }
    const int width = vips_image_get_width(loaded.image);
    const int height = vips_image_get_height(loaded.image);
    if (std::strncmp(vips_foreign_find_load(name.constData()), "VipsForeignLoadJpeg", 19) == 0) {
        // libjpeg shrinks by 2, 4 or 8 while it decodes; the largest that still
        // leaves no less than the target, so the filter below makes the pixels.
        const QSize scaled = jpegScaledDecodeSize(QSize(width, height), target);
        if (scaled.isValid()) {
            g_object_unref(loaded.image);
            loaded.image = open(name, (width + scaled.width() - 1) / scaled.width());
            if (!loaded.image) {
                vips_error_clear();
                return QImage();
            }
        }
    }
    Ref shrunk;
    VipsImage* current = loaded.image;
    if (vips_image_get_width(current) != target.width() || vips_image_get_height(current) != target.height()) {
        // Lanczos, over premultiplied colour so that clear pixels do not bleed in.
        const bool alpha = vips_image_get_bands(current) == 4;
        Ref premultiplied, resized, straight;
        VipsImage* input = current;
        if (alpha) {
            if (vips_premultiply(current, &premultiplied.image, nullptr))
                return vips_error_clear(), QImage();
            input = premultiplied.image;
        }
        if (vips_resize(input, &resized.image, double(target.width()) / vips_image_get_width(input), "vscale",
                        double(target.height()) / vips_image_get_height(input), "kernel",
                        VIPS_KERNEL_LANCZOS3, nullptr))
            return vips_error_clear(), QImage();
        VipsImage* output = resized.image;
        if (alpha) {
            if (vips_unpremultiply(resized.image, &straight.image, nullptr))
                return vips_error_clear(), QImage();
            output = straight.image;
        }
        if (vips_cast_uchar(output, &shrunk.image, nullptr))
            return vips_error_clear(), QImage();
        current = shrunk.image;
    }
    if (vips_image_get_width(current) != target.width() || vips_image_get_height(current) != target.height()) {
        vips_error_clear();
        return QImage();
    }
    const bool grey = vips_image_get_bands(current) == 1;
    const bool alpha = vips_image_get_bands(current) == 4;
    Ref ordered;
    VipsImage* pixels = current;
    if (!grey) {
        if (!toQtOrder(current, ordered)) {
            vips_error_clear();
            return QImage();
        }
        pixels = ordered.image;
    }
    size_t bytes = 0;
    void* data = vips_image_write_to_memory(pixels, &bytes);
    if (!data) {
        vips_error_clear();
        return QImage();
    }
    QImage image;
    const int rowBytes = target.width();
    if (grey) {
        // Qt wants rows in whole 32-bit words; libvips packs them.
        image = QImage(target, QImage::Format_Grayscale8);
        if (!image.isNull()) {
            for (int y = 0; y < target.height(); ++y)
                std::memcpy(image.scanLine(y), static_cast<const uchar*>(data) + qsizetype(y) * rowBytes, rowBytes);
        }
        g_free(data);
    } else {
        image = QImage(static_cast<uchar*>(data), target.width(), target.height(), qsizetype(rowBytes) * 4,
                       alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, freeBuffer, data);
        if (image.isNull())
            g_free(data);
    }
    if (image.isNull())
        return image;

    // libvips counts pixels per millimetre.
    const double xres = vips_image_get_xres(current);
    const double yres = vips_image_get_yres(current);
    if (xres > 0 && yres > 0) {
        image.setDotsPerMeterX(qRound(xres * 1000.0));
        image.setDotsPerMeterY(qRound(yres * 1000.0));
    }
    const void* profile = nullptr;
    size_t profileBytes = 0;
    if (vips_image_get_typeof(current, VIPS_META_ICC_NAME)
        && vips_image_get_blob(current, VIPS_META_ICC_NAME, &profile, &profileBytes) == 0 && profile) {
        image.setColorSpace(QColorSpace::fromIccProfile(
            QByteArray(static_cast<const char*>(profile), qsizetype(profileBytes))));
    }
    // The texts the file carries, as Qt's reader finds them: the writers pass them on.
    QImageReader texts(path);
    const QStringList keys = texts.textKeys();
    for (const QString& key : keys)
        image.setText(key, texts.text(key));
    // Turned as Qt's reader turns: mirrors first, then the quarter turn.
    const bool mirrorH = transformation.testFlag(QImageIOHandler::TransformationMirror);
    const bool mirrorV = transformation.testFlag(QImageIOHandler::TransformationFlip);
    if (mirrorH || mirrorV)
        image = std::move(image).mirrored(mirrorH, mirrorV);
    if (turned)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

qint64 workingBytes(const QSize& source, const QSize& size, QImageIOHandler::Transformations transformation)
{
    const qint64 rows = source.isValid() ? 2 * kWorkingRows * 4 * qint64(qMax(source.width(), source.height())) : 0;
    const qint64 turn = transformation == QImageIOHandler::TransformationNone ? 0 : qint64(size.width()) * size.height() * 4;
    return rows + turn;
}

} // namespace IQShrinkingReader
