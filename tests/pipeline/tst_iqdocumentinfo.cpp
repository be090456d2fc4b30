// QT_STATICPLUGIN makes moc emit the static form of the test-only plug-in
// below, which offers an "apng" key as an APNG plug-in would.
#define QT_STATICPLUGIN

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QMetaType>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtPlugin>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include "codecs/iqfilecost.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqscaledread.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/testsupport/exiffixtures.h"
#include "tests/testsupport/stderrcapture.h"
#include "tests/testsupport/testfiles.h"

using namespace ReadingFixtures;

// Registers an image plug-in that reports CanRead for the "apng" format only and whose create()
// returns no handler, so it never decodes anything; it exists so that an "apng" reader key is on
// offer, which the detection row "apng with a reader for the key" relies on.
class TestApngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "testapng.json")
public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override
    {
        return format == "apng" ? CanRead : Capabilities();
    }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

// Imports the static plug-in so Qt's image plug-in loader finds it inside this executable, with no
// plug-in file on disk.
Q_IMPORT_PLUGIN(TestApngPlugin)

namespace {

// A RIFF/WEBP container whose first chunk is the given one; the probe and the
// MIME test look at nothing else.
QByteArray webpHeader(const QByteArray& chunk, quint8 flags)
{
    // Ten payload bytes, of which only the first carries the flags. With four-byte sizes the flags
    // byte lands at offset 20 (RIFF 4, size 4, WEBP 4, chunk name 4, chunk size 4), which is why
    // the "cut before the flags" row keeps exactly left(20). The whole file is 30 bytes and its
    // RIFF size field reads 22.
    QByteArray payload(10, '\0');
    payload[0] = char(flags);
    QByteArray body = "WEBP" + chunk + le32(payload.size()) + payload;
    return "RIFF" + le32(body.size()) + body;
}

// A PNG with an "acTL" chunk inserted after `before` bytes of filler chunks
// that follow the header chunk.
QByteArray pngWithActl(int fillerBytes)
{
    QByteArray png = imageBytes("PNG");
    // Eight signature bytes plus the header chunk's 4 length, 4 name, 13 data and 4 CRC bytes, so
    // the insertion point is right after the header chunk.
    const int afterIhdr = 8 + 25;
    QByteArray extra;
    if (fillerBytes > 0)
        extra += be32(fillerBytes) + "tEXt" + QByteArray(fillerBytes, 'a') + be32(0);
    // The animation-control chunk claims two frames and zero plays, again with a zero CRC, since
    // the probe only looks for the chunk name.
    extra += be32(8) + "acTL" + be32(2) + be32(0) + be32(0);
    png.insert(afterIhdr, extra);
    return png;
}

// A JPEG whose Exif block names a Make text far beyond its own end, which
// Exiv2 reads with a complaint on its log.
QByteArray jpegWithDamagedExif()
{
    // A little-endian TIFF block with one directory entry: tag 0x010f (Make) of ASCII type, count
    // 100, stored at offset 0xffff, which lies far past the 26 bytes of the block.
    const QByteArray tiff = QByteArray("II*\0", 4) + le32(8) + QByteArray("\x01\x00", 2)
        + QByteArray("\x0f\x01\x02\x00", 4) + le32(100) + le32(0xffff) + le32(0);
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The segment length is big-endian and counts its own two bytes: 32 bytes of APP1 data give
    // 34.
    segment += char((app1.size() + 2) >> 8);
    segment += char((app1.size() + 2) & 0xff);
    QByteArray jpeg = imageBytes("JPG");
    // Inserted at offset 2, right after the start-of-image marker, which is where an APP1 segment
    // goes.
    jpeg.insert(2, segment + app1);
    return jpeg;
}

} // namespace

// Data-driven tests of document detection, size probing, Exif summaries and their text formatting;
// every file they make is written into the one temporary folder.
class TestIQDocumentInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detection_data();
    void detection();
    void missingOrFolder_data();
    void missingOrFolder();
    void apngProbe_data();
    void apngProbe();
    void webpProbe_data();
    void webpProbe();
    void imageSize_data();
    void imageSize();
    void gifSizeAsDecoded_data();
    void gifSizeAsDecoded();
    void icnsSizeFromEntries_data();
    void icnsSizeFromEntries();
    void imageFileDefaults();
    void madeWithoutWeighing_data();
    void madeWithoutWeighing();
    void queuedImageFile();
    void exifSummary_data();
    void exifSummary();
    void exifWithoutData_data();
    void exifWithoutData();
    void exifReadOnce();
    void exifWarningsStayOffTheConsole();
    void exifFormatting_data();
    void exifFormatting();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QString writeExifJpeg(const QString& name, bool withDate);
    // Lives as long as the test object; rows that reuse a file name overwrite the earlier file.
    QTemporaryDir m_dir;
};

