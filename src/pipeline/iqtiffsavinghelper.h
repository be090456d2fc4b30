#pragma once

#include "pipeline/iqsavingheler.h"

#include <QString>

#include <functional>

// Writes TIFF files, uncompressed or LZW-compressed.
class IQTiffSavingHelper : public IQSavingHeler
{
public:
    // 0 uncompressed, any other value compressed.
    int compression = 0;
    // Looked at before each write: once it says yes the write fails and
    // nothing is left.
    std::function<bool()> stopCheck;

    bool save(const QImage& image, const QString& path);
    // reason (optional) gets why a write failed.
    static bool saveTiff(const QImage& image, const QString& path, bool compression, QString* reason = nullptr,
                         std::function<bool()> stopCheck = {});
};
