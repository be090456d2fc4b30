#pragma once

#include <QImage>
#include <QRunnable>
#include <QThread>

#include "iqconvertsettings.h"

class IQImageFile;
class QMovieProxy;

// Reads the file selected in the editing screen off the GUI thread: a still
// image (and, when asked, its converted preview), or a multi-frame source for
// animations and multi-image icons. Emits exactly one of its two signals.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // The settings are copied when convert is set, so the preview converts
    // with the record as it was when the read began.
    IQImageReadThread(IQImageFile* imageFile, IQConvertSettings* settings, int index, bool convert);
    ~IQImageReadThread() override;

    void run() override;

signals:
    void readStaticFinished(IQImageFile* imageFile, QImage image, QImage convertedImage, bool update);
    // The receiver owns the movie from then on.
    void readAnimationFinished(IQImageFile* imageFile, QMovieProxy* movie);

private:
    IQImageFile* imageFile;
    IQConvertSettings settings;
    int index;
    bool convert;
    bool update = false;
};
