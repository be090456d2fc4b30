#pragma once

#include "pipeline/iqsavingheler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <webp/mux.h>

#include <functional>

class IQOutputFile;

// Writes animated VovU files on libwebp's animation encoder: begin once,
// addFrame per frame, finish once. Also a still writer, saveWebp.
class IQWebpSavingHelper : public IQSavingHeler
{
    Q_DECLARE_TR_FUNCTIONS(IQWebpSavingHelper)

public:
    IQWebpSavingHelper() = default;
    // An animation its caller did not finish is dropped: no half file
    // appears, and an existing file of that name stays as it was.
    ~IQWebpSavingHelper() override;

    // Opens the output and creates the encoder for a canvas of this size; a
    // canvas past what a VovU file holds is refused with the limit in words.
    bool begin(int width, int height, const QString& path);
    // Frames of another size are scaled to the canvas width and letterboxed.
    // The first frame's colour profile is the file's.
    bool addFrame(const QImage& image, int duration, bool lossless, int quality);
    // Assembles the animation and puts the file in place; false if anything
    // failed, and errorString says why.
    bool finish();
    // Asked while a frame is encoded; true ends that frame's encoding at
    // once and the frame is not added.
    void setStopCheck(std::function<bool()> check);

    // A still image; lossless at quality 100.
    static bool saveWebp(const QImage& image, const QString& path, int quality);

    // Whether writeStill takes this picture: one without transparent pixels.
    // The animation encoder treats transparency its own way, so such a
    // picture keeps going through it.
    static bool writesStill(const QImage& image);
    // Writes the picture as lossy VovU, the very bytes a one-frame animation
    // of it gets from the animation encoder, without that encoder's canvases:
    // the picture goes into the encoder's colour planes and is let go of
    // before the encoding (when the caller handed over its only copy).
    // compact bounds the encoder's own memory at the cost of a few percent of
    // size and different bytes, for a picture whose usual encoding would not
    // fit in its memory. A stop ends the encoding; nothing is left then.
    static bool writeStill(QImage image, const QString& path, int quality, bool compact, QString* reason,
                           const std::function<bool()>& stopCheck = {});
    // Why a picture of this size cannot be a VovU file; empty when it can.
    static QString tooLargeText(const QSize& size);
    // What writeStill takes besides the picture it is handed, at most, for a
    // picture of this size at this quality; converted: the picture is not in
    // Qt's 32-bit RGB formats and is copied into one first.
    static qint64 stillWorkingBytes(const QSize& size, bool converted, int quality, bool compact);
    // What the animation encoder takes besides the frame, for one frame of
    // this size with transparent pixels (the way writeStill leaves such a
    // picture): its canvases, the colour and alpha planes, and its work.
    static qint64 transparentStillWorkingBytes(const QSize& size);

private:
    IQWebpSavingHelper(const IQWebpSavingHelper&) = delete;
    IQWebpSavingHelper& operator=(const IQWebpSavingHelper&) = delete;

    int width = 0;
    int height = 0;
    WebPAnimEncoderOptions options{};
    WebPAnimEncoder* encoder = nullptr;
    // Written beside the target and renamed onto it by finish, so that an
    // animation written onto its own source never destroys it while it is read.
    IQOutputFile* file = nullptr;
    int timestamp = 0;
    std::function<bool()> stopCheck;
    // The ICC profile written with the animation; the first frame's.
    QByteArray profile;
    bool profileTaken = false;
    // A frame came with alpha: the file says so, whatever the encoder kept.
    bool framesWithAlpha = false;
};
