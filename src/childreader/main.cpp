// The program's reader of the kinds whose cost no header bounds: reads the
// files the program asks for, one at a time, with Qt's reader, under the
// system's limits set before the first byte of each is parsed, and writes
// what it read to its output for the program (see IQChildReader). It reads
// nothing else and writes no file. A file that ends it ends only it: the
// program starts another for the next file.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <malloc.h>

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

void noMemory()
{
    _exit(int(Exit::OverMemory));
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

// Processor time from now: a fixed allowance for opening and parsing, and
// for the pixels the file declares (within the reading limit) a second more
// for each kPixelsPerCpuSecond, never more than the program waits. Past it
// the system ends the process.
void allowTime(const QSize& size, int frames)
{
    const qint64 mostPixels = qint64(IQImageReaderAllocationLimit) * 1024 * 1024 / 4;
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() * qMax(1, frames) : 0;
    const qint64 seconds = qMin<qint64>(IQChildReader::kLeastCpuSeconds + qMin(pixels, mostPixels) / IQChildReader::kPixelsPerCpuSecond,
                                        IQChildReader::kWallSeconds);
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    setLimit(RLIMIT_CPU, rlim_t(cpuSecondsUsed() + seconds), limit.rlim_max);
}

struct Request
{
    bool facts = false;
    QByteArray kind;
    QSize size;
    int frames = 0;
    QString path;
};

// "facts|read KIND WIDTH HEIGHT FRAMES PATH-IN-HEX": the size -1 -1 for the
// file's own, frames 0 for all.
bool parse(const QByteArray& line, Request* request)
{
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 6 || (words[0] != "facts" && words[0] != "read"))
        return false;
    request->facts = words[0] == "facts";
    request->kind = words[1];
    request->size = QSize(words[2].toInt(), words[3].toInt());
    request->frames = words[4].toInt();
    request->path = QFile::decodeName(QByteArray::fromHex(words[5]));
    return IQChildReader::readerKey(request->kind) != request->kind && !request->path.isEmpty()
        && (!request->size.isValid() || !request->size.isEmpty());
}

// Reads one file as asked into out.
Exit serve(const Request& request, QIODevice& out)
{
    allowTime(QSize(), 0);
    QFile file(request.path);
    if (!file.open(QIODevice::ReadOnly))
        return Exit::NoPicture;
    QImageReader reader(&file, request.kind);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return Exit::NoPicture;
    IQChildPicture told;
    told.size = reader.size();
    if (outOfMemory)
        return Exit::OverMemory;
    told.format = reader.imageFormat();
    told.frameCount = qMax(0, reader.imageCount());
    told.loopCount = reader.loopCount();
    if (!IQChildPicture::writeStart(out, told))
        return Exit::Usage;
    if (request.facts)
        return IQChildPicture::writeEnd(out, told.loopCount) ? Exit::Read : Exit::Usage;

    allowTime(request.size.isValid() ? request.size : told.size, told.frameCount);
    if (request.size.isValid())
        reader.setScaledSize(request.size);
    int written = 0;
    while (request.frames <= 0 || written < request.frames) {
        QImage frame;
        if (!reader.read(&frame))
            break;
        if (!IQChildPicture::writeFrame(out, frame, reader.nextImageDelay()))
            return outOfMemory ? Exit::OverMemory : Exit::Usage;
        ++written;
        if (!reader.supportsAnimation())
            break;
    }
    if (written == 0)
        return outOfMemory ? Exit::OverMemory : Exit::NoPicture;
    return IQChildPicture::writeEnd(out, reader.loopCount()) ? Exit::Read : Exit::Usage;
}

// Loads every plug-in the kinds need, so their code is held before the
// address space is bounded.
void loadReaders()
{
    for (const QByteArray kind : {"svg", "svgz", "mng"}) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader(&empty, kind).canRead();
    }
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
    // processor time for starting.
    setLimit(RLIMIT_CORE, 0, 0);
    setLimit(RLIMIT_FSIZE, 0, 0);
    setLimit(RLIMIT_STACK, rlim_t(IQChildReader::kStackBytes), rlim_t(IQChildReader::kStackBytes));
    allowTime(QSize(), 0);

    std::set_new_handler(noMemory);
    qInstallMessageHandler(watchMessages);
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(IQImageReaderAllocationLimit);
    loadReaders();
    // From here on, what a file asks for is counted.
    const qint64 held = addressSpace();
    if (held < 0)
        return int(Exit::Usage);
    setLimit(RLIMIT_AS, rlim_t(held + IQChildReader::kMemoryBytes), rlim_t(held + IQChildReader::kMemoryBytes));

    QFile in;
    QFile out;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly) || !out.open(STDOUT_FILENO, QIODevice::WriteOnly))
        return int(Exit::Usage);
    // One request a line, one answer each: its outcome, the length of the
    // stream and the stream. The program closing the pipe ends the reader.
    for (;;) {
        const QByteArray line = in.readLine();
        if (line.isEmpty())
            return 0;
        Request request;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        outOfMemory = false;
        const Exit exit = parse(line, &request) ? serve(request, stream) : Exit::Usage;
        const QByteArray& bytes = exit == Exit::Read ? stream.data() : QByteArray();
        const qint64 length = bytes.size();
        if (!out.putChar(char(exit)) || out.write(reinterpret_cast<const char*>(&length), sizeof length) != sizeof length
            || out.write(bytes) != length || !out.flush())
            return int(Exit::Usage);
        stream.close();
        stream.setData(QByteArray());
        // What the file took goes back before the next is read.
        malloc_trim(0);
    }
}
