#pragma once

#include <QImage>
#include <QImageIOHandler>

// Lays the rows of a stored picture into the upright one Qt's reader gives
// for the same file: mirrored first, then turned a quarter. Rows are in the
// picture's own pixel layout (8- or 16-bit grey, 32-bit words, or four
// 16-bit samples).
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
