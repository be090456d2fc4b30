/*
 * Shrinks a streamed picture with a separable Lanczos-3 filter. The constructor turns the sizes
 * into spans: for each result column and each result row, a run of source pixels with normalised
 * weights. Each source row given to addRow is filtered across into a ring of float rows. Each
 * result row is summed down from that ring as soon as its last source row has arrived, then
 * written to the target lines or passed to the sink. chooseLoops sets the function pointers that
 * do both sums: portable loops, or AVX2/FMA loops on x86-64 processors that report both.
 */
#include "codecs/iqlanczosscaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The kernel reaches three source pixels on each side of a centre, times the stretch when
// shrinking.
constexpr int kLobes = 3;
constexpr double kPi = 3.14159265358979323846;

// Written out, this is sinc(x)·sinc(x/3): 1 at 0, 0 from |x| = 3 on, and 0 at every other whole
// number. The small-x test avoids dividing zero by zero.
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

// Rounds half up, then clamps. A sum of -0.7 becomes 0 because int() truncates -0.2 toward zero;
// the kernel's negative lobes can produce such sums.
inline uchar toByte(float value)
{
    return uchar(std::clamp(int(value + 0.5f), 0, 255));
}

// The four bytes of a 32-bit pixel as one value, so that each step of the
// filter does all four channels in one instruction where the compiler can.
#if defined(__GNUC__) || defined(__clang__)
typedef float Pixel __attribute__((vector_size(16)));
#else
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
    typedef int Words __attribute__((vector_size(16)));
    // Same rounding as toByte: add 0.5, clamp each lane to 0..255, then truncate to int.
    sum += splat(0.5f);
    sum = sum < splat(0) ? splat(0) : sum;
    sum = sum > splat(255) ? splat(255) : sum;
    const Words words = __builtin_convertvector(sum, Words);
    const uchar bytes[4] = {uchar(words[0]), uchar(words[1]), uchar(words[2]), uchar(words[3])};
    std::memcpy(out, bytes, 4);
#else
    for (int c = 0; c < 4; ++c)
        out[c] = toByte(sum[c]);
#endif
}

// Samples of 8 or 16 bits, rounded and clamped back to their own range.
template <typename Sample>
inline Sample toSample(float value)
{
    if constexpr (sizeof(Sample) == 1)
        return toByte(value);
    else
        return Sample(std::clamp(int(value + 0.5f), 0, 65535));
}

template <typename Sample>
void widenRow(const uchar* row, int width, Pixel* out)
{
    const auto* samples = reinterpret_cast<const Sample*>(row);
    for (int x = 0; x < width; ++x, samples += 4)
        out[x] = Pixel{float(samples[0]), float(samples[1]), float(samples[2]), float(samples[3])};
}

// Every source pixel is turned into four floats once, because the taps of neighbouring result
// pixels overlap. first[x] is a pixel index, offsets[x] is the index of x's first weight, and out
// gets four floats per result pixel.
template <typename Sample>
void filterColumns4Plain(const uchar* row, int fromWidth, float* scratch, float* outFloats, int width, const int* first,
                         const int* count, const float* weights, const qsizetype* offsets)
{
    Pixel* wide = reinterpret_cast<Pixel*>(scratch);
    widenRow<Sample>(row, fromWidth, wide);
    Pixel* out = reinterpret_cast<Pixel*>(outFloats);
    for (int x = 0; x < width; ++x) {
        Pixel sum = splat(0);
        const Pixel* from = wide + first[x];
        const float* w = weights + offsets[x];
        for (int t = 0; t < count[x]; ++t)
            sum += splat(w[t]) * from[t];
        out[x] = sum;
    }
}

// Any number of channels: the rows are plain runs of floats.
template <typename Sample>
void sumRowsPlain(const float* const* rows, const float* weights, int count, int floats, uchar* bytes)
{
    // rows holds count filtered rows, row t weighted by weights[t]; floats is the result width
    // times the channels. For 8-bit samples, four floats at a time go through Pixel and the rest
    // one by one; 16-bit samples all take the scalar path.
    auto* out = reinterpret_cast<Sample*>(bytes);
    int x = 0;
    if constexpr (sizeof(Sample) == 1) {
        for (; x + 4 <= floats; x += 4) {
            Pixel sum = splat(0);
            for (int t = 0; t < count; ++t) {
                Pixel p;
                std::memcpy(&p, rows[t] + x, sizeof p);
                sum += splat(weights[t]) * p;
            }
            storePixel(sum, out + x);
        }
    }
    for (; x < floats; ++x) {
        float sum = 0;
        for (int t = 0; t < count; ++t)
            sum += weights[t] * rows[t][x];
        out[x] = toSample<Sample>(sum);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same two steps eight floats at a time, for processors that have it:
// two pixels per step across a row, eight channels per step down the rows.
#define IQ_AVX2 __attribute__((target("avx2,fma")))

// Two pixels from, as eight floats.
template <typename Sample>
IQ_AVX2 inline __m256 twoPixels(const uchar* from)
{
    // Eight bytes hold two 8-bit pixels and sixteen bytes hold two 16-bit ones; each sample is
    // widened to a 32-bit int, then converted to a float.
    if constexpr (sizeof(Sample) == 1)
        return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from))));
    else
        return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
}