void TestIQDocumentInfo::initTestCase()
{
    // Redirects QStandardPaths to test locations so nothing the code under test stores touches the
    // user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

QString TestIQDocumentInfo::write(const QString& name, const QByteArray& bytes)
{
    return writeFileIn(m_dir, name, bytes);
}

void TestIQDocumentInfo::detection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mime");

    const QByteArray tiff = imageBytes("TIFF");
    const QByteArray gif = gifBytes({ Qt::red }, { 10 });
    // An ftyp box declared 24 bytes long (size, "ftyp", major brand, minor version 0, two
    // compatible brands), followed by 16 zero bytes.
    const QByteArray avifHeader = be32(24) + "ftypavif" + be32(0) + "mif1avif" + QByteArray(16, '\0');
    const QByteArray heicHeader = be32(24) + "ftypheic" + be32(0) + "mif1heic" + QByteArray(16, '\0');
    // Short names keep the rows below readable; the kind column holds plain ints.
    const int S = IQDocumentInfo::Static;
    const int A = IQDocumentInfo::Animation;

    // Content wins over the name: JPEG bytes in a .png file are reported as jpg.
    QTest::newRow("jpeg content named png") << "x.png" << imageBytes("JPG") << "jpg" << S << "image/jpeg";
    QTest::newRow("png") << "p.png" << imageBytes("PNG") << "png" << S << "image/png";
    // The animation chunk inside the probe window, together with the plug-in's key, yields the
    // "apng" format while the MIME type stays image/png.
    QTest::newRow("apng with a reader for the key") << "a.png" << pngWithActl(0) << "apng" << A << "image/png";
    // The same chunk pushed past the probe window leaves a still PNG.
    QTest::newRow("acTL past the probe") << "b.png" << pngWithActl(120) << "png" << S << "image/png";
    // A GIF counts as an animation even with a single frame.
    QTest::newRow("one-frame gif") << "one.gif" << gif << "gif" << A << "image/gif";
    QTest::newRow("bmp named BMP") << "x.BMP" << imageBytes("BMP") << "bmp" << S << "image/bmp";
    QTest::newRow("tiff named TIF") << "x.TIF" << tiff << "tif" << S << "image/tiff";
    // The same TIFF bytes get "raw" under a CR2 name but "nrw" under an nrw name, so the format
    // name follows the suffix here, not the content.
    QTest::newRow("tiff named CR2") << "x.CR2" << tiff << "raw" << S << "image/tiff";
    QTest::newRow("tiff named nrw") << "x.nrw" << tiff << "nrw" << S << "image/tiff";
    // No picture, whatever the name says: no picture type. Pictures written
    // as text keep theirs.
    QTest::newRow("text named JFIF") << "x.JFIF" << QByteArray("not an image") << "" << S << "text/plain";
    QTest::newRow("text named jpg") << "note.jpg" << QByteArray("not an image") << "" << S << "text/plain";
    // Zero bytes give the zero-size MIME type and no format, whatever the suffix.
    QTest::newRow("empty file named png") << "empty.png" << QByteArray() << "" << S << "application/x-zerosize";
    QTest::newRow("svg") << "x.svg"
                         << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "width=\"4\" height=\"4\"/>\n")
                         << "svg" << S << "image/svg+xml";
    QTest::newRow("vp8x animated") << "anim.webp" << webpHeader("VP8X", 0x12) << "webp" << A << "image/webp";
    QTest::newRow("vp8x still") << "still.webp" << webpHeader("VP8X", 0x10) << "webp" << S << "image/webp";
    // The same flags byte as the animated VP8X row, yet VP8L and VP8 stay still, so the flag only
    // counts inside a VP8X chunk.
    QTest::newRow("vp8l") << "lossless.webp" << webpHeader("VP8L", 0x12) << "webp" << S << "image/webp";
    QTest::newRow("vp8") << "lossy.webp" << webpHeader("VP8 ", 0x12) << "webp" << S << "image/webp";
    QTest::newRow("real webp") << "real.webp" << imageBytes("WEBP") << "webp" << S << "image/webp";
    // Unrecognised bytes with a webp suffix keep the suffix's format, unlike the text rows above,
    // which get no format; the "no suffix" row shows no format is made up without one.
    QTest::newRow("unknown content named webp") << "junk.webp" << QByteArray("\x00\xff\x00\xff\x00\xff\x00\xff", 8) << "webp" << S
                                                << "application/octet-stream";
    QTest::newRow("avif") << "x.avif" << avifHeader << "avif" << S << "image/avif";
    // Identical bytes to the avif row: only the suffix makes this a sequence, and its MIME type is
    // still image/avif.
    QTest::newRow("avif sequence by suffix") << "x.AVIFS" << avifHeader << "avifs" << A << "image/avif";
    QTest::newRow("heic") << "x.heic" << heicHeader << "heic" << S << "image/heif";
    QTest::newRow("no suffix") << "noname" << QByteArray("\x00\xff\x00\xff\x00\xff\x00\xff", 8) << "" << S << "application/octet-stream";
}

