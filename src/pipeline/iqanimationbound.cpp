#include "pipeline/iqanimationbound.h"

#include <QFile>
#include <QImageReader>
#include <QLocale>

#include "codecs/iqfilecost.h"
#include "codecs/iqgifstream.h"
#include "codecs/iqiconfile.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqtiffpages.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqstoppablefile.h"
#include "pipeline/iqwebpanimationfile.h"

namespace {

bool webpFacts(QImageReader& reader, QSize* canvas, int* frames)
{
    return reader.format() == "webp" && IQWebpAnimationFile::readFacts(reader.fileName(), canvas, frames);
}

// A TIFF's pages from one walk: Qt's reader finds each page again from the
// first, and reports the first page's size only.
std::shared_ptr<const IQTiffPages> tiffPages(QImageReader& reader)
{
    return IQTiffPages::of(reader.fileName());
}

} // namespace

bool IQAnimationBound::exceeds(const QSize& canvas, int frameCount)
{
    // A canvas of no pixels (a GIF's screen may say 0 x 0) holds nothing to
    // weigh, and would be a division by zero below.
    if (canvas.isEmpty() || frameCount <= 1)
        return false;
    // Divided, not multiplied: the largest counts would overflow.
    return frameCount > maxPixels / (qint64(canvas.width()) * canvas.height());
}

QString IQAnimationBound::tooLargeText(const QSize& canvas, int frameCount)
{
    const QLocale locale;
    return tr("The animation is too large to convert: %Ln frames of %1 x %2 pixels. "
              "At most %3 megapixels can be converted for all frames together.",
              nullptr, frameCount)
        .arg(locale.toString(canvas.width()), locale.toString(canvas.height()),
             locale.toString(maxPixels / (1024 * 1024)));
}

QSize IQAnimationBound::canvasSize(QImageReader& reader)
{
    QSize webp;
    if (webpFacts(reader, &webp, nullptr))
        return webp;
    // Pages differ in size: each counts as the largest, which is what a
    // reader holds at most at once.
    if (const auto pages = tiffPages(reader); pages && pages->count() > 1)
        return pages->largest();
    // So do an icon's entries.
    if (const QSize icon = IQIconFile::largestPicture(reader.fileName()); icon.isValid())
        return icon;
    if (reader.format() != "gif")
        return reader.size();
    // "GIF87a" or "GIF89a", then the logical screen's width and height, little-endian.
    QFile file(reader.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return reader.size();
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("GIF"))
        return reader.size();
    const auto byte = [&header](int i) { return int(uchar(header.at(i))); };
    return QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8);
}

QSize IQAnimationBound::boundingCanvas(QImageReader& reader)
{
    if (reader.format() != "gif")
        return canvasSize(reader);
    // The screen grown to hold every frame: a screen of no pixels bounds
    // nothing away.
    const QSize gif = IQGifStream::canvas(reader.fileName());
    return gif.isValid() ? gif : canvasSize(reader);
}

int IQAnimationBound::frameCount(QImageReader& reader)
{
    int frames = 0;
    if (webpFacts(reader, nullptr, &frames))
        return frames;
    if (const auto pages = tiffPages(reader))
        return pages->count();
    // An ICO's from its header, as far as its directory lies within the file.
    if (const int icons = IQIconFile::icoCount(reader.fileName()); icons >= 0)
        return icons;
    return reader.imageCount();
}

QString IQAnimationBound::check(QImageReader& reader)
{
    const int frames = frameCount(reader);
    // A still is never past the bound: its size is not asked (Qt's PNG
    // reader unpacks texts to answer).
    if (frames <= 1)
        return QString();
    const QSize canvas = boundingCanvas(reader);
    return exceeds(canvas, frames) ? tooLargeText(canvas, frames) : QString();
}

bool IQAnimationBound::withinReadLimit(const QSize& canvas, Held held)
{
    const int copies = int(held);
    if (!canvas.isValid() || copies <= 0)
        return true;
    // Every frame is laid out in 32 bits a pixel, whatever the file stores.
    const qint64 one = IQImageReadLimit::pictureBytes(canvas.width(), canvas.height(), 32);
    qint64 bytes = 0;
    for (int i = 0; i < copies; ++i)
        bytes = IQImageReadLimit::sum(bytes, one);
    return IQImageReadLimit::allows(bytes);
}

QString IQAnimationBound::overReadLimitText()
{
    IQFileCost::Weight overLimit;
    overLimit.verdict = IQFileCost::Verdict::OverLimit;
    return IQFileCost::text(overLimit);
}

QString IQAnimationBound::checkFile(const QString& path, Held held, const std::function<bool()>& stopped)
{
    // Qt's count of a GIF's frames walks the whole file.
    IQStoppableFile file(stopped, path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    if (!reader.canRead())
        return QString();
    // A GIF's frames, one or many, are Qt's to decode at the screen's size,
    // however they are held.
    if (reader.format() == "gif" && !IQImageReadLimit::qtDecodes(reader.format(), boundingCanvas(reader)))
        return overReadLimitText();
    // As check does, with the canvas weighed once more for what is held.
    const int frames = frameCount(reader);
    if (frames <= 1)
        return QString();
    const QSize canvas = boundingCanvas(reader);
    if (exceeds(canvas, frames))
        return tooLargeText(canvas, frames);
    return withinReadLimit(canvas, held) ? QString() : overReadLimitText();
}

QSize IQAnimationBound::writtenCanvas(const QSize& canvas, const QSize& first, const QSize& firstWritten,
                                      const IQConvertSettings* settings)
{
    const auto pixels = [](const QSize& size) { return qint64(size.width()) * size.height(); };
    if (!canvas.isValid() || canvas.isEmpty() || pixels(canvas) <= pixels(first))
        return firstWritten;
    return settings ? IQConvertEngine::outputSize(canvas.width(), canvas.height(), settings) : canvas;
}