// One pixel from, as four floats.
template <typename Sample>
IQ_AVX2 inline __m128 onePixel(const uchar* from)
{
    if constexpr (sizeof(Sample) == 1) {
        int word;
        std::memcpy(&word, from, 4);
        return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(word)));
    } else {
        return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from))));
    }
}

template <typename Sample>
IQ_AVX2 void filterColumns4Avx2(const uchar* row, int, float*, float* out, int width, const int* first,
                                const int* count, const float* weights, const qsizetype* offsets)
{
    constexpr int pixelBytes = 4 * sizeof(Sample);
    // Lane indices that spread the weight pair [w0, w1] so w0 fills the four lanes of the first
    // pixel and w1 the four lanes of the second.
    const __m256i pairs = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    for (int x = 0; x < width; ++x) {
        // Reads the source row directly, with no widened copy, so the width and scratch arguments
        // go unused.
        const uchar* from = row + size_t(first[x]) * pixelBytes;
        const float* w = weights + offsets[x];
        const int n = count[x];
        __m256 twoSums = _mm256_setzero_ps();
        int t = 0;
        for (; t + 2 <= n; t += 2) {
            // Two floats at any alignment: a load through a double pointer would claim eight.
            const __m128 twoWeights = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(w + t)));
            const __m256 spread = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(twoWeights), pairs);
            twoSums = _mm256_fmadd_ps(twoPixels<Sample>(from + t * pixelBytes), spread, twoSums);
        }
        // Adds the two halves (even taps and odd taps) into one four-channel sum. With count 7,
        // three pairs are summed and tap 6 is added next.
        __m128 sum = _mm_add_ps(_mm256_castps256_ps128(twoSums), _mm256_extractf128_ps(twoSums, 1));
        if (t < n)
            sum = _mm_fmadd_ps(onePixel<Sample>(from + t * pixelBytes), _mm_set1_ps(w[t]), sum);
        _mm_storeu_ps(out + size_t(x) * 4, sum);
    }
}

template <typename Sample>
IQ_AVX2 void sumRowsAvx2(const float* const* rows, const float* weights, int count, int floats, uchar* bytes)
{
    auto* out = reinterpret_cast<Sample*>(bytes);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 top = _mm256_set1_ps(sizeof(Sample) == 1 ? 255.0f : 65535.0f);
    int x = 0;
    for (; x + 8 <= floats; x += 8) {
        // Starts from the first row's product rather than from zero, so count must be at least
        // one; the trimming in makeSpans always keeps one tap.
        __m256 sum = _mm256_mul_ps(_mm256_set1_ps(weights[0]), _mm256_loadu_ps(rows[0] + x));
        for (int t = 1; t < count; ++t)
            sum = _mm256_fmadd_ps(_mm256_set1_ps(weights[t]), _mm256_loadu_ps(rows[t] + x), sum);
        sum = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(sum, half), zero), top);
        const __m256i words = _mm256_cvttps_epi32(sum);
        // packus_epi32 saturates the eight ints to unsigned 16 bits. For bytes, packus_epi16
        // narrows them again and only the low eight bytes are stored.
        const __m128i shorts = _mm_packus_epi32(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
        if constexpr (sizeof(Sample) == 1)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(shorts, shorts));
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), shorts);
    }
    for (; x < floats; ++x) {
        float sum = 0;
        for (int t = 0; t < count; ++t)
            sum += weights[t] * rows[t][x];
        out[x] = toSample<Sample>(sum);
    }
}
#endif

template <typename Sample>
void filterColumns1(const uchar* row, float* out, int width, const int* first, const int* count,
                    const float* weights, const qsizetype* offsets)
{
    const auto* samples = reinterpret_cast<const Sample*>(row);
    for (int x = 0; x < width; ++x) {
        float sum = 0;
        const Sample* from = samples + first[x];
        const float* w = weights + offsets[x];
        for (int t = 0; t < count[x]; ++t)
            sum += w[t] * float(from[t]);
        out[x] = sum;
    }
}