void TestIQDocumentInfo::detection()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(int, kind);
    QFETCH(QString, mime);

    const QString path = write(name, bytes);
    IQDocumentInfo info(path);
    QCOMPARE(info.formatName(), format);
    QCOMPARE(info.kind(), kind);
    QCOMPARE(info.mimeType().name(), mime);
    // The file name comes back exactly as written, case included.
    QCOMPARE(info.fileName(), name);
}

void TestIQDocumentInfo::missingOrFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath("missing.jpg");
    QTest::newRow("folder") << m_dir.path();
}

void TestIQDocumentInfo::missingOrFolder()
{
    QFETCH(QString, path);
    IQDocumentInfo info(path);
    // A missing path and a folder must both leave every fact at its empty or zero value.
    QCOMPARE(info.kind(), int(IQDocumentInfo::Unknown));
    QCOMPARE(info.formatName(), QString());
    QCOMPARE(info.mimeType().name(), QString());
    QCOMPARE(info.transformation(), 0);
    QCOMPARE(info.imageSize(), QSize(0, 0));
    QVERIFY(info.exifInfo().isEmpty());
}

void TestIQDocumentInfo::apngProbe_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("animated");
    QTest::newRow("right after the header") << pngWithActl(0) << true;
    QTest::newRow("far beyond") << pngWithActl(500) << false;
    // ASCII keeps one character per byte, so the boundary is exact.
    QTest::newRow("ends at character 120") << QByteArray(116, 'x') + "acTL" << true;
    // One character more than the row above, so the window is exactly 120 bytes.
    QTest::newRow("ends at character 121") << QByteArray(117, 'x') + "acTL" << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestIQDocumentInfo::apngProbe()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, animated);
    const QString path = write(QStringLiteral("probe.png"), bytes);
    QCOMPARE(IQDocumentInfo::isAnimatedPng(path), animated);
    // A file that does not exist reads as not animated.
    QVERIFY(!IQDocumentInfo::isAnimatedPng(m_dir.filePath("nothing.png")));
}

void TestIQDocumentInfo::webpProbe_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("animated");
    QTest::newRow("animation flag") << webpHeader("VP8X", 0x02) << true;
    QTest::newRow("alpha only") << webpHeader("VP8X", 0x10) << false;
    // Ends right before the flags byte at offset 20.
    QTest::newRow("cut before the flags") << webpHeader("VP8X", 0x12).left(20) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestIQDocumentInfo::webpProbe()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, animated);
    const QString path = write(QStringLiteral("probe.webp"), bytes);
    QCOMPARE(IQDocumentInfo::isAnimatedWebp(path), animated);
    QVERIFY(!IQDocumentInfo::isAnimatedWebp(m_dir.filePath("nothing.webp")));
}

