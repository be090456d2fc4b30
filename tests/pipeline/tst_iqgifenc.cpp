/*
 * Checks a frame-by-frame GIF encoder, reached through the gifski_* C calls, by encoding generated
 * images into a shared temporary folder and reading the files back two ways: through Qt's GIF
 * reader for decoded pixels, delays and loop count, and through a small block walker for the raw
 * delay, disposal, transparency and loop fields. Each test drives a handle in the order create,
 * set the output file, add frames with growing numbers and times, then finish or abort. Tests also
 * check what refused calls return, and that failed or aborted runs leave earlier files and no
 * stray files behind. The cleanup slot empties the folder after every test so that leftovers show
 * up as failures.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>

#include "pipeline/gifenc/iqgifenc.h"
#include "tests/testsupport/testfiles.h"

namespace {

QImage filled(int w, int h, const QColor& colour)
{
    // RGBA8888 keeps the bytes in R, G, B, A order in memory, which is the layout handed to the
    // encoder as raw bytes through constBits().
    QImage image(w, h, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

// Left half transparent, right half the colour.
QImage halfTransparent(int w, int h, const QColor& colour)
{
    // Starts fully transparent and paints only columns from w / 2 onward; for w = 32 that is
    // columns 16 to 31, so probes at x = 2 and x = 30 fall on opposite halves.
    QImage image = filled(w, h, Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixelColor(x, y, colour);
    return image;
}

QImage gradient(int w, int h)
{
    // Each channel ramps from 0 to 255 across the frame, and w and h must be at least 2 because w
    // - 1, h - 1 and w + h - 2 are divisors; for 96 x 64 the blue term at (95, 63) is 158 * 255 /
    // 158 = 255.
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / (w - 1), y * 255 / (h - 1),
                                       ((x + y) * 255) / (w + h - 2), 255));
    return image;
}

int add(gifski* g, uint32_t number, const QImage& image, double pts)
{
    // The row stride is the image's real bytesPerLine, which may exceed width * 4; pts is a time
    // in seconds, since 0.1 comes back as a 100 ms delay in the timing tests.
    return gifski_add_frame_rgba_stride(g, number, uint32_t(image.width()),
                                        uint32_t(image.height()),
                                        uint32_t(image.bytesPerLine()), image.constBits(), pts);
}

gifski* create(uint32_t w, uint32_t h, int16_t repeat = 0, uint8_t quality = 100)
{
    // Value-initialised, so every field not set below stays zero. A repeat of 0 loops forever and
    // -1 plays once with no loop block; the result is null when the settings are refused.
    GifskiSettings settings{};
    settings.width = w;
    settings.height = h;
    settings.quality = quality;
    settings.repeat = repeat;
    return gifski_new(&settings);
}

struct ReadBack
{
    // Frames are converted to ARGB32 so pixel() always returns comparable QRgb values.
    QList<QImage> frames;
    QList<int> delays;
    // As Qt reports it: -1 for an endless loop, 0 when the file has no loop block.
    int loopCount = 0;
    QSize size;
};

ReadBack readGif(const QString& path)
{
    ReadBack result;
    QImageReader reader(path, "gif");
    result.size = reader.size();
    result.loopCount = reader.loopCount();
    // Stops early at the first frame that fails to decode, so a damaged file shows up as fewer
    // frames than imageCount.
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        result.frames << frame.convertToFormat(QImage::Format_ARGB32);
        result.delays << reader.nextImageDelay();
    }
    return result;
}

// What the GIF's own blocks say, read without any GIF library.
struct GifBlocks
{
    // Set only when the 0x3B trailer is reached, so a file cut short or holding an unknown block
    // stays invalid.
    bool valid = false;
    int loopCount = -2; // -2: no NETSCAPE2.0 block
    QList<int> delays;  // centiseconds
    // Bits 2 to 4 of each Graphic Control Extension's packed byte, one entry per frame in file
    // order.
    QList<int> disposals;
    // The transparent colour index, or -1 when the extension's transparency flag (bit 0) is clear.
    QList<int> transparentIndexes;
};

GifBlocks walkGif(const QString& path)
{
    GifBlocks blocks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return blocks;
    const QByteArray data = file.readAll();
    // Reads past the end yield 0 instead of overrunning, so a truncated file ends the walk without
    // reaching the trailer.
    auto byte = [&data](qsizetype i) { return i < data.size() ? uchar(data[i]) : 0; };
    // Only GIF89a is accepted; 13 bytes are the 6-byte signature plus the 7-byte logical screen
    // descriptor.
    if (!data.startsWith("GIF89a") || data.size() < 13)
        return blocks;
    qsizetype pos = 13;
    // Byte 10 is the screen's packed field: bit 0x80 means a global colour table follows, of 3 *
    // 2^(n + 1) bytes, e.g. n = 7 gives 3 * 256 = 768.
    if (byte(10) & 0x80)
        pos += 3 * (1 << ((byte(10) & 7) + 1));
    // Sub-blocks are a length byte then that many bytes, ended by a zero length; the result is the
    // position just past that zero.
    auto skipSubBlocks = [&](qsizetype at) {
        while (at < data.size() && byte(at) != 0)
            at += byte(at) + 1;
        return at + 1;
    };
    while (pos < data.size()) {
        const uchar kind = byte(pos);
        if (kind == 0x3B) {
            blocks.valid = true;
            break;
        }
        if (kind == 0x21) {
            const uchar label = byte(pos + 1);
            // Graphic Control Extension: pos + 3 holds the packed flags, pos + 4 and pos + 5 the
            // delay in centiseconds, low byte first, and pos + 6 the transparent index.
            if (label == 0xF9) {
                const uchar flags = byte(pos + 3);
                blocks.disposals << ((flags >> 2) & 7);
                blocks.delays << (byte(pos + 4) | (byte(pos + 5) << 8));
                blocks.transparentIndexes << ((flags & 1) ? int(byte(pos + 6)) : -1);
            } else if (label == 0xFF && data.mid(pos + 3, 11) == "NETSCAPE2.0") {
                blocks.loopCount = byte(pos + 16) | (byte(pos + 17) << 8);
            }
            // Starting at the block-size byte lets the fixed part be skipped like any other
            // sub-block, data sub-blocks included.
            pos = skipSubBlocks(pos + 2);
        } else if (kind == 0x2C) {
            const uchar flags = byte(pos + 9);
            pos += 10;
            if (flags & 0x80)
                pos += 3 * (1 << ((flags & 7) + 1));
            // pos now holds the LZW minimum code size byte, so the image data sub-blocks start one
            // byte later.
            pos = skipSubBlocks(pos + 1);
        } else {
            break;
        }
    }
    return blocks;
}

double psnr(const QImage& a, const QImage& b)
{
    // Compares red, green and blue only; alpha is ignored, and both images must share a size
    // because b is walked with a's dimensions.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; i += 4)
            for (int c = 0; c < 3; ++c)
                sum += double(p[i + c] - q[i + c]) * (p[i + c] - q[i + c]);
    }
    // The mean square error is taken over three channels per pixel.
    const double mse = sum / (double(x.width()) * x.height() * 3);
    // Identical images give 99 instead of an infinite value. For an MSE of 65.025: 10 *
    // log10(65025 / 65.025) = 30 dB, the bar the best-quality test sets.
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Threads of this process that carry the encoder's name.
int encoderThreads()
{
    int count = 0;
    // Linux only: each thread has a directory under /proc/self/task whose comm file holds its
    // name, so elsewhere the count is 0.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "gifenc")
            ++count;
    }
    return count;
}

// Smooth shading with fine detail, like a photo: many colours, all of them used.
QImage photoLike(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / w;
            const double fy = double(y) / h;
            // Channels are 127 ± 127 sine and cosine mixes, and blue is 127 ± 120; seed shifts the
            // phase so frames with different seeds differ everywhere.
            line[x * 4] = uchar(127 + 127 * std::sin(6 * fx + seed + 3 * fy));
            line[x * 4 + 1] = uchar(127 + 127 * std::cos(5 * fy - 2 * fx + seed));
            line[x * 4 + 2] = uchar(127 + 120 * std::sin(9 * (fx + fy)));
            line[x * 4 + 3] = 255;
        }
    }
    return image;
}

bool near(QRgb a, const QColor& b, int tolerance)
{
    // RGB may drift by tolerance through palette quantisation, but alpha must match exactly, so
    // opaque and transparent are never confused.
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
           && qAbs(qBlue(a) - b.blue()) <= tolerance && qAlpha(a) == b.alpha();
}

} // namespace

// Qt Test runs each private slot as a test, calling cleanup after every one, including every data
// row of a data-driven test.
class TestIQGifEnc : public QObject
{
    Q_OBJECT

private:
    // A single folder for the whole run; each test picks its own file names inside it.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Redirects QStandardPaths lookups to test locations so the run does not touch the user's
        // real folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }

    void cleanup()
    {
        // Nothing the encoder leaves behind may outlive a test: no temporary files.
        removeFilesIn(dir.path());
    }

    void refusesUnusableSettings_data()
    {
        QTest::addColumn<uint>("width");
        QTest::addColumn<uint>("height");
        QTest::newRow("zero width") << 0u << 10u;
        QTest::newRow("zero height") << 10u << 0u;
        // 65536 does not fit the 16-bit width field of a GIF screen descriptor, whose limit is
        // 65535.
        QTest::newRow("over GIF's limit") << 65536u << 10u;
    }
    void refusesUnusableSettings()
    {
        QFETCH(uint, width);
        QFETCH(uint, height);
        QVERIFY(!create(width, height));
        // A null settings pointer must be refused as well; it is checked again on every data row.
        QVERIFY(!gifski_new(nullptr));
    }

    void nullHandleFailsEverywhere()
    {
        const QImage frame = filled(16, 16, Qt::red);
        // Every call taking a handle must reject null with an error instead of dereferencing it.
        QVERIFY(gifski_set_file_output(nullptr, "x.gif") != GIFSKI_OK);
        QVERIFY(add(nullptr, 0, frame, 0) != GIFSKI_OK);
        QVERIFY(gifski_finish(nullptr) != GIFSKI_OK);
    }

    void withoutOutputFramesFailAndFinishFrees()
    {
        gifski* g = create(16, 16);
        QVERIFY(g);
        // Frames are refused with GIFSKI_INVALID_STATE until an output file has been set.
        QCOMPARE(add(g, 0, filled(16, 16, Qt::red), 0), int(GIFSKI_INVALID_STATE));
        // finish is still called on the failed handle and must report an error rather than produce
        // a file.
        QVERIFY(gifski_finish(g) != GIFSKI_OK);
    }

    void outputInMissingFolderFails()
    {
        gifski* g = create(16, 16);
        const QString path = dir.filePath(QStringLiteral("missing/out.gif"));
        // A folder that does not exist gives GIFSKI_IO, after which the handle takes no frames and
        // no file is created.
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_IO));
        QCOMPARE(add(g, 0, filled(16, 16, Qt::red), 0), int(GIFSKI_INVALID_STATE));
        QVERIFY(gifski_finish(g) != GIFSKI_OK);
        QVERIFY(!QFileInfo::exists(path));
    }

    void outputSetTwiceFails()
    {
        gifski* g = create(16, 16);
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("twice.gif")));
        QCOMPARE(gifski_set_file_output(g, path.constData()), int(GIFSKI_OK));
        // Only one output per handle; the second call returns GIFSKI_INVALID_STATE and the first
        // choice stands.
        QCOMPARE(gifski_set_file_output(g, path.constData()), int(GIFSKI_INVALID_STATE));
        QVERIFY(gifski_finish(g) != GIFSKI_OK); // no frames
    }

    void noFramesLeavesNothingAndKeepsTheOldFile()
    {
        const QString path = dir.filePath(QStringLiteral("keep.gif"));
        writeFile(path, "precious");
        gifski* g = create(16, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        // Finishing with no frames is an error, and the file that was already at the path keeps
        // its bytes.
        QCOMPARE(gifski_finish(g), int(GIFSKI_INVALID_STATE));
        QCOMPARE(readFile(path), QByteArray("precious"));
        // QDir::Hidden is listed too, so a leftover dot-named temporary file would also fail the
        // check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.gif"});
    }

    void abortKeepsTheOldFile()
    {
        const QString path = dir.filePath(QStringLiteral("dropped.gif"));
        writeFile(path, "precious");
        gifski* g = create(16, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        // Two frames: one of them is already written into the temporary file.
        QCOMPARE(add(g, 0, filled(16, 16, Qt::red), 0), int(GIFSKI_OK));
        QCOMPARE(add(g, 1, filled(16, 16, Qt::blue), 0.1), int(GIFSKI_OK));
        gifski_abort(g);
        // abort must accept a null handle; the test passes only if this call returns normally.
        gifski_abort(nullptr);
        QCOMPARE(readFile(path), QByteArray("precious"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"dropped.gif"});
    }

    void refusedFramesLeaveTheAnimationGoing()
    {
        const QString path = dir.filePath(QStringLiteral("refused.gif"));
        gifski* g = create(20, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(add(g, 0, filled(20, 16, Qt::red), 0.0), int(GIFSKI_OK));
        // Wrong size, a frame number that does not grow, a short row stride, no pixels, a bad time.
        QCOMPARE(add(g, 1, filled(16, 16, Qt::green), 0.1), int(GIFSKI_INVALID_INPUT));
        QCOMPARE(add(g, 0, filled(20, 16, Qt::green), 0.1), int(GIFSKI_INVALID_INPUT));
        const QImage green = filled(20, 16, Qt::green);
        // A stride of 20 bytes is shorter than the 20 * 4 = 80 bytes one row of RGBA pixels needs.
        QCOMPARE(gifski_add_frame_rgba_stride(g, 5, 20, 16, 20, green.constBits(), 0.1),
                 int(GIFSKI_INVALID_INPUT));
        // Missing pixels are reported as GIFSKI_NULL_ARG, unlike the other refusals, which are
        // GIFSKI_INVALID_INPUT.
        QCOMPARE(gifski_add_frame_rgba_stride(g, 5, 20, 16, 80, nullptr, 0.1),
                 int(GIFSKI_NULL_ARG));
        QCOMPARE(add(g, 5, green, std::nan("")), int(GIFSKI_INVALID_INPUT));
        // The writer counts refused frames too, so numbers arrive with gaps.
        QCOMPARE(add(g, 7, green, 0.1), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        // Only the two accepted frames, red then green, reach the file; none of the five refused
        // frames leaves a trace.
        QCOMPARE(back.frames.size(), 2);
        QVERIFY(near(back.frames[0].pixel(3, 3), Qt::red, 4));
        QVERIFY(near(back.frames[1].pixel(3, 3), Qt::green, 4));
    }

    void delaysFollowTheTimes_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<int>>("delays");
        QTest::newRow("100 ms") << QList<double>{0, 0.1, 0.2} << QList<int>{100, 100, 100};
        // 30 frames a second: rounded times, not rounded delays, so the total stays exact.
        QTest::newRow("a third of 100 ms")
            << QList<double>{0, 1 / 30.0, 2 / 30.0, 3 / 30.0, 4 / 30.0, 5 / 30.0, 6 / 30.0}
            << QList<int>{30, 40, 30, 30, 40, 30, 30};
        QTest::newRow("shared times") << QList<double>{0, 0, 0.05} << QList<int>{0, 50, 50};
        QTest::newRow("single frame") << QList<double>{0} << QList<int>{0};
        QTest::newRow("time going back counts as none")
            << QList<double>{0, 0.2, 0.1, 0.3} << QList<int>{200, 0, 100, 100};
    }
    void delaysFollowTheTimes()
    {
        QFETCH(QList<double>, times);
        QFETCH(QList<int>, delays);
        const QString path = dir.filePath(QStringLiteral("timed.gif"));
        gifski* g = create(16, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        for (int i = 0; i < times.size(); ++i)
            QCOMPARE(add(g, uint32_t(i), filled(16, 16, QColor::fromHsv(i * 40, 255, 255)),
                         times[i]), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const GifBlocks blocks = walkGif(path);
        QVERIFY(blocks.valid);
        QList<int> centiseconds;
        for (int d : delays)
            centiseconds << d / 10;
        QCOMPARE(blocks.delays, centiseconds);
        // Frames with a zero delay must still be written, not merged or dropped.
        QCOMPARE(readGif(path).frames.size(), times.size());
    }

    void loopFollowsRepeat_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("loopCount");
        QTest::newRow("forever") << 0 << -1;
        QTest::newRow("once, no loop block") << -1 << 0;
        QTest::newRow("three times") << 3 << 3;
    }
    void loopFollowsRepeat()
    {
        QFETCH(int, repeat);
        QFETCH(int, loopCount);
        const QString path = dir.filePath(QStringLiteral("loop.gif"));
        gifski* g = create(16, 16, int16_t(repeat));
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(add(g, 0, filled(16, 16, Qt::red), 0), int(GIFSKI_OK));
        QCOMPARE(add(g, 1, filled(16, 16, Qt::blue), 0.1), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.loopCount, loopCount);
        QCOMPARE(back.size, QSize(16, 16));
        // walkGif reports -2 when there is no NETSCAPE2.0 block; otherwise the stored count equals
        // repeat, including 0 for an endless loop.
        QCOMPARE(walkGif(path).loopCount, repeat < 0 ? -2 : repeat);
    }

    void transparencyIsKeptAndClearedBetweenFrames()
    {
        const QString path = dir.filePath(QStringLiteral("alpha.gif"));
        gifski* g = create(32, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(add(g, 0, halfTransparent(32, 16, Qt::red), 0), int(GIFSKI_OK));
        QCOMPARE(add(g, 1, filled(32, 16, Qt::green), 0.1), int(GIFSKI_OK));
        QCOMPARE(add(g, 2, halfTransparent(32, 16, Qt::blue), 0.2), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.frames.size(), 3);
        QCOMPARE(qAlpha(back.frames[0].pixel(2, 8)), 0);
        QVERIFY(near(back.frames[0].pixel(30, 8), Qt::red, 4));
        QVERIFY(near(back.frames[1].pixel(2, 8), Qt::green, 4));
        // The green frame must not show through the holes of the next one.
        QCOMPARE(qAlpha(back.frames[2].pixel(2, 8)), 0);
        QVERIFY(near(back.frames[2].pixel(30, 8), Qt::blue, 4));
    }

    void manyColoursComeOutClose_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("minimumPsnr");
        // 30 dB corresponds to a mean square error of about 65 per channel.
        QTest::newRow("best") << 100 << 30.0;
        QTest::newRow("lowest still recognisable") << 1 << 18.0;
    }
    void manyColoursComeOutClose()
    {
        QFETCH(int, quality);
        QFETCH(double, minimumPsnr);
        const QString path = dir.filePath(QStringLiteral("gradient.gif"));
        const QImage source = gradient(96, 64);
        gifski* g = create(96, 64, 0, uint8_t(quality));
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(add(g, 0, source, 0), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.frames.size(), 1);
        const double value = psnr(source, back.frames[0]);
        QVERIFY2(value >= minimumPsnr, qPrintable(QString::number(value)));
    }

    void strideAndChannelOrderAreHonoured()
    {
        // A wider buffer than the frame, with R, G, B, A bytes: red must stay red.
        const QImage wide = filled(40, 16, QColor(220, 30, 10));
        const QString path = dir.filePath(QStringLiteral("stride.gif"));
        gifski* g = create(24, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 24, 16, uint32_t(wide.bytesPerLine()),
                                              wide.constBits(), 0),
                 int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.size, QSize(24, 16));
        // The last pixel of the last row checks that the stride was applied on every row, and the
        // uneven red and blue values would expose swapped channels.
        QVERIFY(near(back.frames[0].pixel(23, 15), QColor(220, 30, 10), 4));
    }

    void replacingKeepsThePermissions()
    {
        const QString path = dir.filePath(QStringLiteral("mode.gif"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        // 0640 differs from the usual default file mode, so an unchanged mode after replacement
        // cannot come about by chance.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        gifski* g = create(16, 16);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QCOMPARE(add(g, 0, filled(16, 16, Qt::red), 0), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The replaced file must keep the mode of the file it replaced.
        QCOMPARE(int(info.st_mode & 0777), 0640);
        QCOMPARE(readGif(path).frames.size(), 1);
    }

    void framesAreQuantisedInParallelAndWrittenInOrder()
    {
        // Frames of very different cost, so that they finish out of order.
        const QString path = dir.filePath(QStringLiteral("order.gif"));
        gifski* g = create(64, 48);
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        QList<QColor> colours;
        for (int i = 0; i < 24; ++i) {
            // 53 and 360 share no factor, so all 24 hues are distinct.
            const QColor colour = QColor::fromHsv((i * 53) % 360, 255, 255);
            // Every third frame is the costly photo-like image and the rest are flat fills, so
            // per-frame encoding work varies widely.
            QImage frame = i % 3 == 0 ? photoLike(64, 48, i) : filled(64, 48, colour);
            // The top-left 8 x 8 block always carries the frame's own colour, so each decoded
            // frame can be matched to its index.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    frame.setPixelColor(x, y, colour);
            colours << colour;
            QCOMPARE(add(g, uint32_t(i), frame, i * 0.04), int(GIFSKI_OK));
        }
        // Counted before finish, while the encoder's threads are still running; skipped on
        // single-core machines.
        if (QThread::idealThreadCount() > 1)
            QVERIFY2(encoderThreads() > 1, "frames should be quantised on several threads");
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.frames.size(), colours.size());
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY2(near(back.frames[i].pixel(3, 3), colours[i], 8), qPrintable(QString::number(i)));
        // Times 0.04 s apart give 4 centiseconds each, the last frame repeating its predecessor.
        QCOMPARE(walkGif(path).delays, QList<int>(colours.size(), 4));
    }

    // libimagequant takes frames above 2048 x 2048 pixels another way, which
    // leaks; such frames must still come out whole and close to the source.
    void largeFramesComeOutWhole_data()
    {
        QTest::addColumn<QSize>("size");
        // Only the width exceeds 2048, the smallest frame that still crosses the limit named
        // above.
        QTest::newRow("one column over") << QSize(2049, 2048);
        QTest::newRow("4000 x 3000 photo") << QSize(4000, 3000);
    }
    void largeFramesComeOutWhole()
    {
        QFETCH(QSize, size);
        const QString path = dir.filePath(QStringLiteral("large.gif"));
        gifski* g = create(uint32_t(size.width()), uint32_t(size.height()));
        QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), int(GIFSKI_OK));
        // At 4000 x 3000 the source alone is 4000 * 3000 * 4 = 48,000,000 bytes.
        const QImage source = photoLike(size.width(), size.height(), 1);
        QCOMPARE(add(g, 0, source, 0), int(GIFSKI_OK));
        QCOMPARE(gifski_finish(g), int(GIFSKI_OK));
        const ReadBack back = readGif(path);
        QCOMPARE(back.size, size);
        QCOMPARE(back.frames.size(), 1);
        const double value = psnr(source, back.frames[0]);
        // The whole-frame path gives about 27 dB on this picture.
        QVERIFY2(value >= 25, qPrintable(QString::number(value)));
        // The last rows come from the last strip: remapped like the rest.
        const QRect bottom(0, size.height() - 16, size.width(), 16);
        // Measured on the bottom 16 rows alone, so one badly remapped strip cannot hide inside the
        // whole-image average.
        const double last = psnr(source.copy(bottom), back.frames[0].copy(bottom));
        QVERIFY2(last >= 25, qPrintable(QString::number(last)));
    }

    void handlesRunSideBySide()
    {
        QList<int> indexes{0, 1, 2, 3};
        // Four handles, each on its own file, run at once on the QtConcurrent thread pool.
        const QList<bool> results = QtConcurrent::blockingMapped(indexes, [this](int i) {
            const QString path = dir.filePath(QStringLiteral("parallel%1.gif").arg(i));
            gifski* g = create(48, 32);
            bool ok = gifski_set_file_output(g, QFile::encodeName(path).constData()) == GIFSKI_OK;
            for (int f = 0; f < 5; ++f)
                ok = add(g, uint32_t(f), gradient(48, 32), f * 0.05) == GIFSKI_OK && ok;
            ok = gifski_finish(g) == GIFSKI_OK && ok;
            // A worker succeeds only if every call returned GIFSKI_OK and all five frames decode
            // back.
            return ok && readGif(path).frames.size() == 5;
        });
        QCOMPARE(results, QList<bool>(4, true));
    }
};

// Builds a main with a QCoreApplication and no GUI, which is enough for QImage and the GIF reader
// here.
QTEST_GUILESS_MAIN(TestIQGifEnc)
#include "tst_iqgifenc.moc"
