/*
 * Decides in three stages whether a batch source is refused, returning the user's words or an
 * empty string: before opening, on what the file is and the name parts; before reading, on
 * readability, a GIF's screen and the frames against the animation bounds; before writing, on the
 * declared output size against the format.
 */
#include "pipeline/iqbatchsourcecheck.h"

#include "codecs/iqchildreader.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqimagereaderlimit.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputnaming.h"

#include <QImageReader>
#include <QLocale>

QString IQBatchSourceCheck::beforeOpening(const QString& path, const IQConvertSettings& settings)
{
    QString refusal;
    // mayRead fills refusal with its reason when it says no, and that text is returned unchanged.
    if (!IQFileCost::mayRead(path, &refusal))
        return refusal;
    if (!IQOutputNaming::validNameParts(settings))
        return tr("The new name, prefix or suffix holds a folder separator.");
    return QString();
}

QString IQBatchSourceCheck::beforeReading(QImageReader& reader, bool readable, int frameCount, IQOutputFormat format)
{
    if (!readable)
        return unreadableText();
    // A GIF's screen past what Qt's reader decodes, still or animated.
    if (reader.format() == "gif"
        && !IQImageReadLimit::qtDecodes(reader.format(), IQAnimationBound::boundingCanvas(reader)))
        return IQAnimationBound::overReadLimitText();
    // Only outputs that write each frame as its own file are limited by count; GIF and Webp keep
    // the frames as one animation.
    if (frameCount > kMostStillFrames && !writtenAsAnimation(format))
        return tooManyStillsText(frameCount);
    // A single frame skips the animation bounds; otherwise the GIF-grown canvas is weighed with
    // the copies held by an animated export or by frame-by-frame files.
    if (frameCount > 1) {
        const QSize canvas = IQAnimationBound::boundingCanvas(reader);
        if (IQAnimationBound::exceeds(canvas, frameCount))
            return IQAnimationBound::tooLargeText(canvas, frameCount);
        // Held as an export holds it.
        if (!IQAnimationBound::withinReadLimit(canvas, writtenAsAnimation(format)
                                                           ? IQAnimationBound::Held::ExportAnimation
                                                           : IQAnimationBound::Held::ExportFrames))
            return IQAnimationBound::overReadLimitText();
    }
    return QString();
}

QString IQBatchSourceCheck::beforeWriting(const QSize& outputSize, int frameCount, IQOutputFormat format)
{
    // An invalid size cannot be weighed, and an animation's frames were already bounded by their
    // canvas in beforeReading.
    if (!outputSize.isValid() || (frameCount > 1 && writtenAsAnimation(format)))
        return QString();
    return IQImageSavingHelper::tooLargeText(outputSize, formatSuffix(format).toLatin1());
}

bool IQBatchSourceCheck::writtenAsAnimation(IQOutputFormat format)
{
    return format == IQOutputFormat::Gif || format == IQOutputFormat::Webp;
}

QString IQBatchSourceCheck::tooManyStillsText(int frameCount)
{
    return tr("The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to "
              "keep it as an animation.",
              nullptr, frameCount)
        .arg(QLocale().toString(kMostStillFrames));
}

QString IQBatchSourceCheck::unreadableText()
{
    // A child that failed or passed a limit on this file says which.
    const QString child = IQChildReader::lastRefusal();
    if (!child.isEmpty())
        return child;
    return tr("The file cannot be read as an image.");
}