void TestIQDocumentInfo::imageSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png header") << "s.png" << imageBytes("PNG", QSize(7, 3)) << QSize(7, 3);
    // Qt's ICNS reader gives no size before decoding: it comes from the table of entries.
    QTest::newRow("icns header") << "s.icns" << imageBytes("ICNS", QSize(16, 16)) << QSize(16, 16);
    // The width and height sit at bytes 16 to 23 of a PNG, so 20 bytes cut the height short and no
    // size is given.
    QTest::newRow("truncated png") << "t.png" << imageBytes("PNG", QSize(7, 3)).left(20) << QSize(0, 0);
    QTest::newRow("text") << "s.txt" << QByteArray("hello") << QSize(0, 0);
}

void TestIQDocumentInfo::imageSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    IQDocumentInfo info(write(name, bytes));
    QCOMPARE(info.imageSize(), size);
}

void TestIQDocumentInfo::gifSizeAsDecoded_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("frames");
    // Qt's reader says the frame's 1 x 1 once the logical screen is more
    // than ten times larger (and past 200), yet decodes every frame at the
    // screen's size: the facts, the batch's plan and the thumbnail follow
    // the decode, on both sides of that rule.
    QTest::newRow("screen Qt reports") << QSize(150, 100) << 1;
    QTest::newRow("screen Qt reports, animation") << QSize(200, 180) << 3;
    QTest::newRow("screen Qt misreports") << QSize(3000, 2000) << 1;
    QTest::newRow("screen Qt misreports, animation") << QSize(2010, 300) << 3;
}

void TestIQDocumentInfo::gifSizeAsDecoded()
{
    QFETCH(QSize, screen);
    QFETCH(int, frames);
    // The frames are 1 x 1; bytes 6 to 9, right after the six-byte GIF signature, hold the logical
    // screen's width and height as 16-bit little-endian values.
    QByteArray bytes = gifBytes(QList<QColor>{Qt::red, Qt::green, Qt::blue}.mid(0, frames), {2, 2, 2}, QSize(1, 1));
    bytes.replace(6, 4, le16(screen.width()) + le16(screen.height()));
    const QString path = write(QStringLiteral("screen.gif"), bytes);
    QImageReader qt(path);
    // Qt's own decode is checked first, so every expectation below follows what Qt actually
    // produces.
    const QImage decoded = qt.read();
    QCOMPARE(decoded.size(), screen);

    QCOMPARE(IQDocumentInfo::imageSize(path), screen);
    QImageReader reader(path);
    QCOMPARE(storedSize(reader), screen);
    QSize stored;
    // Stores the undecoded size through the pointer and returns a picture scaled to fit 240 x 240.
    const QImage thumbnail = IQImageThumbThread::read(path, QSize(240, 240), &stored);
    QCOMPARE(stored, screen);
    // Never enlarged.
    const QSize box(240, 240);
    // 200 x 180 fits and stays as it is; 3000 x 2000 shrinks to 240 x 160.
    QCOMPARE(thumbnail.size(), screen.width() <= 240 && screen.height() <= 240 ? screen
                                                                              : screen.scaled(box, Qt::KeepAspectRatio));
}

void TestIQDocumentInfo::icnsSizeFromEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    const QByteArray is32 = QByteArray("\xff\x40\xfb\x40", 4).repeated(3); // 256 pixels a channel, run-length coded
    // Sizes Qt's reader decodes: the first icon entry, its PNG's own size
    // where the type would say otherwise.
    QTest::newRow("large first") << icnsBytes({"ic07", "icp4"}, {128, 16}, colours) << QSize(128, 128);
    QTest::newRow("small first") << icnsBytes({"icp4", "ic07"}, {16, 128}, colours) << QSize(16, 16);
    QTest::newRow("four megabytes decoded") << icnsBytes({"ic10", "icp4"}, {1024, 16}, colours) << QSize(1024, 1024);
    QTest::newRow("png of another size than its type") << icnsBytes({"ic08"}, {48}, colours) << QSize(48, 48);
    // Total 40 bytes: the 8-byte file head, a 12-byte version entry, and an is32 entry of an
    // 8-byte head plus 12 data bytes.
    QTest::newRow("version before the icon")
        << QByteArray("icns" + be32(8 + 12 + 8 + 12) + "icnV" + be32(12) + be32(0x42000000) + "is32" + be32(20) + is32)
        << QSize(16, 16);
    const QByteArray withToc = icnsBytes({"ic07"}, {128}, colours);
    // A 16-byte TOC entry whose single record names ic07 and its length, which is the fixture's
    // size minus its own 8-byte file head.
    const QByteArray toc = "TOC " + be32(16) + "ic07" + be32(withToc.size() - 8);
    QTest::newRow("table of contents first")
        << QByteArray("icns" + be32(withToc.size() + 16) + toc + withToc.mid(8)) << QSize(128, 128);
    // Damaged tables give no size, whatever Qt's reader makes of them.
    QTest::newRow("entry past the end") << QByteArray("icns" + be32(40) + "ic07" + be32(4000) + "abcd") << QSize(0, 0);
    // An entry length of 4 is shorter than the 8-byte head every entry needs.
    QTest::newRow("entry shorter than its head") << QByteArray("icns" + be32(24) + "icnV" + be32(4) + "abcdabcd")
                                                 << QSize(0, 0);
    QTest::newRow("no icon entry") << QByteArray("icns" + be32(20) + "icnV" + be32(12) + "abcd") << QSize(0, 0);
}

