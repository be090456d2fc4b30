/*
 * Checks the statically linked raw image plug-in from the outside, through QImageReader and the
 * plug-in's own capabilities() and create(). Each test builds a DNG in memory with DngWriter, or
 * takes a fixture's bytes, and writes it into one temporary folder kept for the whole run.
 * initTestCase installs a message handler that gathers debug lines into a shared list, and init
 * empties that list and switches the plug-in's debug category on. The tests can then tell the
 * preview path from the full decode by the lines "Using thumbnail" and "Decoding raw data". Other
 * tests check refusal of non-raw, sequential and damaged input, probe reads bounded to the first
 * bytes, silence by default, and how IQDocumentInfo reports a raw file.
 */
#include <QBuffer>
#include <QFile>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

#include "pipeline/iqdocumentinfo.h"
#include "tests/pipeline/dngwriter.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Shared by every test in the run; collectMessages appends to it and init clears it, so a check
// only sees the lines logged since its own test began.
QStringList debugMessages;

// Keeps debug messages and drops every other type, so while this handler is installed warnings and
// errors are not printed either.
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only QtDebugMsg is kept, because the plug-in's path lines are logged at debug level.
    if (type == QtDebugMsg)
        debugMessages << message;
}

// Looks through the plug-in instances linked into this binary and matches on the class name;
// returns null when none matches, which initTestCase turns into a failure before any other test
// runs.
QImageIOPlugin* rawPlugin()
{
    const QObjectList plugins = QPluginLoader::staticInstances();
    for (QObject* plugin : plugins) {
        if (qstrcmp(plugin->metaObject()->className(), "QRawPlugin") == 0)
            return qobject_cast<QImageIOPlugin*>(plugin);
    }
    return nullptr;
}

// A preview whose top-left quarter is red and the rest blue, so a turn
// shows where that corner went.
QImage cornerPreview(const QSize& size)
{
    // RGB32 keeps every pixel opaque, so the red and blue checks after a turn see only the colour
    // channels.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // With 40 x 30 the red block covers x 0 to 19 and y 0 to 14, and the rest of the picture stays
    // blue.
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// Loose bounds, so JPEG loss and smooth scaling near a quarter's edge still count as red, while
// any blue pixel fails.
bool isReddish(QRgb c)
{
    return qRed(c) > 160 && qBlue(c) < 100;
}

// The mirror test of isReddish: strong blue and little red.
bool isBluish(QRgb c)
{
    return qBlue(c) > 160 && qRed(c) < 100;
}

// A pipe-like device: reports itself sequential and counts what is read.
class SequentialDevice : public QIODevice
{
public:
    // Opens itself read-only at once, so the handler gets a device that is already open.
    SequentialDevice(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    // Reporting sequential is the only difference that matters here: the handler must refuse the
    // device without pulling bytes from it.
    bool isSequential() const override { return true; }
    // Running count of bytes handed out by readData; sequentialDevice expects it to stay 0.
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Copies from where the last read stopped; at the end n becomes 0, which QIODevice reads
        // as no more data.
        const qint64 n = qMin<qint64>(maxSize, m_bytes.size() - bytesRead);
        memcpy(data, m_bytes.constData() + bytesRead, size_t(n));
        bytesRead += n;
        return n;
    }
    // The device is read-only, so writes fail.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// A file-like device that counts the bytes taken from it.
class CountingDevice : public QIODevice
{
public:
    // Opened read-only at once, like SequentialDevice, but random access, so seek() and pos() work
    // over the whole buffer.
    CountingDevice(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    // Reporting the buffer's size lets QIODevice seek anywhere in it and know where it ends.
    qint64 size() const override { return m_bytes.size(); }
    // Every byte handed out by readData, including any read-ahead that QIODevice buffers;
    // probeOnlyPeeks puts a ceiling on it.
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Takes the bytes at pos(), clamped to 0 past the end and to maxSize otherwise, so a read
        // never runs off the buffer.
        const qint64 n = qBound<qint64>(0, m_bytes.size() - pos(), maxSize);
        memcpy(data, m_bytes.constData() + pos(), size_t(n));
        bytesRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

} // namespace

// Each private slot is one QtTest case; init runs before each of them, and initTestCase and
// cleanupTestCase wrap the whole run.
class TestRawIOHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void registered();
    void previewForSmallSizes_data();
    void previewForSmallSizes();
    void fullDecode_data();
    void fullDecode();
    void capabilities_data();
    void capabilities();
    void notRaw_data();
    void notRaw();
    void sequentialDevice();
    void probeOnlyPeeks_data();
    void probeOnlyPeeks();
    void quietByDefault();
    void damagedDataFailsQuietly();
    void plainTiffStillReads();
    void documentInfo();

private:
    // Writes bytes under the given name in m_dir and returns the full path.
    QString write(const QString& name, const QByteArray& bytes);
    // One folder for the whole run; tests that reuse a file name overwrite the earlier file.
    QTemporaryDir m_dir;
    // The handler that was in place before initTestCase, put back in cleanupTestCase.
    QtMessageHandler m_previousHandler = nullptr;
};

void TestRawIOHandler::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so code under test that looks up standard
    // folders does not touch the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(rawPlugin());
    // Installed once for the whole run; the previous handler is kept so cleanupTestCase can
    // restore it.
    m_previousHandler = qInstallMessageHandler(collectMessages);
}

void TestRawIOHandler::init()
{
    // Cleared first, so lines from an earlier test cannot satisfy this test's contains checks.
    debugMessages.clear();
    // The tests tell the preview from the full decode by the debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("iq.raw.debug=true"));
}

void TestRawIOHandler::cleanupTestCase()
{
    // Restores the handler that initTestCase replaced.
    qInstallMessageHandler(m_previousHandler);
}

QString TestRawIOHandler::write(const QString& name, const QByteArray& bytes)
{
    // Returns the path of the new file, which QImageReader then opens by name.
    return writeFileIn(m_dir, name, bytes);
}

void TestRawIOHandler::registered()
{
    // The list merges every plug-in's keys, so each suffix found here shows the raw plug-in is
    // registered and advertises it.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const char* key : { "crw", "cr2", "cr3", "arw", "sr2", "srf", "orf", "nef", "nrw", "dng", "rw2", "raw",
                             "pef", "mrw", "raf", "x3f" })
        QVERIFY2(formats.contains(key), key);
    const QList<QByteArray> mimeTypes = QImageReader::supportedMimeTypes();
    QVERIFY(mimeTypes.contains("image/x-adobe-dng"));
    QVERIFY(mimeTypes.contains("image/x-nikon-nef"));
    // "tif" may be missing, but when it is listed it must appear exactly once.
    QVERIFY(!formats.contains("tif") || formats.count("tif") == 1);
}

