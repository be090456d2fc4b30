#pragma once

#include <QImage>
#include <QString>
#include <QRunnable>
#include <QThread>

#include <functional>

#include "pipeline/iqconvertsettings.h"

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

    // Reads only a still picture: when it is larger than shownSize on both
    // sides it is decoded scaled into box, else at its own size. The browser's
    // preview uses this; animations and icons are not opened as movies then,
    // and the file's Exif summary is read as well (it is kept in the file).
    void setStillPreview(const QSize& shownSize, const QSize& box);
    // That still-picture read as a plain function; a null image when the
    // file cannot be read, with refusal (optional) saying why.
    // Once stopped says so, the read gives up at its next read of the file.
    static QImage readStillPreview(IQImageFile* imageFile, const QSize& shownSize, const QSize& box,
                                   QString* refusal = nullptr, const std::function<bool()>& stopped = {});

    // What one whole read found: a multi-frame source, which the caller then
    // owns, or else a still image and its converted preview.
    struct Read
    {
        QImage image;
        QImage convertedImage;
        QMovieProxy* movie = nullptr;
        // Why nothing was read, when the file was refused before any pixel.
        QString refusal;
    };
    // The whole read as a plain function; run emits what it returns. Once
    // stopped says so, the read gives up at its next step or read of the
    // file (a TIFF's walk of its pages too) and returns nothing.
    static Read readFile(IQImageFile* imageFile, IQConvertSettings settings, bool convert,
                         const std::function<bool()>& stopped = {});

signals:
    void readStaticFinished(IQImageFile* imageFile, QImage image, QImage convertedImage, bool update);
    // The receiver owns the movie from then on.
    void readAnimationFinished(IQImageFile* imageFile, QMovieProxy* movie);

private:
    static QImage readStillPreviewOnce(IQImageFile* imageFile, const QSize& shownSize, const QSize& box,
                                       QString* refusal, const std::function<bool()>& stopped);
    static Read readFileOnce(IQImageFile* imageFile, IQConvertSettings settings, bool convert,
                             const std::function<bool()>& stopped);

    IQImageFile* imageFile;
    IQConvertSettings settings;
    int index;
    bool convert;
    bool update = false;
    QSize previewShownSize;
    QSize previewBox;
};