// The size comes from the table of entries, never from a decode: Qt's
// readers may make no picture of more than a megabyte here, and the sizes
// are those Qt's reader decodes when it may.
void TestIQDocumentInfo::icnsSizeFromEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const QString path = write(QStringLiteral("icon.icns"), bytes);
    // Only rows with a size check Qt's decode, since damaged files may decode to anything.
    if (!size.isEmpty())
        QCOMPARE(QImageReader(path).read().size(), size);
    const int limit = QImageReader::allocationLimit();
    // QImageReader's limit is in megabytes: a 1 MB cap makes any decode of the 1024 x 1024 icon
    // (about 4 MB) fail, so a correct size proves it came from the table. The limit is restored
    // before QCOMPARE, so a failing row cannot leave it set for the tests that follow.
    QImageReader::setAllocationLimit(1);
    const QSize stored = IQDocumentInfo::imageSize(path);
    QImageReader::setAllocationLimit(limit);
    QCOMPARE(stored, size);
}

void TestIQDocumentInfo::imageFileDefaults()
{
    IQImageFile file(write(QStringLiteral("d.gif"), gifBytes({ Qt::red }, { 10 })));
    // Before any reading the frame count is 0 and the frame duration 100; the kind comes from
    // detection and setKind overrides it.
    QCOMPARE(file.frameCount, 0);
    QCOMPARE(file.frameDuration, 100);
    QCOMPARE(file.kind(), int(IQDocumentInfo::Animation));
    file.setKind(IQDocumentInfo::Static);
    QCOMPARE(file.kind(), int(IQDocumentInfo::Static));
}

void TestIQDocumentInfo::madeWithoutWeighing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    // Files are written while the rows are built, so the test slot only constructs from them.
    QTest::newRow("PNG") << write(QStringLiteral("made.png"), imageBytes("PNG", QSize(6, 5))) << int(IQDocumentInfo::Static);
    QTest::newRow("APNG") << write(QStringLiteral("made.apng"), pngWithActl(0)) << int(IQDocumentInfo::Animation);
    QTest::newRow("JPEG") << write(QStringLiteral("made.jpg"), imageBytes("JPG", QSize(6, 5))) << int(IQDocumentInfo::Static);
    QTest::newRow("VovU animation") << write(QStringLiteral("made.webp"), webpHeader("VP8X", 0x02))
                                    << int(IQDocumentInfo::Animation);
}

// The browser's panel, the editing strip and the export dialog make files on
// the GUI thread: making one reads its first bytes only. What needs the file
// weighed first (its orientation) is read on demand, off the GUI thread.
void TestIQDocumentInfo::madeWithoutWeighing()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    // The per-thread walk counter must not move while the file is made, and must move by exactly
    // one when transformation() first needs it.
    const int walks = IQFileCost::walksOnThisThread();
    const IQImageFile file(path);
    QCOMPARE(file.kind(), kind);
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
    QCOMPARE(file.transformation(), 0);
    QCOMPARE(IQFileCost::walksOnThisThread(), walks + 1);
}

// A worker hands files over through queued signals by the registered name.
class FileSender : public QObject
{
    Q_OBJECT
signals:
    // A raw pointer crosses threads here, so the type must be registered by this name for the
    // queued delivery.
    void fileRead(IQImageFile* file);
};

