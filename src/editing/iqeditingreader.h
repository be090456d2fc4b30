#pragma once

#include "pipeline/iqdocumentinfo.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class IQConvertSettings;
class IQImageFile;
class IQImageReadThread;
class QMovieProxy;
class QWidget;

// Reads the editing screen's selected file under the waiting dialog: the
// worker gets its own copies, and only the newest read hands its result on.
class IQEditingReader : public QObject
{
    Q_OBJECT

public:
    // What a read found. A result nobody takes frees its multi-frame source.
    struct Result
    {
        QImage image;
        QImage convertedImage;
        std::unique_ptr<QMovieProxy> movie;
        int kind = IQDocumentInfo::Unknown;
    };
    using Done = std::function<void(const std::shared_ptr<Result>&)>;

    explicit IQEditingReader(QWidget* screen);
    ~IQEditingReader() override;

    // Returns when the read has finished; `done` runs then unless a newer
    // read or `drop` came first.
    void read(const IQImageFile& file, IQConvertSettings* settings, bool convert, Done done);
    // Waits for a running worker and frees it.
    void wait();
    // A result still to come is not handed on.
    void drop() { ++request; }

private:
    QWidget* screen;
    int request = 0;
    QPointer<IQImageReadThread> worker;
};