void TestRawIOHandler::previewForSmallSizes_data()
{
    // Orientation is the DNG tag value, 1, 3 or 6 here; the two corner points are where red and
    // blue must end up after the turn.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QPoint>("redCorner");
    QTest::addColumn<QPoint>("blueCorner");

    // 20x15 from a 40x30 preview; a quarter turn swaps the sides and takes
    // the red top-left corner to the top right.
    QTest::newRow("jpeg upright") << 1 << true << QSize(20, 15) << QPoint(2, 2) << QPoint(17, 12);
    // Orientation 6 gives 15 x 20: the red corner lands near the top right at (12, 2), and blue
    // fills the bottom left at (2, 17).
    QTest::newRow("jpeg turned") << 6 << true << QSize(15, 20) << QPoint(12, 2) << QPoint(2, 17);
    // A half turn sends red to the bottom right, (17, 12), and brings blue to the top left.
    QTest::newRow("jpeg upside down") << 3 << true << QSize(20, 15) << QPoint(17, 12) << QPoint(2, 2);
    // The same cases with the preview stored as an uncompressed bitmap instead of a JPEG.
    QTest::newRow("bitmap upright") << 1 << false << QSize(20, 15) << QPoint(2, 2) << QPoint(17, 12);
    QTest::newRow("bitmap turned") << 6 << false << QSize(15, 20) << QPoint(12, 2) << QPoint(2, 17);
}

