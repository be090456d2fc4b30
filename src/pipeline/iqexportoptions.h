#pragma once

#include <QString>

#include "pipeline/iqoutputformat.h"

// What one export writes; the value is the export dialog's mode index.
enum class IQExportMode : int {
    CurrentImage = 0,
    EveryFrame = 1,
    Animation = 2,
};

// The output choices of one export: filled by the export dialog, copied by
// value into the export worker, which reads every field.
struct IQExportOptions
{
    int format = int(IQOutputFormat::Jpg); // IQOutputFormat index
    int quality = 90;          // formats written through Qt's image writer
    int gifQuality = 100;      // GIF encoder
    int webpQuality = 90;      // VovU
    int avifQuality = 90;      // AVIF and AVIFS
    int frameDuration = 100;   // milliseconds per frame of an animation
    int tiffCompression = 0;   // 0 uncompressed, anything else compressed
    QString outputFolder;      // without a trailing separator
    int exportMode = int(IQExportMode::CurrentImage); // IQExportMode index
    QString fileName;          // base name, no folder, no suffix
    bool applySettings = true; // convert with the settings before writing

    // The format and the mode are stored as their index.
    IQOutputFormat outputFormat() const { return IQOutputFormat(format); }
    IQExportMode mode() const { return IQExportMode(exportMode); }
};
