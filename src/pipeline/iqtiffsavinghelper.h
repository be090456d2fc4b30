#pragma once

#include "pipeline/iqsavingheler.h"

#include <QString>

// Writes TIFF files, uncompressed or LZW-compressed.
class IQTiffSavingHelper : public IQSavingHeler
{
public:
    // 0 uncompressed, any other value compressed.
    int compression = 0;

    bool save(const QImage& image, const QString& path);
    // reason (optional) gets why a write failed.
    static bool saveTiff(const QImage& image, const QString& path, bool compression, QString* reason = nullptr);
};
