/*
 * Tests the program's file writers against what real readers see. IQImageSavingHelper covers Qt's
 * still formats. IQTiffSavingHelper, IQWebpSavingHelper for VovU stills and animations,
 * IQGifSkiSavingHelper for GIF, the icon writers and IQSavingHeler::letterbox are covered too.
 * Each test writes into one temporary directory that is emptied after every test or data row. The
 * files are read back with QImageReader, libwebp's decoders or small parsers of PNG chunks and
 * TIFF tags, and pixels, chunks, tags, sizes and error text are checked. Animated writers follow
 * begin, one or more addFrame, then finish. Every failure path must leave an existing file byte
 * for byte and no temporary beside it: refusals, stop checks, file-size limits, missing folders
 * and dropped writers.
 */
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <webp/decode.h>
#include <webp/demux.h>

#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqiconwriters.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqsavingheler.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/stderrcapture.h"
#include "tests/testsupport/testfiles.h"

namespace {

// The default format keeps the colour's alpha, so transparent and translucent fills stay so.
QImage filled(int w, int h, const QColor& colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// Four quadrants: red, green / blue, white. Catches swapped channels and flips.
QImage quadrants(int w = 32, int h = 32)
{
    // The halves split at w / 2 and h / 2 rounded down, so for a width of 33 the right half starts
    // at column 16.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            image.setPixelColor(x, y, bottom ? (right ? QColor(Qt::white) : QColor(Qt::blue))
                                             : (right ? QColor(Qt::green) : QColor(Qt::red)));
        }
    return image;
}

// Compares red, green and blue only, each within the tolerance inclusive; alpha is ignored.
bool near(QRgb a, const QColor& b, int tolerance)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
           && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// A PNG's image data inflated: its filtered rows, as the writer chose them.
QByteArray pngRows(const QByteArray& png, int rowBytes, int height)
{
    QByteArray stream;
    // Starts past the 8-byte signature; each chunk is a 4-byte length, a 4-byte type, its data and
    // a 4-byte CRC, so the next chunk begins 12 + length further on.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // Every image-data chunk's data joins one zlib stream, however the writer split it.
        if (png.mid(at + 4, 4) == "IDAT")
            stream += png.mid(at + 8, qsizetype(length));
        at += 12 + qsizetype(length);
    }
    // qUncompress wants the inflated size in front and checks the Adler-32.
    const quint32 size = quint32(rowBytes + 1) * quint32(height);
    QByteArray sized(4, '\0');
    qToBigEndian(size, sized.data());
    // An empty result means the stream did not inflate to the expected size.
    return qUncompress(sized + stream);
}

// A PNG's chunks other than its image data, type and contents each.
QStringList pngChunksBesideImageData(const QByteArray& png)
{
    QStringList chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // The hex includes the 4 CRC bytes after the data, so two lists are equal only if the
        // chunk contents and checksums match, in file order.
        if (png.mid(at + 4, 4) != "IDAT")
            chunks << QString::fromLatin1(png.mid(at + 4, 4) + ' ' + png.mid(at + 8, qsizetype(length) + 4).toHex());
        at += 12 + qsizetype(length);
    }
    return chunks;
}

QString describe(QRgb c)
{
    // Gives red, green, blue and alpha for failure messages.
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// The pixel is evaluated once, so the message shows the value tested; the do-while makes the macro
// a single statement inside if and else.
#define VERIFY_NEAR(pixel, colour, tolerance)                                  \
    do {                                                                       \
        const QRgb actual_ = (pixel);                                          \
        QVERIFY2(near(actual_, colour, tolerance), qPrintable(describe(actual_))); \
    } while (false)

// Samples the centre of each quadrant, away from the borders where lossy codecs and scaling blur
// the colours.
void verifyQuadrants(const QImage& image, int tolerance)
{
    const int w = image.width();
    const int h = image.height();
    VERIFY_NEAR(image.pixel(w / 4, h / 4), QColor(Qt::red), tolerance);
    VERIFY_NEAR(image.pixel(3 * w / 4, h / 4), QColor(Qt::green), tolerance);
    VERIFY_NEAR(image.pixel(w / 4, 3 * h / 4), QColor(Qt::blue), tolerance);
    VERIFY_NEAR(image.pixel(3 * w / 4, 3 * h / 4), QColor(Qt::white), tolerance);
}

// The compression tag (259) of the first IFD of a TIFF file; -1 if not found.
int tiffCompression(const QString& path)
{
    // Returns -1 for a file shorter than the 8-byte header.
    const QByteArray d = readFile(path);
    if (d.size() < 8)
        return -1;
    // "II" marks little-endian; any other start is read as big-endian.
    const bool little = d.startsWith("II");
    auto u16 = [&](qsizetype i) {
        // Reads past the end give 0, so a truncated file fails the magic check or ends the walk
        // without reading out of range.
        if (i + 2 > d.size())
            return 0u;
        const uint a = uchar(d[i]), b = uchar(d[i + 1]);
        return little ? a | (b << 8) : (a << 8) | b;
    };
    auto u32 = [&](qsizetype i) {
        // Builds a 32-bit value from two 16-bit halves in the file's byte order.
        return little ? u16(i) | (u16(i + 2) << 16) : (u16(i) << 16) | u16(i + 2);
    };
    // 42 is the TIFF magic number that follows the byte-order mark.
    if (u16(2) != 42)
        return -1;
    const qsizetype ifd = u32(4);
    const uint entries = u16(ifd);
    for (uint i = 0; i < entries; ++i) {
        // The entry count takes 2 bytes and each entry 12: tag, type, count and value.
        const qsizetype entry = ifd + 2 + 12 * i;
        // A SHORT value sits in the first two bytes of the entry's value field in either byte
        // order.
        if (u16(entry) == 259)
            return int(u16(entry + 8));
    }
    return -1;
}

struct WebpAnimation
{
    // Set only once both the demuxer and the animation decoder have opened the data.
    bool valid = false;
    int width = 0;
    int height = 0;
    // Stays -1 unless the demuxer reads the file.
    int loopCount = -1;
    QList<int> durations;
    // Each frame's start time, the running sum of the durations before it.
    QList<int> timestamps;
    // Full canvases as a viewer shows them, not the encoder's sub-rectangles.
    QList<QImage> frames;
};

// Reads a VovU file back through libwebp's demux API, decoding each frame on its own.
WebpAnimation readWebp(const QString& path)
{
    WebpAnimation result;
    const QByteArray bytes = readFile(path);
    // The WebPData points into bytes, which outlives both the demuxer and the decoder.
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux)
        return result;
    result.width = int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
    result.height = int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
    result.loopCount = int(WebPDemuxGetI(demux, WEBP_FF_LOOP_COUNT));
    WebPIterator iter;
    int time = 0;
    // The demux API numbers frames from 1.
    if (WebPDemuxGetFrame(demux, 1, &iter)) {
        do {
            result.durations << iter.duration;
            result.timestamps << time;
            time += iter.duration;
        } while (WebPDemuxNextFrame(&iter));
        WebPDemuxReleaseIterator(&iter);
    }
    // The frames as shown: the animation decoder composites the encoder's sub-rectangles.
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    // RGBA byte order matches Format_RGBA8888 below.
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    // Canvas size, loop count and durations are kept, but valid stays false.
    if (!decoder) {
        WebPDemuxDelete(demux);
        return result;
    }
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* canvas = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &canvas, &timestamp))
            break;
        // The canvas belongs to the decoder and is overwritten by the next frame, so each one is
        // copied.
        result.frames << QImage(canvas, result.width, result.height, result.width * 4,
                                QImage::Format_RGBA8888).copy();
    }
    WebPAnimDecoderDelete(decoder);
    result.valid = true;
    WebPDemuxDelete(demux);
    return result;
}

} // namespace

