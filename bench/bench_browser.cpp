// How the browser screen copes with many files. A plain program:
//   bench_browser [folder for generated files] [largest N, default 100000]
// prints, for N = 1 000, 10 000, 20 000 and 100 000 tiny files: the time to add them
// to an empty grid and to a grid of N, the longest event-loop stall while
// adding (the worst lateness of a repeating 10 ms timer), the time to remove
// all of them, and memory per listed file; then, for a folder of 120
// 24-megapixel JPEGs, the time until the first screen of thumbnails shows and
// until the look-ahead band is read; then, for a click on a 48-megapixel PNG,
// the time until the selection and the file's facts show and until the
// preview follows, with the longest event-loop stall meanwhile.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>

#include <QLabel>

#include "browser/fileinfoframe.h"
#include "browser/imageviewerwidget.h"
#include "browser/iqimagebrowserframe.h"
#include "browser/iqimagefileitem.h"
#include "browser/iqthumbsviewer.h"

namespace {

// Worst lateness of a 10 ms timer while something runs on the GUI thread.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        timer.setInterval(10);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.elapsed();
            worst = qMax(worst, now - last - 10);
            last = now;
        });
    }
    void start()
    {
        worst = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    qint64 stop()
    {
        // The stretch after the last tick counts too.
        worst = qMax(worst, clock.elapsed() - last - 10);
        timer.stop();
        return worst;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
};

double residentMiB()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

QStringList makeTinyFiles(const QString& folder, const QString& prefix, int n)
{
    QDir().mkpath(folder);
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::gray);
    const QString first = folder + QStringLiteral("/%1_0.png").arg(prefix);
    if (!QFile::exists(first))
        pixel.save(first, "PNG");
    QStringList paths;
    paths.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString path = folder + QStringLiteral("/%1_%2.png").arg(prefix).arg(i);
        if (!QFile::exists(path))
            QFile::copy(first, path);
        paths.append(path);
    }
    return paths;
}

struct Screen
{
    Screen()
    {
        frame.resize(1366, 720);
        frame.show();
        // Shown and painted once before anything is measured: the first paint
        // of a window loads fonts and is no part of what the figures are about.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000 && !(frame.windowHandle() && frame.windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QEventLoop settle;
        QTimer::singleShot(100, &settle, &QEventLoop::quit);
        settle.exec();
    }
    IQImageBrowserFrame frame;
};

// Until addFiles returns, which includes reading the thumbnails of the
// visible rows and the look-ahead band; *listed is when the rows were all in.
qint64 timedAdd(Screen& screen, const QStringList& paths, qint64* stall, qint64* listed = nullptr)
{
    StallMeter meter;
    QElapsedTimer clock;
    qint64 listedAt = -1;
    const QMetaObject::Connection counted =
        QObject::connect(screen.frame.thumbs(), &IQThumbsViewer::countChanged, [&] {
            if (listedAt < 0)
                listedAt = clock.elapsed();
        });
    meter.start();
    clock.start();
    screen.frame.addFiles(paths);
    const qint64 ms = clock.elapsed();
    *stall = meter.stop();
    QObject::disconnect(counted);
    if (listed)
        *listed = listedAt;
    return ms;
}

void benchList(const QString& folder, int n)
{
    const QStringList first = makeTinyFiles(folder, QStringLiteral("a"), n);
    const QStringList second = makeTinyFiles(folder, QStringLiteral("b"), n);

    qint64 stallEmpty = 0;
    qint64 stallFull = 0;
    qint64 addEmpty = 0;
    qint64 addFull = 0;
    qint64 listedEmpty = 0;
    qint64 listedFull = 0;
    double perFile = 0;
    qint64 removeAll = 0;
    {
        Screen screen;
        const double before = residentMiB();
        addEmpty = timedAdd(screen, first, &stallEmpty, &listedEmpty);
        QApplication::processEvents();
        perFile = (residentMiB() - before) * 1024.0 * 1024.0 / n;
        addFull = timedAdd(screen, second, &stallFull, &listedFull);
        QApplication::processEvents();

        // Remove all of N: select everything, press Remove.
        Screen other;
        qint64 unused = 0;
        timedAdd(other, first, &unused);
        QApplication::processEvents();
        other.frame.thumbs()->selectAll();
        QElapsedTimer clock;
        clock.start();
        other.frame.removeSelectedFiles();
        QApplication::processEvents();
        removeAll = clock.elapsed();
        if (other.frame.fileCount() != 0)
            std::printf("  removal left %d files!\n", other.frame.fileCount());
        if (screen.frame.fileCount() != 2 * n)
            std::printf("  grid holds %d files instead of %d!\n", screen.frame.fileCount(), 2 * n);
    }
    std::printf("N = %6d  add to empty: listed %5lld ms, done %5lld ms, stall %3lld ms;"
                "  add to N: listed %5lld ms, done %5lld ms, stall %3lld ms;"
                "  remove all %4lld ms;  %.2f KiB per file\n",
                n, listedEmpty, addEmpty, stallEmpty, listedFull, addFull, stallFull, removeAll, perFile / 1024.0);
    std::fflush(stdout);
}