void TestRawIOHandler::previewForSmallSizes()
{
    QFETCH(int, orientation);
    QFETCH(bool, jpeg);
    QFETCH(QSize, scaledSize);
    QFETCH(QPoint, redCorner);
    QFETCH(QPoint, blueCorner);

    DngWriter::Options options;
    options.orientation = orientation;
    options.preview = cornerPreview(QSize(40, 30));
    options.jpegPreview = jpeg;
    // The orientation and the JPEG flag go into the file name, so every row writes a file of its
    // own.
    const QString path = write(QStringLiteral("preview%1%2.dng").arg(orientation).arg(jpeg), DngWriter::dngBytes(options));

    QImageReader reader(path);
    QVERIFY(reader.canRead());
    // The reported size is the raw picture's 64 x 48, not the preview's 40 x 30, with the sides
    // swapped for orientation 6.
    QCOMPARE(reader.size(), orientation == 6 ? QSize(48, 64) : QSize(64, 48));
    // A requested size this small is what makes the plug-in take the embedded preview instead of
    // decoding the sensor data.
    reader.setScaledSize(scaledSize);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The preview path was taken and the raw data was never decoded.
    QVERIFY(debugMessages.contains(QStringLiteral("Using thumbnail")));
    QVERIFY(!debugMessages.contains(QStringLiteral("Decoding raw data")));
    QCOMPARE(image.size(), scaledSize);
    // Each point sits a couple of pixels inside its quarter, so blending at the boundary cannot
    // decide the colour.
    QVERIFY2(isReddish(image.pixel(redCorner)), qPrintable(QColor(image.pixel(redCorner)).name()));
    QVERIFY2(isBluish(image.pixel(blueCorner)), qPrintable(QColor(image.pixel(blueCorner)).name()));
}

void TestRawIOHandler::fullDecode_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("withPreview");
    QTest::addColumn<QSize>("size");
    // Without a preview, with one, and turned; with no scaled size set, every row must go through
    // the full decode.
    QTest::newRow("plain") << 1 << false << QSize(64, 48);
    QTest::newRow("with preview") << 1 << true << QSize(64, 48);
    QTest::newRow("turned") << 6 << true << QSize(48, 64);
}

void TestRawIOHandler::fullDecode()
{
    QFETCH(int, orientation);
    QFETCH(bool, withPreview);
    QFETCH(QSize, size);

    DngWriter::Options options;
    options.orientation = orientation;
    if (withPreview)
        options.preview = cornerPreview(QSize(40, 30));
    // Every row writes the same name, so each overwrites the file the row before it wrote.
    const QString path = write(QStringLiteral("full.dng"), DngWriter::dngBytes(options));

    // The format is named outright; no scaled size is set, so even a file with a preview must be
    // decoded in full.
    QImageReader reader(path, "dng");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(debugMessages.contains(QStringLiteral("Decoding raw data")));
    QVERIFY(!debugMessages.contains(QStringLiteral("Using thumbnail")));
    QCOMPARE(image.size(), size);
    // The decode yields opaque 32-bit pixels; the loop confirms every alpha is 255.
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(line[x]), 255);
    }
    // An even grey sensor gives an even grey picture.
    const QRgb centre = image.pixel(size.width() / 2, size.height() / 2);
    // Red and blue each stay within 30 levels of green, and green stays above 40: grey, and not
    // black.
    QVERIFY(qAbs(qRed(centre) - qGreen(centre)) < 30 && qAbs(qBlue(centre) - qGreen(centre)) < 30);
    QVERIFY(qGreen(centre) > 40);
}

void TestRawIOHandler::capabilities_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("canRead");
    // Format keys are compared case-sensitively: "NEF" gets no CanRead while "nef" does.
    QTest::newRow("NEF") << QByteArray("NEF") << false;
    QTest::newRow("nef") << QByteArray("nef") << true;
    QTest::newRow("rw2") << QByteArray("rw2") << true;
    QTest::newRow("raw") << QByteArray("raw") << true;
    // The plug-in claims both TIFF keys as well; plainTiffStillReads checks that Qt's own reader
    // still handles plain TIFF files.
    QTest::newRow("tiff") << QByteArray("tiff") << true;
    QTest::newRow("tif") << QByteArray("tif") << true;
    QTest::newRow("png") << QByteArray("png") << false;
    // With a null format and no device there is nothing to claim.
    QTest::newRow("empty, no device") << QByteArray() << false;
}

void TestRawIOHandler::capabilities()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, canRead);
    // A null device makes the plug-in answer from the format key alone.
    const QImageIOPlugin::Capabilities caps = rawPlugin()->capabilities(nullptr, format);
    QCOMPARE(bool(caps & QImageIOPlugin::CanRead), canRead);
    // The plug-in never offers writing, whatever the format.
    QVERIFY(!(caps & QImageIOPlugin::CanWrite));
}