// Grey pixels are one channel, 8 or 16 bits; the others four.
int channelsOf(int bytesPerPixel)
{
    return bytesPerPixel <= 2 ? 1 : 4;
}

bool deepPixels(int bytesPerPixel)
{
    return bytesPerPixel == 2 || bytesPerPixel == 8;
}

} // namespace

IQLanczosScaler::IQLanczosScaler(const QSize& from, const QSize& to, int bytesPerPixel, RowSink sink,
                                 const QSizeF& covered)
    : from(from)
    , to(to)
    , channels(channelsOf(bytesPerPixel))
    , deep(deepPixels(bytesPerPixel))
    , sink(std::move(sink))
{
    // Result centres are spread over covered source pixels, while taps still clamp to the from
    // pixels. With covered 500.5 and a from width of 501, the last stored pixel gets only part of
    // the weight it would otherwise get.
    const QSizeF extent = covered.isValid() ? covered : QSizeF(from);
    makeSpans(from.width(), extent.width(), to.width(), columns, columnWeights);
    makeSpans(from.height(), extent.height(), to.height(), rows, rowWeights);
    // Shrinking 4000 rows to 1000 puts row i's centre at 4i + 1.5 and spans source rows 4i - 10 to
    // 4i + 13, which is 24 rows. So the ring holds 24 filtered rows.
    for (const Span& span : rows)
        ringRows = std::max(ringRows, span.count);
    ring.resize(size_t(ringRows) * size_t(to.width()) * size_t(channels));
    // One result row, reused for every row handed to the sink; 16-bit samples take two bytes each.
    result.resize(size_t(to.width()) * size_t(channels) * (deep ? 2 : 1));
    // chooseLoops also sizes wide, so it must run after from and channels are set.
    chooseLoops(hasVectorLoops() ? Loops::Vector : Loops::Portable);
    columnFirst.reserve(columns.size());
    for (const Span& span : columns) {
        columnFirst.push_back(span.first);
        columnCount.push_back(span.count);
        columnOffset.push_back(span.weights);
    }
}