// One 24-megapixel photo-like JPEG (gradients and noise, so the decoder has
// real work), copied as often as needed.
QStringList makeBigJpegs(const QString& folder, int n)
{
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/big_0.jpg");
    if (!QFile::exists(first)) {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QRandomGenerator noise(7);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = int(noise.bounded(24));
                line[x] = qRgb((x / 24 + grain) & 255, (y / 16 + grain) & 255, ((x + y) / 40 + grain) & 255);
            }
        }
        image.save(first, "JPEG", 90);
    }
    QStringList paths{first};
    for (int i = 1; i < n; ++i) {
        const QString path = folder + QStringLiteral("/big_%1.jpg").arg(i);
        if (!QFile::exists(path))
            QFile::copy(first, path);
        paths.append(path);
    }
    return paths;
}

bool rowsLoaded(IQThumbsViewer* grid, int first, int last)
{
    for (int row = first; row <= last; ++row)
        if (!grid->standardItem(row)->data(ThumbLoadedRole).toBool())
            return false;
    return true;
}

// Runs the event loop until done() holds, at most the limit; the time it took.
// The loop sleeps between checks, so it leaves the processor to the workers.
qint64 runUntil(const std::function<bool()>& done, qint64 limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    if (done())
        return 0;
    QEventLoop loop;
    QTimer check;
    check.setInterval(2);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    check.start();
    loop.exec();
    return clock.elapsed();
}

void benchFirstScreen(const QString& folder)
{
    const QStringList paths = makeBigJpegs(folder, 120);
    Screen screen;
    IQThumbsViewer* grid = screen.frame.thumbs();
    QElapsedTimer clock;
    StallMeter meter;
    meter.start();
    clock.start();
    screen.frame.addFiles(paths);
    const qint64 returned = clock.elapsed();
    const qint64 stallAdding = meter.stop();
    meter.start(); // from here on only the thumbnails arrive
    const int first = grid->firstVisibleRow();
    const int last = grid->lastVisibleRow();
    const int bandLast = qMin(grid->count() - 1, last + (thumbsLookAhead + 1) * (last - first));
    runUntil([&] { return rowsLoaded(grid, first, last); });
    const qint64 firstScreen = clock.elapsed();
    runUntil([&] { return rowsLoaded(grid, first, bandLast); });
    const qint64 band = clock.elapsed();
    const qint64 stall = meter.stop();
    // The same decode one file after another on this thread, for comparison
    // on a machine that may be busy with other work.
    QElapsedTimer serial;
    serial.start();
    constexpr int samples = 8;
    for (int i = 0; i < samples; ++i)
        IQImageFileItem(paths.at(i)).scaledImage(QSize(thumbSize, thumbSize));
    const double perFile = double(serial.elapsed()) / samples;
    std::printf("24-MP JPEGs: addFiles returned after %lld ms (stall %lld ms); first screen (%d cells) shown "
                "after %lld ms; look-ahead band (%d cells) read after %lld ms; longest stall while they arrive "
                "%lld ms; one decode after another: %.0f ms per file (%d workers)\n",
                returned, stallAdding, last - first + 1, firstScreen, bandLast - first + 1, band, stall, perFile,
                QThread::idealThreadCount());
    std::fflush(stdout);
}

// A 48-megapixel PNG with gradients and a little noise.
QString makeBigPng(const QString& folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/big48.png");
    if (!QFile::exists(path)) {
        QImage image(8000, 6000, QImage::Format_RGB32);
        QRandomGenerator noise(11);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = int(noise.bounded(8));
                line[x] = qRgb((x / 32 + grain) & 255, (y / 24 + grain) & 255, ((x + y) / 56) & 255);
            }
        }
        image.save(path, "PNG", 50);
    }
    return path;
}

void benchClickOnBigPng(const QString& folder)
{
    const QString big = makeBigPng(folder);
    const QStringList small = makeTinyFiles(folder, QStringLiteral("s"), 3);
    Screen screen;
    IQThumbsViewer* grid = screen.frame.thumbs();
    screen.frame.addFiles(QStringList(small) << big);
    runUntil([&] { return rowsLoaded(grid, 0, grid->count() - 1); });
    auto* preview = screen.frame.infoPanel()->findChild<ImageViewerWidget*>();
    runUntil([&] { return preview->hasImage(); });

    const QString facts = QStringLiteral("8000 x 6000 Pix");
    auto factsShown = [&] {
        for (QLabel* label : screen.frame.infoPanel()->findChildren<QLabel*>())
            if (label->text() == facts)
                return true;
        return false;
    };
    StallMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    grid->selectRow(grid->count() - 1); // what a click on the cell does
    const qint64 answered = factsShown() && !preview->hasImage() ? clock.elapsed() : -1;
    runUntil([&] { return preview->hasImage(); });
    const qint64 previewAt = clock.elapsed();
    const qint64 stall = meter.stop();
    std::printf("48-MP PNG click: selection and facts shown after %lld ms; preview after %lld ms; "
                "longest stall %lld ms\n",
                answered, previewAt, stall);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const int largest = argc > 2 ? atoi(argv[2]) : 100000;
    for (int n : {1000, 10000, 20000, 100000})
        if (n <= largest)
            benchList(folder + QStringLiteral("/n%1").arg(n), n);
    benchFirstScreen(folder + QStringLiteral("/big"));
    benchClickOnBigPng(folder + QStringLiteral("/png48"));
    return 0;
}
