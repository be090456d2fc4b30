#include "codecs/iqgifstream.h"

#include <QFile>

namespace {

// The bytes of a colour table whose presence and size the packed field gives.
qint64 colourTableBytes(uchar packed)
{
    return (packed & 0x80) ? 3 * (qint64(1) << ((packed & 0x07) + 1)) : 0;
}

bool skip(QIODevice& device, qint64 bytes)
{
    return bytes == 0 || device.skip(bytes) == bytes;
}

bool readByte(QIODevice& device, uchar* byte)
{
    char c = 0;
    if (!device.getChar(&c))
        return false;
    *byte = uchar(c);
    return true;
}

// Data sub-blocks up to the empty one that ends them.
bool skipSubBlocks(QIODevice& device)
{
    for (;;) {
        uchar size = 0;
        if (!readByte(device, &size))
            return false;
        if (size == 0)
            return true;
        if (!skip(device, size))
            return false;
    }
}

} // namespace

bool IQGifStream::cutShort(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && cutShort(file);
}

bool IQGifStream::cutShort(QIODevice& device)
{
    const QByteArray head = device.read(13);
    if (head.size() < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return false;
    // A file cut inside the screen's colour table has no frame left to show.
    if (!skip(device, colourTableBytes(uchar(head.at(10)))))
        return false;
    for (;;) {
        uchar introducer = 0;
        if (!readByte(device, &introducer) || introducer == 0x3b)
            return false;
        if (introducer == 0x21) {
            uchar label = 0;
            // An extension cut short holds no pixels; what follows it is lost
            // only if there was more, which a cut file cannot tell.
            if (!readByte(device, &label) || !skipSubBlocks(device))
                return false;
            continue;
        }
        // Anything else is no block Qt's reader goes on after.
        if (introducer != 0x2c)
            return false;
        const QByteArray descriptor = device.read(9);
        uchar minimumCodeSize = 0;
        if (descriptor.size() < 9 || !skip(device, colourTableBytes(uchar(descriptor.at(8))))
            || !readByte(device, &minimumCodeSize) || !skipSubBlocks(device))
            return true;
    }
}
