#include "pipeline/rawplugin/qrawplugin.h"

#include "pipeline/rawplugin/rawiohandler.h"

namespace {
const char* const rawKeys[] = {
    "crw", "cr2", "cr3", "arw", "sr2", "srf", "nef", "nrw",
    "raf", "orf", "dng", "pef", "mrw", "x3f", "rw2", "raw",
};
} // namespace

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    for (const char* key : rawKeys) {
        if (format == key)
            return CanRead;
    }
    // DNG and most camera files are TIFF inside; Qt asks its own TIFF
    // reader first, so this only serves when that one is missing.
    if (format == "tif" || format == "tiff")
        return CanRead;
    if (format.isEmpty() && device && device->isReadable() && RawIOHandler::canRead(device))
        return CanRead;
    return Capabilities();
}

QImageIOHandler* QRawPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
