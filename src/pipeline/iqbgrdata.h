#pragma once

#include <QtGlobal>

#include <memory>

class QImage;

// A plain pixel buffer of blue, green, red bytes, rows padded to 4 bytes, for
// handing pixels to code outside Qt. The buffer owns its memory.
class IQBGRData
{
public:
    IQBGRData(int width, int height);
    virtual ~IQBGRData();

    // A copy of the same class holding the same bytes.
    virtual std::unique_ptr<IQBGRData> clone() const;

    // Null when the size was not positive or the memory could not be had.
    bool isNull() const { return data == nullptr; }
    int bytesPerPixel() const { return pixelBytes; }

    uchar* data = nullptr;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;

protected:
    IQBGRData(int width, int height, int pixelBytes, qsizetype bytesPerLine);

private:
    Q_DISABLE_COPY(IQBGRData)
    void allocate(int width, int height, qsizetype bytesPerLine);

    int pixelBytes = 3;
};

// Fills a buffer of the image's size with blue, green, red (and, for a 4-byte
// buffer, alpha) bytes from a 24-bit RGB or BGR, 32-bit RGB or ARGB image;
// other formats or sizes leave the buffer untouched.
void copyImageToBGR(const QImage& image, IQBGRData* buffer);
