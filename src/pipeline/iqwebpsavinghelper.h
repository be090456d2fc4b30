#pragma once

#include "pipeline/iqsavingheler.h"

#include <QString>

#include <webp/mux.h>

#include <functional>

class IQOutputFile;

// Writes animated VovU files on libwebp's animation encoder: begin once,
// addFrame per frame, finish once. Also a still writer, saveWebp.
class IQWebpSavingHelper : public IQSavingHeler
{
public:
    IQWebpSavingHelper() = default;
    // An animation its caller did not finish is dropped: no half file
    // appears, and an existing file of that name stays as it was.
    ~IQWebpSavingHelper() override;

    // Opens the output and creates the encoder for a canvas of this size.
    bool begin(int width, int height, const QString& path);
    // Frames of another size are scaled to the canvas width and letterboxed.
    bool addFrame(const QImage& image, int duration, bool lossless, int quality);
    // Assembles the animation and puts the file in place; false if anything failed.
    bool finish();
    // Asked while a frame is encoded; true ends that frame's encoding at
    // once and the frame is not added.
    void setStopCheck(std::function<bool()> check);

    // A still image; lossless at quality 100.
    static bool saveWebp(const QImage& image, const QString& path, int quality);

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
};
