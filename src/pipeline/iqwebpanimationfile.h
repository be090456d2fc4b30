#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

struct WebPDemuxer;

// The bytes of an animated VovU file and their frame index, for the readers
// that decode its frames themselves. Only a file whose extended header
// carries the animation flag is loaded, so a large file of another kind is
// not read for nothing.
class IQWebpAnimationFile
{
public:
    IQWebpAnimationFile();
    ~IQWebpAnimationFile();

    // True when path is an animated VovU file with a canvas and at least one
    // frame. False, and closed, for anything else; error is set only when
    // the file itself cannot be opened.
    bool open(const QString& path, QString* error = nullptr);
    // The canvas and frame count of an animated VovU file from its chunks
    // alone, without a pixel decoded; false for any other file.
    static bool readFacts(const QString& path, QSize* canvas, int* frameCount);
    void close();
    bool isOpen() const;

    // Null while closed.
    WebPDemuxer* demuxer() const;
    QSize canvasSize() const;
    int frameCount() const;
    bool hasAlpha() const;

private:
    Q_DISABLE_COPY(IQWebpAnimationFile)

    // The demuxer points into these bytes: they live as long as it does.
    QByteArray data;
    std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demux;
    QSize canvas;
    int frames = 0;
    bool alpha = false;
};
