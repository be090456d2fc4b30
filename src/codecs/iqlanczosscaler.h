#pragma once

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

#include <functional>
#include <vector>

// Shrinks a picture with a Lanczos-3 filter while its rows stream in, one
// source row at a time: only as many filtered rows as the filter spans are
// ever held. Pixels are 1 byte (grey), 4 bytes (32-bit words, every byte
// filtered alike), 2 bytes (16-bit grey) or 8 bytes (four 16-bit samples,
// each filtered alike); the edge pixels repeat beyond the edges.
class IQLanczosScaler
{
public:
    // Called with each finished row of the result, top to bottom.
    using RowSink = std::function<void(int y, const uchar* row)>;

    // covered: how many source pixels the result spans, when that is not the
    // whole source (a DCT-scaled decode of an odd size has a last pixel that
    // is only half picture).
    IQLanczosScaler(const QSize& from, const QSize& to, int bytesPerPixel, RowSink sink,
                    const QSizeF& covered = QSizeF());

    // Memory a scaler between these sizes holds: its filtered rows, weights
    // and row buffers.
    static qint64 workingBytes(const QSize& from, const QSize& to, int bytesPerPixel);

    // The loops that filter: the processor's vector instructions where it
    // has them (the default), or the portable ones every processor runs.
    enum class Loops { Portable, Vector };
    static bool hasVectorLoops();
    // Before the first row only.
    void chooseLoops(Loops loops);

    // Result rows go straight into these lines instead of to the sink.
    void writeInto(uchar* bits, qsizetype bytesPerLine);

    // The next source row, from.width() pixels; finished result rows go to
    // the sink at once.
    void addRow(const uchar* row);

private:
    // The source pixels one result pixel is made of, with their weights.
    struct Span
    {
        int first = 0;
        int count = 0;
        qsizetype weights = 0; // index of the first weight
    };

    // A source row of 32-bit pixels filtered across; result rows summed
    // down. Chosen once for what the processor can do.
    using ColumnFilter = void (*)(const uchar* row, int fromWidth, float* scratch, float* out, int width,
                                  const int* first, const int* count, const float* weights,
                                  const qsizetype* offsets);
    using RowSum = void (*)(const float* const* rows, const float* weights, int count, int floats, uchar* out);

    static void makeSpans(int from, double covered, int to, std::vector<Span>& spans, std::vector<float>& weights);
    void filterRow(const uchar* row, float* out);
    void emitRow(int y);

    QSize from;
    QSize to;
    int channels;
    bool deep;
    RowSink sink;
    ColumnFilter filterColumns = nullptr;
    RowSum sumRows = nullptr;
    std::vector<Span> columns;
    std::vector<Span> rows;
    std::vector<float> columnWeights;
    std::vector<float> rowWeights;
    // The column spans laid out apart, as the row filter reads them.
    std::vector<int> columnFirst;
    std::vector<int> columnCount;
    std::vector<qsizetype> columnOffset;
    std::vector<const float*> rowPointers;
    // A source row of 32-bit pixels as floats, four to a pixel, where the
    // column filter needs it.
    std::vector<float> wide;
    // Filtered source rows, kept in a ring as long as a result row needs them.
    std::vector<float> ring;
    int ringRows = 0;
    std::vector<uchar> result;
    uchar* target = nullptr;
    qsizetype targetBytesPerLine = 0;
    int rowsIn = 0;
    int rowsOut = 0;
};