void TestIQDocumentInfo::queuedImageFile()
{
    registerPipelineTypes();
    // Looks both types up by name, as a queued connection does.
    QVERIFY(QMetaType::fromName("IQImageFile*").isValid());
    QVERIFY(QMetaType::fromName("QMovieProxy*").isValid());

    IQImageFile file(write(QStringLiteral("q.png"), imageBytes("PNG")));
    FileSender sender;
    QThread thread;
    // The sender lives on the worker thread, so the lambda passed to invokeMethod runs there and
    // the emission reaches this object through a queued connection.
    sender.moveToThread(&thread);
    thread.start();
    IQImageFile* received = nullptr;
    connect(&sender, &FileSender::fileRead, this, [&](IQImageFile* f) { received = f; });
    QMetaObject::invokeMethod(&sender, [&] { emit sender.fileRead(&file); });
    // Spins the event loop until the queued call arrives or the timeout ends.
    QTRY_COMPARE(received, &file);
    // The thread is stopped and joined before it and the sender go out of scope; destroying a
    // QThread that is still running aborts.
    thread.quit();
    thread.wait();
}

QString TestIQDocumentInfo::writeExifJpeg(const QString& name, bool withDate)
{
    const QString path = write(name, imageBytes("JPG"));
    // An empty date string leaves the date out, and the expected map then has no Date/Time entry.
    writeCameraExif(path, "Maker", "Model X", withDate ? "2024:01:02 03:04:05" : "");
    return path;
}

void TestIQDocumentInfo::exifSummary_data()
{
    QTest::addColumn<bool>("withDate");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("eight tags") << true << QByteArray("JPG");
    QTest::newRow("without date") << false << QByteArray("JPG");
    // Exiv2 keeps a PNG's camera data in a text of its own.
    QTest::newRow("in a PNG") << true << QByteArray("PNG");
}

void TestIQDocumentInfo::exifSummary()
{
    QFETCH(bool, withDate);
    QFETCH(QByteArray, format);
    QString path = writeExifJpeg(QStringLiteral("exif%1.jpg").arg(withDate), withDate);
    if (format == "PNG") {
        // The PNG row builds its own file, always with a date.
        path = write(QStringLiteral("exif.png"), imageBytes("PNG"));
        writeCameraExif(path, "Maker", "Model X", "2024:01:02 03:04:05");
    }
    IQDocumentInfo info(path);
    // The summary's keys and the formatted values expected for the fixture's camera data; seven
    // entries, eight with the date.
    QMap<QString, QString> expected {
        { "Make", "Maker" },
        { "Model", "Model X" },
        { "ExposureTime", "1/60 sec" },
        { "F Number", "F/5.6" },
        { "ISO Speed ratings", "200" },
        { "Flash", "16" },
        { "Focal Length", "35 mm" },
    };
    if (withDate)
        expected.insert(QStringLiteral("Date/Time"), QStringLiteral("2024:01:02 03:04:05"));
    QCOMPARE(info.exifInfo(), expected);
}

void TestIQDocumentInfo::exifWithoutData_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("png without exif") << write(QStringLiteral("noexif.png"), imageBytes("PNG"));
    // A missing path, a folder, a cut-off JPEG and plain text all have to give an empty summary
    // rather than an error.
    QTest::newRow("missing") << m_dir.filePath("gone.jpg");
    QTest::newRow("folder") << m_dir.path();
    QTest::newRow("damaged jpeg") << write(QStringLiteral("broken.jpg"), imageBytes("JPG").left(30));
    QTest::newRow("text") << write(QStringLiteral("text.jpg"), QByteArray("no image here"));
}

void TestIQDocumentInfo::exifWithoutData()
{
    QFETCH(QString, path);
    IQDocumentInfo info(path);
    QVERIFY(info.exifInfo().isEmpty());
}

void TestIQDocumentInfo::exifReadOnce()
{
    const QString path = writeExifJpeg(QStringLiteral("once.jpg"), true);
    IQDocumentInfo info(path);
    QCOMPARE(info.exifInfo().value("Make"), QStringLiteral("Maker"));
    // Swapping the file for one without Exif after the first read shows that the object keeps its
    // first summary, while a fresh object sees the new file.
    QFile::remove(path);
    write(QStringLiteral("once.jpg"), imageBytes("JPG"));
    QCOMPARE(info.exifInfo().value("Make"), QStringLiteral("Maker"));
    QCOMPARE(IQDocumentInfo(path).exifInfo().size(), 0);
}

