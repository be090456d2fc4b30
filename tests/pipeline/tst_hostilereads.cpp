#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>
#include <thread>

#include <malloc.h>
#include <tiffio.h>
#include <zlib.h>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqjpegshrinkingreader.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqscaledpngreader.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/stopmargin.h"

// Small files that declare huge pictures or endless work. Each must end as a
// failed source of the batch, with the message Qt's own limit gives where it
// is memory, without the process ever holding much, and without aborting.

namespace {

using IQImageReadLimit::Refusal;
using hostile::brokenChunk;
using hostile::deflatedLetters;
using hostile::letters;
using hostile::manyScansJpeg;

constexpr qint64 kMostPeakBytes = qint64(400) * 1024 * 1024;

// One deflated strip of a few zero bytes standing for a picture of any size;
// with rowsPerStrip, the first of many strips, the others empty.
bool writeHugeTiff(const QString& path, quint32 width, quint32 height, int samples, int bits = 8,
                   quint32 rowsPerStrip = 0)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip ? rowsPerStrip : height);
    QByteArray strip = qCompress(QByteArray(64, 0)).mid(4);
    const bool written = TIFFWriteRawStrip(tiff, 0, strip.data(), strip.size()) == strip.size();
    TIFFClose(tiff);
    return written;
}

// A small progressive grey JPEG whose frame header is made to declare
// side x side, cut after its first scan.
QByteArray cutProgressiveJpeg(int side)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(fixtures::stripes(QSize(64, 64)).convertToFormat(QImage::Format_Grayscale8)))
        return QByteArray();
    const qsizetype frame = bytes.indexOf("\xff\xc2");
    const qsizetype firstScan = bytes.indexOf("\xff\xda");
    const qsizetype secondScan = bytes.indexOf("\xff\xda", firstScan + 2);
    if (frame < 0 || firstScan < 0 || secondScan < 0)
        return QByteArray();
    qToBigEndian(quint16(side), bytes.data() + frame + 5);
    qToBigEndian(quint16(side), bytes.data() + frame + 7);
    return bytes.left(secondScan);
}

// count zero bytes (whole megabytes) in one zlib stream.
QByteArray deflatedZeros(qint64 count)
{
    return hostile::zlibStream(QByteArray(), QByteArray(1000 * 1000, 0), count / (1000 * 1000));
}

// A 16 x 16 grey PNG with the given chunks before its picture.
QByteArray pngWithChunks(const QByteArray& kind, const QByteArray& body, int count)
{
    QByteArray header(13, 0);
    qToBigEndian(quint32(16), header.data());
    qToBigEndian(quint32(16), header.data() + 4);
    header[8] = 8;
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header);
    for (int i = 0; i < count; ++i)
        bytes += pngchunks::chunk(kind, body);
    return bytes + pngchunks::chunk("IDAT", qCompress(QByteArray(16 * 17, 0)).mid(4))
        + pngchunks::chunk("IEND", QByteArray());
}

// A 16 x 16 grey PNG with the given chunks before its picture and after it.
QByteArray pngWithChunkList(const QList<QPair<QByteArray, QByteArray>>& before,
                            const QList<QPair<QByteArray, QByteArray>>& after)
{
    QByteArray header(13, 0);
    qToBigEndian(quint32(16), header.data());
    qToBigEndian(quint32(16), header.data() + 4);
    header[8] = 8;
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header);
    const auto add = [&](const QByteArray& kind, const QByteArray& body) {
        bytes += kind == "raw" ? body : pngchunks::chunk(kind, body);
    };
    for (const auto& [kind, body] : before)
        add(kind, body);
    bytes += pngchunks::chunk("IDAT", qCompress(QByteArray(16 * 17, 0)).mid(4));
    for (const auto& [kind, body] : after)
        add(kind, body);
    return bytes + pngchunks::chunk("IEND", QByteArray());
}

// A zlib stream of bytes.
QByteArray zlibOf(const QByteArray& bytes)
{
    return qCompress(bytes).mid(4);
}

// The PNG with extra zero bytes in its picture data after the rows, in one
// stream spread over chunks of 64 KB, and a text after them; cut: the file
// ends within those picture data.
QByteArray withDataPastTheRows(const QByteArray& png, qint64 extra, bool cut)
{
    QByteArray head;
    QByteArray packed;
    QByteArray tail;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qsizetype(qFromBigEndian<quint32>(png.constData() + at));
        const QByteArray kind = png.mid(at + 4, 4);
        const QByteArray chunk = png.mid(at, length + 12);
        if (kind == "IDAT")
            packed += png.mid(at + 8, length);
        else if (packed.isEmpty())
            head += chunk;
        else if (kind != "IEND")
            tail += chunk;
        at += length + 12;
    }
    QByteArray rows(64 * 1024 * 1024, Qt::Uninitialized);
    uLongf rowBytes = uLongf(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &rowBytes,
                   reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size())) != Z_OK)
        return QByteArray();
    rows.resize(qsizetype(rowBytes));
    const QByteArray stream = zlibOf(rows + QByteArray(extra, 0));
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + head;
    for (qsizetype at = 0; at < stream.size(); at += 64 * 1024)
        bytes += pngchunks::chunk("IDAT", stream.mid(at, 64 * 1024));
    if (cut)
        return bytes.left(bytes.size() - 1000);
    return bytes + tail + pngchunks::chunk("tEXt", QByteArray("After\0the picture data", 22))
        + pngchunks::chunk("IEND", QByteArray());
}


