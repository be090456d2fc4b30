#pragma once

#include <QIODevice>

#include <deque>
#include <memory>

#include "core/iqcomputepool.h"

class IQPngRows;

// Between Qt's PNG writer and the file: Qt writes the PNG with its image data
// stored uncompressed (quality 100), already filtered row by row; this device
// passes every other chunk on unchanged and deflates the image data in
// segments on the shared pool, so that a large PNG is compressed on all
// cores, with libdeflate. The segments form one zlib stream at Qt's usual
// level, so the file decodes to the same filtered rows, and so the same
// pixels, as Qt's own.
//
// Given the picture itself, in a format whose rows IQPngRows makes, the
// device also makes the filtered rows, band by band on the pool: Qt then
// writes standIn(picture), one row of it with all its other properties, and
// the device puts the picture's height into the header and its own image
// data in place of the stand-in's. The file is the one Qt would write.
class IQPngDeflatingDevice : public QIODevice
{
    Q_OBJECT
public:
    // Opens itself for writing; target must be open for writing.
    explicit IQPngDeflatingDevice(QIODevice* target);
    IQPngDeflatingDevice(QIODevice* target, const QImage& picture);
    ~IQPngDeflatingDevice() override;

    // What Qt writes in the picture's place when the device makes its rows.
    static QImage standIn(const QImage& picture);

    // Whether the whole file, up to its end chunk, reached the target.
    bool complete() const { return state == State::Done; }

    // Whether a picture is large enough for the segments to pay.
    static bool worthFor(qint64 pixels);
    // What writing a picture of this many pixels holds besides the picture:
    // the segments in flight, each with its rows, its output and its
    // compressor's state.
    static qint64 workingBytes(qint64 pixels);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class State { Signature, ChunkHeader, Header, PassChunk, ImageData, Skip, Done, Failed };
    struct Segment;

    bool feed(const char* data, qint64 size);
    bool inflateImageData(const unsigned char* data, size_t size);
    void submit(bool last);
    bool writeBands();
    bool writeHeader();
    bool writeFinishedSegments(bool wait);
    bool finishImageData();
    bool writeChunk(const char type[4], const unsigned char* data, size_t size);
    bool put(const void* data, qint64 size);

    QIODevice* target;
    State state = State::Signature;
    QByteArray pending; // bytes of a signature, chunk header or header chunk not complete yet
    quint32 remaining = 0;
    bool imageDataSeen = false;
    bool imageDataDone = false;
    bool endSeen = false;
    struct Inflater;
    std::unique_ptr<Inflater> inflater;
    std::unique_ptr<Segment> filling;
    std::deque<std::unique_ptr<Segment>> inFlight;
    unsigned long adler = 1;
    bool headerWritten = false;
    std::unique_ptr<IQPngRows> rows; // set when the device makes the rows
    QByteArray headerChunk;
    IQComputePool::Group segments;
};
