// The program's reader of the kinds whose cost no header bounds: reads the
// one file it is given with Qt's reader, under the system's limits set before
// the file's first byte is parsed, and writes what it read to its output for
// the program (see IQChildReader). It reads nothing else and writes no file.
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/resource.h>
#include <unistd.h>

#include "codecs/iqchildpicture.h"
#include "codecs/iqchildreader.h"
#include "codecs/iqimagereaderlimit.h"

namespace {

using Exit = IQChildPicture::Exit;

// Set when an allocation fails, in any library, or Qt's readers complain
// that one would pass their limit: a read that then gives no picture ran out
// of the memory it is allowed.
volatile bool outOfMemory = false;

[[noreturn]] void quit(Exit exit)
{
    std::fflush(stdout);
    _exit(int(exit));
}

void noMemory()
{
    quit(Exit::OverMemory);
}

void watchMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("out of memory")) || message.contains(QLatin1String("allocation limit")))
        outOfMemory = true;
}

bool setLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    return setrlimit(resource, &limit) == 0;
}

// The address space the process holds now, from the kernel's account.
qint64 addressSpace()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = status.readAll().split(' ');
    bool ok = false;
    const qint64 pages = fields.value(0).toLongLong(&ok);
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

qint64 cpuSecondsUsed()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1;
}

// More time for the pixels the file declares (within the reading limit),
// never past the program's own limit.
void allowPixels(const QSize& size, int frames)
{
    const qint64 mostPixels = qint64(IQImageReaderAllocationLimit) * 1024 * 1024 / 4;
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() * qMax(1, frames) : 0;
    const qint64 seconds = qMin(pixels, mostPixels) / IQChildReader::kPixelsPerCpuSecond + 1;
    const qint64 soft = qMin<qint64>(cpuSecondsUsed() + IQChildReader::kLeastCpuSeconds + seconds,
                                     IQChildReader::kWallSeconds);
    setLimit(RLIMIT_CPU, rlim_t(soft), rlim_t(IQChildReader::kWallSeconds));
}

} // namespace

// Every library's allocations pass here (the program's own definitions come
// before the C library's), so a failed one is seen even where a library
// only gives up quietly.
extern "C" {
void* __libc_malloc(size_t bytes);
void* __libc_calloc(size_t count, size_t bytes);
void* __libc_realloc(void* block, size_t bytes);

void* malloc(size_t bytes)
{
    void* block = __libc_malloc(bytes);
    if (!block && bytes)
        outOfMemory = true;
    return block;
}

void* calloc(size_t count, size_t bytes)
{
    void* block = __libc_calloc(count, bytes);
    if (!block && count && bytes)
        outOfMemory = true;
    return block;
}

void* realloc(void* block, size_t bytes)
{
    void* moved = __libc_realloc(block, bytes);
    if (!moved && bytes)
        outOfMemory = true;
    return moved;
}
}

int main(int argc, char* argv[])
{
    // First of all: no core file, no file written, a bounded stack, and
    // processor time for starting and parsing.
    setLimit(RLIMIT_CORE, 0, 0);
    setLimit(RLIMIT_FSIZE, 0, 0);
    setLimit(RLIMIT_STACK, rlim_t(IQChildReader::kStackBytes), rlim_t(IQChildReader::kStackBytes));
    setLimit(RLIMIT_CPU, rlim_t(IQChildReader::kLeastCpuSeconds), rlim_t(IQChildReader::kWallSeconds));

    bool facts = false;
    QSize size;
    int frames = 0;
    QByteArray kind;
    QByteArray path;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--facts") {
            facts = true;
        } else if (arg == "--read") {
            facts = false;
        } else if (arg == "--size" && i + 1 < argc) {
            const QList<QByteArray> sides = QByteArray(argv[++i]).split('x');
            size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
            if (size.isEmpty())
                quit(Exit::Usage);
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = QByteArray(argv[++i]).toInt();
        } else if (arg == "--kind" && i + 1 < argc) {
            kind = argv[++i];
        } else if (arg == "--" && i + 1 < argc) {
            path = argv[++i];
        } else {
            quit(Exit::Usage);
        }
    }
    if (path.isEmpty() || IQChildReader::readerKey(kind) == kind)
        quit(Exit::Usage);

    std::set_new_handler(noMemory);
    qInstallMessageHandler(watchMessages);
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(IQImageReaderAllocationLimit);

    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        quit(Exit::NoPicture);
    QImageReader reader(&file, kind);
    reader.setAutoDetectImageFormat(false);
    // Loads the plug-in and looks at the first bytes only.
    if (!reader.canRead())
        quit(Exit::NoPicture);
    // From here on, what the file asks for is counted.
    const qint64 held = addressSpace();
    if (held < 0)
        quit(Exit::Usage);
    setLimit(RLIMIT_AS, rlim_t(held + IQChildReader::kMemoryBytes), rlim_t(held + IQChildReader::kMemoryBytes));

    IQChildPicture told;
    told.size = reader.size();
    if (outOfMemory)
        quit(Exit::OverMemory);
    told.format = reader.imageFormat();
    told.frameCount = qMax(0, reader.imageCount());
    told.loopCount = reader.loopCount();
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly) || !IQChildPicture::writeStart(out, told))
        quit(Exit::Usage);
    if (facts) {
        if (!IQChildPicture::writeEnd(out, told.loopCount) || !out.flush())
            quit(Exit::Usage);
        quit(Exit::Read);
    }

    allowPixels(size.isValid() ? size : told.size, told.frameCount);
    if (size.isValid())
        reader.setScaledSize(size);
    int written = 0;
    while (frames <= 0 || written < frames) {
        QImage frame;
        if (!reader.read(&frame))
            break;
        if (!IQChildPicture::writeFrame(out, frame, reader.nextImageDelay()))
            quit(outOfMemory ? Exit::OverMemory : Exit::Usage);
        ++written;
        if (!reader.supportsAnimation())
            break;
    }
    if (written == 0)
        quit(outOfMemory ? Exit::OverMemory : Exit::NoPicture);
    if (!IQChildPicture::writeEnd(out, reader.loopCount()) || !out.flush())
        quit(Exit::Usage);
    quit(Exit::Read);
}