void TestRawIOHandler::notRaw_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Text, a PNG, a TIFF without camera tags, nothing at all, and a DNG cut to its first 200
    // bytes.
    QTest::newRow("text") << QByteArray("just a line of text\n");
    QTest::newRow("png") << ReadingFixtures::imageBytes("PNG");
    QTest::newRow("tiff") << ReadingFixtures::imageBytes("TIFF");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut dng") << DngWriter::dngBytes(DngWriter::Options()).left(200);
}

void TestRawIOHandler::notRaw()
{
    QFETCH(QByteArray, bytes);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Starts at 3, or at the end for shorter inputs (0 for the empty row), so a probe that rewinds
    // to 0 instead of restoring the position fails.
    buffer.seek(qMin<qint64>(3, bytes.size()));
    const qint64 position = buffer.pos();
    // With an empty format the answer comes from the content, and 0 means no capability at all.
    QCOMPARE(int(rawPlugin()->capabilities(&buffer, QByteArray())), 0);
    QCOMPARE(buffer.pos(), position);

    // Creates a handler with "dng" forced even though the probe said no; the handler itself must
    // still refuse.
    std::unique_ptr<QImageIOHandler> handler(rawPlugin()->create(&buffer, "dng"));
    // A green image in the destination: a failed read must leave it as it was, as checked below.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(!handler->canRead());
    QVERIFY(!handler->read(&image));
    QCOMPARE(image.pixel(0, 0), QColor(Qt::green).rgb());
    // When the header cannot be parsed, the Size option is an invalid QSize of -1 x -1.
    QCOMPARE(handler->option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
}

void TestRawIOHandler::sequentialDevice()
{
    // A complete, valid DNG, refused only because the device is sequential.
    SequentialDevice device(DngWriter::dngBytes(DngWriter::Options()));
    std::unique_ptr<QImageIOHandler> handler(rawPlugin()->create(&device, "dng"));
    QVERIFY(!handler->canRead());
    QImage image;
    QVERIFY(!handler->read(&image));
    QVERIFY(image.isNull());
    // Refused without a single byte read.
    QCOMPARE(device.bytesRead, 0);
    QCOMPARE(int(rawPlugin()->capabilities(&device, QByteArray())), 0);
}

void TestRawIOHandler::probeOnlyPeeks_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("raw");
    // Each head is a few leading bytes the probe should or should not recognise; probeOnlyPeeks
    // pads every one to 8 MiB.
    QTest::newRow("fuji") << QByteArray("FUJIFILMCCD-RAW 0201FF383501") << true;
    QTest::newRow("sigma") << QByteArray("FOVb") << true;
    QTest::newRow("minolta") << QByteArray("\0MRM\0\0\0\x20", 8) << true;
    QTest::newRow("olympus") << QByteArray("IIRO\x08\0\0\0", 8) << true;
    QTest::newRow("panasonic") << QByteArray("IIU\0\x08\0\0\0", 8) << true;
    QTest::newRow("canon crw") << QByteArray("II\x1a\0\0\0HEAPCCDR", 14) << true;
    QTest::newRow("canon cr2") << QByteArray("II*\0\x10\0\0\0CR\x02\0", 12) << true;
    QTest::newRow("canon cr3") << QByteArray("\0\0\0\x18" "ftypcrx ", 12) << true;
    QTest::newRow("dng") << DngWriter::dngBytes(DngWriter::Options()) << true;
    QTest::newRow("tiff without camera") << ReadingFixtures::imageBytes("TIFF") << false;
    QTest::newRow("unknown") << QByteArray("not an image at all, just bytes") << false;
}

// Qt asks the plug-in about every file it cannot place: the answer comes
// from the first bytes, never from reading a large file whole.
void TestRawIOHandler::probeOnlyPeeks()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, raw);
    QByteArray bytes = head;
    // Pads to 8 MiB with a filler byte, so a probe that read the whole device would show up in
    // bytesRead.
    bytes.append(8 * 1024 * 1024 - bytes.size(), char(0x5a));
    CountingDevice device(bytes);
    // Starts away from 0, so both the probe and canRead must return the device to position 5.
    device.seek(5);
    QCOMPARE(bool(rawPlugin()->capabilities(&device, QByteArray()) & QImageIOPlugin::CanRead), raw);
    QCOMPARE(device.pos(), 5);
    // The probe may take at most 64 KiB of the 8 MiB.
    QVERIFY2(device.bytesRead <= 64 * 1024, qPrintable(QString::number(device.bytesRead)));
    // An empty format makes the handler decide from content too; bytesRead keeps counting from the
    // probe, so the 128 KiB ceiling covers both steps together.
    std::unique_ptr<QImageIOHandler> handler(rawPlugin()->create(&device, QByteArray()));
    QCOMPARE(handler->canRead(), raw);
    QCOMPARE(device.pos(), 5);
    QVERIFY(device.bytesRead <= 128 * 1024);
}

