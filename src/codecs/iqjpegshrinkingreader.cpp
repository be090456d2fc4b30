#include "codecs/iqjpegshrinkingreader.h"

#include <QColorSpace>
#include <QFile>
#include <QList>
#include <QPair>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "codecs/iqdecodedamage.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegdecode.h"
#include "codecs/iqlanczosscaler.h"
#include "codecs/iquprightrows.h"

namespace {

using IQImageReadLimit::Refusal;
using namespace IQJpegDecode;

// The shrinking read's own state besides libjpeg's.
struct ShrinkingDecode : Decode
{
    QImage image;
    std::vector<uchar> row;
    std::unique_ptr<IQLanczosScaler> scaler;
    QByteArray profile;
    QList<QPair<QString, QString>> texts;
    // Where the stored picture's rows go in the upright one.
    IQUprightRows upright;
    // Ink decoded as it is stored, made colour row by row.
    bool cmyk = false;
};

// Four inks as Adobe stores them (inverted), which is how Qt's reader takes
// every CMYK JPEG: each colour is its ink scaled by the black.
bool takesCmyk(const jpeg_decompress_struct& info)
{
    return info.data_precision == 8 && info.num_components == 4
        && (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK);
}

// A row of inks into Qt's 32-bit words in place, as Qt's reader makes them.
void cmykToRgb32(uchar* row, int width)
{
    auto* to = reinterpret_cast<quint32*>(row);
    for (int x = 0; x < width; ++x, row += 4) {
        const int k = row[3];
        to[x] = qRgb(k * row[0] / 255, k * row[1] / 255, k * row[2] / 255);
    }
}

// The comments as Qt's reader takes them: "key: value", or a plain
// description.
void readTexts(const jpeg_decompress_struct& info, QList<QPair<QString, QString>>* texts)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_COM)
            continue;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length));
        const qsizetype colon = text.indexOf(QLatin1String(": "));
        if (colon < 0 || text.indexOf(QLatin1Char(' ')) < colon)
            texts->append({QStringLiteral("Description"), text});
        else
            texts->append({text.left(colon), text.mid(colon + 2)});
    }
}

// The row loop, after the jump point: no object here has a destructor.
bool decodeRows(ShrinkingDecode& d, const std::function<bool()>& stopped)
{
    jpeg_decompress_struct& info = d.info;
    const bool straight = !d.scaler && d.upright.straight();
    while (info.output_scanline < info.output_height) {
        if (info.output_scanline % kRowsBetweenStops == 0 && stopped && stopped())
            return false;
        const int y = int(info.output_scanline);
        JSAMPROW row = straight ? d.image.scanLine(y) : d.row.data();
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
        if (d.cmyk)
            cmykToRgb32(row, int(info.output_width));
        if (d.scaler)
            d.scaler->addRow(row);
        else if (!straight)
            d.upright.place(y, row);
    }
    jpeg_finish_decompress(&info);
    return !d.errors.cutShort;
}

// libjpeg shrinks by 2, 4 or 8 while it decodes: the most that still leaves
// no less than the target, so the filter makes the pixels. libjpeg's own
// sizes follow.
void chooseScale(jpeg_decompress_struct& info, const QSize& stored, const QSize& target)
{
    const QSize scaled = IQJpegShrinkingReader::scaledDecodeSize(stored, target);
    for (const unsigned divisor : {8u, 4u, 2u}) {
        const QSize by((stored.width() + int(divisor) - 1) / int(divisor),
                       (stored.height() + int(divisor) - 1) / int(divisor));
        if (scaled.isValid() && by == scaled) {
            info.scale_num = 1;
            info.scale_denom = divisor;
            break;
        }
    }
    jpeg_calc_output_dimensions(&info);
}

// Whether the picture, our rows and the filter fit in the reading limit.
bool allowMemory(jpeg_decompress_struct& info, const QSize& size, const QSize& decoded, const QSize& target)
{
    qint64 working = qint64(decoded.width()) * info.output_components;
    if (decoded != target)
        working = IQImageReadLimit::sum(working, IQLanczosScaler::workingBytes(decoded, target, info.output_components));
    return IQJpegDecode::allowMemory(info, size, info.output_components * 8, working);
}

} // namespace

namespace IQJpegShrinkingReader {

QSize scaledDecodeSize(const QSize& stored, const QSize& wanted)
{
    if (stored.isEmpty() || wanted.isEmpty())
        return QSize();
    for (int divisor : {8, 4, 2}) {
        const QSize scaled((stored.width() + divisor - 1) / divisor,
                           (stored.height() + divisor - 1) / divisor);
        // The sizes libjpeg's DCT scaling lands on, so the reader adds no
        // resample of its own. Taken only where the picture itself spans the
        // wanted size: a last pixel of an odd size is partly padding.
        if (qint64(stored.width()) >= qint64(wanted.width()) * divisor
            && qint64(stored.height()) >= qint64(wanted.height()) * divisor)
            return scaled;
    }
    return QSize();
}

bool isJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(3);
    return head.size() == 3 && uchar(head[0]) == 0xff && uchar(head[1]) == 0xd8 && uchar(head[2]) == 0xff;
}

