#include "iqscaledread.h"

#include <QImageReader>

#include "iqconvertengine.h"

namespace {

int divideRoundingUp(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace

QSize jpegScaledDecodeSize(const QSize& stored, const QSize& wanted)
{
    if (stored.isEmpty() || wanted.isEmpty())
        return QSize();
    for (int divisor : {8, 4, 2}) {
        const QSize scaled(divideRoundingUp(stored.width(), divisor),
                           divideRoundingUp(stored.height(), divisor));
        // The sizes libjpeg's DCT scaling lands on, so the reader adds no
        // resample of its own.
        if (scaled.width() >= wanted.width() && scaled.height() >= wanted.height())
            return scaled;
    }
    return QSize();
}

QSize prepareScaledRead(QImageReader& reader, const IQConvertSettings* settings)
{
    const QSize stored = reader.size();
    if (!stored.isValid())
        return stored;
    const bool exifTurn = reader.autoTransform()
        && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = exifTurn ? stored.transposed() : stored;
    // Other formats would decode in full and resample once more in the reader.
    const QByteArray format = reader.format().toLower();
    if (!settings || !settings->resizeEnabled || (format != "jpeg" && format != "jpg"))
        return upright;

    const QSize output = IQConvertEngine::outputSize(upright.width(), upright.height(), settings);
    // The engine turns by the settings before it scales: the size wanted
    // before that turn, then before the file's own turn.
    const QSize turned = IQConvertEngine::stagedSize(upright.width(), upright.height(), settings, true, false);
    QSize wanted = turned == upright ? output : output.transposed();
    if (exifTurn)
        wanted.transpose();
    const QSize decode = jpegScaledDecodeSize(stored, wanted);
    if (decode.isValid())
        reader.setScaledSize(decode);
    return upright;
}
