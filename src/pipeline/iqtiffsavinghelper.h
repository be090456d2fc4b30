#pragma once

#include "pipeline/iqsavingheler.h"

#include <QString>

#include <functional>

class IQJpegRowReader;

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
    // Writes the rows of an opened JPEG to path as they are decoded: the
    // file saveTiff() gives the picture Qt's reader makes of it, without the
    // picture ever being whole in memory. dotsPerMeter above 0 replaces the
    // file's resolution. On failure nothing is left, and unreadable says
    // whether the JPEG was at fault rather than the writing.
    static bool copyJpeg(IQJpegRowReader& rows, const QString& path, bool compression, int dotsPerMeter,
                         QString* reason = nullptr, std::function<bool()> stopCheck = {}, bool* unreadable = nullptr);
};