void TestRawIOHandler::quietByDefault()
{
    // Empty rules undo the rule init set, so the category logs as it does by default; the test
    // expects no debug lines at all.
    QLoggingCategory::setFilterRules(QString());
    DngWriter::Options options;
    options.preview = cornerPreview(QSize(40, 30));
    const QString path = write(QStringLiteral("quiet.dng"), DngWriter::dngBytes(options));
    // 20 x 15 takes the preview and an invalid size leaves the full decode, so both paths must
    // stay quiet.
    for (const QSize& size : {QSize(20, 15), QSize()}) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        QVERIFY(!reader.read().isNull());
    }
    QVERIFY2(debugMessages.isEmpty(), qPrintable(debugMessages.join(", ")));
}

// A DNG whose raw strip runs past the end of the file: LibRaw reads the
// header fine and stumbles only while decoding.
void TestRawIOHandler::damagedDataFailsQuietly()
{
    QByteArray dng = DngWriter::dngBytes(DngWriter::Options());
    // The StripOffsets entry (tag 273, LONG, one value, at offset 8).
    const QByteArray entry("\x11\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x00", 12);
    // Finds the entry by its exact twelve bytes; a match at position 0 would mean something other
    // than the header came first.
    const qsizetype at = dng.indexOf(entry);
    QVERIFY(at > 0);
    // The value field starts 8 bytes into the entry, after the tag, type and count; pointing it
    // 100 bytes before the end makes the strip run past the end of the file.
    qToLittleEndian(quint32(dng.size() - 100), dng.data() + at + 8);
    const QString path = write(QStringLiteral("damaged.dng"), dng);

    // Output written straight to stderr bypasses Qt's message handler, so stderr is redirected
    // into this file for the duration of the read.
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Flushed before the swap so earlier output stays out of the capture, and again after the read
    // so everything written lands in the file before stderr is restored.
    std::fflush(stderr);
    // A duplicate of the real stderr, used to put it back afterwards.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    QImageReader reader(path);
    const QSize size = reader.size();
    const QImage image = reader.read();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    // The header still parses, so the size is known even though the decode fails.
    QCOMPARE(size, QSize(64, 48));
    QVERIFY(image.isNull());
    capture.seek(0);
    // Not one byte reached stderr.
    QCOMPARE(capture.readAll(), QByteArray());
}

// The plug-in answers for "tiff" too, but Qt's own TIFF reader keeps
// reading plain TIFF files.
void TestRawIOHandler::plainTiffStillReads()
{
    // A 7 x 5 TIFF made by the reading fixtures, with no camera tags.
    const QString path = write(QStringLiteral("plain.tiff"), ReadingFixtures::imageBytes("TIFF", QSize(7, 5)));
    // Named as "tiff", as "tif", and left to detection; all three must decode to the same size.
    for (const QByteArray& format : { QByteArray("tiff"), QByteArray("tif"), QByteArray() }) {
        QImageReader reader(path, format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), format.constData());
        QCOMPARE(image.size(), QSize(7, 5));
    }
}

void TestRawIOHandler::documentInfo()
{
    DngWriter::Options options;
    // Orientation 6 with a preview: the reported size is the turned 48 x 64, and the upper-case
    // ".DNG" name must still be taken as "raw".
    options.orientation = 6;
    options.preview = cornerPreview(QSize(40, 30));
    const QString path = write(QStringLiteral("IMG_0001.DNG"), DngWriter::dngBytes(options));
    IQDocumentInfo info(path);
    QCOMPARE(info.formatName(), QStringLiteral("raw"));
    QCOMPARE(info.kind(), int(IQDocumentInfo::Static));
    QCOMPARE(info.imageSize(), QSize(48, 64));
}

// Runs every slot in the order they are declared.
QTEST_MAIN(TestRawIOHandler)
#include "tst_rawiohandler.moc"