QSize storedSize(const QString& path)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return QSize();
    if (setjmp(d->errors.jump))
        return QSize();
    start(*d, false);
    return QSize(int(d->info.image_width), int(d->info.image_height));
}

bool canRead(const QString& path)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return false;
    if (setjmp(d->errors.jump))
        return false;
    start(*d, false);
    return takes(d->info) || takesCmyk(d->info);
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped, IQImageReadLimit::Refusal* refusal)
{
    const auto d = std::make_unique<ShrinkingDecode>();
    if (size.isEmpty() || !prepare(*d, path))
        return QImage();
    if (setjmp(d->errors.jump)) {
        if (refusal)
            *refusal = overLimit(d->errors) ? Refusal::OverLimit : d->errors.refusal;
        return QImage();
    }
    start(*d, true);
    jpeg_decompress_struct& info = d->info;
    d->cmyk = takesCmyk(info);
    if (!takes(info) && !d->cmyk)
        return QImage();
    // Read while the header is fresh; the markers go with the decode.
    JOCTET* profile = nullptr;
    unsigned int profileBytes = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileBytes) && profile) {
        d->profile = QByteArray(reinterpret_cast<const char*>(profile), qsizetype(profileBytes));
        std::free(profile);
    }
    readTexts(info, &d->texts);
    // The size before the turn that Qt applies at the end.
    const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize target = turned ? size.transposed() : size;
    const QSize stored(int(info.image_width), int(info.image_height));
    if (target.width() > stored.width() || target.height() > stored.height())
        return QImage();
    const bool grey = info.num_components == 1;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = grey ? JCS_GRAYSCALE : d->cmyk ? JCS_CMYK : JCS_EXT_BGRX;
#else
    info.out_color_space = grey ? JCS_GRAYSCALE : d->cmyk ? JCS_CMYK : JCS_EXT_XRGB;
#endif
    chooseScale(info, stored, target);
    // The decode's size and the share of the picture it spans as libjpeg
    // makes them: a last pixel of a scaled odd size is only partly picture.
    const QSize decoded(int(info.output_width), int(info.output_height));
    const QSizeF covered = QSizeF(stored) * info.min_DCT_scaled_size / DCTSIZE;
    if (decoded.width() < target.width() || decoded.height() < target.height())
        return QImage();
    if (!allowMemory(info, size, decoded, target)) {
        if (refusal)
            *refusal = Refusal::OverLimit;
        return QImage();
    }
    watch(*d, stopped);
    jpeg_start_decompress(&info);
    d->image = QImage(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (d->image.isNull())
        return QImage();
    d->upright = IQUprightRows(&d->image, transformation);
    d->row.resize(size_t(decoded.width()) * size_t(info.output_components));
    if (decoded != target) {
        const IQUprightRows* upright = &d->upright;
        d->scaler = std::make_unique<IQLanczosScaler>(decoded, target, info.output_components,
                                                      [upright](int y, const uchar* row) { upright->place(y, row); },
                                                      covered);
        if (upright->straight())
            d->scaler->writeInto(d->image.bits(), d->image.bytesPerLine());
    }
    if (!decodeRows(*d, stopped))
        return QImage();
    if (d->errors.num_warnings > 0)
        IQDecodeDamage::report();

    // As Qt's reader counts the file's density.
    if (info.density_unit == 1 || info.density_unit == 2) {
        const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : 100.0;
        d->image.setDotsPerMeterX(int(perMetre * info.X_density));
        d->image.setDotsPerMeterY(int(perMetre * info.Y_density));
    }
    if (!d->profile.isEmpty())
        d->image.setColorSpace(QColorSpace::fromIccProfile(d->profile));
    for (const auto& [key, value] : std::as_const(d->texts))
        d->image.setText(key, value);
    return std::move(d->image);
}

qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    const auto d = std::make_unique<Decode>();
    if (size.isEmpty() || !prepare(*d, path))
        return 0;
    if (setjmp(d->errors.jump))
        return 0;
    start(*d, false);
    const jpeg_decompress_struct& info = d->info;
    if (!takes(info) && !takesCmyk(info))
        return 0;
    const QSize target = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    const QSize stored(int(info.image_width), int(info.image_height));
    chooseScale(d->info, stored, target);
    const QSize decoded(int(info.output_width), int(info.output_height));
    // libjpeg's sample rows (a few block rows of each component, before and
    // after upsampling) and our own row.
    const qint64 rows = qint64(decoded.width()) * 4 * (1 + 4 * 8 * info.max_v_samp_factor);
    const qint64 filter = decoded == target ? 0 : IQLanczosScaler::workingBytes(decoded, target, 4);
    return coefficientBytes(info) + rows + filter;
}

} // namespace IQJpegShrinkingReader
