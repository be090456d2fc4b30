#include "pipeline/iqgifskisavinghelper.h"

#include "pipeline/gifenc/iqgifenc.h"
#include "pipeline/iqoutputfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {
constexpr int kMinimumSide = 16;

QString encoderFailure(int result, int error)
{
    if (result == GIFSKI_IO && error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return QString();
}

int stopAsked(void* user)
{
    const auto* check = static_cast<const std::function<bool()>*>(user);
    return (*check)() ? 1 : 0;
}

// The frame in the encoder's byte order. A huge frame takes seconds to
// convert: it goes a band of rows at a time, looking at the stop between
// bands, and is null once stopped.
QImage rgbaFrame(const QImage& frame, const std::function<bool()>& stopCheck)
{
    constexpr int kBandRows = 256;
    if (frame.format() == QImage::Format_RGBA8888)
        return frame;
    if (!stopCheck || frame.depth() != 32 || frame.height() <= kBandRows)
        return frame.convertToFormat(QImage::Format_RGBA8888);
    QImage rgba(frame.size(), QImage::Format_RGBA8888);
    if (rgba.isNull())
        return rgba;
    const size_t rowBytes = size_t(frame.width()) * 4;
    for (int y = 0; y < frame.height(); y += kBandRows) {
        if (stopCheck())
            return QImage();
        const int rows = qMin(kBandRows, frame.height() - y);
        // A view of the band's rows, not a copy of them.
        const QImage band = QImage(frame.constScanLine(y), frame.width(), rows, frame.bytesPerLine(), frame.format())
                                .convertToFormat(QImage::Format_RGBA8888);
        for (int row = 0; row < rows; ++row)
            std::memcpy(rgba.scanLine(y + row), band.constScanLine(row), rowBytes);
    }
    return rgba;
}
} // namespace

IQGifSkiSavingHelper::~IQGifSkiSavingHelper()
{
    gifski_abort(handle);
}

bool IQGifSkiSavingHelper::begin(int width, int height, const QString& path, int quality)
{
    if (handle || width < kMinimumSide || height < kMinimumSide)
        return false;
    this->width = width;
    this->height = height;
    frameIndex = 0;
    GifskiSettings settings{};
    settings.width = uint32_t(width);
    settings.height = uint32_t(height);
    // A hand-edited quality above 255 would wrap around in eight bits.
    settings.quality = uint8_t(qBound(1, quality, 100));
    settings.fast = false;
    settings.repeat = 0; // loop forever, like the VovU animations
    handle = gifski_new(&settings);
    failure.clear();
    if (stopCheck)
        gifski_set_abort_check(handle, stopAsked, &stopCheck);
    // The temporary file is made and locked here: it is ours from its first
    // moment until it is in place, and a leftover of a killed writer is known.
    QString written;
    bool unlockable = false;
    int error = EEXIST;
    for (int attempt = 0; attempt < 20 && (error == EEXIST || error == EAGAIN); ++attempt) {
        written = IQOutputFile::temporaryPath(path);
        error = temporary.create(written, 0666, &unlockable);
    }
    if (error != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(error));
        failure = unlockable ? QCoreApplication::translate("IQOutputFile", "The temporary file cannot be locked: %1")
                                   .arg(why)
                             : why;
        gifski_abort(handle);
        handle = nullptr;
        return false;
    }
    const int result = gifski_set_file_output_via(handle, QFile::encodeName(path).constData(),
                                                  QFile::encodeName(written).constData(), temporary.descriptor());
    failure = encoderFailure(result, errno);
    if (result != GIFSKI_OK) {
        QFile::remove(written);
        temporary.release();
    }
    return result == GIFSKI_OK;
}

void IQGifSkiSavingHelper::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
}

bool IQGifSkiSavingHelper::addFrame(const QImage& image, int delay)
{
    if (!handle)
        return false;
    // A GIF holds no colour profile: its colours must be sRGB.
    QImage frame = image;
    toSrgb(frame);
    // A missing frame (null) has no size of the canvas either: it becomes
    // the black letterbox canvas, so the animation keeps its length.
    if (frame.isNull())
        frame = letterbox(width, height, frame);
    else if (frame.size() != QSize(width, height))
        frame = letterbox(width, height, frame.scaledToWidth(width, Qt::SmoothTransformation));
    frame = rgbaFrame(frame, stopCheck);
    if (frame.isNull()) {
        ++frameIndex;
        return false;
    }
    const double pts = double(qint64(delay) * frameIndex) / 1000.0;
    const int result = gifski_add_frame_rgba_stride(
        handle, uint32_t(frameIndex), uint32_t(frame.width()), uint32_t(frame.height()),
        uint32_t(frame.bytesPerLine()), frame.constBits(), pts);
    ++frameIndex;
    return result == GIFSKI_OK;
}

bool IQGifSkiSavingHelper::finish()
{
    if (!handle)
        return false;
    const int result = gifski_finish(handle);
    failure = encoderFailure(result, errno);
    handle = nullptr;
    temporary.release();
    frameIndex = 0;
    return result == GIFSKI_OK;
}

bool IQGifSkiSavingHelper::saveGif(const QImage& image, const QString& path, int quality, QString* reason,
                                   std::function<bool()> stopCheck)
{
    if (image.isNull() || image.width() < kMinimumSide || image.height() < kMinimumSide)
        return false;
    IQGifSkiSavingHelper helper;
    helper.setStopCheck(std::move(stopCheck));
    bool ok = helper.begin(image.width(), image.height(), path, quality) || helper.handle;
    QString why = helper.errorString();
    if (ok) {
        helper.addFrame(image, 0);
        // Stopped, the encoder is dropped unfinished: no file appears.
        ok = !(helper.stopCheck && helper.stopCheck()) && helper.finish();
        if (why.isEmpty())
            why = helper.errorString();
    }
    if (!ok && reason)
        *reason = why;
    return ok;
}
