/*
 * Shrinks or enlarges an image row by row with a separable three-lobe Lanczos filter: each source
 * row is first filtered across its columns as it arrives, then filtered rows are combined down the
 * columns once enough of them are kept. The constructor computes, for every output column and
 * every output row, a span of source indices with normalised weights; all weights sit in one flat
 * vector, and each span records its offset into it. addRow stores each filtered row in a ring
 * sized for the tallest row span and emits every output row whose span is complete. emitRow writes
 * into the buffer given to writeInto, or else into a scratch row that it hands to the sink. A
 * one-byte pixel uses the float paths; any other pixel size is processed as four channels.
 */
#include "pipeline/iqlanczosscaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLobes = 3;
constexpr double kPi = 3.14159265358979323846;

// The kernel is sinc(x)·sinc(x/3), written as 3·sin(πx)·sin(πx/3)/(πx)². Near zero it returns 1 to
// avoid 0/0, and it is zero from 3 outward. For example, x = 1.5 gives 3·(−1)·1/22.2 ≈ −0.135, a
// negative lobe.
double lanczos(double x)
{
    x = std::abs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= kLobes)
        return 0.0;
    const double px = kPi * x;
    return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

inline uchar toByte(float value)
{
    // Adding 0.5 before truncating rounds halves up, and the clamp catches the overshoot that
    // negative lobes cause: 254.6 becomes 255, 300 becomes 255, and −4 becomes 0.
    return uchar(std::clamp(int(value + 0.5f), 0, 255));
}

// The four bytes of a 32-bit pixel as one value, so that each step of the
// filter does all four channels in one instruction where the compiler can.
#if defined(__GNUC__) || defined(__clang__)
typedef float Pixel __attribute__((vector_size(16)));
#else
// Fallback for compilers without vector extensions. It provides only the operations the filters
// use: indexing, adding in place, and multiplying a scalar by a pixel.
struct Pixel
{
    float c[4];
    float& operator[](int i) { return c[i]; }
    float operator[](int i) const { return c[i]; }
    Pixel& operator+=(const Pixel& o)
    {
        for (int i = 0; i < 4; ++i)
            c[i] += o.c[i];
        return *this;
    }
    friend Pixel operator*(float w, const Pixel& p) { return {{w * p.c[0], w * p.c[1], w * p.c[2], w * p.c[3]}}; }
};
#endif

inline Pixel splat(float w)
{
    return Pixel{w, w, w, w};
}

// Rounded and clamped to bytes, the four channels at once where the
// compiler can.
inline void storePixel(Pixel sum, uchar* out)
{
#if defined(__GNUC__) || defined(__clang__)
    // Adding 0.5 and clamping to 0..255 while still in float keeps every lane in range for the
    // truncating conversion, so each channel rounds like toByte.
    typedef int Words __attribute__((vector_size(16)));
    sum += splat(0.5f);
    // The comparison gives a per-lane mask, and the conditional picks per lane, so each channel is
    // clamped on its own.
    sum = sum < splat(0) ? splat(0) : sum;
    sum = sum > splat(255) ? splat(255) : sum;
    const Words words = __builtin_convertvector(sum, Words);
    // Narrowing goes through a local array, and memcpy stores the four bytes with no alignment
    // needed at out.
    const uchar bytes[4] = {uchar(words[0]), uchar(words[1]), uchar(words[2]), uchar(words[3])};
    std::memcpy(out, bytes, 4);
#else
    for (int c = 0; c < 4; ++c)
        out[c] = toByte(sum[c]);
#endif
}

// Converts each four-byte source pixel into four floats so that the column filter can use vector
// arithmetic; out must hold width Pixels.
void widenRow(const uchar* row, int width, Pixel* out)
{
    for (int x = 0; x < width; ++x, row += 4)
        out[x] = Pixel{float(row[0]), float(row[1]), float(row[2]), float(row[3])};
}

