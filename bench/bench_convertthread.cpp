// Runs the real batch-convert worker over a folder of images and prints the
// throughput and the peak memory of the process. A measuring tool for
// developers, not part of the program.
//
//   bench_convertthread --generate 24 DIR        make 24 photo-like 4000x3000 JPEGs
//   bench_convertthread --input DIR --output DIR [--format jpg|png|bmp|tif|gif|webp]
//                       [--quality 90] [--width 1600 | --percent 50] [--rotate 2] [--parts-path]
//                       [--stop-after MS] [--give-up S]
//
// --parts-path converts one file after another the plain way (full-size
// decode, the engine's smooth scale, the writer) instead of running the
// worker: the yardstick for the worker's sharpness and file sizes.
// --stop-after asks the worker to stop after MS milliseconds and prints how
// long it took to end; --give-up ends the process when the batch has not
// ended after S seconds (a batch that hangs).
//
// Run with QT_QPA_PLATFORM=offscreen.
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

#include <sys/resource.h>

#include "core/iqheapsettings.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"

namespace {

// One stream on stdout for the whole process, built on first use; the convertFailed lambda in main
// also writes to it, from the thread that emits the signal.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Peak resident memory of this process so far, in megabytes.
double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes; it never falls, so
    // it is the high-water mark of the run so far.
    return usage.ru_maxrss / 1024.0;
}

// Processor time of this process so far (user + system), in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system seconds and microseconds summed, e.g. 3 s 500000 us user plus 1 s 250000 us
    // system gives 4.75.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Smooth gradients with grain, a different light per picture, like camera shots.
