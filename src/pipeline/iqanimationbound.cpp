#include "iqanimationbound.h"

#include <QImageReader>
#include <QLocale>

bool IQAnimationBound::exceeds(const QSize& canvas, int frameCount)
{
    if (!canvas.isValid() || frameCount <= 1)
        return false;
    // Divided, not multiplied: the largest counts would overflow.
    return frameCount > maxPixels / (qint64(canvas.width()) * canvas.height());
}

QString IQAnimationBound::tooLargeText(const QSize& canvas, int frameCount)
{
    const QLocale locale;
    return tr("The animation is too large to convert: %1 frames of %2 x %3 pixels. "
              "At most %4 megapixels can be converted for all frames together.")
        .arg(locale.toString(frameCount), locale.toString(canvas.width()), locale.toString(canvas.height()),
             locale.toString(maxPixels / (1024 * 1024)));
}

QString IQAnimationBound::check(QImageReader& reader)
{
    const int frames = reader.imageCount();
    const QSize canvas = reader.size();
    return exceeds(canvas, frames) ? tooLargeText(canvas, frames) : QString();
}
