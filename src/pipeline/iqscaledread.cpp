#include "pipeline/iqscaledread.h"

#include <QImageReader>

#include <limits>
#include <type_traits>

#include "codecs/iqbitfieldsreader.h"
#include "codecs/iqchildreader.h"
#include "codecs/iqiconfile.h"
#include "codecs/iqjpegshrinkingreader.h"
#include "codecs/iqmngstream.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqshrinkingreader.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbandedscale.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqshrunkread.h"
#include "pipeline/iqwebpanimationfile.h"

QSize storedSize(QImageReader& reader)
{
    const QSize png = reader.fileName().isEmpty() ? QSize() : IQPngRowReader::storedSize(reader.fileName());
    if (png.isValid())
        return png;
    // An ICNS's first picture's from its table of entries: Qt's reader tells
    // no size before it decodes.
    if (reader.format() == "icns") {
        const QSize icns = IQIconFile::icnsSize(reader.fileName());
        if (icns.isValid())
            return icns;
    }
    // An animated VovU's from its chunks: Qt's reader fills a canvas to answer.
    QSize canvas;
    if (reader.format() == "webp" && IQWebpAnimationFile::readFacts(reader.fileName(), &canvas, nullptr))
        return canvas;
    // A GIF's logical screen, which Qt's reader decodes every frame at: it
    // reports the first frame's extent instead when the screen is more than
    // ten times that (a 1 x 1 frame on 3000 x 3000 says 1 x 1).
    if (reader.format() == "gif") {
        const QSize screen = IQAnimationBound::canvasSize(reader);
        if (!screen.isEmpty())
            return screen;
    }
    // An MNG's frame from its header: Qt's reader tells no size.
    if (IQChildReader::kindOfKey(reader.format()) == "mng") {
        const QSize frame = IQMngStream::frameSize(reader.fileName());
        if (!frame.isEmpty())
            return frame;
    }
    // A BMP or TGA of samples in bit fields: Qt's readers take some for
    // another kind. Never a TIFF, whose choice walks every page with no stop.
    if (!reader.fileName().isEmpty() && reader.format() != "tiff"
        && IQShrinkingReader::choose(reader.fileName()).reader == IQShrinkingReader::Choice::Reader::Bitfields) {
        const QSize packed = IQBitfieldsReader::storedSize(reader.fileName());
        if (packed.isValid())
            return packed;
    }
    // A BMP stored top down states a negative height, which Qt's reader
    // passes on as the picture's.
    const QSize size = reader.size();
    if (reader.format() == "bmp" && size.height() < 0 && size.height() > std::numeric_limits<int>::min())
        return QSize(size.width(), -size.height());
    return size;
}

QImage::Format storedFormat(QImageReader& reader)
{
    if (!reader.fileName().isEmpty()) {
        // A PNG's from its header; the TIFF kinds Qt's reader reports in
        // another format than they are read in (grey with alpha, CMYK with
        // alpha, 16-bit CMYK).
        const IQShrinkingReader::Choice choice = IQShrinkingReader::choose(reader.fileName());
        using Family = IQShrinkingReader::Choice::Family;
        if ((choice.family == Family::Png || choice.family == Family::Tiff)
            && choice.format != QImage::Format_Invalid)
            return choice.format;
    }
    // Some of Qt's readers report a value that is no format at all.
    const auto reported = static_cast<std::underlying_type_t<QImage::Format>>(reader.imageFormat());
    return reported > QImage::Format_Invalid && reported < QImage::NImageFormats ? QImage::Format(reported)
                                                                                 : QImage::Format_Invalid;
}

QSize prescaledSize(const QSize& upright, const IQConvertSettings* settings)
{
    if (upright.isEmpty() || !settings || !settings->resizeEnabled)
        return upright;
    const QSize output = IQConvertEngine::outputSize(upright.width(), upright.height(), settings);
    // The engine turns by the settings before it scales.
    const QSize turned = IQConvertEngine::stagedSize(upright.width(), upright.height(), settings, true, false);
    return turned == upright ? output : output.transposed();
}

QSize streamedDecodeSize(QImageReader& reader, const IQConvertSettings* settings)
{
    if (reader.fileName().isEmpty() || IQAnimationBound::frameCount(reader) > 1)
        return QSize();
    const QSize stored = storedSize(reader);
    const bool turned = reader.autoTransform()
        && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize prescaled = prescaledSize(upright, settings);
    // Enlarging stays with the engine's own scale, from a picture read here
    // at its own size where Qt's reader would get it wrong.
    if (prescaled.isValid() && (prescaled.width() > upright.width() || prescaled.height() > upright.height()))
        return IQShrinkingReader::misreadByQt(reader.fileName()) && IQShrinkingReader::canRead(reader.fileName(), upright)
            ? upright
            : QSize();
    if (!prescaled.isValid())
        return QSize();
    return IQShrinkingReader::canRead(reader.fileName(), prescaled) ? prescaled : QSize();
}

QImage readScaled(QImageReader& reader, const QSize& size)
{
    const QImage::Format stored = storedFormat(reader);
    // A reader that decodes smaller by itself (JPEG) is left to do so; any
    // other would scale a full-colour copy of the whole picture.
    const bool inBands = IQBandedScale::takes(stored) && !reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!inBands && !IQConvertEngine::misscaledByQt(stored)) {
        reader.setScaledSize(size);
        return reader.read();
    }
    const QImage whole = reader.read();
    if (whole.isNull())
        return whole;
    const bool turned = reader.autoTransform() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? size.transposed() : size;
    if (IQBandedScale::takes(whole.format()))
        return IQBandedScale::scaled(whole, upright);
    return IQConvertEngine::scaledSmoothly(whole, upright);
}

std::optional<QImage> readOwnScaled(QImageReader& reader, const QSize& size)
{
    const std::optional<QImage> whole = readOwnFrame(reader, 0, {}, nullptr, false);
    if (!whole || whole->isNull() || !size.isValid() || size == whole->size())
        return whole;
    if (IQBandedScale::takes(whole->format()))
        return IQBandedScale::scaled(*whole, size);
    // As Qt's reader scales what its handler does not.
    return IQConvertEngine::misscaledByQt(whole->format())
        ? IQConvertEngine::scaledSmoothly(*whole, size)
        : whole->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize prepareScaledRead(QImageReader& reader, const IQConvertSettings* settings)
{
    const QSize stored = storedSize(reader);
    if (!stored.isValid())
        return stored;
    const bool exifTurn = reader.autoTransform()
        && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = exifTurn ? stored.transposed() : stored;
    // Other formats would decode in full and resample once more in the reader.
    const QByteArray format = reader.format().toLower();
    if (!settings || !settings->resizeEnabled || (format != "jpeg" && format != "jpg"))
        return upright;

    // The size wanted before the engine's turn, then before the file's own.
    QSize wanted = prescaledSize(upright, settings);
    if (exifTurn)
        wanted.transpose();
    const QSize decode = IQJpegShrinkingReader::scaledDecodeSize(stored, wanted);
    if (decode.isValid())
        reader.setScaledSize(decode);
    return upright;
}