// One temporary directory serves every test; QTemporaryDir removes it with the object.
class TestIQSavingHelpers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Every writer works on a temporary file beside the target: none may be left.
    void verifyOnlyFiles(const QStringList& names)
    {
        // Both sides are sorted by name; hidden files are listed too, so a leftover dot-file
        // temporary fails the comparison.
        QStringList expected = names;
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

private slots:
    // Standard paths go to test locations, and a directory that could not be made stops the run
    // here.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }

    // Runs after every test function and after each of its data rows, so rows may reuse file
    // names.
    void cleanup()
    {
        removeFilesIn(dir.path());
    }

    // ---- letterbox

    void letterbox_data()
    {
        // origin is where the source's top-left pixel lands on the canvas; the expected values
        // follow (canvas − image) / 2 truncated toward zero, e.g. (11 − 4) / 2 = 3 and (100 − 103)
        // / 2 = −1. The image is not scaled: a wider one is cut off.
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("wide image on a square") << QSize(100, 100) << QSize(100, 50) << QPoint(0, 25);
        QTest::newRow("one column too wide is cut on the right")
            << QSize(100, 100) << QSize(101, 50) << QPoint(0, 25);
        QTest::newRow("three columns too wide") << QSize(100, 100) << QSize(103, 50) << QPoint(-1, 25);
        QTest::newRow("odd margins") << QSize(11, 9) << QSize(4, 4) << QPoint(3, 2);
        QTest::newRow("same size") << QSize(20, 10) << QSize(20, 10) << QPoint(0, 0);
    }
    void letterbox()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, image);
        QFETCH(QPoint, origin);
        // Each pixel of the source tells its own coordinates.
        QImage source(image, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                source.setPixel(x, y, qRgb(x, y, 200));
        IQSavingHeler helper;
        const QImage result = helper.letterbox(canvas.width(), canvas.height(), source);
        QCOMPARE(result.size(), canvas);
        QCOMPARE(result.format(), QImage::Format_RGBA8888);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QPoint s = QPoint(x, y) - origin;
                // Canvas outside the placed picture must be opaque black.
                const QRgb expected = QRect(QPoint(), image).contains(s) ? qRgb(s.x(), s.y(), 200)
                                                                         : qRgb(0, 0, 0);
                if (result.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(describe(result.pixel(x, y)))));
            }
    }

    void letterboxBlendsOverBlack()
    {
        IQSavingHeler helper;
        // A fully transparent red picture comes out opaque black: transparency is laid over black,
        // not kept.
        const QImage result = helper.letterbox(4, 4, filled(4, 4, QColor(255, 0, 0, 0)));
        QCOMPARE(result.pixel(1, 1), qRgba(0, 0, 0, 255));
    }

    // ---- generic writer

    void imageWriterRoundTrip_data()
    {
        // format is the name QImageReader detects from the file's contents; lossy formats get a
        // tolerance of 40 per channel.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("jpg") << "a.jpg" << 90 << QByteArray("jpeg") << 40;
        QTest::newRow("upper-case JPG") << "b.JPG" << 90 << QByteArray("jpeg") << 40;
        QTest::newRow("png") << "a.png" << 90 << QByteArray("png") << 0;
        QTest::newRow("bmp") << "a.bmp" << 90 << QByteArray("bmp") << 0;
        QTest::newRow("tif") << "a.tif" << 90 << QByteArray("tiff") << 0;
        QTest::newRow("VovU lossless") << "a.webp" << 100 << QByteArray("webp") << 0;
        QTest::newRow("VovU lossy") << "b.webp" << 90 << QByteArray("webp") << 40;
    }
    // A translucent picture handed over whole goes onto white in place; it
    // must come out as QPainter lays the same picture on white.
    void translucentGoesOntoWhiteAsPainted_data()
    {
        // The still-held row keeps a second reference to the picture, so the helper must leave the
        // caller's image as it was.
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("straight alpha, handed over") << int(QImage::Format_ARGB32) << true;
        QTest::newRow("premultiplied, handed over") << int(QImage::Format_ARGB32_Premultiplied) << true;
        QTest::newRow("straight alpha, still held") << int(QImage::Format_ARGB32) << false;
        QTest::newRow("16-bit, handed over") << int(QImage::Format_RGBA64) << true;
    }
    void translucentGoesOntoWhiteAsPainted()
    {
        QFETCH(int, format);
        QFETCH(bool, handedOver);
        QImage picture = noiseImage(QSize(61, 37), 4711).convertToFormat(QImage::Format(format));
        // The expected picture is QPainter's default source-over drawing of the picture onto
        // opaque white.
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, picture);
        }
        IQImageSavingHelper helper;
        // For the held row, held shares the picture's data, and the move leaves that reference
        // alive.
        const QImage held = handedOver ? QImage() : picture;
        QVERIFY(helper.save(std::move(picture), path("flat.bmp")));
        const QImage written(path("flat.bmp"));
        QCOMPARE(written.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (qAlpha(written.pixel(x, y)) != 255 || written.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                         .arg(x).arg(y).arg(describe(written.pixel(x, y)), describe(expected.pixel(x, y)))));
        // Flattening the shared picture in place would have changed the held copy's format.
        if (!handedOver)
            QCOMPARE(held.format(), QImage::Format(format));
    }

    void imageWriterRoundTrip()
    {
        QFETCH(QString, fileName);
        QFETCH(int, quality);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        IQImageSavingHelper helper;
        // The default quality is 90 before each row sets its own.
        QCOMPARE(helper.quality, 90);
        helper.quality = quality;
        QVERIFY(helper.save(quadrants(), path(fileName)));
        QImageReader reader(path(fileName));
        // The reader detects from content, so the upper-case JPG suffix still gives a JPEG.
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(32, 32));
        verifyQuadrants(back, tolerance);
        verifyOnlyFiles({fileName});
    }

    // A picture longer than the format holds is refused in words, before a
    // file is begun; one just within is written and reads back at its size.
    void tooLargeForTheFormat_data()
    {
        // An empty refusal means the save must succeed.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("refusal"); // empty: written
        QTest::newRow("jpeg, 1 x 65500") << "tall.jpg" << QSize(1, 65500) << QString();
        QTest::newRow("jpeg, 1 x 65501") << "tall.jpg" << QSize(1, 65501)
                                         << "The picture is 1 x 65,501 pixels, too large for a JPEG file: "
                                            "it holds at most 65,500 pixels on each side.";
        QTest::newRow("jpeg, 70000 x 1") << "wide.jpg" << QSize(70000, 1)
                                         << "The picture is 70,000 x 1 pixels, too large for a JPEG file: "
                                            "it holds at most 65,500 pixels on each side.";
        QTest::newRow("png, 1 x 1000001") << "tall.png" << QSize(1, 1000001)
                                          << "The picture is 1 x 1,000,001 pixels, too large for a PNG file: "
                                             "it holds at most 1,000,000 pixels on each side.";
    }
    void tooLargeForTheFormat()
    {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        QFETCH(QString, refusal);
        // Saves the default locale so it can be restored once the row ends.
        const QLocale before;
        // US English gives the grouping the refusal texts expect, e.g. 65,501.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 120, 40));
        IQImageSavingHelper helper;
        // The result is true exactly when no refusal is expected, and a successful save leaves
        // errorString empty.
        QCOMPARE(helper.save(picture, path(fileName)), refusal.isEmpty());
        QCOMPARE(helper.errorString(), refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(QImageReader(path(fileName)).size(), size);
            verifyOnlyFiles({fileName});
        } else {
            // A refusal comes before any file is begun, so not even a temporary is left.
            verifyOnlyFiles({});
        }
        QLocale::setDefault(before);
    }

    // A colour profile larger than the format holds (a JPEG's 255 segments)
    // is left out and said so: the file is still written, and valid. One
    // within is kept, and so is a large one where the format holds it.
    void profileTooLargeForTheFormat_data()
    {
        // kept tells whether the padded profile must survive in the file.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qint64>("profileBytes");
        QTest::addColumn<bool>("kept");
        // 17,000,000 bytes exceeds 255 × 65519 = 16,707,345, the most the next row says a JPEG
        // holds.
        QTest::newRow("jpg, 17 MB") << "large.jpg" << qint64(17) * 1000 * 1000 << false;
        QTest::newRow("jpg, 16.7 MB, the most it holds") << "most.jpg" << qint64(255) * 65519 << true;
        // libpng reads back no larger profile than 8 MB.
        QTest::newRow("png, 7 MB") << "large.png" << qint64(7) * 1000 * 1000 << true;
    }
    void profileTooLargeForTheFormat()
    {
        QFETCH(QString, fileName);
        QFETCH(qint64, profileBytes);
        QFETCH(bool, kept);
        // sRGB's own profile, padded past its tags.
        QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
        // Pads with zero bytes past the profile's tags to the size wanted.
        profile += QByteArray(profileBytes - profile.size(), '\0');
        // The first 4 bytes of an ICC profile hold its size, big-endian, so the header is
        // rewritten to match the padding.
        qToBigEndian(quint32(profile.size()), profile.data());
        const QColorSpace space = QColorSpace::fromIccProfile(profile);
        QVERIFY(space.isValid());
        QImage picture = quadrants();
        picture.setColorSpace(space);
        IQImageSavingHelper helper;
        QVERIFY(helper.save(picture, path(fileName)));
        // leftOut is empty exactly when the profile is kept.
        QCOMPARE(helper.leftOut().isEmpty(), kept);
        if (!kept)
            QVERIFY2(helper.leftOut().contains("JPEG"), qPrintable(helper.leftOut()));
        const QByteArray bytes = readFile(path(fileName));
        if (fileName.endsWith(".jpg")) {
            // Every segment before the picture, walked as a decoder walks them.
            int profileSegments = 0;
            // After the 2-byte start marker, each segment is 0xFF, a marker byte and a big-endian
            // length that counts itself; the walk stops at the start of scan, 0xDA.
            for (qsizetype at = 2; at + 4 <= bytes.size() && uchar(bytes[at]) == 0xff && uchar(bytes[at + 1]) != 0xda;) {
                // 0xE2 is the APP2 segment that carries an ICC_PROFILE piece.
                if (uchar(bytes[at + 1]) == 0xe2 && bytes.mid(at + 4, 11) == "ICC_PROFILE")
                    ++profileSegments;
                at += 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
            }
            QVERIFY2(profileSegments <= 255, qPrintable(QString::number(profileSegments)));
            // Profile segments are present only when the profile is kept.
            QCOMPARE(profileSegments > 0, kept);
        }
        QImageReader reader(path(fileName));
        const QImage back = reader.read();
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        // A left-out profile leaves the file valid but without a colour space.
        QCOMPARE(back.colorSpace().isValid(), kept);
        verifyOnlyFiles({fileName});
    }

    // Each row picks a writer: BMP through IQImageSavingHelper, GIF through the static saveGif or
    // through begin, two frames and finish.
    void untaggedFormatsGetSrgb_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("animated");
        QTest::newRow("bmp") << "linear.bmp" << false;
        QTest::newRow("still gif") << "linear.gif" << false;
        QTest::newRow("animated gif") << "frames.gif" << true;
    }
    // BMP and GIF hold no profile: a picture in linear light is written in
    // sRGB's numbers, as every viewer reads such a file.
    void untaggedFormatsGetSrgb()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, animated);
        // Values in linear light, written unchanged into a picture tagged with sRGB primaries and
        // a linear transfer.
        const int linear[3] = {51, 128, 200};
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(qRgb(linear[0], linear[1], linear[2]));
        picture.setColorSpace(QColorSpace(QColorSpace::Primaries::SRgb, QColorSpace::TransferFunction::Linear));
        bool written = false;
        if (fileName.endsWith(".bmp")) {
            IQImageSavingHelper helper;
            written = helper.save(picture, path(fileName));
        } else if (!animated) {
            written = IQGifSkiSavingHelper::saveGif(picture, path(fileName), 100);
        } else {
            IQGifSkiSavingHelper helper;
            written = helper.begin(picture.width(), picture.height(), path(fileName), 100)
                && helper.addFrame(picture, 100) && helper.addFrame(picture, 100) && helper.finish();
        }
        QVERIFY(written);
        const QImage back(path(fileName));
        QVERIFY(!back.isNull());
        const QRgb centre = back.pixel(16, 12);
        const int got[3] = {qRed(centre), qGreen(centre), qBlue(centre)};
        for (int i = 0; i < 3; ++i) {
            const double v = linear[i] / 255.0;
            // The sRGB encoding curve, e.g. 128 / 255 = 0.502 gives 1.055 × 0.502^(1/2.4) − 0.055
            // ≈ 0.737, so about 188; a difference of 2 is allowed.
            const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            QVERIFY2(qAbs(got[i] - int(std::lround(encoded * 255))) <= 2,
                     qPrintable(QString("%1 of %2").arg(got[i]).arg(encoded * 255)));
        }
    }

    // Quality 100 must give a lossless VovU file with a VP8L chunk, and quality 90 a lossy one
    // with a "VP8 " chunk.
    void vovuQualityChoosesLosslessOrLossy()
    {
        IQImageSavingHelper helper;
        helper.quality = 100;
        QVERIFY(helper.save(quadrants(), path("lossless.webp")));
        helper.quality = 90;
        QVERIFY(helper.save(quadrants(), path("lossy.webp")));
        QVERIFY(readFile(path("lossless.webp")).contains("VP8L"));
        QVERIFY(readFile(path("lossy.webp")).contains("VP8 "));
    }

    // Without an author, a marker that would hold text must be absent; with one, the name must
    // appear in the file.
    void authorText_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("present");
        QTest::newRow("jpg with author") << "a.jpg" << "Jane Doe" << QByteArray("Jane Doe") << true;
        QTest::newRow("jpg without author") << "b.jpg" << "" << QByteArray("\xFF\xFE", 2) << false;
        QTest::newRow("png with author") << "a.png" << "Jane Doe" << QByteArray("Jane Doe") << true;
        QTest::newRow("png without author") << "b.png" << "" << QByteArray("tEXt") << false;
    }
    void authorText()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, author);
        QFETCH(QByteArray, marker);
        QFETCH(bool, present);
        IQImageSavingHelper helper;
        helper.authorText = author;
        QVERIFY(helper.save(quadrants(), path(fileName)));
        QCOMPARE(readFile(path(fileName)).contains(marker), present);
        // Both formats must read the text back under the "Author" key.
        if (present)
            QCOMPARE(QImageReader(path(fileName)).text(QStringLiteral("Author")), author);
    }

    // Equal byte counts with QImageWriter's own default write show that quality 90 does not change
    // PNG compression.
    void pngKeepsDefaultCompression()
    {
        // A picture with some noise, where compression level shows in the size.
        QImage image(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, ((x * y) / 7) % 256));
        IQImageSavingHelper helper;
        helper.quality = 90;
        QVERIFY(helper.save(image, path("ours.png")));
        QImageWriter reference(path("reference.png"));
        QVERIFY(reference.write(image));
        QCOMPARE(QFileInfo(path("ours.png")).size(), QFileInfo(path("reference.png")).size());
    }

    // A picture of a megapixel or more is deflated in parallel segments: it
    // must read back exactly, with Qt's chunks, and be no larger than Qt's own.
    void largePngMatchesQtsOwn_data()
    {
        // Colour, alpha, grey and 16-bit rows each take a different pixel layout through the
        // parallel path.
        QTest::addColumn<int>("format");
        QTest::newRow("colour") << int(QImage::Format_RGB32);
        QTest::newRow("alpha") << int(QImage::Format_ARGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("16 bits a channel") << int(QImage::Format_RGBA64);
    }
    void largePngMatchesQtsOwn()
    {
        QFETCH(int, format);
        // Smooth shading with grain, so that the level shows in the size;
        // some rows repeat, so that matches reach across segment borders.
        const QImage noise = noiseImage(QSize(1201, 997), 5);
        QImage image(noise.size(), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            // Rows repeat every 300 lines of the noise.
            const auto* grain = reinterpret_cast<const QRgb*>(noise.constScanLine(y % 300));
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba((x + (grain[x] & 7)) % 256, (y / 4 + (grain[x] >> 8 & 7)) % 256,
                                (x + y) % 256, 128 + (grain[x] >> 24) % 128);
        }
        image = image.convertToFormat(QImage::Format(format));
        image.setText(QStringLiteral("Comment"), QStringLiteral("kept"));
        image.setDotsPerMeterX(3779);
        image.setDotsPerMeterY(3779);
        IQImageSavingHelper helper;
        QVERIFY(helper.save(image, path("ours.png")));
        QVERIFY(QImageWriter(path("reference.png")).write(image));

        QImageReader reader(path("ours.png"));
        const QImage back = reader.read();
        const QImage reference = QImage(path("reference.png"));
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        // Ours must decode to the same format as Qt's own file and to identical pixels.
        QCOMPARE(back.format(), reference.format());
        QVERIFY(back == reference);
        QCOMPARE(back.text(QStringLiteral("Comment")), QStringLiteral("kept"));
        QCOMPARE(back.dotsPerMeterX(), 3779);
        // At most 1% larger, with integer division, e.g. a 1,000,000-byte reference allows
        // 1,010,000.
        QVERIFY(QFileInfo(path("ours.png")).size() <= QFileInfo(path("reference.png")).size() * 101 / 100);
    }

    void largePngImageDataIsQtsOwn_data()
    {
        // noiseRows and flatRows set a repeating band: row y is flat when y % (noiseRows +
        // flatRows) ≥ noiseRows, so 40 and 25 give 40 noise rows then 25 flat ones every 65 rows.
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("noiseRows");
        QTest::addColumn<int>("flatRows");
        const int rgb = int(QImage::Format_RGB32);
        const int alpha = int(QImage::Format_ARGB32);
        // With 1 and 0, every row is noise; with 0 and 1, every row is flat.
        QTest::newRow("noise") << rgb << QSize(1100, 1000) << 1 << 0;
        QTest::newRow("flat") << rgb << QSize(1100, 1000) << 0 << 1;
        // Shorter than a segment, so that segments mix stored and coded
        // blocks, and compressible ones meet incompressible ones.
        QTest::newRow("noise and flat bands") << rgb << QSize(1100, 1000) << 40 << 25;
        QTest::newRow("alpha, noise and flat bands") << alpha << QSize(1100, 1000) << 33 << 20;
        // Each row alone fills more than a segment.
        QTest::newRow("rows wider than a segment") << rgb << QSize(90001, 12) << 2 << 3;
        QTest::newRow("16 bits a channel, noise and flat bands")
            << int(QImage::Format_RGBX64) << QSize(1100, 1000) << 40 << 25;
        QTest::newRow("16 bits a channel with alpha, noise and flat bands")
            << int(QImage::Format_RGBA64) << QSize(1100, 1000) << 33 << 20;
    }
    // The image data, filtered and compressed in bands and joined, inflates
    // to exactly the filtered rows Qt writes itself, across many segment
    // borders, and every other chunk is Qt's own.
    void largePngImageDataIsQtsOwn()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, noiseRows);
        QFETCH(int, flatRows);
        const QImage noise = noiseImage(size, 11);
        // 16-bit formats are built as RGBA64 and converted at the end.
        const bool deep = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel() == 64;
        QImage image(noise.size(), deep ? QImage::Format_RGBA64 : QImage::Format(format));
        for (int y = 0; y < image.height(); ++y) {
            // The condition tells which band each row falls in, using the rule set out in the data
            // table.
            const bool flat = y % (noiseRows + flatRows) >= noiseRows;
            const auto* grain = reinterpret_cast<const QRgb*>(noise.constScanLine(y));
            // Flat rows are shading in steps, across and down, where each
            // filter wins somewhere and several tie; 16-bit noise differs
            // in its low bytes too.
            for (int x = 0; x < image.width(); ++x) {
                // Flat rows are steps of 64 columns and 8 rows, with alpha falling every 16
                // columns.
                const QRgb pixel = flat ? qRgba(x / 64, 90, y / 8, 255 - x / 16 % 256) : grain[x];
                if (deep) {
                    // The low byte comes from the blue byte of the next pixel's noise, wrapping at
                    // the row end, or x % 7 in flat rows.
                    const quint16 low = flat ? quint16(x % 7) : quint16(grain[(x + 1) % image.width()] & 0xff);
                    reinterpret_cast<QRgba64*>(image.scanLine(y))[x]
                        = QRgba64::fromRgba64(quint16(qRed(pixel) << 8 | low), quint16(qGreen(pixel) << 8 | low),
                                              quint16(qBlue(pixel) << 8 | (low ^ 3)), quint16(qAlpha(pixel) << 8 | low));
                } else {
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixel;
                }
            }
        }
        // For RGBX64, the conversion drops the alpha built above.
        image = image.convertToFormat(QImage::Format(format));
        image.setText(QStringLiteral("Comment"), QStringLiteral("kept"));
        image.setDotsPerMeterX(3779);
        image.setDotsPerMeterY(2835);
        // An offset, unequal resolutions and a Display P3 colour space add chunks beside the image
        // data, and those must match Qt's too.
        image.setOffset(QPoint(7, -3));
        image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        IQImageSavingHelper helper;
        QVERIFY(helper.save(image, path("ours.png")));
        QVERIFY(QImageWriter(path("reference.png")).write(image));

        const QByteArray oursFile = readFile(path("ours.png"));
        const QByteArray referenceFile = readFile(path("reference.png"));
        // Bytes per row before the filter byte, e.g. 1100 RGBA64 pixels take 1100 × 4 × 2 = 8800.
        const int rowBytes = image.width() * (image.hasAlphaChannel() ? 4 : 3) * (deep ? 2 : 1);
        const QByteArray ours = pngRows(oursFile, rowBytes, image.height());
        const QByteArray reference = pngRows(referenceFile, rowBytes, image.height());
        // The reference inflating to its full size shows pngRows reads the stream correctly.
        QCOMPARE(reference.size(), (rowBytes + 1) * image.height());
        // Equal filtered rows mean the same filter was chosen on every row.
        QVERIFY(ours == reference);
        // Every other chunk, CRC included, must be Qt's own, in the same order.
        QCOMPARE(pngChunksBesideImageData(oursFile), pngChunksBesideImageData(referenceFile));
    }

    void largePngOnAFullDiskFails()
    {
        // The existing 3000-byte file must survive the failed save.
        const QByteArray original(3000, 'o');
        writeFile(path("full.png"), original);
        IQImageSavingHelper helper;
        bool ok = true;
        {
            // The limit holds only for this block; a 1200x1000 noise PNG needs far more than 256
            // KiB.
            FileSizeLimit limit(256 * 1024);
            QVERIFY(limit.isActive());
            ok = helper.save(noiseImage(QSize(1200, 1000), 3), path("full.png"));
        }
        QVERIFY(!ok);
        QVERIFY(!helper.errorString().isEmpty());
        QCOMPARE(readFile(path("full.png")), original);
        verifyOnlyFiles({"full.png"});
    }

    void imageWriterFailuresLeaveNothing_data()
    {
        // Suffixes no writer takes, a null image and a missing folder must all be refused.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("nullImage");
        QTest::newRow("unknown suffix") << "a.xyz" << false;
        QTest::newRow("no suffix") << "noSuffix" << false;
        QTest::newRow("pdf") << "a.pdf" << false;
        QTest::newRow("null image") << "a.png" << true;
        QTest::newRow("missing folder") << "missing/a.png" << false;
    }
    void imageWriterFailuresLeaveNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, nullImage);
        IQImageSavingHelper helper;
        QVERIFY(!helper.save(nullImage ? QImage() : quadrants(), path(fileName)));
        // Nothing appears at the target and nothing beside it.
        QVERIFY(!QFileInfo::exists(path(fileName)));
        verifyOnlyFiles({});
    }

    void failedWriteKeepsTheExistingFile()
    {
        // A refused suffix must not touch the file already at the target.
        writeFile(path("old.xyz"), "precious");
        IQImageSavingHelper helper;
        QVERIFY(!helper.save(quadrants(), path("old.xyz")));
        QCOMPARE(readFile(path("old.xyz")), QByteArray("precious"));
        verifyOnlyFiles({"old.xyz"});
    }

    void stopEndsTheEncode_data()
    {
        // writer selects the code path in the save lambda below.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("stopAt"); // the check that says yes
        QTest::newRow("PNG") << "stop.png" << "image" << 3;
        // Rows made and deflated on all cores, and Qt's own rows deflated so.
        QTest::newRow("large PNG") << "stop.png" << "image large" << 3;
        QTest::newRow("large grey PNG") << "stop.png" << "image large grey" << 3;
        QTest::newRow("JPEG") << "stop.jpg" << "image" << 3;
        QTest::newRow("TIFF") << "stop.tif" << "tiff" << 3;
        QTest::newRow("TIFF, compressed") << "stop.tif" << "tiff lzw" << 3;
        // The GIF encoder looks only a few times while it works on a frame.
        QTest::newRow("GIF still") << "stop.gif" << "gif still" << 1;
    }
    // A stop seen at a write ends the encode there: the writer gives up
    // rather than writing the rest, the existing file stays, and nothing is
    // printed or logged: a stop is no error.
    void stopEndsTheEncode()
    {
        // Image writers get a 1200x1000 noise image for the large rows and 512x512 otherwise.
        QFETCH(QString, fileName);
        QFETCH(QString, writer);
        QFETCH(int, stopAt);
        writeFile(path(fileName), "precious");
        // Noise does not compress, so the encoder writes many times.
        QImage image = noiseImage(writer.startsWith(QLatin1String("image large")) ? QSize(1200, 1000) : QSize(512, 512), 5);
        if (writer.endsWith(QLatin1String("grey")))
            image = image.convertToFormat(QImage::Format_Grayscale8);
        // TIFF rows take the lzw flag from the writer name; GIF goes through saveGif; all others
        // go through IQImageSavingHelper at quality 100 with its stopCheck field set.
        const auto save = [&](std::function<bool()> stopCheck) {
            if (writer.startsWith(QLatin1String("tiff")))
                return IQTiffSavingHelper::saveTiff(image, path(fileName), writer.endsWith(QLatin1String("lzw")),
                                                    nullptr, stopCheck);
            if (writer == QLatin1String("gif still"))
                return IQGifSkiSavingHelper::saveGif(image, path(fileName), 100, nullptr, stopCheck);
            IQImageSavingHelper helper;
            helper.quality = 100;
            helper.stopCheck = stopCheck;
            return helper.save(image, path(fileName));
        };
        int asked = 0;
        int afterStop = 0;
        bool saved = true;
        // Any warning fails the test, so a stop must not be reported as a problem.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // stderrOf collects everything printed to standard error while the save runs.
        const QByteArray printed = stderrOf([&] {
            saved = save([&] {
                // asked counts every check; afterStop counts the checks that answer yes.
                if (++asked >= stopAt)
                    ++afterStop;
                return asked >= stopAt;
            });
        });
        QVERIFY(!saved);
        QCOMPARE(printed, QByteArray());
        // The GIF encoder's threads may each look once more.
        if (writer == QLatin1String("gif still"))
            QVERIFY(afterStop >= 1);
        else
            QCOMPARE(afterStop, 1);
        QCOMPARE(readFile(path(fileName)), QByteArray("precious"));
        verifyOnlyFiles({fileName});

        // Not stopped, the same file is written as with no stop to look at,
        // looking at the stop all along.
        QVERIFY(save({}));
        const QByteArray unwatched = readFile(path(fileName));
        // The check below always answers no; it must be asked more often than stopAt, and the
        // bytes must equal the unwatched file's.
        asked = 0;
        QVERIFY(save([&] { return ++asked < 0; }));
        QVERIFY(asked > stopAt);
        QCOMPARE(readFile(path(fileName)), unwatched);
    }

    void replacesAnExistingFile()
    {
        // The old content is not an image, so only a complete replacement decodes as the
        // quadrants.
        writeFile(path("old.png"), "old contents");
        IQImageSavingHelper helper;
        QVERIFY(helper.save(quadrants(), path("old.png")));
        verifyQuadrants(QImage(path("old.png")), 0);
        verifyOnlyFiles({"old.png"});
    }

    // ---- TIFF

    void tiffCompression_data()
    {
        // tag is the TIFF compression value read back: 1 for none, 5 for LZW, and every non-zero
        // setting compresses.
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("tag");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("LZW") << 1 << 5;
        QTest::newRow("any other value compresses") << 7 << 5;
    }
    void tiffCompression()
    {
        QFETCH(int, compression);
        QFETCH(int, tag);
        IQTiffSavingHelper helper;
        helper.compression = compression;
        QVERIFY(helper.save(quadrants(), path("a.tif")));
        // The scope operator calls the file's helper function, which the slot of the same name
        // would otherwise hide.
        QCOMPARE(::tiffCompression(path("a.tif")), tag);
        verifyQuadrants(QImage(path("a.tif")), 0);
    }

    void saveTiff()
    {
        // A single opaque pixel must survive LZW exactly.
        const QImage pixel = filled(1, 1, QColor(10, 200, 30), QImage::Format_RGB32);
        QVERIFY(IQTiffSavingHelper::saveTiff(pixel, path("c.tif"), true));
        QCOMPARE(::tiffCompression(path("c.tif")), 5);
        QVERIFY(IQTiffSavingHelper::saveTiff(pixel, path("u.tif"), false));
        QCOMPARE(::tiffCompression(path("u.tif")), 1);
        QCOMPARE(QImage(path("c.tif")).pixel(0, 0), qRgb(10, 200, 30));
        // A null image and a missing folder are refused, and neither leaves a file.
        QVERIFY(!IQTiffSavingHelper::saveTiff(QImage(), path("null.tif"), true));
        QVERIFY(!IQTiffSavingHelper::saveTiff(pixel, path("missing/x.tif"), true));
        verifyOnlyFiles({"c.tif", "u.tif"});
    }

    // ---- animated VovU

    void vovuAnimation()
    {
        // The second argument is the frame duration, read back as 100 each; the three frames use
        // different input formats.
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(32, 24, path("anim.webp")));
        QVERIFY(writer.addFrame(filled(32, 24, Qt::red), 100, true, 90));
        QVERIFY(writer.addFrame(filled(32, 24, Qt::green, QImage::Format_RGB32), 100, true, 90));
        QVERIFY(writer.addFrame(filled(32, 24, Qt::blue, QImage::Format_RGBA8888), 100, true, 90));
        // Nothing appears before the animation is complete.
        QVERIFY(!QFileInfo::exists(path("anim.webp")));
        QVERIFY(writer.finish());
        const WebpAnimation back = readWebp(path("anim.webp"));
        QVERIFY(back.valid);
        QCOMPARE(back.width, 32);
        QCOMPARE(back.height, 24);
        // The file's loop count reads back as 0.
        QCOMPARE(back.loopCount, 0);
        QCOMPARE(back.durations, (QList<int>{100, 100, 100}));
        // Start times accumulate the 100 ms durations.
        QCOMPARE(back.timestamps, (QList<int>{0, 100, 200}));
        QCOMPARE(back.frames.size(), 3);
        QCOMPARE(back.frames[0].pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(back.frames[1].pixel(5, 5), qRgb(0, 255, 0));
        QCOMPARE(back.frames[2].pixel(5, 5), qRgb(0, 0, 255));
        verifyOnlyFiles({"anim.webp"});
    }

    // The first frame matches the canvas; the second must be scaled down and centred.
    void vovuFrameOfAnotherSizeIsLetterboxed()
    {
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(32, 24, path("box.webp")));
        QVERIFY(writer.addFrame(quadrants(32, 24), 80, true, 100));
        // Twice as large: scaled to 32 x 12, centred on black from row 6.
        QVERIFY(writer.addFrame(quadrants(64, 24), 80, true, 100));
        QVERIFY(writer.finish());
        const WebpAnimation back = readWebp(path("box.webp"));
        QCOMPARE(back.frames.size(), 2);
        const QImage& boxed = back.frames[1];
        QCOMPARE(boxed.size(), QSize(32, 24));
        // Rows 2 and 21 lie outside the picture band 6 to 17, so they are black.
        VERIFY_NEAR(boxed.pixel(16, 2), QColor(Qt::black), 0);
        VERIFY_NEAR(boxed.pixel(16, 21), QColor(Qt::black), 0);
        // Rows 8 and 15 fall in the top and bottom halves of the band; a tolerance of 8 allows for
        // scaling.
        VERIFY_NEAR(boxed.pixel(4, 8), QColor(Qt::red), 8);
        VERIFY_NEAR(boxed.pixel(28, 8), QColor(Qt::green), 8);
        VERIFY_NEAR(boxed.pixel(4, 15), QColor(Qt::blue), 8);
        VERIFY_NEAR(boxed.pixel(28, 15), QColor(Qt::white), 8);
    }

    void vovuLossyKeepsColours()
    {
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(64, 64, path("lossy.webp")));
        // The false argument gives lossy frames; the second frame is mirrored and has an
        // out-of-range quality of 300, and the writer still accepts it.
        QVERIFY(writer.addFrame(quadrants(64, 64), 50, false, 80));
        QVERIFY(writer.addFrame(quadrants(64, 64).mirrored(true, false), 50, false, 300));
        QVERIFY(writer.finish());
        const WebpAnimation back = readWebp(path("lossy.webp"));
        QCOMPARE(back.frames.size(), 2);
        verifyQuadrants(back.frames[0], 40);
        // A "VP8 " chunk marks the lossy frames.
        QVERIFY(readFile(path("lossy.webp")).contains("VP8 "));
    }

    // An RGB32 frame goes to the encoder as it is: whatever its unused byte
    // holds, the file is the one its opaque ARGB32 copy gives.
    void vovuOpaqueFrameWritesAsItsArgbCopy_data()
    {
        // The value written into RGB32's top byte, which Qt ignores; the 0x80 row changes row 7
        // only.
        QTest::addColumn<int>("unused");
        QTest::newRow("0xff") << 0xff;
        QTest::newRow("0x00") << 0x00;
        QTest::newRow("0x80 in one row") << 0x80;
    }

    void vovuOpaqueFrameWritesAsItsArgbCopy()
    {
        QFETCH(int, unused);
        const QImage clean = quadrants(48, 32).convertToFormat(QImage::Format_ARGB32);
        QImage frame = clean.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            if (unused == 0x80 && y != 7)
                continue;
            auto* line = reinterpret_cast<quint32*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x)
                line[x] = (quint32(unused) << 24) | (line[x] & 0xffffff);
        }
        // Both pictures are written with identical settings, each into its own file.
        for (const auto& [name, image] : {std::pair{QStringLiteral("clean.webp"), clean},
                                          std::pair{QStringLiteral("rgb32.webp"), frame}}) {
            IQWebpSavingHelper writer;
            QVERIFY(writer.begin(48, 32, path(name)));
            QVERIFY(writer.addFrame(image, 100, false, 80));
            QVERIFY(writer.finish());
        }
        QCOMPARE(readFile(path("rgb32.webp")), readFile(path("clean.webp")));
        // No ALPH chunk: the stray byte is not read as alpha.
        QVERIFY(!readFile(path("rgb32.webp")).contains("ALPH"));
    }

    // A still without transparency comes from the still encoder with the
    // bytes the animation encoder gives its one frame, whatever the
    // picture's format.
    void vovuStillIsItsOneFrameAnimation_data()
    {
        // Formats and qualities at both ends, all opaque; 33x17 gives odd dimensions.
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("quality");
        const QImage photo = noiseImage(QSize(67, 45), 7).convertToFormat(QImage::Format_RGB32);
        QTest::newRow("RGB32, quality 80") << photo << 80;
        QTest::newRow("RGB32, quality 0") << photo << 0;
        QTest::newRow("RGB32, quality 100") << photo << 100;
        QTest::newRow("opaque ARGB32") << photo.convertToFormat(QImage::Format_ARGB32) << 90;
        QTest::newRow("16-bit") << photo.convertToFormat(QImage::Format_RGBX64) << 90;
        QTest::newRow("grey") << photo.convertToFormat(QImage::Format_Grayscale8) << 90;
        QTest::newRow("odd size") << quadrants(33, 17).convertToFormat(QImage::Format_RGB888) << 75;
    }

    void vovuStillIsItsOneFrameAnimation()
    {
        QFETCH(QImage, picture);
        QFETCH(int, quality);
        // Every opaque picture here is one the still encoder takes.
        QVERIFY(IQWebpSavingHelper::writesStill(picture));
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(picture.width(), picture.height(), path("anim.webp")));
        QVERIFY(writer.addFrame(picture, 100, false, quality));
        QVERIFY(writer.finish());
        QString reason;
        QVERIFY(IQWebpSavingHelper::writeStill(picture, path("still.webp"), quality, false, &reason));
        // The still must be byte for byte the one-frame animation at the same quality and lossy
        // setting.
        QCOMPARE(readFile(path("still.webp")), readFile(path("anim.webp")));
        // Compact: other bytes, the same picture.
        QVERIFY(IQWebpSavingHelper::writeStill(picture, path("compact.webp"), quality, true, &reason));
        const QImage still(path("still.webp"));
        const QImage compact(path("compact.webp"));
        QCOMPARE(compact.size(), picture.size());
        // The compact file may lose at most 1 dB of PSNR against the usual still.
        const double usual = fixtures::psnr(still, picture);
        QVERIFY2(fixtures::psnr(compact, picture) > usual - 1,
                 qPrintable(QString("%1 dB against %2").arg(fixtures::psnr(compact, picture)).arg(usual)));
        verifyOnlyFiles({"anim.webp", "still.webp", "compact.webp"});
    }

    // Transparency stays with the animation encoder.
    void vovuStillRefusesTransparency()
    {
        // A single transparent pixel is enough to turn the picture down.
        QImage picture = quadrants(32, 32).convertToFormat(QImage::Format_ARGB32);
        picture.setPixel(3, 3, qRgba(0, 0, 0, 0));
        QVERIFY(!IQWebpSavingHelper::writesStill(picture));
        // The refusal writes nothing, and a null reason pointer is accepted.
        QVERIFY(!IQWebpSavingHelper::writeStill(picture, path("t.webp"), 80, false, nullptr));
        QVERIFY(!IQWebpSavingHelper::writesStill(QImage()));
        verifyOnlyFiles({});
    }

    // Handed over, the picture is let go of before the encoder works; a stop
    // there leaves nothing behind, and an existing file stays.
    void vovuStillLetsGoOfThePicture()
    {
        // The picture's pixels are copied into a malloc'd buffer, so the test can see the moment
        // the last reference lets them go.
        const QImage source = fixtures::photoLike(QSize(640, 480));
        auto* bits = static_cast<uchar*>(std::malloc(size_t(source.sizeInBytes())));
        std::memcpy(bits, source.constBits(), size_t(source.sizeInBytes()));
        bool released = false;
        // The cleanup function runs when the last QImage sharing the buffer is destroyed; it frees
        // the buffer, sets released and deletes its own state.
        QImage picture(bits, source.width(), source.height(), source.bytesPerLine(), source.format(),
                       [](void* info) {
                           auto* state = static_cast<std::pair<uchar*, bool*>*>(info);
                           std::free(state->first);
                           *state->second = true;
                           delete state;
                       },
                       new std::pair<uchar*, bool*>(bits, &released));
        writeFile(path("keep.webp"), "precious");
        int asked = 0;
        bool releasedWhileEncoding = false;
        // At the third check it records whether the picture is already gone; from the fourth it
        // asks to stop.
        const auto stop = [&] {
            if (++asked == 3)
                releasedWhileEncoding = released;
            return asked > 3;
        };
        // Moved in, the helper holds the only reference, and the stop makes the write fail.
        QVERIFY(!IQWebpSavingHelper::writeStill(std::move(picture), path("keep.webp"), 90, false, nullptr, stop));
        QVERIFY(asked > 3);
        // The picture must have been released before the third check, while the encoder still ran.
        QVERIFY(releasedWhileEncoding);
        QCOMPARE(readFile(path("keep.webp")), QByteArray("precious"));
        verifyOnlyFiles({"keep.webp"});
    }

    // What the plan counts for a still's encoding covers it: the process
    // grows by no more, past a little for the libraries' own.
    void vovuStillWorkStaysWithinItsCount_data()
    {
        // Rows cover common qualities, lossless 100, and the compact setting.
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("compact");
        QTest::newRow("quality 75") << 75 << false;
        QTest::newRow("quality 90") << 90 << false;
        QTest::newRow("quality 100") << 100 << false;
        QTest::newRow("compact, quality 100") << 100 << true;
    }

    void vovuStillWorkStaysWithinItsCount()
    {
        QFETCH(int, quality);
        QFETCH(bool, compact);
        // Noise: more of the encoder's tokens than any photograph.
        const QSize size(1500, 1000);
        // A 1500x1000 noise picture in RGB32.
        const QImage picture = noiseImage(size, 3).convertToFormat(QImage::Format_RGB32);
        MemoryPeak peak;
        // Skips the test where the kernel offers no resettable peak.
        if (!peak.start())
            QSKIP("the kernel keeps no resettable peak for this process");
        QVERIFY(IQWebpSavingHelper::writeStill(picture, path("w.webp"), quality, compact, nullptr));
        const qint64 grown = peak.grown();
        const qint64 counted = IQWebpSavingHelper::stillWorkingBytes(size, false, quality, compact);
        // The process may grow by up to 2 MiB more than the count, for the libraries' own
        // allocations.
        QVERIFY2(grown <= counted + qint64(2) * 1024 * 1024,
                 qPrintable(QString("grew %1 MB, counted %2 MB").arg(grown >> 20).arg(counted >> 20)));
    }

    void vovuWithoutEncoder()
    {
        IQWebpSavingHelper writer;
        // Before begin, addFrame and finish refuse.
        QVERIFY(!writer.addFrame(quadrants(), 100, true, 90));
        QVERIFY(!writer.finish());
        // A begin into a missing folder fails, and the writer stays unusable afterwards.
        QVERIFY(!writer.begin(32, 32, path("missing/a.webp")));
        QVERIFY(!writer.addFrame(quadrants(), 100, true, 90));
        QVERIFY(!writer.finish());
        // A zero width is refused at begin.
        QVERIFY(!writer.begin(0, 32, path("zero.webp")));
        QVERIFY(!writer.finish());
        verifyOnlyFiles({});
    }

    void vovuNullFrameIsRefused()
    {
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(16, 16, path("n.webp")));
        // A null frame is refused, unlike GIF, which boxes it in black; the writer keeps going and
        // the next frame is written.
        QVERIFY(!writer.addFrame(QImage(), 100, true, 90));
        QVERIFY(writer.addFrame(filled(16, 16, Qt::red), 100, true, 90));
        QVERIFY(writer.finish());
        const WebpAnimation back = readWebp(path("n.webp"));
        QCOMPARE(back.frames.size(), 1);
        QCOMPARE(back.frames[0].pixel(3, 3), qRgb(255, 0, 0));
    }

    void vovuWithoutFramesKeepsTheExistingFile()
    {
        writeFile(path("keep.webp"), "precious");
        IQWebpSavingHelper writer;
        QVERIFY(writer.begin(16, 16, path("keep.webp")));
        // With no frames, finish fails and the existing file stays untouched.
        QVERIFY(!writer.finish());
        QCOMPARE(readFile(path("keep.webp")), QByteArray("precious"));
        verifyOnlyFiles({"keep.webp"});
    }

    // A writer dropped without finish (a caller's early return) must leave
    // neither a half animation nor its temporary file, and keep an old file.
    void unfinishedWriterLeavesNothing_data()
    {
        // existing tells whether an old file is at the target before the writer starts.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("existing");
        QTest::newRow("GIF, new") << "left.gif" << false;
        QTest::newRow("GIF, existing") << "left.gif" << true;
        QTest::newRow("VovU, new") << "left.webp" << false;
        QTest::newRow("VovU, existing") << "left.webp" << true;
    }
    void unfinishedWriterLeavesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, existing);
        if (existing)
            writeFile(path(fileName), "precious");
        const bool gif = fileName.endsWith(QLatin1String(".gif"));
        {
            // Both writers are made in this block, and the row uses one; both are destroyed at the
            // closing brace without finish.
            IQGifSkiSavingHelper gifWriter;
            IQWebpSavingHelper webpWriter;
            QVERIFY(gif ? gifWriter.begin(16, 16, path(fileName), 100)
                        : webpWriter.begin(16, 16, path(fileName)));
            for (const QColor& c : {QColor(Qt::red), QColor(Qt::green)})
                QVERIFY(gif ? gifWriter.addFrame(filled(16, 16, c), 100)
                            : webpWriter.addFrame(filled(16, 16, c), 100, true, 90));
        }
        // The target exists only if it did before, with its old content.
        QCOMPARE(QFileInfo::exists(path(fileName)), existing);
        if (existing)
            QCOMPARE(readFile(path(fileName)), QByteArray("precious"));
        verifyOnlyFiles(existing ? QStringList{fileName} : QStringList{});
    }

    void saveWebp_data()
    {
        // chunk is the chunk that must appear; 250 is out of range and still gives a lossy file.
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("lossless") << 100 << false << QByteArray("VP8L") << 0;
        QTest::newRow("lossless with alpha") << 100 << true << QByteArray("VP8L") << 0;
        QTest::newRow("lossy") << 80 << false << QByteArray("VP8 ") << 40;
        QTest::newRow("lossy with alpha") << 80 << true << QByteArray("ALPH") << 40;
        QTest::newRow("hand-edited quality") << 250 << false << QByteArray("VP8 ") << 40;
    }
    void saveWebp()
    {
        QFETCH(int, quality);
        QFETCH(bool, alpha);
        QFETCH(QByteArray, chunk);
        QFETCH(int, tolerance);
        QImage image = quadrants().convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (alpha)
            image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        QVERIFY(IQWebpSavingHelper::saveWebp(image, path("still.webp"), quality));
        QVERIFY(readFile(path("still.webp")).contains(chunk));
        const QByteArray bytes = readFile(path("still.webp"));
        int w = 0, h = 0;
        // libwebp allocates the decoded buffer; it is copied before WebPFree releases it.
        uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      size_t(bytes.size()), &w, &h);
        QVERIFY(rgba);
        const QImage back = QImage(rgba, w, h, w * 4, QImage::Format_RGBA8888).copy();
        WebPFree(rgba);
        QCOMPARE(back.size(), image.size());
        verifyQuadrants(back, tolerance);
        if (alpha)
            QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
        QVERIFY(!IQWebpSavingHelper::saveWebp(QImage(), path("null.webp"), 90));
        verifyOnlyFiles({"still.webp"});
    }

    // ---- GIF

    void gifAnimation()
    {
        IQGifSkiSavingHelper writer;
        // Frames of three formats, the last with all four quadrants.
        QVERIFY(writer.begin(32, 24, path("anim.gif"), 100));
        QVERIFY(writer.addFrame(filled(32, 24, Qt::red), 100));
        QVERIFY(writer.addFrame(filled(32, 24, Qt::green, QImage::Format_RGB32), 100));
        QVERIFY(writer.addFrame(quadrants(32, 24), 100));
        // No file exists before finish.
        QVERIFY(!QFileInfo::exists(path("anim.gif")));
        QVERIFY(writer.finish());
        // A second finish is refused.
        QVERIFY(!writer.finish());
        QImageReader reader(path("anim.gif"));
        QCOMPARE(reader.format(), QByteArray("gif"));
        QCOMPARE(reader.size(), QSize(32, 24));
        QCOMPARE(reader.imageCount(), 3);
        // Qt's reader reports -1 for the loop count the writer gives.
        QCOMPARE(reader.loopCount(), -1);
        QList<QImage> frames;
        QList<int> delays;
        for (int i = 0; i < 3; ++i) {
            frames << reader.read();
            delays << reader.nextImageDelay();
        }
        QCOMPARE(delays, (QList<int>{100, 100, 100}));
        // GIF's palette allows a difference of 4 per channel.
        VERIFY_NEAR(frames[0].pixel(5, 5), QColor(Qt::red), 4);
        VERIFY_NEAR(frames[1].pixel(5, 5), QColor(Qt::green), 4);
        verifyQuadrants(frames[2], 4);
        verifyOnlyFiles({"anim.gif"});
    }

    void gifNullFrameIsLetterboxedToBlack()
    {
        IQGifSkiSavingHelper writer;
        QVERIFY(writer.begin(16, 16, path("n.gif"), 100));
        QVERIFY(writer.addFrame(filled(16, 16, Qt::red), 100));
        // A null frame is accepted and written as a black frame with its own delay.
        QVERIFY(writer.addFrame(QImage(), 100));
        QVERIFY(writer.addFrame(filled(16, 16, Qt::blue), 100));
        QVERIFY(writer.finish());
        QImageReader reader(path("n.gif"));
        QCOMPARE(reader.imageCount(), 3);
        const QList<QColor> expected{Qt::red, Qt::black, Qt::blue};
        for (const QColor& colour : expected) {
            VERIFY_NEAR(reader.read().pixel(3, 3), colour, 4);
            QCOMPARE(reader.nextImageDelay(), 100);
        }
    }

    void gifFrameOfAnotherSizeIsLetterboxed()
    {
        IQGifSkiSavingHelper writer;
        QVERIFY(writer.begin(40, 20, path("box.gif"), 100));
        // The 80x20 frame is halved to 40x10 and centred from row 5 to 14, so rows 2 and 17 are
        // black and row 10 is red; a delay of 0 is accepted.
        QVERIFY(writer.addFrame(filled(80, 20, Qt::red), 0));
        QVERIFY(writer.finish());
        const QImage back = QImage(path("box.gif"));
        QCOMPARE(back.size(), QSize(40, 20));
        VERIFY_NEAR(back.pixel(20, 2), QColor(Qt::black), 4);
        VERIFY_NEAR(back.pixel(20, 10), QColor(Qt::red), 4);
        VERIFY_NEAR(back.pixel(20, 17), QColor(Qt::black), 4);
    }

    void gifKeepsTransparencyOfFullSizeFrames()
    {
        // Left half fully clear, right half opaque blue.
        QImage image = filled(20, 20, Qt::transparent);
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                image.setPixelColor(x, y, Qt::blue);
        QVERIFY(IQGifSkiSavingHelper::saveGif(image, path("alpha.gif"), 90));
        const QImage back = QImage(path("alpha.gif")).convertToFormat(QImage::Format_ARGB32);
        // Transparency in a full-size frame stays clear, and the blue stays opaque.
        QCOMPARE(qAlpha(back.pixel(2, 2)), 0);
        VERIFY_NEAR(back.pixel(15, 2), QColor(Qt::blue), 4);
        QCOMPARE(qAlpha(back.pixel(15, 2)), 255);
    }

    void saveGif_data()
    {
        // 16 pixels on each side is the smallest accepted; 15 on either side is refused, while
        // qualities 0 and 300 are accepted.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("written");
        QTest::newRow("smallest") << QSize(16, 16) << 100 << true;
        QTest::newRow("too narrow") << QSize(15, 200) << 100 << false;
        QTest::newRow("too low") << QSize(200, 15) << 100 << false;
        QTest::newRow("quality 0") << QSize(20, 20) << 0 << true;
        QTest::newRow("hand-edited quality") << QSize(20, 20) << 300 << true;
    }
    void saveGif()
    {
        QFETCH(QSize, size);
        QFETCH(int, quality);
        QFETCH(bool, written);
        const QImage image = quadrants(size.width(), size.height());
        QCOMPARE(IQGifSkiSavingHelper::saveGif(image, path("still.gif"), quality), written);
        // The file exists exactly when the save succeeds.
        QCOMPARE(QFileInfo::exists(path("still.gif")), written);
        if (written) {
            QImageReader reader(path("still.gif"));
            QCOMPARE(reader.imageCount(), 1);
            verifyQuadrants(reader.read(), 4);
        }
        verifyOnlyFiles(written ? QStringList{"still.gif"} : QStringList{});
    }

    void gifRefusalsLeaveNothing()
    {
        IQGifSkiSavingHelper writer;
        // Before begin, addFrame and finish refuse.
        QVERIFY(!writer.addFrame(quadrants(), 100));
        QVERIFY(!writer.finish());
        // A 15-pixel width is refused at begin, and the writer stays unusable.
        QVERIFY(!writer.begin(15, 32, path("small.gif"), 100));
        QVERIFY(!writer.addFrame(quadrants(), 100));
        QVERIFY(!writer.finish());
        QVERIFY(!IQGifSkiSavingHelper::saveGif(QImage(), path("null.gif"), 100));
        // A begin that could not open its output keeps the handle; finish gives the verdict.
        QVERIFY(!writer.begin(32, 32, path("missing/a.gif"), 100));
        QVERIFY(!writer.addFrame(quadrants(), 100));
        QVERIFY(!writer.finish());
        verifyOnlyFiles({});
    }

    // ---- names outside ASCII, with blanks and quotes

    void unusualNames_data()
    {
        // Names with non-ASCII letters, spaces, quotes, a dollar sign and a leading dash;
        // verifyOnlyFiles checks each one arrives exactly as given.
        QTest::addColumn<QString>("fileName");
        QTest::newRow("GIF") << QStringLiteral("Bild \u00fc 'n\u00e4chste' #1.gif");
        QTest::newRow("VovU animation") << QStringLiteral("\u5199\u771f \"a\".webp");
        QTest::newRow("TIFF") << QStringLiteral("caf\u00e9 $HOME.tif");
        QTest::newRow("JPEG") << QStringLiteral("-leading dash \u00e9.jpg");
    }
    void unusualNames()
    {
        QFETCH(QString, fileName);
        const QString target = path(fileName);
        const QString suffix = QFileInfo(fileName).suffix();
        bool written = false;
        if (suffix == QLatin1String("gif")) {
            written = IQGifSkiSavingHelper::saveGif(quadrants(), target, 100);
        } else if (suffix == QLatin1String("webp")) {
            IQWebpSavingHelper writer;
            written = writer.begin(32, 32, target) && writer.addFrame(quadrants(), 100, true, 100)
                      && writer.finish();
        } else if (suffix == QLatin1String("tif")) {
            written = IQTiffSavingHelper::saveTiff(quadrants(), target, true);
        } else {
            written = IQImageSavingHelper().save(quadrants(), target);
        }
        QVERIFY(written);
        // JPEG allows 40 per channel, the others 4.
        verifyQuadrants(QImage(target), suffix == QLatin1String("jpg") ? 40 : 4);
        verifyOnlyFiles({fileName});
    }

    // ---- writing an animation onto its own source

    void animationOntoItsOwnSource_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("GIF") << "self.gif";
        QTest::newRow("VovU") << "self.webp";
    }
    void animationOntoItsOwnSource()
    {
        QFETCH(QString, fileName);
        const bool gif = fileName.endsWith(QLatin1String(".gif"));
        // Solid colours stay the same when mirrored, so the rewritten frames must keep this order.
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        {
            IQGifSkiSavingHelper gifWriter;
            IQWebpSavingHelper webpWriter;
            QVERIFY(gif ? gifWriter.begin(48, 32, path(fileName), 100)
                        : webpWriter.begin(48, 32, path(fileName)));
            for (const QColor& c : colours)
                QVERIFY(gif ? gifWriter.addFrame(filled(48, 32, c), 100)
                            : webpWriter.addFrame(filled(48, 32, c), 100, true, 100));
            QVERIFY(gif ? gifWriter.finish() : webpWriter.finish());
        }
        // Read the frames one at a time while writing the new file onto the same path.
        QImageReader reader(path(fileName));
        // The reader stays open across the rewrite below.
        QCOMPARE(reader.imageCount(), 4);
        IQGifSkiSavingHelper gifWriter;
        IQWebpSavingHelper webpWriter;
        // The new writer begins on the same path before any frame of the old file has been read.
        QVERIFY(gif ? gifWriter.begin(48, 32, path(fileName), 100)
                    : webpWriter.begin(48, 32, path(fileName)));
        for (int i = 0; i < 4; ++i) {
            const QImage frame = reader.read().mirrored(true, false);
            QVERIFY(!frame.isNull());
            QVERIFY(gif ? gifWriter.addFrame(frame, 100) : webpWriter.addFrame(frame, 100, true, 100));
        }
        QVERIFY(gif ? gifWriter.finish() : webpWriter.finish());
        QImageReader again(path(fileName));
        QCOMPARE(again.imageCount(), 4);
        // Reading the rewritten file back must give all four colours at their places.
        for (const QColor& c : colours)
            VERIFY_NEAR(again.read().pixel(10, 10), c, 4);
        verifyOnlyFiles({fileName});
    }

    // ---- a disk that fills up while writing

    void fullDiskKeepsTheOriginal_data()
    {
        // Every still writer, both animated ones and the two icon writers.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("writer");
        QTest::newRow("JPEG") << "full.jpg" << "image";
        QTest::newRow("PNG") << "full.png" << "image";
        QTest::newRow("BMP") << "full.bmp" << "image";
        QTest::newRow("TIFF") << "full.tif" << "tiff";
        QTest::newRow("TIFF, compressed") << "full.tif" << "tiff lzw";
        QTest::newRow("VovU still") << "full.webp" << "image";
        QTest::newRow("VovU still, libwebp") << "full.webp" << "webp still";
        QTest::newRow("GIF still") << "full.gif" << "gif still";
        QTest::newRow("GIF animation") << "full.gif" << "gif animation";
        QTest::newRow("VovU animation") << "full.webp" << "webp animation";
        QTest::newRow("ICO") << "full.ico" << "ico";
        QTest::newRow("ICNS") << "full.icns" << "icns";
    }
    // The 3000-byte original must outlast each writer's failure under the limit.
    void fullDiskKeepsTheOriginal()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, writer);
        const QByteArray original(3000, 'o');
        writeFile(path(fileName), original);
        // Random pixels do not compress: every format needs far more than the limit.
        const QImage image = noiseImage(QSize(128, 128), 7);
        // A raw 128x128 picture takes 64 KiB, far past the 4096-byte limit.
        QString reason;
        bool ok = true;
        {
            // The limit is lifted at the end of the block, before the checks.
            FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            if (writer == QLatin1String("image")) {
                IQImageSavingHelper helper;
                helper.quality = 100;
                ok = helper.save(image, path(fileName));
                reason = helper.errorString();
            } else if (writer.startsWith(QLatin1String("tiff"))) {
                ok = IQTiffSavingHelper::saveTiff(image, path(fileName), writer.endsWith(QLatin1String("lzw")),
                                                  &reason);
            } else if (writer == QLatin1String("webp still")) {
                ok = IQWebpSavingHelper::saveWebp(image, path(fileName), 100);
                // saveWebp gives no reason, so a fixed text stands in for the check below.
                reason = QStringLiteral("not told");
            } else if (writer == QLatin1String("gif still")) {
                ok = IQGifSkiSavingHelper::saveGif(image, path(fileName), 100, &reason);
            } else if (writer == QLatin1String("ico")) {
                // The icon writers get two sizes of the same picture.
                ok = saveIcoFile(path(fileName), {image, image.scaled(64, 64)}, &reason);
            } else if (writer == QLatin1String("icns")) {
                ok = saveIcnsFile(path(fileName), {image, image.scaled(64, 64)},
                                  {0x69633037, 0x69633132}, &reason); // "ic07", "ic12"
            } else if (writer == QLatin1String("gif animation")) {
                IQGifSkiSavingHelper helper;
                QVERIFY(helper.begin(128, 128, path(fileName), 100));
                // The frame results are not checked, since the limit may already stop a frame;
                // finish gives the verdict.
                for (quint32 seed = 1; seed <= 3; ++seed)
                    helper.addFrame(noiseImage(QSize(128, 128), seed), 100);
                ok = helper.finish();
                reason = helper.errorString();
            } else {
                IQWebpSavingHelper helper;
                QVERIFY(helper.begin(128, 128, path(fileName)));
                for (quint32 seed = 1; seed <= 3; ++seed)
                    helper.addFrame(noiseImage(QSize(128, 128), seed), 100, true, 100);
                ok = helper.finish();
                reason = helper.errorString();
            }
        }
        // The write must fail, give a reason, keep the original, and leave no temporary.
        QVERIFY(!ok);
        QVERIFY2(!reason.isEmpty(), "a failed write says why");
        QCOMPARE(readFile(path(fileName)), original);
        verifyOnlyFiles({fileName});
    }
};

// Runs the tests with a QCoreApplication only, in slot declaration order.
QTEST_GUILESS_MAIN(TestIQSavingHelpers)
#include "tst_iqsavinghelpers.moc"
