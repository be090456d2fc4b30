#pragma once

#include "core/iqtaskrunner.h"
#include "pipeline/iqdocumentinfo.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class IQConvertSettings;
class IQImageFile;
class QDialog;
class QFrameWork;
class QMovieProxy;
class QWidget;

// Reads the editing screen's selected file under the waiting dialog: the
// work gets its own copies, and a dropped read hands nothing on.
class IQEditingReader : public QObject
{
    Q_OBJECT

public:
    // What a read found. A result nobody takes frees its multi-frame source.
    struct Result
    {
        QImage image;
        // The picture as the viewer shows it without a conversion on the
        // GUI thread; the same picture when it needs none.
        QImage shownImage;
        QImage convertedImage;
        std::unique_ptr<QMovieProxy> movie;
        int kind = IQDocumentInfo::Unknown;
        // What the file's first bytes said, found by the read when the
        // screen did not know it yet.
        IQDocumentInfo::Format format;
        // Why the file was refused before reading; empty otherwise.
        QString refusal;
    };
    using Done = std::function<void(const std::shared_ptr<Result>&)>;

    explicit IQEditingReader(QWidget* screen);
    ~IQEditingReader() override;

    // Returns when the read has finished; `done` runs then unless `drop`
    // came first.
    void read(const IQImageFile& file, IQConvertSettings* settings, bool convert, Done done);
    // A result still to come is not handed on; its waiting dialog closes.
    // The read itself holds copies only, sees the drop at its next step or
    // read of the file, and ends on its own thread.
    void drop();
    // The work an animation read from now on does on each frame as it
    // decodes it, ahead of the player.
    void setFrameWork(std::shared_ptr<QFrameWork> work) { frameWork = std::move(work); }

private:
    QWidget* screen;
    std::shared_ptr<QFrameWork> frameWork;
    QPointer<QDialog> waiting;
    IQTaskRunner runner{1, IQTaskRunner::Ending::LetGo};
};
