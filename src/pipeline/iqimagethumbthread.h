#pragma once

#include "pipeline/iqfilethumbthread.h"

// The thumbnail job for an image file: decodes it at the size that fits the
// box, so formats that can decode smaller (JPEG, camera RAW) do so.
class IQImageThumbThread : public IQFileThumbThread
{
    Q_OBJECT
public:
    IQImageThumbThread(const QString& file, int row, const QSize& boxSize);

    QImage readImage(const QString& file, const QSize& boxSize, QSize* imageOriginalSize) override;

    // The job's read and the whole job, as plain functions.
    // refusal, when given, says why a file was not read (empty when it was
    // read, or could not be).
    static QImage read(const QString& file, const QSize& boxSize, QSize* imageOriginalSize,
                       QString* refusal = nullptr);
    static Thumbnail thumbnailOf(const QString& file, const QSize& boxSize);

    // The size a stored image of this size is read at for the box: scaled
    // down to fit (never up), each side truncated but at least 1.
    static QSize scaledReadSize(const QSize& size, const QSize& boxSize);

private:
    static QImage readOnce(const QString& file, const QSize& boxSize, QSize* imageOriginalSize, QString* refusal);
};
