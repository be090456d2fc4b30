#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqoutputformat.h"

class QImageReader;

// What the batch converter refuses before it decodes a source, and why. The
// worker acts on it and the batch dialog forecasts with it, so a refused
// source is neither written nor shown under a name, and takes no number.
class IQBatchSourceCheck
{
    Q_DECLARE_TR_FUNCTIONS(IQBatchSourceCheck)

public:
    // Before the file is opened: a pipe, device or folder (a reader would
    // wait on it for ever), or name parts that would write into another
    // folder. Empty when the file may be opened.
    static QString beforeOpening(const QString& path, const IQConvertSettings& settings);

    // For the reader on an admitted file, before its first read (some
    // readers count frames wrongly after one), with the frames it counts:
    // a file no reader takes, an animation past the bound, or one whose
    // canvas, held as it is written to format, passes the reading limit, or
    // more frames than are written as stills.
    // Empty when its frames may be decoded. readable: the reader's canRead,
    // asked before any other question (Qt's ICO reader looks for its header
    // where the file stands, which the others move).
    static QString beforeReading(QImageReader& reader, bool readable, int frameCount, IQOutputFormat format);

    // Frames of one source written as stills, a file each, at most: a GIF
    // of 500 000 one-pixel frames in 7 MB would be as many files.
    static constexpr int kMostStillFrames = 10000;
    // The user's words for a source of more frames than that.
    static QString tooManyStillsText(int frameCount);
    // From the size the header declares, as written (outputSize, after
    // the settings), before any row is read: a picture past the sides
    // format holds. Frames written into one animation are bounded by their
    // canvas instead. Empty when it may be written.
    static QString beforeWriting(const QSize& outputSize, int frameCount, IQOutputFormat format);

    // Whether an animation is written to format as one animation, whose
    // encoder holds canvases of its own, rather than frame by frame.
    static bool writtenAsAnimation(IQOutputFormat format);

    // Why a file is not converted that no reader could decode.
    static QString unreadableText();
};
