// What reading SVGs and MNGs costs: a plain program,
//   childreader [folder for generated files] [threads, default 4]
// writes a folder of 300 small files (270 SVG icons, 30 MNG animations of
// three frames) and prints, for thumbnails of 240 x 240, the file facts
// (size and the 300 x 300 preview) and a batch to PNG: the wall time and the
// processor time of the program and of its children. Where the program reads
// these kinds in a child process, it prints what a reader costs started
// afresh for one tiny SVG, and asked while it waits for its next file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "tests/testsupport/hostilefiles.h"

#if __has_include("codecs/iqchildreader.h")
#include "codecs/iqchildreader.h"
#define IQ_BENCH_CHILD 1
#endif

namespace {

// Processor time in ms of the process (self) or its collected children.
qint64 cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Processor time in ms of the children still running (readers waiting for
// their next file), from the kernel's account of each.
qint64 runningChildrenMs()
{
    const qint64 ticks = sysconf(_SC_CLK_TCK);
    const QByteArray self = QByteArray::number(qint64(getpid()));
    qint64 total = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // After the name in parentheses: state, parent, ..., utime (14th), stime (15th).
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12 && fields[1] == self)
            total += (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ticks;
    }
    return total;
}

qint64 childrenMs()
{
    return cpuMs(RUSAGE_CHILDREN) + runningChildrenMs();
}

QByteArray icon(int i)
{
    const QByteArray hue = QByteArray::number(i * 37 % 360);
    return hostile::svgDocument(
        48, 48,
        "<defs><linearGradient id=\"g\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"hsl(" + hue
            + ",70%,60%)\"/><stop offset=\"1\" stop-color=\"#123\"/></linearGradient></defs>"
              "<rect x=\"2\" y=\"2\" width=\"44\" height=\"44\" rx=\"8\" fill=\"url(#g)\"/>"
              "<circle cx=\"24\" cy=\"20\" r=\""
            + QByteArray::number(6 + i % 9)
            + "\" fill=\"#fff\" fill-opacity=\"0.8\"/><path d=\"M10 40 Q24 " + QByteArray::number(24 + i % 12)
            + " 38 40\" stroke=\"#fd4\" stroke-width=\"3\" fill=\"none\"/>");
}

QByteArray animation(int i)
{
    QByteArray chunks;
    for (int f = 0; f < 3; ++f)
        chunks += pngchunks::chunk("FRAM", QByteArray("\x01\x00\x02\x00\x00\x00", 6) + hostile::be32(100))
            + hostile::mngObject(32, 32, i + f);
    return hostile::mng(32, 32, 1000, chunks);
}

struct Cost
{
    qint64 wallMs = 0;
    qint64 selfMs = 0;
    qint64 childrenMs = 0;
};

Cost measure(const std::function<void()>& work)
{
    QThreadPool::globalInstance()->waitForDone();
    const qint64 self = cpuMs(RUSAGE_SELF);
    const qint64 children = childrenMs();
    QElapsedTimer clock;
    clock.start();
    work();
    QThreadPool::globalInstance()->waitForDone();
    return {clock.elapsed(), cpuMs(RUSAGE_SELF) - self, childrenMs() - children};
}

void print(const char* what, const Cost& cost, int files)
{
    std::printf("%-12s %6lld ms wall, %6lld ms CPU in the program, %6lld ms in children (%.1f ms a file)\n", what,
                cost.wallMs, cost.selfMs, cost.childrenMs,
                double(cost.selfMs + cost.childrenMs) / double(qMax(1, files)));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const int threads = argc > 2 ? QByteArray(argv[2]).toInt() : 4;
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < 300; ++i) {
        const bool mng = i % 10 == 9;
        const QString path = QDir(folder).filePath(QString("file%1.%2").arg(i, 3, 10, QChar('0')).arg(mng ? "mng" : "svg"));
        QFile file(path);
        const QByteArray bytes = mng ? animation(i) : icon(i);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        files << path;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    std::printf("300 files (270 SVG icons, 30 MNG animations) on %d threads\n", threads);

    std::atomic<int> thumbnails{0};
    print("thumbnails", measure([&] {
              QtConcurrent::blockingMap(&pool, files, [&](const QString& file) {
                  if (IQImageThumbThread::thumbnailOf(file, QSize(240, 240)).refusal.isEmpty())
                      ++thumbnails;
              });
          }),
          int(files.size()));
    std::atomic<int> facts{0};
    print("facts", measure([&] {
              QtConcurrent::blockingMap(&pool, files, [&](const QString& file) {
                  IQImageFile document(file);
                  document.imageSize();
                  if (!IQImageReadThread::readStillPreview(&document, QSize(300, 300), QSize(300, 300)).isNull())
                      ++facts;
              });
          }),
          int(files.size()));
    QTemporaryDir output;
    int written = 0;
    print("batch", measure([&] {
              IQBatchOptions* options = IQBatchOptions::instance();
              options->reset();
              options->outputFolder = output.path();
              options->format = int(IQOutputFormat::Png);
              IQConvertSettings settings;
              IQConvertThread worker(files, &settings, options);
              worker.setLaneCount(threads);
              QSignalSpy done(&worker, &IQConvertThread::convertWritten);
              std::thread run([&] { worker.run(); });
              run.join();
              written = int(done.size());
          }),
          int(files.size()));
    std::printf("read: %d thumbnails, %d facts, %d converted\n", thumbnails.load(), facts.load(), written);

#ifdef IQ_BENCH_CHILD
    // A reader started afresh for one tiny picture, and one asked while it
    // waits for its next file.
    constexpr int kStarts = 20;
    const QString tiny = QDir(folder).filePath("tiny.svg");
    QFile file(tiny);
    if (!file.open(QIODevice::WriteOnly) || file.write(hostile::svgDocument(4, 4, "")) < 0)
        return 1;
    file.close();
    const QByteArray request = "facts svg -1 -1 0 " + QFile::encodeName(tiny).toHex() + "\n";
    int started = 0;
    const Cost fresh = measure([&] {
        for (int i = 0; i < kStarts; ++i) {
            QProcess reader;
            reader.start(IQChildReader::program(), {});
            reader.write(request);
            reader.closeWriteChannel();
            if (reader.waitForFinished(60000) && reader.readAll().size() > 9)
                ++started;
        }
    });
    std::printf("a fresh reader: %.1f ms wall, %.1f ms CPU (%d of %d read)\n", double(fresh.wallMs) / kStarts,
                double(fresh.childrenMs) / kStarts, started, kStarts);
    int ok = 0;
    const Cost waiting = measure([&] {
        std::thread run([&] {
            for (int i = 0; i < kStarts; ++i)
                ok += IQChildReader::run(tiny, "child-svg", IQChildReader::Ask::Read).read ? 1 : 0;
        });
        run.join();
    });
    std::printf("a waiting reader: %.1f ms wall, %.1f ms CPU in the program, %.1f ms in the reader (%d of %d read)\n",
                double(waiting.wallMs) / kStarts, double(waiting.selfMs) / kStarts,
                double(waiting.childrenMs) / kStarts, ok, kStarts);
#endif
    return 0;
}
