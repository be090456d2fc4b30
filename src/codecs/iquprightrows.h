#pragma once

#include <QImage>
#include <QImageIOHandler>

// Lays the rows of a stored picture into the upright one Qt's reader gives
// for the same file: mirrored first, then turned a quarter. Rows are 1 byte
// a pixel for a grey picture, else 32-bit words.
class IQUprightRows
{
public:
    IQUprightRows() = default;
    IQUprightRows(QImage* image, QImageIOHandler::Transformations transformation);

    // No pixel moves: stored row y is upright row y.
    bool straight() const { return !turned && !mirrorH && !mirrorV; }
    bool isTurned() const { return turned; }

    // Stored row sy into its place.
    void place(int sy, const uchar* from) const;

private:
    QImage* image = nullptr;
    bool turned = false;
    bool mirrorH = false;
    bool mirrorV = false;
};