// Horizontal pass: output column x is the weighted sum of count[x] consecutive source pixels from
// first[x], with weights from offsets[x]. makeSpans clamps the spans into the row, so the reads
// stay inside it. Sums stay unrounded floats for the vertical pass.
void filterColumns4(const Pixel* row, Pixel* out, int width, const int* first, const int* count,
                    const float* weights, const int* offsets)
{
    for (int x = 0; x < width; ++x) {
        Pixel sum = splat(0);
        const Pixel* from = row + first[x];
        const float* w = weights + offsets[x];
        for (int t = 0; t < count[x]; ++t)
            sum += splat(w[t]) * from[t];
        out[x] = sum;
    }
}

// Vertical pass: rows[t] is the filtered row for the t-th tap of this output row. The weights
// already sum to one, so the result only needs rounding and clamping into four bytes per pixel.
void sumRows4(const Pixel* const* rows, const float* weights, int count, int width, uchar* out)
{
    for (int x = 0; x < width; ++x) {
        Pixel sum = splat(0);
        for (int t = 0; t < count; ++t)
            sum += splat(weights[t]) * rows[t][x];
        storePixel(sum, out + x * 4);
    }
}

// Single-channel form of the horizontal pass; it reads the source bytes directly because there is
// no widening step.
void filterColumns1(const uchar* row, float* out, int width, const int* first, const int* count,
                    const float* weights, const int* offsets)
{
    for (int x = 0; x < width; ++x) {
        float sum = 0;
        const uchar* from = row + first[x];
        const float* w = weights + offsets[x];
        for (int t = 0; t < count[x]; ++t)
            sum += w[t] * float(from[t]);
        out[x] = sum;
    }
}

// Single-channel vertical pass, rounded with toByte.
void sumRows1(const float* const* rows, const float* weights, int count, int width, uchar* out)
{
    for (int x = 0; x < width; ++x) {
        float sum = 0;
        for (int t = 0; t < count; ++t)
            sum += weights[t] * rows[t][x];
        out[x] = toByte(sum);
    }
}

} // namespace

IQLanczosScaler::IQLanczosScaler(const QSize& from, const QSize& to, int bytesPerPixel, RowSink sink,
                                 const QSizeF& covered)
    : from(from)
    , to(to)
    , channels(bytesPerPixel == 1 ? 1 : 4)
    , sink(std::move(sink))
{
    // A valid covered size is the part of the source, possibly fractional, that the output spans;
    // otherwise the whole source is used.
    const QSizeF extent = covered.isValid() ? covered : QSizeF(from);
    makeSpans(from.width(), extent.width(), to.width(), columns, columnWeights);
    makeSpans(from.height(), extent.height(), to.height(), rows, rowWeights);
    // The ring must keep as many filtered rows as the tallest row span uses.
    for (const Span& span : rows)
        ringRows = std::max(ringRows, span.count);
    // The ring holds ringRows filtered rows, each to.width() pixels of channels floats.
    ring.resize(size_t(ringRows) * size_t(to.width()) * size_t(channels));
    result.resize(size_t(to.width()) * size_t(channels));
    if (channels == 4)
        wide.resize(size_t(from.width()) * 4);
    // Copies the span fields into three parallel int arrays so the column filters take plain
    // pointers.
    columnFirst.reserve(columns.size());
    for (const Span& span : columns) {
        columnFirst.push_back(span.first);
        columnCount.push_back(span.count);
        columnOffset.push_back(span.weights);
    }
}