QImage makePhoto(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Each seed gives its own fixed sequence, so pictures differ from each other yet the same seed
    // always repeats the same picture.
    QRandomGenerator random(quint32(seed) * 7919u + 1);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    // The top and bottom hues move by 17 and 11 degrees per seed, wrapped by % 360; seed 10 gives
    // a top hue of (200 + 170) % 360 = 10.
    sky.setColorAt(0, QColor::fromHsv((200 + seed * 17) % 360, 150, 200));
    sky.setColorAt(0.6, QColor(220, 200, 160));
    sky.setColorAt(1, QColor::fromHsv((90 + seed * 11) % 360, 160, 90));
    p.fillRect(image.rect(), sky);
    // Twelve blobs at random places, each with a radius of 5 to 25 % of the height, fading to
    // transparent black at the edge.
    for (int i = 0; i < 12; ++i) {
        const QPointF centre(random.bounded(w), random.bounded(h));
        QRadialGradient blob(centre, h * (0.05 + random.bounded(0.2)));
        blob.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 120, 230, 200));
        blob.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(image.rect(), blob);
    }
    p.end();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Grain from -8 to +8, added to all three channels and clamped to 0..255.
            const int n = int(random.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

int generate(int count, const QString& folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // Numbers start at 1 and are zero-padded to at least two digits, e.g. i = 0 gives
        // photo_01.jpg and i = 99 gives photo_100.jpg.
        const QString path = QDir(folder).filePath(QString("photo_%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')));
        // The first file that cannot be written ends generation with 1; the files written before
        // it stay.
        if (!makePhoto(4000, 3000, i).save(path, "JPEG", 92)) {
            out() << "cannot write " << path << Qt::endl;
            return 1;
        }
    }
    out() << count << " photos of 4000x3000 written to " << folder << Qt::endl;
    return 0;
}

// Full-size decode, the engine, the writer: one file after another.
QStringList convertPlainly(const QStringList& files, IQConvertSettings& settings, const IQBatchOptions& options)
{
    // Zero removes Qt's image allocation limit for every reader in the process, so each source is
    // decoded whole at full size.
    QImageReader::setAllocationLimit(0);
    // One engine for all files, holding a pointer to the caller's settings.
    IQConvertEngine engine(&settings);
    QStringList failed;
    for (const QString& file : files) {
        QImageReader reader(file);
        // The reader applies the file's orientation before the engine sees the picture.
        reader.setAutoTransform(true);
        const QImage converted = engine.convert(reader.read());
        // The source name up to its last dot plus the output suffix, e.g. holiday.2.jpg written as
        // WebP becomes holiday.2.webp; sources differing only in suffix map to the same path.
        const QString path = options.outputFolder + QLatin1Char('/') + QFileInfo(file).completeBaseName()
            + QLatin1Char('.') + formatSuffix(options.format);
        // A file counts as written only if the converted picture is not null and its writer
        // reports success.
        bool ok = !converted.isNull();
        // Format 5 takes the WebP writer: begin, one frame, finish; finish runs even when an
        // earlier step failed, and its result joins ok, so either failure marks the file.
        if (ok && options.format == 5) {
            IQWebpSavingHelper writer;
            ok = writer.begin(converted.width(), converted.height(), path)
                && writer.addFrame(converted, options.frameDuration, false, options.webpQuality);
            ok = writer.finish() && ok;
        } else if (ok && options.format == 3) {
            // Format 3 takes the TIFF helper, compressed when tiffCompression is non-zero; all
            // other formats take the plain saver with the chosen quality.
            ok = IQTiffSavingHelper::saveTiff(converted, path, options.tiffCompression != 0);
        } else if (ok) {
            IQImageSavingHelper writer;
            writer.quality = options.quality;
            ok = writer.save(converted, path);
        }
        if (!ok)
            failed << file;
    }
    // Sources that failed, in input order; empty when all were written.
    return failed;
}

} // namespace

int main(int argc, char* argv[])
{
    // The heap as the program sets it.
    IQHeapSettings::apply();
    QGuiApplication app(argc, argv);
    // Leave the user's settings alone: the batch options load from the store.
    QStandardPaths::setTestModeEnabled(true);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"generate", "Write N photo-like 4000x3000 JPEGs into the folder given after.", "N"});
    parser.addOption({"input", "Folder of source images.", "dir"});
    parser.addOption({"output", "Folder for the converted files (emptied first).", "dir"});
    parser.addOption({"format", "Output suffix: jpg, png, bmp, tif, gif, webp.", "suffix", "jpg"});
    parser.addOption({"quality", "Output quality.", "q", "90"});
    parser.addOption({"width", "Resize to this width (0: no resize).", "px", "0"});
    parser.addOption({"percent", "Resize to this percentage instead.", "percent"});
    parser.addOption({"rotate", "Rotate mode: 1 left, 2 right, 3 half turn.", "mode", "0"});
    parser.addOption({"parts-path", "Convert one file after another with a full-size decode."});
    parser.addOption({"stop-after", "Ask the worker to stop after this many milliseconds.", "ms"});
    parser.addOption({"give-up", "End the process when the batch runs longer than this.", "s", "600"});
    parser.process(app);

    // Generating needs the folder as the first positional argument and ends the program; no
    // conversion option is read in that mode.
    if (parser.isSet("generate")) {
        if (parser.positionalArguments().isEmpty())
            parser.showHelp(2);
        return generate(parser.value("generate").toInt(), parser.positionalArguments().first());
    }
    if (!parser.isSet("input") || !parser.isSet("output"))
        parser.showHelp(2);

    // formatIndex maps the suffix to an index; anything outside 0 to 5 is refused with exit code
    // 2, the same code the help screen ends with.
    const int format = formatIndex(parser.value("format"));
    if (format < 0 || format > 5) {
        out() << "unknown format " << parser.value("format") << Qt::endl;
        return 2;
    }
    const QDir input(parser.value("input"));
    QStringList files;
    // Only the files directly in the folder, sorted by name, with absolute paths.
    for (const QString& name : input.entryList(QDir::Files, QDir::Name))
        files << input.absoluteFilePath(name);
    QDir output(parser.value("output"));
    // The folder and all its contents are deleted and made again, so the file count and byte total
    // printed later cover this run only.
    output.removeRecursively();
    QDir().mkpath(output.path());

    IQConvertSettings settings;
    // With neither --width nor --percent the width is 0 and resizing stays off; --percent switches
    // to mode 2 but leaves resizeWidth as given.
    settings.resizeWidth = parser.value("width").toInt();
    settings.resizeEnabled = settings.resizeWidth > 0 || parser.isSet("percent");
    if (parser.isSet("percent")) {
        settings.resizeMode = 2;
        settings.resizePercent = parser.value("percent").toInt();
    }
    settings.rotateMode = parser.value("rotate").toInt();
    // Rotation is on for any mode other than 0.
    settings.rotateEnabled = settings.rotateMode != 0;
    settings.renameEnabled = false;
    // The worker is given this same instance, so the values set here are the ones it converts
    // with; one quality value feeds the JPEG, WebP and GIF fields alike.
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = format;
    options->quality = parser.value("quality").toInt();
    options->webpQuality = options->quality;
    options->gifQuality = options->quality;
    options->outputFolder = output.absolutePath();
    options->overwrite = true;

    // The peak before the batch; the peak printed afterwards can only be equal or higher.
    const double baseline = peakMemoryMb();
    QStringList failed;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    if (parser.isSet("parts-path")) {
        failed = convertPlainly(files, settings, *options);
    } else {
        auto* worker = new IQConvertThread(files, &settings, options);
        // main runs no event loop, so a queued connection would never be delivered; a direct one
        // runs the lambda in the emitting thread.
        QObject::connect(worker, &IQConvertThread::convertFinished, worker,
                         [&failed](const QStringList&, const QStringList& f) { failed = f; },
                         Qt::DirectConnection);
        // Why each failed source failed, as the dialog shows it.
        QObject::connect(
            worker, &IQConvertThread::convertFailed, worker,
            [](int, const QString& file, const QString& reason) {
                out() << "failed: " << QFileInfo(file).fileName() << ": " << reason << Qt::endl;
            },
            Qt::DirectConnection);
        worker->start();
        // --give-up is in seconds and may be fractional, e.g. 2.5 becomes 2500 ms; the default 600
        // gives ten minutes.
        const qint64 giveUpMs = qint64(parser.value("give-up").toDouble() * 1000);
        bool ended = false;
        if (parser.isSet("stop-after")) {
            // A timed wait returns true when the thread ended first; only then is no stop request
            // needed.
            ended = worker->wait(parser.value("stop-after").toInt());
            if (!ended) {
                // After the stop request the worker gets the full give-up time again to end, and
                // how long it took is printed.
                worker->stop();
                QElapsedTimer stopping;
                stopping.start();
                ended = worker->wait(giveUpMs);
                out() << "stop asked after " << parser.value("stop-after") << " ms; "
                      << (ended ? "ended " + QString::number(stopping.elapsed()) + " ms later"
                                : QStringLiteral("not ended ") + parser.value("give-up") + " s later")
                      << Qt::endl;
            }
        } else {
            ended = worker->wait(giveUpMs);
        }
        if (!ended) {
            // Shows how far the batch got: the files written so far, the time since the start and
            // the peak memory.
            out() << "HUNG: the batch did not end; " << output.entryList(QDir::Files).size()
                  << " files written after " << QString::number(timer.nsecsElapsed() / 1e9, 'f', 1)
                  << " s, peak memory " << QString::number(peakMemoryMb(), 'f', 0) << " MB" << Qt::endl;
            // Ends the process at once, with no destructors or exit handlers, so the still-running
            // QThread object is never destroyed, which Qt treats as a fatal error.
            std::_Exit(3);
        }
        // Reached only after the thread has ended.
        delete worker;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Processor time of the whole process, so it includes every thread the worker used.
    const double cpu = cpuSeconds() - cpuBefore;

    qint64 bytes = 0;
    // Sizes of the files at the top level of the output folder.
    for (const QFileInfo& info : output.entryInfoList(QDir::Files))
        bytes += info.size();
    // Figures mean little without the machine and how busy it was.
    QFile loadFile(QStringLiteral("/proc/loadavg"));
    // The first three fields of loadavg are the 1, 5 and 15 minute averages; "unknown" when the
    // file cannot be opened.
    const QString load = loadFile.open(QIODevice::ReadOnly)
        ? QString::fromLatin1(loadFile.readLine()).section(QLatin1Char(' '), 0, 2)
        : QStringLiteral("unknown");
    out() << "cores: " << QThread::idealThreadCount() << ", load average after the batch: " << load << Qt::endl;
    out() << "images: " << files.size() << ", failed: " << failed.size() << ", format: " << formatSuffix(format)
          << ", quality: " << options->quality << ", width: " << settings.resizeWidth << Qt::endl;
    // Throughput counts every input image, failed ones included, e.g. 24 images in 8 s gives 3.00
    // images/s.
    out() << "time: " << QString::number(seconds, 'f', 2) << " s, "
          << QString::number(files.size() / seconds, 'f', 2) << " images/s; processor time "
          << QString::number(cpu, 'f', 2) << " s, " << QString::number(files.size() / cpu, 'f', 2)
          << " images per processor second" << Qt::endl;
    out() << "peak memory: " << QString::number(peakMemoryMb(), 'f', 0) << " MB (before the batch: "
          << QString::number(baseline, 'f', 0) << " MB)" << Qt::endl;
    out() << "output: " << output.entryList(QDir::Files).size() << " files, "
          << QString::number(bytes / 1048576.0, 'f', 1) << " MB" << Qt::endl;
    // Exit code 1 when any file failed, 0 otherwise.
    return failed.isEmpty() ? 0 : 1;
}