// An ICO of a 16 x 16 entry holding png, its directory of that many
// records, all pointing at it.
QByteArray icoOf(const QByteArray& png, int records = 1)
{
    QByteArray bytes("\0\0\1\0\0\0", 6);
    qToLittleEndian(quint16(records), bytes.data() + 4);
    QByteArray entry(16, 0);
    entry[0] = 16;
    entry[1] = 16;
    qToLittleEndian(quint16(1), entry.data() + 4);
    qToLittleEndian(quint16(32), entry.data() + 6);
    qToLittleEndian(quint32(png.size()), entry.data() + 8);
    qToLittleEndian(quint32(6 + 16 * records), entry.data() + 12);
    for (int i = 0; i < records; ++i)
        bytes += entry;
    return bytes + png;
}

// An ICNS of a small bitmap entry, then one holding png.
QByteArray icnsOf(const QByteArray& png)
{
    const auto entry = [](const QByteArray& kind, const QByteArray& body) {
        QByteArray length(4, 0);
        qToBigEndian(quint32(body.size() + 8), length.data());
        return kind + length + body;
    };
    const QByteArray entries = entry("is32", QByteArray(16 * 16 * 3, char(0x40))) + entry("ic07", png);
    QByteArray length(4, 0);
    qToBigEndian(quint32(entries.size() + 8), length.data());
    return "icns" + length + entries;
}

// A PNG of picture saved by Qt, its picture data running on for extra
// zero bytes past the last row.
QByteArray pastTheRows(const QImage& picture, qint64 extra)
{
    QByteArray plain;
    QBuffer buffer(&plain);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "png"))
        return QByteArray();
    return withDataPastTheRows(plain, extra, false);
}

// A 16 x 16 picture of four colours, which Qt writes as a palette PNG.
QImage paletteImage()
{
    QImage picture(16, 16, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(250, 250, 250)});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, uint((x / 4 + y / 4) % 4));
    return picture;
}

// A JPEG of 64 x 64 with count comments of 64 KB after its start.
QByteArray jpegWithComments(int count)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !fixtures::stripes(QSize(64, 64)).save(&buffer, "jpeg"))
        return QByteArray();
    const QByteArray comment = hostile::jpegMarker(0xfe, letters(65533));
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += comment;
    return bytes.left(2) + comments + bytes.mid(2);
}

} // namespace

class TestHostileReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The rule every reader asks: Qt's own sums, never wrapping.
    void limitCountsAsQtDoes_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qint64>("working");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("100 megapixels") << qint64(12000) << qint64(8000) << 32 << qint64(0) << true;
        QTest::newRow("exactly the limit") << qint64(16384) << qint64(32768) << 32 << qint64(0) << true;
        QTest::newRow("one row past it") << qint64(16384) << qint64(32769) << 32 << qint64(0) << false;
        QTest::newRow("grey rows padded") << qint64(1) << qint64(536870912) << 8 << qint64(0) << true;
        QTest::newRow("grey rows padded, one more") << qint64(1) << qint64(536870913) << 8 << qint64(0) << false;
        QTest::newRow("buffers count too") << qint64(16384) << qint64(16384) << 32 << qint64(1024) * 1024 * 1024 + 1
                                           << false;
        QTest::newRow("a row Qt cannot make") << qint64(536870911) << qint64(1) << 32 << qint64(0) << false;
        QTest::newRow("sides that wrap") << (qint64(1) << 40) << (qint64(1) << 40) << 32 << qint64(0) << false;
        QTest::newRow("buffers that wrap") << qint64(1) << qint64(1) << 32 << std::numeric_limits<qint64>::max()
                                           << false;
    }

    void limitCountsAsQtDoes()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(int, bits);
        QFETCH(qint64, working);
        QFETCH(bool, allowed);
        QCOMPARE(IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(width, height, bits), working), allowed);
    }

    // Each file is refused before its picture or buffers are allocated, with
    // the reason the batch gives for a picture Qt's limit refuses, or as a
    // file that cannot be read; nothing is written.
    void batchRefusesCraftedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("resizeWidth");
        QTest::addColumn<QString>("reason");
        const QString memory = "needs more than 2048 MB";
        const QString unreadable = "cannot be read as an image";
        QTest::newRow("PNG of 26 000 x 26 000") << "huge.png" << pngchunks::claimingPng(26000) << 0 << memory;
        // Wider than a JPEG holds: refused from its header for that first.
        QTest::newRow("TIFF of 536 870 911 x 1") << "wide.tif" << QByteArray() << 0 << "too large for a JPEG file";
        QTest::newRow("TIFF of 100 000 000 x 100 000 shrunk") << "vast.tif" << QByteArray() << 800 << memory;
        // Decoded strips side by side, each thread on its own handle; all
        // but the first strip are empty, so the file is damaged.
        QTest::newRow("16-bit TIFF of 20 000 x 100 000 in strips, shrunk")
            << "strips.tif" << QByteArray() << 800 << unreadable;
        QTest::newRow("progressive JPEG of 65 500 x 65 500, shrunk")
            << "cut.jpg" << cutProgressiveJpeg(65500) << 800 << memory;
        QTest::newRow("progressive JPEG of 65 500 x 65 500") << "cut.jpg" << cutProgressiveJpeg(65500) << 0 << memory;
        QTest::newRow("JPEG of 10 000 scans") << "scans.jpg" << manyScansJpeg(1024, 10000) << 0 << "500 scans";
    }

    void batchRefusesCraftedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, resizeWidth);
        QFETCH(QString, reason);
        QTemporaryDir source;
        QTemporaryDir output;
        const QString path = source.filePath(name);
        if (name == "wide.tif")
            QVERIFY(writeHugeTiff(path, 536870911, 1, 3));
        else if (name == "vast.tif")
            QVERIFY(writeHugeTiff(path, 100000000, 100000, 1));
        else if (name == "strips.tif")
            QVERIFY(writeHugeTiff(path, 20000, 100000, 3, 16, 16));
        else
            QVERIFY(!bytes.isEmpty() && fixtures::writeBytes(path, bytes));
        QVERIFY(QFileInfo(path).size() < 200 * 1024);

        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = 0;
        IQConvertSettings settings;
        settings.resizeEnabled = resizeWidth > 0;
        settings.resizeWidth = resizeWidth;
        IQConvertThread worker({path}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
        worker.run();

        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][1].toStringList(), QStringList{path});
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed[0][2].toString().contains(reason), qPrintable(failed[0][2].toString()));
        QVERIFY(QDir(output.path()).isEmpty());
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak > 0 && peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // Texts, profiles, camera data and scans that cost past any picture are
    // refused before any reader, ours or Qt's, sees the file: by the batch
    // with the reason, and on every read of the viewer and the thumbnails.
    // Texts count wherever they are, before the picture data and after them,
    // just within their bound and just past it; what stays within reads as
    // before, within the batch's memory.
    void costlyFilesAreRefusedBeforeAnyReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("reason");
        using Chunks = QList<QPair<QByteArray, QByteArray>>;
        const QString metadata = "more than the 64 MB a picture may carry";
        const QString memory = "needs more than 2048 MB";
        // Each text or profile unpacks to 7.9 MB of letters, just within what
        // libpng unpacks of one: eight are just within the bound, nine past it.
        const QByteArray stream = deflatedLetters(7900 * 1000);
        const QByteArray text = QByteArray("note\0\0", 6) + stream;
        const QByteArray international = QByteArray("note\0\1\0\0\0", 9) + stream;
        const auto texts = [&](const QByteArray& kind, const QByteArray& body, int count) {
            return Chunks(count, {kind, body});
        };
        QTest::newRow("8 texts before the picture data, within")
            << pngWithChunkList(texts("zTXt", text, 8), {}) << "png" << QString();
        QTest::newRow("9 texts before the picture data") << pngWithChunkList(texts("zTXt", text, 9), {}) << "png"
                                                         << metadata;
        QTest::newRow("8 texts after the picture data, within")
            << pngWithChunkList({}, texts("zTXt", text, 8)) << "png" << QString();
        QTest::newRow("9 texts after the picture data") << pngWithChunkList({}, texts("zTXt", text, 9)) << "png"
                                                        << metadata;
        QTest::newRow("4 texts before and 4 after, within")
            << pngWithChunkList(texts("zTXt", text, 4), texts("zTXt", text, 4)) << "png" << QString();
        QTest::newRow("5 texts before and 4 after")
            << pngWithChunkList(texts("zTXt", text, 5), texts("zTXt", text, 4)) << "png" << metadata;
        QTest::newRow("9 international texts after the picture data")
            << pngWithChunkList({}, texts("iTXt", international, 9)) << "png" << metadata;
        QTest::newRow("9 profiles") << pngWithChunkList(texts("iCCP", text, 9), {}) << "png" << metadata;
        QTest::newRow("100 texts of zeros past libpng's own limit")
            << pngWithChunks("zTXt", QByteArray("note\0\0", 6) + deflatedZeros(9 * 1000 * 1000), 100) << "png"
            << metadata;
        // libpng drops a text whose checksum is wrong before unpacking it.
        QTest::newRow("90 texts with wrong checksums, before and after")
            << pngWithChunkList(texts("raw", brokenChunk("zTXt", text), 45), texts("raw", brokenChunk("zTXt", text), 45))
            << "png" << QString();
        // Larger than libpng holds of one chunk it does not know, yet read
        // whole, a byte at a time, by Qt's reader: refused for its size
        // alone, not as 64 MB of metadata.
        QTest::newRow("camera data of 8.1 MB")
            << pngWithChunkList({{"eXIf", "MM" + letters(8100 * 1000)}}, {}) << "png"
            << "larger than the 7.6 MB a reader takes in one piece";
        QTest::newRow("grey JPEG of 64 x 64 and 501 scans") << manyScansJpeg(64, 501) << "jpg" << "more than 500 scans";
        QTest::newRow("CMYK JPEG of 64 x 64 and 600 scans, read by Qt")
            << manyScansJpeg(64, 600, 4) << "jpg" << "more than 500 scans";
        QTest::newRow("grey JPEG of 64 x 64 and 500 scans") << manyScansJpeg(64, 500) << "jpg" << QString();
        // 4096 x 4096 may have 128 scans: the work of 32 scans at 64 megapixels.
        QTest::newRow("grey JPEG of 4096 x 4096 and 129 scans")
            << manyScansJpeg(4096, 129) << "jpg" << "more than 128 scans";
        QTest::newRow("grey JPEG of 4096 x 4096 and 128 scans") << manyScansJpeg(4096, 128) << "jpg" << QString();
        // Its coefficients alone are 8 GB: a thumbnail cannot read it either.
        QTest::newRow("progressive JPEG of 65 500 x 65 500") << cutProgressiveJpeg(65500) << "jpg" << memory;
        // A frame's codes count by the pixels they stand for, a code past the
        // table as the entry about to be made; a megapixel past the frames is
        // the bound.
        const QString pictureData = "far more picture data";
        QTest::newRow("GIF of 64 x 64 whose codes stand for 90 pixels more")
            << hostile::expandingGif(64, 64 * 64 + 90) << "gif" << QString();
        QTest::newRow("GIF of 16 x 16 whose codes stand for 2 megapixels")
            << hostile::expandingGif(16, 2 * 1024 * 1024) << "gif" << pictureData;
        QTest::newRow("GIF of 16 x 16 whose codes past the table stand for 2 megapixels")
            << hostile::expandingGif(16, 2 * 1024 * 1024, true) << "gif" << pictureData;
        // libmng returns at each frame that waits; frames of no delay it
        // draws in one go, as often as the loops and the end say.
        const QString drawing = "more than 64 megapixels without a pause";
        QTest::newRow("MNG looping for ever over a frame of 100 ms")
            << hostile::loopingMng(1, 0x7fffffff, 100) << "mng" << QString();
        const QByteArray picture = hostile::mngObject(2000, 2000);
        const QByteArray waiting = pngchunks::chunk("FRAM", QByteArray("\x01\x00\x02\x00\x00\x00", 6)
                                                                + pngchunks::bigEndian(100));
        QTest::newRow("MNG of 20 frames of 2000 x 2000, 100 ms each")
            << hostile::mng(2000, 2000, 1000, waiting + picture.repeated(20)) << "mng" << QString();
        QTest::newRow("MNG repeated for ever after its end, a frame of no delay")
            << hostile::loopingMng(0, 1, 0, 0x7fffffff) << "mng" << drawing;
        QTest::newRow("compressed SVG unpacking to 15 MB") << hostile::commentedSvgz(15 * 1024 * 1024) << "svgz"
                                                           << QString();
        QTest::newRow("compressed SVG unpacking to 17 MB")
            << hostile::commentedSvgz(17 * 1024 * 1024) << "svgz" << "unpacks to more than 16 MB";
    }

    void costlyFilesAreRefusedBeforeAnyReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(QString, reason);
        QTemporaryDir source;
        QTemporaryDir output;
        const QString path = source.filePath("hostile." + suffix);
        QVERIFY(fixtures::writeBytes(path, bytes));
        QVERIFY(QFileInfo(path).size() < 9 * 1024 * 1024);

        QString refusal;
        QCOMPARE(IQFileCost::mayRead(path, &refusal), reason.isEmpty());
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        // The kinds read in a child are read on a worker, as the program reads
        // them: never waited for on the GUI thread. The others stay on this
        // thread, whose heap the peak below was measured with.
        const bool inChild = QStringList{"svg", "svgz", "mng", "jng"}.contains(suffix);
        const auto run = [inChild](const std::function<void()>& work) {
            if (inChild)
                std::thread(work).join();
            else
                work();
        };
        QImage thumbnail;
        run([&] { thumbnail = IQImageThumbThread::read(path, QSize(128, 128), nullptr); });
        QCOMPARE(thumbnail.isNull(), !reason.isEmpty());

        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = 1;
        IQConvertSettings settings;
        IQConvertThread worker({path}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        run([&] { worker.run(); });
        if (reason.isEmpty()) {
            QCOMPARE(failed.size(), 0);
            QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), 1);
        } else {
            QCOMPARE(failed.size(), 1);
            QVERIFY2(failed[0][2].toString().contains(reason), qPrintable(failed[0][2].toString()));
            QVERIFY(QDir(output.path()).isEmpty());
        }
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak > 0 && peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // A baseline JPEG declaring a picture past the reading limit: the batch
    // refuses it at its own size, and so do the thumbnails, the file-facts
    // panel's preview and the editing screen, each with the reason; Qt's
    // reader would make it at an eighth of that size, 268 MB, in seconds.
    void thumbnailsRefuseWhatTheBatchRefuses()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly)
                && fixtures::stripes(QSize(64, 64)).convertToFormat(QImage::Format_Grayscale8).save(&buffer, "jpeg"));
        const qsizetype frame = bytes.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        qToBigEndian(quint16(65500), bytes.data() + frame + 5);
        qToBigEndian(quint16(65500), bytes.data() + frame + 7);
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.jpg");
        QVERIFY(fixtures::writeBytes(path, bytes));

        MemoryPeak memory;
        QVERIFY(memory.start());
        QSize stored;
        QVERIFY(IQImageThumbThread::read(path, QSize(240, 240), &stored).isNull());
        QCOMPARE(stored, QSize(65500, 65500));
        IQImageFile file(path);
        QString refusal;
        QVERIFY(IQImageReadThread::readStillPreview(&file, QSize(300, 300), QSize(300, 300), &refusal).isNull());
        QCOMPARE(refusal, IQAnimationBound::overReadLimitText());
        // The editing screen, at full size, says so rather than "damaged".
        const IQImageReadThread::Read read = IQImageReadThread::readFile(&file, IQConvertSettings(), false);
        QVERIFY(read.image.isNull() && !read.movie);
        QCOMPARE(read.refusal, IQAnimationBound::overReadLimitText());
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak > 0 && peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // Two files whose texts are each just within the bound, one before its
    // picture data and after them, the other after them only, converted in
    // one batch: both are written, and the batch stays within its memory.
    void twoFilesOfTextsWithinTheBound()
    {
        const QByteArray text = QByteArray("note\0\0", 6) + deflatedLetters(7900 * 1000);
        const QList<QPair<QByteArray, QByteArray>> four(4, {"zTXt", text});
        const QList<QPair<QByteArray, QByteArray>> eight(8, {"zTXt", text});
        QTemporaryDir source;
        QTemporaryDir output;
        const QStringList paths = {source.filePath("split.png"), source.filePath("after.png")};
        QVERIFY(fixtures::writeBytes(paths[0], pngWithChunkList(four, four)));
        QVERIFY(fixtures::writeBytes(paths[1], pngWithChunkList({}, eight)));

        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = 1;
        IQConvertSettings settings;
        IQConvertThread worker(paths, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        MemoryPeak memory;
        QVERIFY(memory.start());
        worker.run();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), 2);
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak > 0 && peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // The payloads the weighing counts in a plain PNG or JPEG are counted
    // wherever a reader takes them from: a PNG inside an ICO or an ICNS is
    // weighed as the file it is, picture data past the last row count where
    // Qt's reader unpacks them to their end (palette PNGs, every PNG inside
    // an icon), a damaged text counts what it unpacks before the damage, and
    // a JPEG counts from its first two bytes on, stray bytes after them
    // skipped as libjpeg skips them. Refused before any reader, thumbnails
    // included; what stays within is read as before.
    void everyCarrierIsWeighed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("reason");
        using Chunks = QList<QPair<QByteArray, QByteArray>>;
        const QString metadata = "more than the 64 MB a picture may carry";
        const QString pictureData = "far more picture data than its size needs";
        const QByteArray stream = deflatedLetters(7900 * 1000);
        const QByteArray text = QByteArray("note\0\0", 6) + stream;
        QByteArray broken = stream;
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x5a); // its Adler-32
        const QByteArray nine = pngWithChunkList(Chunks(9, {"zTXt", text}), {});
        const QByteArray eight = pngWithChunkList(Chunks(8, {"zTXt", text}), {});
        const QImage grey = fixtures::stripes(QSize(16, 16)).convertToFormat(QImage::Format_Grayscale8);
        const qint64 far = qint64(64) * 1024 * 1024;
        QTest::newRow("PNG of 9 texts inside an ICO") << icoOf(nine) << "ico" << metadata;
        QTest::newRow("PNG of 9 texts inside an ICNS") << icnsOf(nine) << "icns" << metadata;
        QTest::newRow("PNG of 8 texts inside an ICO, within") << icoOf(eight) << "ico" << QString();
        // Qt's reader unpacks them again for each record.
        const QByteArray five = pngWithChunkList(Chunks(5, {"zTXt", text}), {});
        QTest::newRow("PNG of 5 texts inside an ICO of two records pointing at it") << icoOf(five, 2) << "ico"
                                                                                     << metadata;
        QTest::newRow("PNG of 5 texts inside an ICO of one record, within") << icoOf(five) << "ico" << QString();
        // As a plain PNG declaring as much is refused by our reader.
        const QString memory = "more than 2048 MB of memory";
        QTest::newRow("PNG declaring 26 000 x 26 000 inside an ICO") << icoOf(pngchunks::claimingPng(26000))
                                                                      << "ico" << memory;
        QTest::newRow("PNG declaring 26 000 x 26 000 inside an ICNS") << icnsOf(pngchunks::claimingPng(26000))
                                                                       << "icns" << memory;
        QTest::newRow("PNG declaring 16 000 x 16 000 inside an ICO, within")
            << icoOf(pngchunks::claimingPng(16000)) << "ico" << QString();
        QTest::newRow("PNG inside an ICO, 64 MB past its last row")
            << icoOf(pastTheRows(grey, far)) << "ico" << pictureData;
        QTest::newRow("PNG inside an ICNS, 64 MB past its last row")
            << icnsOf(pastTheRows(grey, far)) << "icns" << pictureData;
        QTest::newRow("palette PNG, 64 MB past its last row") << pastTheRows(paletteImage(), far) << "png"
                                                              << pictureData;
        QTest::newRow("palette PNG, 1 MB past its last row, within")
            << pastTheRows(paletteImage(), 1024 * 1024) << "png" << QString();
        // Our reader stops at the last row: nothing to refuse.
        QTest::newRow("grey PNG, 64 MB past its last row") << pastTheRows(grey, far) << "png" << QString();
        QTest::newRow("9 texts with wrong Adler-32 sums after the picture data")
            << pngWithChunkList({}, Chunks(9, {"zTXt", QByteArray("note\0\0", 6) + broken})) << "png" << metadata;
        QTest::newRow("8 texts with wrong Adler-32 sums, within")
            << pngWithChunkList({}, Chunks(8, {"zTXt", QByteArray("note\0\0", 6) + broken})) << "png" << QString();
        QTest::newRow("CMYK JPEG of 600 scans behind a stray byte")
            << QByteArray("\xff\xd8\x00", 3) + manyScansJpeg(64, 600, 4).mid(2) << "jpg" << "more than 500 scans";
        QTest::newRow("CMYK JPEG of 500 scans behind stray bytes, within")
            << QByteArray("\xff\xd8\x00\x00", 4) + manyScansJpeg(64, 500, 4).mid(2) << "jpg" << QString();
        // A value counts for each entry that names it, as libtiff and Exiv2
        // take it, and the reason says what they came to.
        const qint64 mebibyte = 1024 * 1024;
        QTest::newRow("TIFF of 100 tags naming one 1 MB blob")
            << hostile::tagsNamingOneBlobTiff(100, mebibyte) << "tif" << "come to at least 100 MB";
        QTest::newRow("TIFF of 40 tags naming one 1 MB blob, within")
            << hostile::tagsNamingOneBlobTiff(40, mebibyte) << "tif" << QString();
        QTest::newRow("VovU of camera data naming one 1 MB blob 250 times")
            << hostile::vovuWithExif(hostile::exifNamingOneBlob(250, mebibyte)) << "webp"
            << "come to at least 251 MB";
        QTest::newRow("PNG of camera data naming one 1 MB blob 250 times")
            << pngWithChunkList({{"eXIf", hostile::exifNamingOneBlob(250, mebibyte)}}, {}) << "png"
            << "come to at least 251 MB";
        QTest::newRow("VovU of camera data naming one 100 KB blob 250 times, within")
            << hostile::vovuWithExif(hostile::exifNamingOneBlob(250, 100 * 1000)) << "webp" << QString();
        // A camera file's preview is weighed as a JPEG file: a picture of
        // 64 million pixels may have 33 scans.
        QTest::newRow("camera file with a preview of 3 000 scans")
            << hostile::cameraFileWithPreview(manyScansJpeg(8000, 3000), 8000, false) << "dng" << "more than 33 scans";
        QTest::newRow("camera file with a preview of 3 000 scans named by its offset")
            << hostile::cameraFileWithPreview(manyScansJpeg(8000, 3000), 8000, true) << "dng" << "more than 33 scans";
        QTest::newRow("camera file with a preview of 33 scans, within")
            << hostile::cameraFileWithPreview(manyScansJpeg(8000, 33), 8000, false) << "dng" << QString();
    }

    void everyCarrierIsWeighed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile." + suffix);
        QVERIFY(!bytes.isEmpty() && fixtures::writeBytes(path, bytes));
        QVERIFY(QFileInfo(path).size() < 2 * 1024 * 1024);

        QString refusal;
        QCOMPARE(IQFileCost::mayRead(path, &refusal), reason.isEmpty());
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        if (!reason.isEmpty())
            QVERIFY(IQImageThumbThread::read(path, QSize(128, 128), nullptr).isNull());
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak > 0 && peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // Texts and comments a reader holds with the picture are in the batch's
    // plan: eight files, each of texts within the bound, are not read eight
    // at once past the batch's memory.
    void crowdsStayWithinTheBatchMemory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        const QByteArray text = QByteArray("note\0\0", 6) + deflatedLetters(7900 * 1000);
        QTest::newRow("8 PNGs of 55 MB of texts")
            << pngWithChunkList(QList<QPair<QByteArray, QByteArray>>(7, {"zTXt", text}), {}) << "png";
        QTest::newRow("8 JPEGs of 9.8 MB of comments") << jpegWithComments(150) << "jpg";
    }

    void crowdsStayWithinTheBatchMemory()
    {
#ifdef IQ_TEST_HEAP_HOOKS
        QSKIP("What Qt's readers hold is measured with glibc's allocator: under AddressSanitizer every realloc "
              "copies.");
#endif
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QTemporaryDir source;
        QTemporaryDir output;
        QStringList paths;
        for (int i = 0; i < 8; ++i) {
            paths << source.filePath(QString("%1.%2").arg(i).arg(suffix));
            QVERIFY(fixtures::writeBytes(paths.last(), bytes));
        }
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = 0;
        IQConvertSettings settings;
        IQConvertThread worker(paths, &settings, options);
        worker.setLaneCount(8);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        // What earlier rows' reading threads left in their heaps is not this
        // batch's: given back first, so the peak is the crowd's.
        malloc_trim(0);
        MemoryPeak memory;
        QVERIFY(memory.start());
        worker.run();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), 8);
        const qint64 peak = MemoryPeak::ofProcess();
        qInfo("peak %lld MB, %lld MB past the start", peak >> 20, memory.grown() >> 20);
        // The crowd's own growth: what earlier rows left in this process (the
        // readers' threads, libraries loaded) is not the batch's. A program
        // starts at about 120 MB, so this is the 400 MB bound of the whole.
        constexpr qint64 kMostCrowdGrowth = kMostPeakBytes - qint64(120) * 1024 * 1024;
        QVERIFY2(peak > 0 && memory.grown() < kMostCrowdGrowth,
                 qPrintable(QString("grown by %1 MB").arg(memory.grown() >> 20)));
    }

    // The weighing counts comments as often as Qt's reader holds them at once.
    void commentsAreCountedAsQtHoldsThem()
    {
#ifdef IQ_TEST_HEAP_HOOKS
        QSKIP("The cost is measured with glibc's allocator: under AddressSanitizer every realloc copies, so the "
              "heap holds more than Qt's reader does in the program.");
#endif
        constexpr int kComments = 150;
        QTemporaryDir dir;
        const QString path = dir.filePath("comments.jpg");
        QVERIFY(fixtures::writeBytes(path, jpegWithComments(kComments)));
        const qint64 bytes = qint64(kComments) * 65533;
        // The picture's own small segment counts too.
        const qint64 held = IQFileCost::weigh(path).heldBytes;
        QVERIFY2(held >= bytes * IQFileCost::kCommentCopies && held < bytes * IQFileCost::kCommentCopies + 4096,
                 qPrintable(QString::number(held)));

        MemoryPeak memory;
        QVERIFY(memory.start());
        const QImage image = QImageReader(path).read();
        const qint64 growth = memory.grown();
        QVERIFY(!image.isNull());
        qInfo("Qt's reader held %.2f bytes a comment byte", double(growth) / double(bytes));
        QVERIFY2(growth <= IQFileCost::kCommentCopies * bytes,
                 qPrintable(QString("%1 MB for %2 MB of comments").arg(growth >> 20).arg(bytes >> 20)));
    }

    // A colour profile larger than the output format holds is left out of
    // the file the batch writes, and the report says so: a 17 MB profile
    // would take 260 segments of a JPEG, which holds 255.
    void batchLeavesOutAProfileTheFormatCannotHold()
    {
        QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
        profile += QByteArray(17 * 1000 * 1000 - profile.size(), '\0');
        qToBigEndian(quint32(profile.size()), profile.data());
        QImage picture = fixtures::stripes(QSize(64, 64));
        picture.setColorSpace(QColorSpace::fromIccProfile(profile));
        QVERIFY(picture.colorSpace().isValid());
        QTemporaryDir source;
        QTemporaryDir output;
        const QString path = source.filePath("profiled.tif");
        QVERIFY(picture.save(path, "tif"));

        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = 0;
        IQConvertSettings settings;
        IQConvertThread worker({path}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy noted(&worker, &IQConvertThread::convertedDamaged);
        worker.run();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(noted.size(), 1);
        QVERIFY2(noted[0][2].toString().contains("left out"), qPrintable(noted[0][2].toString()));
        const QStringList written = QDir(output.path()).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        QFile file(output.filePath(written.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("ICC_PROFILE"));
        QVERIFY(!QImageReader(output.filePath(written.first())).read().isNull());
    }

    // Our reader unpacks texts itself, far faster than libpng: each text,
    // whole, cut, damaged or past what libpng unpacks, comes as Qt's reader
    // gives it, or not at all where Qt's leaves it out.
    void textsAsQtReadsThem()
    {
        using Chunk = QPair<QByteArray, QByteArray>;
        const QByteArray damaged = zlibOf("a damaged text");
        QByteArray flipped = damaged;
        flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x55);
        const QList<Chunk> before = {
            {"tEXt", QByteArray("Title\0plain text", 16)},
            {"tEXt", QByteArray("Cut\0before\0after", 16)},
            {"tEXt", QByteArray("NoText")},
            {"zTXt", QByteArray("Comment\0\0", 9) + zlibOf(QByteArray("squeezed\0hidden", 15))},
            {"zTXt", QByteArray("Damaged\0\0", 9) + flipped},
            {"zTXt", QByteArray("Short\0\0", 7) + damaged.left(damaged.size() / 2)},
            {"zTXt", QByteArray("Method\0\1", 8) + zlibOf("another method")},
            {"zTXt", QByteArray(80, 'k') + QByteArray("\0\0", 2) + zlibOf("a key too long")},
            {"zTXt", QByteArray("Large\0\0", 7) + zlibOf(QByteArray(8 * 1000 * 1000, 'a'))},
            {"zTXt", QByteArray("Within\0\0", 8) + zlibOf(QByteArray(7 * 1000 * 1000, 'b'))},
            {"iTXt", QByteArray("Author\0\1\0en\0Autor\0", 18) + zlibOf(QString("Zoë Ünal").toUtf8())},
            {"iTXt", QByteArray("Plain\0\0\0\0\0", 10) + QString("ĳ und ß").toUtf8()},
            {"iTXt", QByteArray("Flag\0\2\0\0\0text", 12)},
            {"iTXt", QByteArray("Empty\0\0\0\0\0", 10)},
            {"zTXt", QByteArray("Comment\0\0", 9) + zlibOf("the later one")},
            {"raw", brokenChunk("tEXt", QByteArray("Broken\0checksum", 15))},
        };
        const QList<Chunk> after = {
            {"tEXt", QByteArray("Software\0after the data", 23)},
            {"raw", brokenChunk("zTXt", QByteArray("Late\0\0", 6) + zlibOf("a broken checksum"))},
            {"raw", brokenChunk("iTXt", QByteArray("Later\0\0\0\0\0broken too", 20))},
        };
        QTemporaryDir dir;
        const QString path = dir.filePath("texts.png");
        QVERIFY(fixtures::writeBytes(path, pngWithChunkList(before, after)));

        QImageReader qt(path);
        const QImage expected = qt.read();
        QVERIFY(!expected.isNull());
        const QImage image = IQPngRowReader::read(path, QSize(16, 16));
        QVERIFY(!image.isNull());
        QVERIFY(expected.textKeys().contains("Comment"));
        QCOMPARE(image.textKeys().join(','), expected.textKeys().join(','));
        for (const QString& key : expected.textKeys())
            QVERIFY2(image.text(key) == expected.text(key), qPrintable(key));
    }

    // The weighing counts each text as often as Qt's reader holds it at
    // once: measured here, a lower count would let through a file that
    // costs Qt's reader more than the bound allows for.
    void textsAreCountedAsQtHoldsThem()
    {
#ifdef IQ_TEST_HEAP_HOOKS
        QSKIP("The cost is measured with glibc's allocator: under AddressSanitizer every realloc copies, so the "
              "heap holds more than Qt's reader does in the program.");
#endif
        constexpr qint64 kEach = 4 * 1000 * 1000;
        constexpr int kTexts = 10;
        const QByteArray stream = deflatedLetters(kEach);
        QList<QPair<QByteArray, QByteArray>> before;
        QList<QPair<QByteArray, QByteArray>> after;
        for (int i = 0; i < kTexts; ++i)
            (i % 2 ? after : before).append({"zTXt", "note" + QByteArray::number(i) + QByteArray("\0\0", 2) + stream});
        QTemporaryDir dir;
        const QString path = dir.filePath("texts.png");
        QVERIFY(fixtures::writeBytes(path, pngWithChunkList(before, after)));

        MemoryPeak memory;
        QVERIFY(memory.start());
        const QImage image = QImageReader(path).read();
        const qint64 growth = memory.grown();
        QCOMPARE(image.textKeys().size(), kTexts);
        qInfo("Qt's reader held %.2f bytes a text byte", double(growth) / double(kTexts * kEach));
        QVERIFY2(growth <= IQFileCost::kTextCopies * kTexts * kEach,
                 qPrintable(QString("%1 MB for %2 MB of texts").arg(growth >> 20).arg((kTexts * kEach) >> 20)));
    }

    // Picture data that run on past the last row are never unpacked: the
    // picture and the texts after them come as Qt's reader gives them, and a
    // file cut short within them fails as it fails there.
    void pictureDataPastTheRows_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        const QImage grey = fixtures::stripes(QSize(16, 16)).convertToFormat(QImage::Format_Grayscale8);
        const QImage deep = fixtures::photoLike(QSize(64, 48)).convertToFormat(QImage::Format_RGBX64);
        QTest::newRow("grey") << grey << grey.size() << false;
        QTest::newRow("grey, cut short") << grey << grey.size() << true;
        QTest::newRow("16-bit colour, shrunk") << deep << QSize(32, 24) << false;
        QTest::newRow("16-bit colour, shrunk, cut short") << deep << QSize(32, 24) << true;
    }

    void pictureDataPastTheRows()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        QByteArray plain;
        QBuffer buffer(&plain);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "png"));
        QTemporaryDir dir;
        const QString plainPath = dir.filePath("plain.png");
        const QString path = dir.filePath("past.png");
        const QByteArray past = withDataPastTheRows(plain, qint64(64) * 1024 * 1024, cut);
        QVERIFY(!past.isEmpty() && past.size() < 1024 * 1024);
        QVERIFY(fixtures::writeBytes(plainPath, plain) && fixtures::writeBytes(path, past));

        const QImage qt = QImageReader(path).read();
        const QImage image = IQPngRowReader::read(path, size);
        QCOMPARE(image.isNull(), cut);
        QCOMPARE(qt.isNull(), cut);
        if (cut)
            return;
        QCOMPARE(image, IQPngRowReader::read(plainPath, size));
        QCOMPARE(image.textKeys(), qt.textKeys());
        QCOMPARE(image.text("After"), QString("the picture data"));
        if (size == picture.size())
            QCOMPARE(image, qt);
    }

    // The thumbnail of a large PNG of any kind, shrunk while it is decoded,
    // stops where its picture ends too.
    void thumbnailOfPictureDataPastTheRows()
    {
        QImage picture(4100, 4100, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200)});
        for (int y = 0; y < picture.height(); ++y)
            std::memset(picture.scanLine(y), (y / 100) % 3, size_t(picture.width()));
        QByteArray plain;
        QBuffer buffer(&plain);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "png"));
        QTemporaryDir dir;
        const QString plainPath = dir.filePath("plain.png");
        const QString path = dir.filePath("past.png");
        QVERIFY(fixtures::writeBytes(plainPath, plain)
                && fixtures::writeBytes(path, withDataPastTheRows(plain, qint64(64) * 1024 * 1024, false)));
        QSize stored;
        const QImage thumbnail = IQScaledPngReader::read(path, QSize(240, 240), &stored);
        QVERIFY(!thumbnail.isNull());
        QCOMPARE(stored, picture.size());
        QCOMPARE(thumbnail, IQScaledPngReader::read(plainPath, QSize(240, 240)));
    }

    // Scans that each pass over every block keep libjpeg busy before the
    // first row; a stop is seen between them, long before the picture.
    void stopEndsAProgressiveDecode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("scans.jpg");
        QVERIFY(fixtures::writeBytes(path, manyScansJpeg(8000, 499)));
        // The peak is this decode's, not that of the tests before it.
        MemoryPeak memory;
        QVERIFY(memory.start());
        QElapsedTimer clock;
        qint64 askedAt = -1;
        const std::function<bool()> stopped = [&] {
            if (askedAt < 0 && clock.elapsed() >= 200)
                askedAt = clock.elapsed();
            return askedAt >= 0;
        };
        clock.start();
        Refusal refusal = Refusal::None;
        const QImage image = IQJpegShrinkingReader::read(path, QSize(1000, 1000), QImageIOHandler::TransformationNone,
                                                         stopped, &refusal);
        const qint64 seenAfter = clock.elapsed() - askedAt;
        QVERIFY(image.isNull());
        QCOMPARE(refusal, Refusal::None);
        QVERIFY(askedAt >= 0);
        qInfo("stop seen %lld ms after it was asked", seenAfter);
        QVERIFY2(seenAfter < kStopMarginMs, qPrintable(QString("%1 ms").arg(seenAfter)));
        const qint64 peak = MemoryPeak::ofProcess();
        QVERIFY2(peak < kMostPeakBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }
};

QTEST_MAIN(TestHostileReads)
#include "tst_hostilereads.moc"
