#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

// The chunks of an MNG (or a JNG), walked without decoding: the frame its
// header declares, the pictures it holds and the loops around them. Qt's
// MNG reader hands the whole file to libmng, which draws every picture of
// a loop over and over without returning while the frames have no delay
// (five nested loops of 321 bytes never end), and decodes a picture of any
// size into a frame of any size (16 000 x 16 000 inside 16 x 16).
class IQMngStream
{
public:
    struct Weight
    {
        // The frame the header declares; invalid for any other file.
        QSize frame;
        // The largest picture the file holds.
        QSize largestObject;
        // The most pixels libmng draws between two frames that wait (it
        // returns at each): each picture's pixels, never fewer than a small
        // allowance for each chunk, as often as the loops around it and the
        // file's end repeat them. Saturates just past most.
        qint64 undelayedPixels = 0;
    };

    static Weight weigh(const QString& path, qint64 most);
    // The frame its header declares, from its first chunk alone; invalid
    // for any other file.
    static QSize frameSize(const QString& path);
};
