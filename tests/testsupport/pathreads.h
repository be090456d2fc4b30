#pragma once

// The five ways a file is read (the batch, the file facts, the thumbnails,
// the editing screen and the export), each run over one file with what it
// cost measured: processor time of every thread, the process's peak, its
// read calls and the bytes they delivered. Tests of hostile files hold
// each path to 3 s of processor time and 400 MB, or a refusal with its
// reason.
//
// Link iqpipeline, Qt6::Widgets and Qt6::Test.

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <thread>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqexportoptions.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qmovieproxy.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/processio.h"

namespace pathreads {

using hostile::Expect;

inline constexpr qint64 kMostBytes = qint64(400) * 1024 * 1024;
#ifdef IQ_TEST_HEAP_HOOKS
// AddressSanitizer makes every read slower: a batch of a thousand small
// pages, which allocates most, fifteen times.
constexpr qint64 kMostCpuMs = 8 * 3000;
#else
constexpr qint64 kMostCpuMs = 3000;
#endif
inline const QStringList kPaths = {"batch", "facts", "thumbnail", "editing", "export"};
// Processor time of the whole process, every thread, in ms.
inline qint64 processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Read system calls of the whole process: the work of walking a file.
inline qint64 readCalls()
{
    return processIoCount("syscr");
}

// Bytes the process's reads delivered: a reader that takes the same bytes
// again and again shows here.
inline qint64 bytesRead()
{
    return processIoCount("rchar");
}

// What one path made of a file.
struct Outcome
{
    bool read = false;
    // Why the file was refused; empty when read, or failed without one.
    QString refusal;
    qint64 cpuMs = 0;
    qint64 peakBytes = 0;
    qint64 readCalls = 0;
    qint64 bytesRead = 0;
};

// The generic failure: no reason.
inline bool isReason(const QString& text)
{
    return !text.isEmpty() && !text.contains("cannot be read as an image");
}

struct EditingRead
{
    QImage image;
    QString refusal;
};

// What the editing screen reads and shows: a still, or a multi-frame
// source's first frames.
inline EditingRead readForEditing(IQImageFile* file)
{
    IQImageReadThread::Read read = IQImageReadThread::readFile(file, IQConvertSettings(), true);
    EditingRead shown{read.image, read.refusal};
    if (read.movie) {
        std::unique_ptr<QMovieProxy> movie(read.movie);
        if (movie->isValid() && movie->jumpToFrame(0)) {
            shown.image = movie->currentImage();
            for (int i = 0; i < 2 && movie->jumpToNextFrame(); ++i)
                shown.image = movie->currentImage();
        }
    }
    return shown;
}

inline Outcome runPath(const QString& path, const QString& file, const QString& output)
{
    Outcome outcome;
    if (path == "batch") {
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output;
        options->format = int(IQOutputFormat::Jpg);
        IQConvertSettings settings;
        IQConvertThread worker({file}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy written(&worker, &IQConvertThread::convertWritten);
        worker.run();
        outcome.read = !written.isEmpty();
        if (!failed.isEmpty())
            outcome.refusal = failed[0][2].toString();
    } else if (path == "facts") {
        IQImageFile document(file);
        document.imageSize();
        document.exifInfo();
        const QImage preview =
            IQImageReadThread::readStillPreview(&document, QSize(300, 300), QSize(300, 300), &outcome.refusal);
        outcome.read = !preview.isNull();
    } else if (path == "thumbnail") {
        const IQFileThumbThread::Thumbnail thumbnail = IQImageThumbThread::thumbnailOf(file, QSize(240, 240));
        outcome.read = thumbnail.imageOriginalSize.isValid() && !thumbnail.imageOriginalSize.isEmpty();
        outcome.refusal = thumbnail.refusal;
    } else if (path == "editing") {
        IQImageFile document(file);
        const EditingRead read = readForEditing(&document);
        outcome.read = !read.image.isNull();
        outcome.refusal = read.refusal;
    } else if (path == "export") {
        // What the editing screen shows is what it exports.
        IQImageFile document(file);
        const EditingRead read = readForEditing(&document);
        outcome.refusal = read.refusal;
        if (!read.image.isNull()) {
            IQExportOptions options;
            options.format = int(IQOutputFormat::Jpg);
            options.outputFolder = output;
            options.fileName = "exported";
            IQConvertSettings settings;
            IQExportThread worker(&document, &settings, read.image, options);
            QSignalSpy finished(&worker, &IQExportThread::saveFinished);
            QSignalSpy failed(&worker, &IQExportThread::saveFailed);
            worker.run();
            outcome.read = !finished.isEmpty() && finished[0][2].toBool();
            if (!failed.isEmpty())
                outcome.refusal = failed[0][0].toString();
        }
    }
    return outcome;
}

// Runs work on a thread of its own, as the program reads on workers: a
// reading child is never waited for on the GUI thread.
inline void onWorker(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

// Runs one path over a file with its costs measured: processor time of
// every thread, the process's peak, and its read calls. What a path leaves
// running on the pools counts towards it.
inline Outcome measured(const QString& path, const QString& file, const QString& output)
{
    QThreadPool::globalInstance()->waitForDone();
    MemoryPeak memory;
    memory.start();
    const qint64 cpu = processCpuMs();
    const qint64 calls = readCalls();
    const qint64 bytes = bytesRead();
    Outcome outcome;
    onWorker([&] { outcome = runPath(path, file, output); });
    QThreadPool::globalInstance()->waitForDone();
    outcome.cpuMs = processCpuMs() - cpu;
    outcome.readCalls = readCalls() - calls;
    outcome.bytesRead = bytesRead() - bytes;
    outcome.peakBytes = MemoryPeak::ofProcess();
    return outcome;
}

inline QString describe(const Outcome& outcome)
{
    return QString("%1, %2 ms of CPU, peak %3 MB%4")
        .arg(outcome.read ? "read" : "not read")
        .arg(outcome.cpuMs)
        .arg(outcome.peakBytes >> 20)
        .arg(outcome.refusal.isEmpty() ? QString() : ": " + outcome.refusal);
}

// What is wrong with an outcome, or nothing.
inline QString verdict(const Outcome& outcome, Expect expect, bool nothingWritten)
{
    if (outcome.cpuMs > kMostCpuMs)
        return QString("past %1 ms of processor time").arg(kMostCpuMs);
    if (outcome.peakBytes <= 0 || outcome.peakBytes > kMostBytes)
        return "past 400 MB";
    switch (expect) {
    case Expect::Read:
        if (!outcome.read)
            return "not read";
        break;
    case Expect::Refused:
        if (outcome.read || !isReason(outcome.refusal))
            return "not refused with a reason";
        if (!nothingWritten)
            return "refused, yet a file was written";
        break;
    case Expect::Either:
        if (!outcome.read && !isReason(outcome.refusal))
            return "neither read nor refused with a reason";
        break;
    case Expect::Bounded:
        break;
    }
    return QString();
}

} // namespace pathreads
