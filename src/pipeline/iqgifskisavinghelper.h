#pragma once

#include "pipeline/iqsavingheler.h"
#include "pipeline/iqwriterlock.h"

#include <QString>

#include <functional>

struct gifski;

// Writes still and animated GIF files through the GIF encoder: begin once,
// addFrame per frame, finish once.
class IQGifSkiSavingHelper : public IQSavingHeler
{
public:
    IQGifSkiSavingHelper() = default;
    // An animation its caller did not finish is dropped: no half file
    // appears, and an existing file of that name stays as it was.
    ~IQGifSkiSavingHelper() override;

    // Refuses a canvas below 16 pixels on either side.
    bool begin(int width, int height, const QString& path, int quality);
    // Frames of another size are scaled to the canvas width and letterboxed;
    // a null frame comes out black.
    // The frame's time is delay x its index.
    bool addFrame(const QImage& image, int delay);
    bool finish();
    // Asked before each frame and every so often while a large frame is
    // quantised; true gives up the
    // frame in hand and refuses later ones, and finish completes the file
    // with the frames before it. Set before begin.
    void setStopCheck(std::function<bool()> check);

    // reason (optional) gets why a write failed.
    // stopCheck (optional) as for setStopCheck: a stopped picture writes nothing.
    static bool saveGif(const QImage& image, const QString& path, int quality, QString* reason = nullptr,
                        std::function<bool()> stopCheck = {});

private:
    IQGifSkiSavingHelper(const IQGifSkiSavingHelper&) = delete;
    IQGifSkiSavingHelper& operator=(const IQGifSkiSavingHelper&) = delete;

    gifski* handle = nullptr;
    // The temporary file's lock, held from begin until the encoder is done.
    IQWriterLock temporary;
    int width = 0;
    int height = 0;
    int frameIndex = 0;
    std::function<bool()> stopCheck;
};
