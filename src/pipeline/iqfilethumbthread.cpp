/*
 * Thumbnail jobs for the file list. run reads the picture through the subclass's readImage and
 * survives a failed allocation. thumbnail then swaps an empty result for the error icon, and
 * composeIcon paints it centred in a transparent, box-sized image. The abort flag is checked
 * before and after the read, so a job aborted by then emits nothing. refusalBeforeReading and
 * toolTipText are helpers the screens call around a job.
 */
#include "pipeline/iqfilethumbthread.h"

#include "codecs/iqfilecost.h"
#include "codecs/iqsmoothscale.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchsourcecheck.h"

#include <QPainter>
#include <QPixmap>

IQFileThumbThread::IQFileThumbThread(const QString& file, int row, const QSize& boxSize)
    : file(file)
    , row(row)
    , boxSize(boxSize)
{
    setAutoDelete(true);
}

IQFileThumbThread::~IQFileThumbThread() = default;

QRect IQFileThumbThread::iconRect(const QSize& imageSize, const QSize& boxSize)
{
    const QRect inset(10, 0, boxSize.width() - 20, boxSize.height() - 20);
    // A box 20 pixels wide or tall, or less, leaves an empty inset and no rect.
    if (imageSize.isEmpty() || inset.isEmpty())
        return QRect();
    QSize size = imageSize;
    // Example: 400x100 in a 120x100 box gets a 100x80 inset and scales to 100x25, placed at (10,
    // 27). A picture that fits keeps its size.
    if (size.width() > inset.width() || size.height() > inset.height()) {
        size.scale(inset.size(), Qt::KeepAspectRatio);
        size = size.expandedTo(QSize(1, 1)); // a thin strip stays visible
    }
    const QPoint topLeft(inset.x() + (inset.width() - size.width()) / 2,
                         inset.y() + (inset.height() - size.height()) / 2);
    return QRect(topLeft, size);
}

QImage IQFileThumbThread::composeIcon(const QImage& image, const QSize& boxSize)
{
    // Painted into an image rather than a pixmap, so the job needs nothing of
    // the GUI thread's platform while it composes.
    QImage canvas(boxSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const QRect target = iconRect(image.size(), boxSize);
    if (target.isValid()) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A picture already at its target size is drawn unscaled, with no resampling.
        if (target.size() == image.size())
            painter.drawImage(target.topLeft(), image);
        else
            painter.drawImage(target, IQSmoothScale::scaled(image, target.size()));
    }
    return canvas;
}

IQFileThumbThread::Thumbnail IQFileThumbThread::thumbnail(QImage image, QSize imageOriginalSize,
                                                          const QSize& boxSize, const QString& refusal)
{
    QString reason;
    // The (0, 0) size marks the error icon to the caller.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        image = QImage(QStringLiteral(":/gx/icon/icon_loading_error.png"));
        imageOriginalSize = QSize(0, 0);
        reason = refusal.isEmpty() ? IQBatchSourceCheck::unreadableText() : refusal;
    }
    const QImage canvas = composeIcon(image, boxSize);
    return {QIcon(QPixmap::fromImage(canvas)), imageOriginalSize, reason};
}

QString IQFileThumbThread::refusalBeforeReading(const QString& file)
{
    QString refusal;
    if (!IQFileCost::mayRead(file, &refusal))
        return refusal.isEmpty() ? IQBatchSourceCheck::unreadableText() : refusal;
    return IQAnimationBound::checkFile(file, IQAnimationBound::Held::FirstFrame);
}

QString IQFileThumbThread::toolTipText(const QString& name, const QString& refusal)
{
    return refusal.isEmpty() ? name : name + QLatin1Char('\n') + refusal;
}

void IQFileThumbThread::run()
{
    if (aborted)
        return;
    // Stays (-1, -1) unless readImage sets it.
    QSize imageOriginalSize(-1, -1);
    QImage image;
    // A reader out of memory leaves the error icon, not the end of the program.
    try {
        image = readImage(file, boxSize, &imageOriginalSize);
    } catch (const std::bad_alloc&) {
        image = QImage();
    }
    // Aborted during the read: the result is dropped unsent.
    if (aborted)
        return;
    // No refusal is passed, so a failed read takes the generic unreadable reason.
    const Thumbnail made = thumbnail(std::move(image), imageOriginalSize, boxSize);
    emit readFinished(made.icon, made.imageOriginalSize, file);
}

void IQFileThumbThread::abort()
{
    aborted = true;
}
