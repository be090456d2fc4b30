#pragma once

#include <QByteArray>
#include <QSize>

#include <memory>

class QIODevice;

// Writes an 8-bit RGB or grey TIFF row by row, laid out as Qt's TIFF writer
// lays out the same picture (strips of about 4 MB, uncompressed or LZW, its
// resolution and colour profile tags), so a picture that never sits in
// memory whole gives the file Qt's writer would have given.
class IQTiffRowWriter
{
public:
    struct Layout
    {
        QSize size;
        bool grey = false;
        // Dots per metre, as a QImage holds them.
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        // Written when not empty.
        QByteArray iccProfile;
        bool lzw = false;
    };

    IQTiffRowWriter();
    ~IQTiffRowWriter();
    IQTiffRowWriter(const IQTiffRowWriter&) = delete;
    IQTiffRowWriter& operator=(const IQTiffRowWriter&) = delete;

    // device: open for writing and seekable, the caller's, and it must
    // outlive the writer.
    bool begin(QIODevice* device, const Layout& layout);
    // One row of size.width() times 3 bytes (1 for grey), top to bottom.
    bool writeRow(const uchar* row);
    // Writes the directory once every row is in.
    bool finish();

    // What the writer holds besides the caller's rows: one strip, and for
    // LZW its code table.
    static qint64 workingBytes(const QSize& size, bool grey, bool lzw);

private:
    struct State;
    std::unique_ptr<State> state;
};
