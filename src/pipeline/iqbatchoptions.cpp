/*
 * Holds the one batch options record: instance creates it on first use and fills it from the
 * settings store, and reset restores the defaults before loading again.
 */
#include "pipeline/iqbatchoptions.h"

#include "core/iqsettings.h"

IQBatchOptions* IQBatchOptions::instance()
{
    // Created on first use (GUI thread) and kept for the whole process.
    static IQBatchOptions* options = [] {
        auto* created = new IQBatchOptions;
        created->load();
        return created;
    }();
    return options;
}

void IQBatchOptions::load()
{
    IQSettings* settings = IQSettings::instance();
    outputFolder = settings->lastBatchDir();
    quality = settings->jpegQuality();
    webpQuality = settings->webpQuality();
    gifQuality = settings->gifQuality();
    avifQuality = settings->avifQuality();
    tiffCompression = settings->tiffCompression();
}

void IQBatchOptions::reset()
{
    format = int(IQOutputFormat::Jpg);
    quality = 90;
    gifQuality = 100;
    webpQuality = 90;
    avifQuality = 90;
    frameDuration = 100;
    tiffCompression = 0;
    outputFolder.clear();
    overwrite = false;
    // Stored values replace the defaults just set; format, frame duration and overwrite are not
    // stored, so they keep them.
    load();
}
