#include "pipeline/iqtiffsavinghelper.h"

#include <QImageWriter>

#include "codecs/iqjpegrowreader.h"
#include "codecs/iqtiffquieterrors.h"
#include "codecs/iqtiffrowwriter.h"
#include "pipeline/iqoutputfile.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.depth() == 64) {
            const auto* row = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (row[x].alpha() != 0xffff)
                    return false;
        } else {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(row[x]) != 0xff)
                    return false;
        }
    }
    return true;
}

// Qt's TIFF writer stores a 1-bit picture as black and white whatever its
// two colours: one of other colours goes as a palette.
QImage keptColours(const QImage& image)
{
    if (image.format() != QImage::Format_Mono && image.format() != QImage::Format_MonoLSB)
        return image;
    const QList<QRgb> table = image.colorTable();
    const QList<QRgb> blackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    const QList<QRgb> whiteBlack{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    if (table == blackWhite || table == whiteBlack)
        return image;
    return image.convertToFormat(QImage::Format_Indexed8);
}

// Qt writes a premultiplied picture as associated alpha, which readers that
// ignore the distinction show dark: the writer gets straight alpha. A picture
// whose every pixel is opaque is written as 24-bit RGB.
QImage straightAlpha(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage straight;
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA64:
        straight = image;
        break;
    case QImage::Format_RGBA8888_Premultiplied:
        straight = image.convertToFormat(QImage::Format_RGBA8888);
        break;
    case QImage::Format_RGBA64_Premultiplied:
        straight = image.convertToFormat(QImage::Format_RGBA64);
        break;
    default:
        straight = image.convertToFormat(QImage::Format_ARGB32);
        break;
    }
    if (opaque(straight))
        return image.convertToFormat(image.depth() == 64 ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    return straight;
}

} // namespace

bool IQTiffSavingHelper::save(const QImage& image, const QString& path)
{
    failure.clear();
    if (image.isNull())
        return false;
    // From the stop on, the file refuses every write and libtiff gives up
    // without printing the error it would for a full disk.
    std::optional<IQTiffQuietErrors> quiet;
    IQOutputFile file(path);
    if (stopCheck) {
        file.setStopCheck([this, &quiet] {
            if (!stopCheck())
                return false;
            if (!quiet)
                quiet.emplace();
            return true;
        });
    }
    if (!file.begin()) {
        failure = file.reason();
        return false;
    }
    QImageWriter writer(&file, QByteArrayLiteral("tiff"));
    // Qt's TIFF writer knows only 0 (none) and 1 (LZW); other values would silently mean none.
    if (writer.supportsOption(QImageIOHandler::CompressionRatio))
        writer.setCompression(compression != 0 ? 1 : 0);
    // Qt's TIFF writer does not look at what each write took; the file does.
    if (!writer.write(straightAlpha(keptColours(image)))) {
        failure = file.reason().isEmpty() ? writer.errorString() : file.reason();
        return false;
    }
    if (!file.commit()) {
        failure = file.reason();
        return false;
    }
    return true;
}

bool IQTiffSavingHelper::saveTiff(const QImage& image, const QString& path, bool compression, QString* reason,
                                  std::function<bool()> stopCheck)
{
    if (image.isNull())
        return false;
    IQTiffSavingHelper helper;
    helper.compression = compression ? 1 : 0;
    helper.stopCheck = std::move(stopCheck);
    const bool ok = helper.save(image, path);
    if (!ok && reason)
        *reason = helper.errorString();
    return ok;
}

bool IQTiffSavingHelper::copyJpeg(IQJpegRowReader& rows, const QString& path, bool compression, int dotsPerMeter,
                                  QString* reason, std::function<bool()> stopCheck, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    const QSize size = rows.size();
    if (size.isEmpty())
        return false;
    IQTiffRowWriter::Layout layout;
    layout.size = size;
    layout.grey = rows.isGrey();
    // What Qt's reader leaves a picture whose file gives no density.
    const QImage plain(1, 1, QImage::Format_RGB32);
    layout.dotsPerMeterX = dotsPerMeter > 0 ? dotsPerMeter
        : rows.dotsPerMeterX() > 0          ? rows.dotsPerMeterX()
                                            : plain.dotsPerMeterX();
    layout.dotsPerMeterY = dotsPerMeter > 0 ? dotsPerMeter
        : rows.dotsPerMeterY() > 0          ? rows.dotsPerMeterY()
                                            : plain.dotsPerMeterY();
    layout.iccProfile = rows.iccProfile();
    layout.lzw = compression;

    IQOutputFile file(path);
    file.setStopCheck(stopCheck);
    IQTiffRowWriter writer;
    if (!file.begin() || !writer.begin(&file, layout)) {
        if (reason)
            *reason = file.reason();
        return false;
    }
    std::vector<uchar> row(size_t(size.width()) * (layout.grey ? 1 : 3));
    for (int y = 0; y < size.height(); ++y) {
        if (!rows.readRow(row.data())) {
            if (unreadable)
                *unreadable = !(stopCheck && stopCheck());
            return false;
        }
        if (!writer.writeRow(row.data())) {
            if (reason)
                *reason = file.reason();
            return false;
        }
    }
    if (!rows.finish()) {
        if (unreadable)
            *unreadable = !(stopCheck && stopCheck());
        return false;
    }
    if (!writer.finish() || !file.commit()) {
        if (reason)
            *reason = file.reason();
        return false;
    }
    return true;
}
