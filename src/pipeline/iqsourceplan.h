#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqoutputformat.h"

class QImageReader;

// What the batch knows of one source before any pixel is read, found once
// from its header: how many frames, at what sizes, which reader decodes it
// and what memory converting it takes. The cost rules live here alone.
struct IQSourcePlan
{
    enum class Reader {
        // Nothing is read: no regular file, or an animation too large to take on.
        None,
        // A still picture in strips, shrunk on the way (IQShrinkingReader).
        Streamed,
        // A JPEG written to TIFF as it is, row by row as it is decoded
        // (IQTiffSavingHelper::copyJpeg): the picture is never whole.
        RowCopy,
        // An animation whose frames our own readers compose, frame by frame
        // on a canvas of their own (IQOwnFrameReader): a GIF, an animated VovU.
        OwnFrames,
        // Whatever Qt's reader decodes.
        Qt,
    };

    Reader reader = Reader::Qt;
    int frameCount = 1;
    // Upright, as the engine converts it; invalid when the header cannot tell.
    QSize sourceSize;
    // What the read gives: the streamed size, Qt's scaled size or the source's.
    QSize decodeSize;
    QSize streamSize;
    QSize outputSize;
    // Animations only: the size every frame is decoded at.
    QSize canvas;
    bool tooLarge = false;
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
    QImage::Format decodeFormat = QImage::Format_Invalid;
    // Budget bytes while the source is read, and once a streaming reader is
    // done with its strips; both with the texts, comments, profiles and
    // camera data the reader keeps.
    qint64 cost = 1;
    qint64 costAfterRead = 1;
    // What Qt's whole decode costs, with the engine's copy and the writer's
    // work: taken before Qt reads what a streaming reader or the row copy
    // gave up on (a damaged file).
    qint64 wholeCost = 1;
    // Threads a streaming read filters on.
    int readThreads = 1;
    // 16-bit samples read as 8-bit ones, for an output that keeps 8 bits
    // only; decodeFormat is then the 8-bit one.
    bool narrow = false;
    // A still VovU whose usual encoding would not fit in the budget: the
    // encoder bounds its own memory (IQWebpSavingHelper::writeStill).
    bool compactWrite = false;
    int quality = 100;

    // Reads the header through reader (opened on the file, turning by the
    // file's orientation) and prepares it to decode no larger than written.
    // budget and cores are what the batch runs with; quality is the VovU
    // quality, whose encoder's work grows with it.
    static IQSourcePlan prepare(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format,
                                qint64 budget, int cores, int quality = 100);
    // A source nothing reads: costs nothing.
    static IQSourcePlan refused();

    // Whether Qt's reader refuses the decode for its size.
    bool overReadLimit() const;

private:
    void costStreamed(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format,
                      qint64 budget, int cores);
    void costDecoded(IQOutputFormat format);
    qint64 decodedCost(IQOutputFormat format, const QSize& decoded, QImage::Format pictureFormat) const;
    bool copiesRows(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format) const;
};
