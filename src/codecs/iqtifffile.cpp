/*
 * Connects libtiff to a QFile the struct owns: the callbacks read, seek and size through the QFile
 * passed as the client handle, refuse writes and mapping, set the damaged flag on errors and drop
 * warnings. The destructor closes the TIFF, and the QFile member closes itself afterwards.
 * IQTiffTags reads one directory's layout tags from an open TIFF.
 */
#include "codecs/iqtifffile.h"

#include <cstdarg>

namespace {

tmsize_t readFile(thandle_t handle, void* data, tmsize_t size)
{
    return tmsize_t(static_cast<QFile*>(handle)->read(static_cast<char*>(data), qint64(size)));
}

tmsize_t writeFile(thandle_t, void*, tmsize_t)
{
    return -1;
}

// SEEK_SET, SEEK_CUR and SEEK_END all become an absolute position; a position below 0, or one
// QFile cannot seek to, gives -1.
toff_t seekFile(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<QFile*>(handle);
    qint64 to = qint64(offset);
    if (whence == SEEK_CUR)
        to += file->pos();
    else if (whence == SEEK_END)
        to += file->size();
    if (to < 0 || !file->seek(to))
        return toff_t(-1);
    return toff_t(to);
}

// The QFile belongs to IQTiffFile, so closing the TIFF leaves it open.
int closeFile(thandle_t)
{
    return 0;
}

toff_t fileSize(thandle_t handle)
{
    return toff_t(static_cast<QFile*>(handle)->size());
}

// Returning 0 refuses the mapping, so libtiff reads through readFile.
int noMapping(thandle_t, void**, toff_t*)
{
    return 0;
}

void noUnmapping(thandle_t, void*, toff_t) {}

int failed(TIFF*, void* flag, const char*, const char*, va_list)
{
    *static_cast<bool*>(flag) = true;
    return 1;
}

int warned(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

} // namespace

IQTiffFile::~IQTiffFile()
{
    if (tiff)
        TIFFClose(tiff);
}

bool IQTiffFile::open(const QString& path, const char* mode)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return false;
    // libtiff hands &damaged back to failed, which sets it.
    TIFFOpenOptionsSetErrorHandlerExtR(options, failed, &damaged);
    TIFFOpenOptionsSetWarningHandlerExtR(options, warned, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kLargestAllocation);
    const QByteArray name = QFile::encodeName(path);
    tiff = TIFFClientOpenExt(name.constData(), mode, &file, readFile, writeFile, seekFile, closeFile, fileSize,
                             noMapping, noUnmapping, options);
    TIFFOpenOptionsFree(options);
    return tiff != nullptr;
}

bool IQTiffTags::read(TIFF* tiff)
{
    // Width, height and photometric have no default, so a page missing any of them fails.
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height)
        || !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    return true;
}
