#include "pipeline/iqimagesavinghelper.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

#include "codecs/iqpngdeflatingdevice.h"
#include "codecs/iqpngrows.h"
#include "pipeline/iqoutputfile.h"
#include "pipeline/iqquietstopdevice.h"

#include <optional>

namespace {

// Formats whose files keep no alpha: Qt's writers would keep the colour under
// the clear pixels, which a shrunk picture has made black.
bool dropsAlpha(const QByteArray& format)
{
    return format == "jpg" || format == "jpeg" || format == "bmp";
}

// Formats whose files carry no colour profile: their pixels must be sRGB.
bool holdsProfile(const QByteArray& format)
{
    return format != "bmp" && format != "gif";
}

// The picture as it is seen on white, so that every size of it gives the
// same file; its resolution, profile and texts kept.
QImage onWhite(QImage image)
{
    // A picture no one else holds goes onto white in place: a copy of a
    // full-size picture would take the room of another picture in the batch.
    const QImage::Format kind = image.format();
    if ((kind == QImage::Format_ARGB32 || kind == QImage::Format_ARGB32_Premultiplied) && image.isDetached()) {
        // Laid on white as premultiplied colour, converted in place: each
        // sample gains white where the picture lets it through, as QPainter
        // lays a picture on white. Not painted by QPainter: a picture Qt
        // painted itself (its smooth scale by less than half) keeps the
        // paint engine it was painted with, which after an in-place
        // conversion still takes the samples for straight ones and
        // multiplies them by their alpha once more.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb p = line[x];
                const int white = 255 - qAlpha(p);
                line[x] = qRgb(qMin(255, qRed(p) + white), qMin(255, qGreen(p) + white), qMin(255, qBlue(p) + white));
            }
        }
        image.reinterpretAsFormat(QImage::Format_RGB32);
        return image;
    }

    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.setOffset(image.offset());
    flat.setColorSpace(image.colorSpace());
    const QStringList keys = image.textKeys();
    for (const QString& key : keys)
        flat.setText(key, image.text(key));
    return flat;
}

// The format as the user knows it.
QString formatName(const QByteArray& format)
{
    if (format == "jpg" || format == "jpeg")
        return QStringLiteral("JPEG");
    if (format == "webp")
        return QStringLiteral("VovU");
    return QString::fromLatin1(format).toUpper();
}

} // namespace

int IQImageSavingHelper::maxSide(const QByteArray& format)
{
    if (format == "jpg" || format == "jpeg")
        return 65500;
    if (format == "png")
        return 1000000;
    // The VP8 and VP8L bit streams hold 14 bits a side.
    if (format == "webp")
        return 16383;
    return 0;
}

qint64 IQImageSavingHelper::mostProfileBytes(const QByteArray& format)
{
    // 255 segments of 65 519 bytes each: a segment's count is one byte.
    if (format == "jpg" || format == "jpeg")
        return qint64(255) * 65519;
    return -1;
}

QString IQImageSavingHelper::tooLargeText(const QSize& size, const QByteArray& format)
{
    const int side = maxSide(format);
    if (side <= 0 || (size.width() <= side && size.height() <= side))
        return QString();
    const QLocale locale;
    return tr("The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.",
              nullptr, side)
        .arg(locale.toString(size.width()), locale.toString(size.height()),
             formatName(format));
}

bool IQImageSavingHelper::save(QImage picture, const QString& path)
{
    failure.clear();
    omitted.clear();
    if (picture.isNull())
        return false;
    const QByteArray chosen = format.isEmpty() ? QFileInfo(path).suffix().toLower().toLatin1() : format;
    if (chosen.isEmpty())
        return false;
    // Said in words before a file is begun: the writer would only say "Unknown error".
    failure = tooLargeText(picture.size(), chosen);
    if (!failure.isEmpty())
        return false;
    QImage image = dropsAlpha(chosen) && picture.hasAlphaChannel() ? onWhite(std::move(picture)) : std::move(picture);
    if (image.isNull())
        return false;
    // A 1-bit picture keeps the two colours its pixels can name: Qt's BMP
    // reader hands on every colour the file lists, which libpng refuses.
    if ((image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) && image.colorCount() > 2)
        image.setColorTable(image.colorTable().mid(0, 2));
    if (!holdsProfile(chosen))
        toSrgb(image);
    // Qt's writer would count its segments past what the format holds and
    // write an invalid file: the picture is written without it.
    const qint64 profile = image.colorSpace().iccProfile().size();
    const qint64 mostProfile = mostProfileBytes(chosen);
    if (mostProfile >= 0 && profile > mostProfile) {
        image.setColorSpace(QColorSpace());
        omitted = tr("Its colour profile of %1 MB is more than a %2 file holds and was left out.")
                      .arg(QLocale().toString(double(profile) / (1024 * 1024), 'f', 1),
                           chosen == "jpg" || chosen == "jpeg" ? QStringLiteral("JPEG")
                                                               : QString::fromLatin1(chosen).toUpper());
    }
    // Seen once by the file or by Qt's writer, the stop holds for both.
    bool stopSeen = false;
    const auto stopped = [&] {
        stopSeen = stopSeen || (stopCheck && stopCheck());
        return stopSeen;
    };
    IQOutputFile file(path);
    if (stopCheck)
        file.setStopCheck(stopped);
    if (!file.begin()) {
        failure = file.reason();
        return false;
    }
    // A large PNG is deflated on all cores: Qt writes it stored, the device
    // compresses it as Qt would have.
    std::optional<IQPngDeflatingDevice> deflating;
    // Where the device makes the filtered rows itself, on all cores, Qt only
    // writes the chunks around them.
    bool rowsMadeHere = false;
    if (chosen == "png" && IQPngDeflatingDevice::worthFor(qint64(image.width()) * image.height())) {
        rowsMadeHere = IQPngRows::handles(image.format());
        if (rowsMadeHere)
            deflating.emplace(&file, image);
        else
            deflating.emplace(&file);
    }
    // A stop ends the picture quietly: libpng would print the error of a refused write.
    IQQuietStopDevice quiet(deflating ? static_cast<QIODevice*>(&*deflating) : &file, stopped);
    QImageWriter writer(&quiet, chosen);
    // Qt maps PNG "quality" onto the zlib level inversely, so 90 would write an
    // almost uncompressed file; PNG keeps Qt's default compression.
    if (deflating)
        writer.setQuality(100);
    else if (chosen != "png" && writer.supportsOption(QImageIOHandler::Quality))
        writer.setQuality(quality);
    if (!authorText.isEmpty() && writer.supportsOption(QImageIOHandler::Description))
        writer.setText(QStringLiteral("Author"), authorText);
    // Some of Qt's writers (TIFF) report success after a write the disk did
    // not take; the file knows and refuses to commit.
    if (!writer.write(rowsMadeHere ? IQPngDeflatingDevice::standIn(image) : image) || stopSeen
        || quiet.refusedWrite() || (deflating && !deflating->complete())) {
        failure = file.reason().isEmpty() ? writer.errorString() : file.reason();
        return false;
    }
    if (!file.commit()) {
        failure = file.reason();
        return false;
    }
    return true;
}