bool IQLanczosScaler::hasVectorLoops()
{
#if defined(__GNUC__) && defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

void IQLanczosScaler::chooseLoops(Loops loops)
{
    filterColumns = deep ? filterColumns4Plain<quint16> : filterColumns4Plain<quint8>;
    sumRows = deep ? sumRowsPlain<quint16> : sumRowsPlain<quint8>;
#if defined(__GNUC__) && defined(__x86_64__)
    if (loops == Loops::Vector && hasVectorLoops()) {
        filterColumns = deep ? filterColumns4Avx2<quint16> : filterColumns4Avx2<quint8>;
        sumRows = deep ? sumRowsAvx2<quint16> : sumRowsAvx2<quint8>;
    }
#endif
    // The portable column filters widen a source row first.
    const bool widens = filterColumns == filterColumns4Plain<quint8> || filterColumns == filterColumns4Plain<quint16>;
    // The AVX2 loop and the grey loop read the source directly, so wide stays empty for them.
    wide.resize(channels == 4 && widens ? size_t(from.width()) * 4 : 0);
}

qint64 IQLanczosScaler::workingBytes(const QSize& from, const QSize& to, int bytesPerPixel)
{
    if (from.isEmpty() || to.isEmpty())
        return 0;
    const qint64 channels = channelsOf(bytesPerPixel);
    // A span has at most 2·3·stretch + 1 taps, because the kernel reaches 3·stretch pixels on each
    // side. Shrinking 4000 to 1000 gives 24 + 1 = 25, against the 24 that makeSpans finds.
    const auto taps = [](int from, int to) { return qint64(std::ceil(2 * kLobes * std::max(1.0, double(from) / to))) + 1; };
    const qint64 ring = taps(from.height(), to.height()) * to.width() * channels * qint64(sizeof(float));
    // Weights for every column and row span, plus one Span and three ints per result column and
    // row, matching the split-out column arrays.
    const qint64 weights = (taps(from.width(), to.width()) * to.width() + taps(from.height(), to.height()) * to.height())
            * qint64(sizeof(float))
        + qint64(to.width() + to.height()) * qint64(sizeof(Span) + 3 * sizeof(int));
    // The widened source row is counted whether or not the chosen loops use it.
    const qint64 rowBuffers = qint64(from.width()) * 4 * qint64(sizeof(float))
        + to.width() * channels * (deepPixels(bytesPerPixel) ? 2 : 1);
    return ring + weights + rowBuffers;
}

void IQLanczosScaler::makeSpans(int from, double covered, int to, std::vector<Span>& spans,
                                std::vector<float>& weights)
{
    // Spans stay at zero taps when a size or covered is not positive.
    spans.resize(size_t(std::max(0, to)));
    if (from <= 0 || to <= 0 || covered <= 0)
        return;
    const double scale = covered / to;
    // Shrinking widens the filter, so it leaves out what the result cannot show.
    const double stretch = std::max(1.0, scale);
    const double reach = kLobes * stretch;
    std::vector<double> dense;
    for (int i = 0; i < to; ++i) {
        // This is the centre of result pixel i in source coordinates, where pixel j covers j - 0.5
        // to j + 0.5. For from 8 and to 4: scale is 2, the centres are 0.5, 2.5, 4.5 and 6.5,
        // reach is 6, and pixel 0 takes taps -5 to 6.
        const double centre = (i + 0.5) * scale - 0.5;
        // Far past an int for a shrink of billions to one.
        const qint64 lo = qint64(std::ceil(centre - reach));
        const qint64 hi = qint64(std::floor(centre + reach));
        // Taps beyond an edge fall on the edge pixel.
        const int first = int(std::clamp<qint64>(lo, 0, from - 1));
        const int last = int(std::clamp<qint64>(hi, 0, from - 1));
        dense.assign(size_t(last - first + 1), 0.0);
        double total = 0;
        for (qint64 j = lo; j <= hi; ++j) {
            const double w = lanczos(double(j - centre) / stretch);
            // Taps -5 to -1 in that example add their weight onto pixel 0, and total counts every
            // tap, so the divided weights still add up to one.
            dense[size_t(std::clamp<qint64>(j, 0, from - 1) - first)] += w;
            total += w;
        }
        // Taps that weigh nothing (a centre right on a pixel) are left out.
        int begin = 0;
        int end = int(dense.size());
        // Trimming stops at the first weight of any size and keeps at least one slot; zeros
        // between kept taps stay. At equal sizes the centre is i, so every other tap falls where
        // the kernel is zero. One tap of weight one is left, and pixels pass through unchanged.
        while (begin < end - 1 && std::abs(dense[size_t(begin)]) < 1e-7)
            ++begin;
        while (end - 1 > begin && std::abs(dense[size_t(end - 1)]) < 1e-7)
            --end;
        Span& span = spans[size_t(i)];
        span.first = first + begin;
        span.count = end - begin;
        // All spans' weights sit one after another in one vector; span.weights marks where this
        // span's weights begin.
        span.weights = qsizetype(weights.size());
        for (int k = begin; k < end; ++k)
            weights.push_back(float(dense[size_t(k)] / total));
    }
}

void IQLanczosScaler::filterRow(const uchar* row, float* out)
{
    if (channels == 1) {
        const auto filter = deep ? filterColumns1<quint16> : filterColumns1<quint8>;
        filter(row, out, to.width(), columnFirst.data(), columnCount.data(), columnWeights.data(), columnOffset.data());
        return;
    }
    filterColumns(row, from.width(), wide.data(), out, to.width(), columnFirst.data(), columnCount.data(),
                  columnWeights.data(), columnOffset.data());
}

void IQLanczosScaler::writeInto(uchar* bits, qsizetype bytesPerLine)
{
    target = bits;
    targetBytesPerLine = bytesPerLine;
}

void IQLanczosScaler::addRow(const uchar* row)
{
    // Rows past the source height are ignored. So is every row when no row span has a tap, which
    // leaves ringRows at 0.
    if (rowsIn >= from.height() || ringRows == 0)
        return;
    const size_t rowFloats = size_t(to.width()) * size_t(channels);
    // Filtered row rowsIn goes to slot rowsIn % ringRows, replacing the row ringRows earlier: with
    // 24 slots, row 30 replaces row 6.
    filterRow(row, ring.data() + size_t(rowsIn % ringRows) * rowFloats);
    ++rowsIn;
    // Result rows come out in order, each as soon as the last source row in its span has arrived.
    // When enlarging, one source row can finish several result rows; when shrinking, it may finish
    // none.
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
    std::vector<const float*>& sources = rowPointers;
    sources.resize(size_t(span.count));
    for (int t = 0; t < span.count; ++t)
        sources[size_t(t)] = ring.data() + size_t((span.first + t) % ringRows) * rowFloats;
    const float* weights = rowWeights.data() + span.weights;
    // With writeInto, the row is summed straight into line y of the caller's buffer. Otherwise it
    // goes into result, which the next row overwrites, so the sink must take the bytes during its
    // call.
    uchar* out = target ? target + y * targetBytesPerLine : result.data();
    sumRows(sources.data(), weights, span.count, to.width() * channels, out);
    if (!target)
        sink(y, out);
}
