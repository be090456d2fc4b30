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

// The strings an LZW stream's codes stand for, kept as their lengths only:
// what a GIF decoder would make of the codes, counted instead of made.
class LzwLengths
{
public:
    explicit LzwLengths(int minimumCodeSize)
        : minimum(qBound(1, minimumCodeSize, 11))
    {
        clear();
    }

    // Feeds bytes of the stream; false once its end code is met (nothing
    // more is counted).
    bool feed(const uchar* data, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            bits |= quint32(data[i]) << count;
            count += 8;
            while (count >= width) {
                const int code = int(bits & ((1u << width) - 1));
                bits >>= width;
                count -= width;
                if (!take(code))
                    return false;
            }
        }
        return true;
    }

    qint64 pixels = 0;

private:
    void clear()
    {
        width = minimum + 1;
        next = (1 << minimum) + 2;
        previous = -1;
    }

    bool take(int code)
    {
        const int clearCode = 1 << minimum;
        if (code == clearCode) {
            clear();
            return true;
        }
        if (code == clearCode + 1)
            return false;
        // A code past the table is taken as the entry about to be made, as
        // Qt's decoder takes it: counted, never a reason to stop counting.
        if (previous < 0) {
            ++pixels;
            previous = code < next ? code : 0;
            return true;
        }
        const int made = next;
        const int length = code < made ? lengthOf(code) : lengthOf(previous) + 1;
        if (next < 4096) {
            lengths[next] = lengthOf(previous) + 1;
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        pixels += length;
        previous = code < made ? code : made;
        return true;
    }

    int lengthOf(int code) const { return code <= (1 << minimum) + 1 ? 1 : lengths[code]; }

    const int minimum;
    int width = 0;
    int next = 0;
    int previous = -1;
    quint32 bits = 0;
    int count = 0;
    int lengths[4096] = {};
};

} // namespace

qint64 IQGifStream::pixelsPastFrames(const QString& path, qint64 most)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(13);
    if (head.size() < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        || !skip(file, colourTableBytes(uchar(head.at(10)))))
        return 0;
    qint64 past = 0;
    uchar block[255];
    for (;;) {
        uchar introducer = 0;
        if (!readByte(file, &introducer) || introducer == 0x3b)
            return past;
        if (introducer == 0x21) {
            uchar label = 0;
            if (!readByte(file, &label) || !skipSubBlocks(file))
                return past;
            continue;
        }
        if (introducer != 0x2c)
            return past;
        const QByteArray descriptor = file.read(9);
        uchar minimumCodeSize = 0;
        if (descriptor.size() < 9 || !skip(file, colourTableBytes(uchar(descriptor.at(8))))
            || !readByte(file, &minimumCodeSize))
            return past;
        const auto side = [&descriptor](int at) {
            return qint64(uchar(descriptor.at(at))) | qint64(uchar(descriptor.at(at + 1))) << 8;
        };
        const qint64 framePixels = side(4) * side(6);
        LzwLengths lzw(minimumCodeSize);
        const auto pastFrame = [&] { return qMax<qint64>(0, lzw.pixels - framePixels); };
        bool counting = true;
        for (;;) {
            uchar size = 0;
            if (!readByte(file, &size) || (size > 0 && file.read(reinterpret_cast<char*>(block), size) != size))
                return past + pastFrame();
            if (size == 0)
                break;
            // After its end code the rest of a frame's data stand for nothing.
            counting = counting && lzw.feed(block, size);
            if (past + pastFrame() > most)
                return past + pastFrame();
        }
        past += pastFrame();
    }
}

QSize IQGifStream::canvas(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray head = file.read(13);
    if (head.size() < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return QSize();
    const auto side = [](const QByteArray& bytes, int at) {
        return int(uchar(bytes.at(at))) | int(uchar(bytes.at(at + 1))) << 8;
    };
    QSize extent(side(head, 6), side(head, 8));
    if (!skip(file, colourTableBytes(uchar(head.at(10)))))
        return extent;
    for (;;) {
        uchar introducer = 0;
        if (!readByte(file, &introducer) || introducer == 0x3b)
            return extent;
        if (introducer == 0x21) {
            uchar label = 0;
            if (!readByte(file, &label) || !skipSubBlocks(file))
                return extent;
            continue;
        }
        if (introducer != 0x2c)
            return extent;
        const QByteArray descriptor = file.read(9);
        if (descriptor.size() < 9)
            return extent;
        extent = extent.expandedTo(QSize(side(descriptor, 0) + side(descriptor, 4), side(descriptor, 2) + side(descriptor, 6)));
        uchar minimumCodeSize = 0;
        if (!skip(file, colourTableBytes(uchar(descriptor.at(8)))) || !readByte(file, &minimumCodeSize)
            || !skipSubBlocks(file))
            return extent;
    }
}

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
