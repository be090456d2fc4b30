#pragma once

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqmemorybudget.h"
#include "pipeline/iqoutputformat.h"

class IQBatchOptions;
class IQConvertEngine;

// Converts a list of image files with one settings record and the batch
// options, writing one file per source (or one per frame when a multi-frame
// source goes to a still format). Stops when asked; reports the sources it
// could not convert when it finishes.
//
// Several sources are converted at once, one engine per thread, with a
// bounded number of images in memory; names, numbers and signals come out as
// if the sources were converted one after another. Each file goes in place
// as soon as it is complete, so a stop keeps every file already written
// (the frames of a source written as stills too) and only the sources in
// flight leave nothing.
class IQConvertThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // Both records are copied: once the user cancels, the screen may edit
    // them again while the worker winds down. An engine handed in is taken
    // over and deleted; the worker converts with an engine over its own copy,
    // since one over the caller's record would read it during that wind-down.
    IQConvertThread(const QStringList& files, const IQConvertSettings* settings,
                    const IQBatchOptions* batchOptions, IQConvertEngine* engine = nullptr);
    ~IQConvertThread() override;

    void run() override;

    // For tests: the memory the sources in flight may hold together, and
    // how many sources run at once (the compute pool's threads when 0).
    // Set before run().
    void setMemoryBudget(qint64 bytes);
    void setLaneCount(int lanes);
    const IQMemoryBudget& memoryBudget() const { return budget; }

    // Why a file written lacks frames of its source, in the user's words:
    // the batch and the export say it alike.
    static QString framesLeftOutText(int missing, int count);
    // Why a source was refused for the memory its read takes.
    static QString outOfMemoryText();

signals:
    void converting(int index, QString file);
    // All sources, and those of them that could not be read or written.
    void convertFinished(QStringList files, QStringList failedFiles);
    // The files a source left, whole and in place, with the names and
    // numbers it was given; partial: an animation that holds only the frames
    // written before a stop. Emitted for each source that left a file, in
    // list order among convertFailed, before convertFinished.
    void convertWritten(int index, QString file, QStringList written, bool partial);
    // Why a source failed, in the program's words; emitted for each failed
    // source in list order, just before convertFinished.
    void convertFailed(int index, QString file, QString reason);
    // A source converted although part of its picture was missing (a file
    // cut short, corrupt data): what the reader filled in is in the output.
    // Emitted in list order among convertFailed, before convertFinished.
    void convertedDamaged(int index, QString file, QString note);

public slots:
    void stop();

private:
    // The batch options as they were when the worker was made.
    struct Options
    {
        IQOutputFormat format = IQOutputFormat::Jpg;
        int quality = 90;
        int gifQuality = 100;
        int webpQuality = 90;
        int avifQuality = 90;
        int frameDuration = 100;
        int tiffCompression = 0;
        QString outputFolder;
        bool overwrite = false;
    };

    struct Batch;
    struct Lane;
    struct Source;
    class Turn;

    // Converts the sources not yet taken, one after another, until none is left or a stop.
    void runLane(Lane& lane);
    // The steps of one source, in order: plan, admit, read, name, write, report.
    void convertSource(int index, Lane& lane);
    void planSource(Source& source) const;
    // Before the plan: the share of a file whose reader keeps much besides
    // the picture from the header on. False when stopped first.
    bool admitHeader(Source& source);
    bool admitSource(Source& source);
    void readSource(Source& source);
    // Before Qt decodes the whole picture of a source planned for a streaming
    // read or the row copy: its share grows to what that decode takes,
    // waiting as any source does. False when stopped first.
    bool takeWholeShare(Source& source);
    void nameSource(Source& source);
    bool writeSource(Source& source, IQConvertEngine& engine, QString* reason);
    void reportSource(Source& source, bool written, const QString& reason);
    // Why a source the name step found unreadable failed; empty when it was stopped.
    QString readFailure(const Source& source) const;
    void fail(Source& source, const QString& reason);
    // The reasons of the failed sources in list order, then the end of the batch.
    void reportBatch(const Batch& state);
    // A stop ends every source in flight.
    bool stopped() const;
    std::function<bool()> stopCheck() const;
    // One GIF or VovU file of every frame; a stop finishes it with the frames so far.
    // reason gets why a write failed, in the system's words.
    bool writeAnimation(Source& source, IQConvertEngine& engine, QString* reason);
    // One still file per frame.
    bool writeFrames(Source& source, IQConvertEngine& engine, QString* reason);
    // A JPEG's rows straight into its TIFF; what the copy cannot read goes to Qt's reader.
    bool writeRows(Source& source, IQConvertEngine& engine, QString* reason);
    // leftOut gets what the file was written without (a profile the format
    // cannot hold).
    bool writeStill(QImage image, const QString& path, QString* reason, QString* leftOut) const;

    QStringList files;
    IQConvertSettings settings;
    Options batchOptions;
    std::unique_ptr<IQConvertEngine> engine;
    std::atomic<bool> stopRequested{false};
    IQMemoryBudget budget;
    int laneCount = 0;
    // Guards the turns of the running batch; stop() wakes every wait on them.
    std::mutex turnMutex;
    std::condition_variable turnChanged;
    // Shared state of a running batch; null outside run().
    Batch* batch = nullptr;
};