void TestIQDocumentInfo::exifWarningsStayOffTheConsole()
{
    const QString path = write(QStringLiteral("damagedexif.jpg"), jpegWithDamagedExif());
    // The file's bytes themselves draw a complaint from Exiv2 when its log is on.
    const QByteArray unmuted = stderrOf([&] {
        // Saves Exiv2's global log level and restores it afterwards, so this probe leaves no
        // setting behind for the rest of the run.
        const Exiv2::LogMsg::Level level = Exiv2::LogMsg::level();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        // Exiv2 may throw on the damaged block; the test only wants the log output, so any
        // exception is swallowed.
        try {
            auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
            image->readMetadata();
        } catch (...) {
        }
        Exiv2::LogMsg::setLevel(level);
    });
    // Guards the test itself: if the fixture draws no complaint, the silent result below would
    // prove nothing.
    QVERIFY2(!unmuted.isEmpty(), "the fixture no longer makes Exiv2 complain");
    QMap<QString, QString> summary;
    // The same file read through the summary must print nothing on stderr.
    const QByteArray ours = stderrOf([&] { summary = IQDocumentInfo(path).exifInfo(); });
    QCOMPARE(ours, QByteArray());
}

void TestIQDocumentInfo::exifFormatting_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/250") << "exposure" << 1 << 250 << "1/250 sec";
    // Fractions are reduced before printing: 10/1250 gives 1/125.
    QTest::newRow("10/1250") << "exposure" << 10 << 1250 << "1/125 sec";
    // Under one second the text is 1/N: 10/3 is about 3.33, shown as 3.
    QTest::newRow("3/10") << "exposure" << 3 << 10 << "1/3 sec";
    QTest::newRow("1/1") << "exposure" << 1 << 1 << "1 sec";
    // At one second or more only whole seconds are shown: 1.3 gives 1.
    QTest::newRow("13/10") << "exposure" << 13 << 10 << "1 sec";
    QTest::newRow("2/1") << "exposure" << 2 << 1 << "2 sec";
    QTest::newRow("30/1") << "exposure" << 30 << 1 << "30 sec";
    // A zero numerator or a zero denominator gives an empty text.
    QTest::newRow("exposure 0/100") << "exposure" << 0 << 100 << "";
    QTest::newRow("exposure 1/0") << "exposure" << 1 << 0 << "";
    QTest::newRow("28/10") << "fnumber" << 28 << 10 << "F/2.8";
    // A whole f-number shows no decimal.
    QTest::newRow("11/1") << "fnumber" << 11 << 1 << "F/11";
    QTest::newRow("18/10") << "fnumber" << 18 << 10 << "F/1.8";
    QTest::newRow("fnumber 0/0") << "fnumber" << 0 << 0 << "";
    QTest::newRow("fnumber 5/0") << "fnumber" << 5 << 0 << "";
    QTest::newRow("50/1") << "focal" << 50 << 1 << "50 mm";
    QTest::newRow("185/10") << "focal" << 185 << 10 << "18.5 mm";
    // The expected texts match three significant digits in %g style, so 1200 shows as 1.2e+03
    // while 18.5 keeps its decimal.
    QTest::newRow("1200/1") << "focal" << 1200 << 1 << "1.2e+03 mm";
    QTest::newRow("focal 35/0") << "focal" << 35 << 0 << "";
}

void TestIQDocumentInfo::exifFormatting()
{
    QFETCH(QString, what);
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(QString, text);
    // The "what" column picks which of the three formatters a row checks.
    if (what == QLatin1String("exposure"))
        QCOMPARE(IQDocumentInfo::exposureTimeText(p, q), text);
    else if (what == QLatin1String("fnumber"))
        QCOMPARE(IQDocumentInfo::fNumberText(p, q), text);
    else
        QCOMPARE(IQDocumentInfo::focalLengthText(p, q), text);
}

// Creates the application object and runs the private slots in declaration order; the .moc include
// is needed because the Q_OBJECT classes are defined in this .cpp file.
QTEST_MAIN(TestIQDocumentInfo)
#include "tst_iqdocumentinfo.moc"