// Example: 1000 source pixels shrunk to 500 gives scale 2, stretch 2 and reach 6. Output 0 centres
// at 0.5, so its taps run from −5 to 6. The taps below 0 fold onto pixel 0, which leaves 7
// weights.
void IQLanczosScaler::makeSpans(int from, double covered, int to, std::vector<Span>& spans,
                                std::vector<float>& weights)
{
    // Spans are sized to the output even when a size is zero or negative; in that case no weights
    // are added.
    spans.resize(size_t(std::max(0, to)));
    if (from <= 0 || to <= 0 || covered <= 0)
        return;
    // Source pixels per output pixel.
    const double scale = covered / to;
    // Shrinking widens the filter, so it leaves out what the result cannot show.
    const double stretch = std::max(1.0, scale);
    const double reach = kLobes * stretch;
    std::vector<double> dense;
    for (int i = 0; i < to; ++i) {
        // Maps the centre of output pixel i into source coordinates: with scale 2, i = 0 gives 0.5
        // and i = 1 gives 2.5.
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = int(std::ceil(centre - reach));
        const int hi = int(std::floor(centre + reach));
        // Taps beyond an edge fall on the edge pixel.
        const int first = std::clamp(lo, 0, from - 1);
        const int last = std::clamp(hi, 0, from - 1);
        // One accumulated weight per distinct clamped source index, so taps folded onto an edge
        // add up there.
        dense.assign(size_t(last - first + 1), 0.0);
        double total = 0;
        for (int j = lo; j <= hi; ++j) {
            // Dividing by stretch widens the kernel only when shrinking; when enlarging, stretch
            // is 1.
            const double w = lanczos((j - centre) / stretch);
            dense[size_t(std::clamp(j, 0, from - 1) - first)] += w;
            // The total covers every tap, folded ones included, so the stored weights sum to one
            // and flat areas keep their value.
            total += w;
        }
        // Taps that weigh nothing (a centre right on a pixel) are left out.
        int begin = 0;
        int end = int(dense.size());
        // At least one tap always survives. At equal sizes, every centre is an integer, so the
        // kernel vanishes at every other tap and each span becomes one tap of weight 1.
        while (begin < end - 1 && std::abs(dense[size_t(begin)]) < 1e-7)
            ++begin;
        while (end - 1 > begin && std::abs(dense[size_t(end - 1)]) < 1e-7)
            --end;
        Span& span = spans[size_t(i)];
        span.first = first + begin;
        span.count = end - begin;
        // Where this span's weights start in the shared vector.
        span.weights = int(weights.size());
        for (int k = begin; k < end; ++k)
            weights.push_back(float(dense[size_t(k)] / total));
    }
}

// Writes to.width()·channels floats into out. For four channels the row is first widened into
// wide.
void IQLanczosScaler::filterRow(const uchar* row, float* out)
{
    if (channels == 1) {
        filterColumns1(row, out, to.width(), columnFirst.data(), columnCount.data(), columnWeights.data(),
                       columnOffset.data());
        return;
    }
    widenRow(row, from.width(), reinterpret_cast<Pixel*>(wide.data()));
    filterColumns4(reinterpret_cast<const Pixel*>(wide.data()), reinterpret_cast<Pixel*>(out), to.width(), columnFirst.data(), columnCount.data(),
                   columnWeights.data(), columnOffset.data());
}

// Once set, each output row y goes to bits + y·bytesPerLine and the sink is not called; it should
// be set before rows are added.
void IQLanczosScaler::writeInto(uchar* bits, qsizetype bytesPerLine)
{
    target = bits;
    targetBytesPerLine = bytesPerLine;
}

void IQLanczosScaler::addRow(const uchar* row)
{
    // Rows past the source height are ignored, as is everything when no row span exists.
    if (rowsIn >= from.height() || ringRows == 0)
        return;
    const size_t rowFloats = size_t(to.width()) * size_t(channels);
    filterRow(row, ring.data() + size_t(rowsIn % ringRows) * rowFloats);
    ++rowsIn;
    // Emits output rows in order, stopping at the first whose last source row has not arrived.
    // When shrinking 1000 rows to 500, row 0 needs rows 0..6 and is emitted when the seventh
    // arrives.
    while (rowsOut < to.height()) {
        const Span& span = rows[size_t(rowsOut)];
        if (span.first + span.count > rowsIn)
            break;
        emitRow(rowsOut++);
    }
}

void IQLanczosScaler::emitRow(int y)
{
    const Span& span = rows[size_t(y)];
    const size_t rowFloats = size_t(to.width()) * size_t(channels);
    // The pointer vector is a member, reused to save an allocation per row.
    std::vector<const float*>& sources = rowPointers;
    sources.resize(size_t(span.count));
    for (int t = 0; t < span.count; ++t)
        sources[size_t(t)] = ring.data() + size_t((span.first + t) % ringRows) * rowFloats;
    const float* weights = rowWeights.data() + span.weights;
    uchar* out = target ? target + y * targetBytesPerLine : result.data();
    if (channels == 1)
        sumRows1(sources.data(), weights, span.count, to.width(), out);
    else
        sumRows4(reinterpret_cast<const Pixel* const*>(sources.data()), weights, span.count, to.width(), out);
    if (!target)
        sink(y, out);
}
