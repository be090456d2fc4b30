#pragma once

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqexportoptions.h"

class IQImageFile;
class IQStoppableFile;
class QImageReader;

// Writes one exported document: the current image (mode 0), every frame as
// a file of its own (mode 1) or one GIF or VovU animation (mode 2), with or
// without the conversion settings applied. Reports once, also when stopped.
class IQExportThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQExportThread(IQImageFile* imageFile, IQConvertSettings* settings, const QImage& currentImage,
                   const IQExportOptions& options);
    ~IQExportThread() override;

    void run() override;

signals:
    // Emitted exactly once, at the end.
    void saveFinished(IQImageFile* imageFile, QString file, bool successed);
    // The 1-based number of the image or frame just handled.
    void saving(int index);
    // Why a file could not be written, in the system's words; emitted just
    // before a failed saveFinished when a writer could tell.
    void saveFailed(QString reason);
    // What the file written lacks of its source (frames that could not be
    // read, left out), in the user's words; emitted just before a successful
    // saveFinished.
    void savedDamaged(QString note);

public slots:
    // May be called from any thread. Frames are left at the next check, a
    // picture being read or written is given up at the reader's or writer's
    // next step, and an animation still being encoded is dropped: the target
    // stays as it was. A stopped export reports no failure.
    void stop();

private:
    // sourceSize: the size the image stands for when it was decoded smaller.
    QImage converted(const QImage& image, const QSize& sourceSize = QSize());
    bool writeImage(const QImage& image, const QString& path) const;
    bool exportCurrent(QString& path);
    bool exportFrames(QString& path);
    bool exportAnimation(QString& path);
    bool openReader(QImageReader& reader, IQStoppableFile& file) const;
    // What the readers and writers look at while they work.
    std::function<bool()> stopCheck() const;

    IQImageFile* imageFile;
    IQConvertSettings settings;
    IQExportOptions options;
    QImage currentImage;
    // The last writer's reason for failing.
    mutable QString writeFailure;
    // What the file was written without that its format cannot hold.
    mutable QString leftOut;
    // Frames of the source left out of what was written, of how many.
    int missingFrames = 0;
    int frameTotal = 0;
    std::atomic<bool> stopRequested{false};
};
