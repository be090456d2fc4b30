#pragma once

#include <QString>

#include "pipeline/iqoutputformat.h"

// The output choices of a batch conversion: one process-wide record, created
// on first use and preloaded from the settings store, filled by the batch
// dialog and read by the batch-convert worker.
class IQBatchOptions
{
public:
    static IQBatchOptions* instance();

    // Fills the folder, the qualities and the TIFF compression from the settings store.
    void load();
    // Puts back the creation values, then loads.
    void reset();
    // The format is stored as its index.
    IQOutputFormat outputFormat() const { return IQOutputFormat(format); }

    int format = int(IQOutputFormat::Jpg);
    int quality = 90;
    int gifQuality = 100;
    int webpQuality = 90;
    int avifQuality = 90;
    int frameDuration = 100;
    int tiffCompression = 0;
    QString outputFolder;
    bool overwrite = false;

private:
    IQBatchOptions() = default;
    IQBatchOptions(const IQBatchOptions&) = delete;
    IQBatchOptions& operator=(const IQBatchOptions&) = delete;
};
