#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QIODevice;

// What the reading child hands back to the program over its pipe: the facts
// its reader tells (declared size, format, frames, loops) and, for a read,
// the frames in order with their delays. The stream is a magic word, one
// facts record, any number of frame records and an end record; the program
// takes nothing from a stream that breaks this in any way.
struct IQChildPicture
{
    // The size the file declares; invalid where its reader tells none.
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    int frameCount = 0;
    int loopCount = 0;
    QList<QImage> frames;
    QList<int> delays;

    // How the child ends when no signal ends it.
    enum class Exit { Read = 0, Usage = 2, NoPicture = 3, OverMemory = 4 };

    // The child's side, each record written whole or not at all.
    static bool writeStart(QIODevice& to, const IQChildPicture& facts);
    // The frame goes in one of the formats parse takes (converted if not).
    static bool writeFrame(QIODevice& to, const QImage& frame, int delay);
    // The loop count as the reader tells it once it has read the frames
    // (an MNG's is found among them).
    static bool writeEnd(QIODevice& to, int loopCount);

    // The program's side: the picture the stream holds, or false when the
    // stream is cut short, carries records out of order or values that do
    // not fit together (sizes, byte counts, formats), or holds more than
    // mostBytes of pixels.
    static bool parse(const QByteArray& stream, qint64 mostBytes, IQChildPicture* picture);
};
