#pragma once

#include <QFile>

#include <tiffio.h>

// A TIFF opened for libtiff to read through the file Qt opened: never
// mapped, so a file cut short while it is read fails the read instead of the
// program, and no allocation a hostile header asks for passes one bound. A
// damaged file is a null picture, left to the caller: nothing is printed.
struct IQTiffFile
{
    // The most libtiff takes in one piece.
    static constexpr tmsize_t kLargestAllocation = tmsize_t(256) * 1024 * 1024;

    QFile file;
    TIFF* tiff = nullptr;
    // Set by libtiff's first error.
    bool damaged = false;

    IQTiffFile() = default;
    IQTiffFile(const IQTiffFile&) = delete;
    IQTiffFile& operator=(const IQTiffFile&) = delete;
    ~IQTiffFile();

    bool open(const QString& path, const char* mode = "rm");
};

// The tags that tell a page's layout, with libtiff's defaults.
struct IQTiffTags
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t photometric = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t planar = 0;
    uint16_t sampleFormat = 0;
    uint16_t compression = 0;
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;

    // False when the page states no size or no photometric interpretation.
    bool read(TIFF* tiff);
};
