// What a thumbnail of a large palette or 1-bit picture costs. A plain program:
//   bench_palettethumbnail [folder for generated files]
// writes a 12 000 x 12 000 palette BMP in runs (RLE8, about 1.1 MB) and a
// 1-bit BMP of 73 x 1 048 576, then prints for each the time of the browser
// grid's thumbnail and of the editing strip's, and the process's memory
// before and at its peak while each is made.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <malloc.h>

#include "browser/iqimagefileitem.h"
#include "pipeline/iqimagethumbthread.h"

namespace {

// BMP stores every multi-byte field little-endian, whatever the host's byte order.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Builds the 14-byte file header and the 40-byte info header, followed by the palette. Pixel data
// starts at 54 + palette size; a 256-entry palette of 4 bytes each puts it at 1078. The
// colours-used field is the palette size / 4. A positive height makes the rows bottom-up. 2835
// pixels per metre is about 72 dpi.
QByteArray bmpHeaders(int width, int height, int bits, quint32 compression, const QByteArray& palette,
                      qsizetype dataBytes)
{
    const quint32 dataAt = quint32(14 + 40 + palette.size());
    return "BM" + le32(quint32(dataAt + dataBytes)) + le32(0) + le32(dataAt) + le32(40) + le32(quint32(width))
        + le32(quint32(height)) + le16(1) + le16(quint16(bits)) + le32(compression) + le32(quint32(dataBytes))
        + le32(2835) + le32(2835) + le32(quint32(palette.size() / 4)) + le32(0) + palette;
}

// Stripes of 250 pixels whose colours shift every 97 rows, in runs.
QString writeRle8Bmp(const QString& folder, int side)
{
    const QString path = folder + QStringLiteral("/palette%1.bmp").arg(side);
    // An existing file is reused without being checked. A folder given on the command line
    // therefore keeps its files across runs, and a file left there by any other program is used as
    // it is.
    if (QFile::exists(path))
        return path;
    QByteArray palette;
    // Entry i holds the bytes i, 255 − i, (i·37) mod 256 and a zero reserved byte. BMP orders each
    // entry blue, green, red.
    for (int i = 0; i < 256; ++i)
        palette += char(i) + QByteArray(1, char(255 - i)) + QByteArray(1, char((i * 37) & 255)) + '\0';
    QByteArray data;
    // Each RLE8 pair is a count byte followed by a colour index. Runs are capped at 250 so the
    // count fits in a byte. Each row ends with 00 00 and the bitmap with 00 01. For side 12000
    // that is 48 runs, so 98 bytes per row and 1 176 002 bytes in all.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; x += 250) {
            data += char(std::min(250, side - x));
            // The index steps by one every 250 pixels across and every 97 rows down, wrapping at
            // 256.
            data += char((x / 250 + y / 97) & 255);
        }
        data += QByteArray("\x00\x00", 2);
    }
    data += QByteArray("\x00\x01", 2);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Compression 1 is BI_RLE8. The size field is the encoded byte count, not width × height.
    file.write(bmpHeaders(side, side, 8, 1, palette, data.size()) + data);
    return path;
}

// Two colours, each row its own pattern.
QString writeLongOneBitBmp(const QString& folder, int width, int height)
{
    const QString path = folder + QStringLiteral("/long%1x%2.bmp").arg(width).arg(height);
    if (QFile::exists(path))
        return path;
    // Rows are padded to a multiple of 4 bytes. Width 73 needs 10 bytes and is stored in 12, so 1
    // 048 576 rows take 12 582 912 bytes.
    const qsizetype rowBytes = (qsizetype(width) + 31) / 32 * 4;
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = char(0x5a ^ (i / rowBytes % 7));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Compression 0 means uncompressed, with a two-entry palette. Header and rows are written
    // separately, so no combined copy of the 12 MB of rows is built.
    file.write(bmpHeaders(width, height, 1, 0, QByteArray("\x20\x40\xe0\x00\xf0\xc0\x10\x00", 8), rows.size()));
    file.write(rows);
    return path;
}

// Returns the named field of /proc/self/status in MiB, or -1 when the file or the key is missing.
// For example, "VmRSS:   204800 kB" gives 200.
qint64 statusMiB(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

void measure(const char* what, const std::function<QImage()>& make)
{
    // Returns freed heap memory to the system so that the run before does not inflate the "before"
    // figure.
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets the kernel's peak resident size (VmHWM), so the peak
    // printed below belongs to this thumbnail alone.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 before = statusMiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    const QImage thumbnail = make();
    const qint64 ms = clock.elapsed();
    std::printf("%s: %lld ms, %d x %d; process %lld MB before, %lld MB at its peak\n", what, ms,
                thumbnail.width(), thumbnail.height(), before, statusMiB("VmHWM"));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Falls back to the offscreen platform only when no platform was chosen and no X display is
    // set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    // The scratch folder is created even when a folder is given on the command line.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    const QString palette = writeRle8Bmp(folder, 12000);
    const QString longOne = writeLongOneBitBmp(folder, 73, 1048576);
    std::printf("palette BMP 12000 x 12000 in runs: %lld bytes\n", QFile(palette).size());
    measure("  browser grid thumbnail (160 x 160)",
            [&] { return IQImageFileItem(palette).thumbnailImage(QSize(160, 160), nullptr); });
    measure("  editing strip thumbnail (240 x 240)",
            [&] { return IQImageThumbThread::read(palette, QSize(240, 240), nullptr); });
    std::printf("1-bit BMP 73 x 1048576: %lld bytes\n", QFile(longOne).size());
    measure("  browser grid thumbnail (160 x 160)",
            [&] { return IQImageFileItem(longOne).thumbnailImage(QSize(160, 160), nullptr); });
    measure("  editing strip thumbnail (240 x 240)",
            [&] { return IQImageThumbThread::read(longOne, QSize(240, 240), nullptr); });
    return 0;
}
