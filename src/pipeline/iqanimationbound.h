#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <functional>

class QImageReader;
struct IQConvertSettings;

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
    // whole canvas to answer. A TIFF's pages each count as its largest page,
    // an icon's entries as its largest entry, so pages x page size fall
    // under the same bound.
    static QSize canvasSize(QImageReader& reader);
    // The canvas the bounds weigh: canvasSize, but for a GIF its screen
    // grown to hold every frame's rectangle, so that a screen of 0 x 0
    // with frames of thousands of pixels a side bounds nothing away.
    static QSize boundingCanvas(QImageReader& reader);

    // How many frames the reader's file holds, counted as canvasSize finds
    // the canvas: never by a reader that makes pixels to answer.
    static int frameCount(QImageReader& reader);

    // For a reader that has not read yet (some count wrongly after a read):
    // the refusal text, or an empty string when all its frames may be read.
    static QString check(QImageReader& reader);

    // Pictures of the canvas's own size that a reader of an animation holds
    // at once; their bytes together are weighed against the reading limit.
    enum class Held {
        // A shrunk first frame or preview decoded at the shown size: none.
        Shrunk = 0,
        // A thumbnail: the reader's canvas, handed out as the first frame.
        FirstFrame = 1,
        // The file-facts preview: the movie reader's canvas and the frame it
        // hands out before it is shrunk.
        ShrunkPlay = 2,
        // The editing screen: the movie reader's canvas, the frame shown and
        // the frame decoded ahead, all at full size.
        Play = 3,
        // Every frame exported as a file: the reader's canvas and the frame
        // converted from it.
        ExportFrames = 2,
        // One exported animation: besides those, the encoder's last and
        // current canvas.
        ExportAnimation = 4,
    };

    // Whether what is held of this canvas stays within the reading limit.
    static bool withinReadLimit(const QSize& canvas, Held held);
    // The user's words for an animation past it.
    static QString overReadLimitText();

    // The same for a file, from its header alone: for the thumbnails, the
    // file facts and the editing screen, before any of them decodes a frame.
    // An animation is refused past the bound on all its frames, and when
    // what its reader holds at once would pass the reading limit. Once
    // stopped says so, the reader's walk of the file gives up at its next
    // read (the answer is then of no use).
    static QString checkFile(const QString& path, Held held, const std::function<bool()>& stopped = {});

    // The canvas an animation is written on: the first frame's once
    // converted (firstWritten), or, when canvas (as canvasSize tells it) is
    // larger than the first frame as read (first), canvas converted by the
    // settings (none: as it is). Frames of several sizes (an icon's
    // entries, a TIFF's pages) go on the largest one's canvas, wherever it
    // lies among them.
    static QSize writtenCanvas(const QSize& canvas, const QSize& first, const QSize& firstWritten,
                               const IQConvertSettings* settings);
};
