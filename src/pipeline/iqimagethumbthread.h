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

    // The size a stored image of this size is read at for the box: scaled
    // down to fit (never up), each side truncated but at least 1.
    static QSize scaledReadSize(const QSize& size, const QSize& boxSize);
};
