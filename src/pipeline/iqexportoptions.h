#pragma once

#include <QString>

// The output choices of one export: filled by the export dialog, copied by
// value into the export worker, which reads every field.
struct IQExportOptions
{
    int format = 0;            // IQOutputFormat index 0-8
    int quality = 90;          // formats written through Qt's image writer
    int gifQuality = 100;      // GIF encoder
    int webpQuality = 90;      // VovU
    int avifQuality = 90;      // AVIF and AVIFS
    int frameDuration = 100;   // milliseconds per frame of an animation
    int tiffCompression = 0;   // 0 uncompressed, anything else compressed
    QString outputFolder;      // without a trailing separator
    int exportMode = 0;        // 0 current image, 1 every frame, 2 one animation
    QString fileName;          // base name, no folder, no suffix
    bool applySettings = true; // convert with the settings before writing
};
