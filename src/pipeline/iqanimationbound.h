#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

class QImageReader;

// How much of an animation a worker takes on. Every frame is decoded onto
// the full canvas and encoded at that size, so the work grows with frames x
// canvas however small the file is (a few kilobytes can declare thousands
// of frames on a 4000 x 4000 canvas). Past this bound an animation is
// refused with a reason instead of running for many minutes.
class IQAnimationBound
{
    Q_DECLARE_TR_FUNCTIONS(IQAnimationBound)

public:
    // Canvas pixels of all frames together: 2048 megapixels, e.g. 1 000
    // frames of 1920 x 1080, or 8 frames of 16 000 x 16 000.
    static constexpr qint64 maxPixels = qint64(2048) * 1024 * 1024;

    // Whether frameCount frames on this canvas are more than the bound; an
    // unknown canvas counts as within it (the per-image read limit still holds).
    static bool exceeds(const QSize& canvas, int frameCount);

    // The user's words for a refused animation.
    static QString tooLargeText(const QSize& canvas, int frameCount);

    // The size every frame is decoded at: the canvas. Qt's GIF reader reports
    // the first frame's own size instead, so a GIF's is read from its header;
    // an animated VovU's comes from its chunks, since Qt's reader fills a
    // whole canvas to answer.
    static QSize canvasSize(QImageReader& reader);

    // How many frames the reader's file holds, counted as canvasSize finds
    // the canvas: never by a reader that makes pixels to answer.
    static int frameCount(QImageReader& reader);

    // For a reader that has not read yet (some count wrongly after a read):
    // the refusal text, or an empty string when all its frames may be read.
    static QString check(QImageReader& reader);

    // The same for a file, from its header alone: for the thumbnails, the
    // file facts and the editing screen, before any of them decodes a frame.
    static QString checkFile(const QString& path);
};
