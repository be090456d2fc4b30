// QT_STATICPLUGIN makes moc emit the static form of the test-only plug-in
// below, a reader whose frames carry whatever delay the file names.
#define QT_STATICPLUGIN

#include <QDir>
#include <QFile>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "pipeline/qheicmovie.h"
#include "pipeline/qicnsmovie.h"
#include "pipeline/qicomovie.h"
#include "pipeline/qprefetchingmovie.h"
#include "pipeline/qscaledwebpmovie.h"
#include "pipeline/qstdmovie.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/heldmoviesource.h"
#include "tests/testsupport/testfiles.h"

using namespace ReadingFixtures;

// Makes std::shared_ptr<QMovieProxy> known to the meta-type system, which QTest needs before
// freshSource_data can use it as a column type and freshSource can QFETCH it.
Q_DECLARE_METATYPE(std::shared_ptr<QMovieProxy>)

// Format "stubdelay": the file is "STUBDELAY" and one decimal number, the
// delay of each of its two frames. No decoding time to blur what the movie
// reports.
class StubDelayHandler : public QImageIOHandler
{
public:
    // m_frame counts the frames read so far, so reading is possible only while one of the two
    // frames is left.
    bool canRead() const override { return m_frame < 2; }
    // The delay is parsed once, on the first read, from the whole device: mid(9) skips the nine
    // bytes of "STUBDELAY", so "STUBDELAY250" gives 250, and text that is not a number gives 0
    // through toInt. Frames are 4 by 4, red then green, and involve no real decoding.
    bool read(QImage* image) override
    {
        if (m_frame >= 2)
            return false;
        // A value of -1 means the file has not been parsed yet, so nextImageDelay() reports -1
        // until the first read.
        if (m_delay < 0)
            m_delay = device()->readAll().mid(9).toInt();
        *image = QImage(4, 4, QImage::Format_RGB32);
        image->fill(m_frame == 0 ? Qt::red : Qt::green);
        ++m_frame;
        return true;
    }
    int imageCount() const override { return 2; }
    int currentImageNumber() const override { return m_frame; }
    int nextImageDelay() const override { return m_delay; }
    int loopCount() const override { return -1; }
    // Advances even past the end, so the result is false once m_frame reaches 2.
    bool jumpToNextImage() override { return ++m_frame < 2; }
    // Reports whether the number is one of the two frames, 0 or 1.
    bool jumpToImage(int number) override
    {
        m_frame = number;
        return number >= 0 && number < 2;
    }

private:
    int m_frame = 0;
    mutable int m_delay = -1;
};

// Answers only for the format "stubdelay", so tests choose this reader by passing that format name
// explicitly, as stdMovieDefaultDelay does.
class StubDelayPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "stubdelay.json")
public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override
    {
        return format == "stubdelay" ? CanRead : Capabilities();
    }
    // Each call gives a new handler that starts at frame 0 with its delay not yet parsed, reading
    // from the device and format the caller supplies.
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new StubDelayHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// Registers the statically built plug-in, so QMovie can find the "stubdelay" reader without any
// plug-in on disk.
Q_IMPORT_PLUGIN(StubDelayPlugin)

namespace {

// Counts the entries of /proc/self/fd, which is the process's open descriptors on Linux. Tests
// only compare one count with another taken earlier, so any fixed offset cancels out.
int openFileCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
}

// Returns the top-left pixel as RGB32, or 0 for a null image. Opaque colours have alpha 0xff, so a
// null frame never matches an expected colour.
QRgb pixelOf(const QImage& image)
{
    return image.isNull() ? 0 : image.convertToFormat(QImage::Format_RGB32).pixel(0, 0);
}

// Frame colours in frame order, shared by the fixtures: frame 0 is red, frame 1 green and frame 2
// blue.
const QList<QColor> frameColours = { Qt::red, Qt::green, Qt::blue };

} // namespace

// Each private slot is one QtTest case, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestQMovieProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshSource_data();
    void freshSource();
    void stdMovieFrames();
    void stdMovieDelay_data();
    void stdMovieDelay();
    void stdMovieDefaultDelay_data();
    void stdMovieDefaultDelay();
    void stdMovieUndecodable_data();
    void stdMovieUndecodable();
    void stdMovieFromWorkerThread();
    void icoFrames();
    void icoInvalid_data();
    void icoInvalid();
    void icnsFrames();
    void icnsInvalid_data();
    void icnsInvalid();
    void heicSequence();
    void closesFile_data();
    void closesFile();
    void reopenKeepsOneFile();
    void registeredByName();
    void scaledWebpFrames();
    void scaledWebpRefuses_data();
    void scaledWebpRefuses();
    void prefetchingFrames();
    void prefetchingRefusesInvalid();
    void prefetchedFramesArePixmapReady_data();
    void prefetchedFramesArePixmapReady();
    void lettingGoLeavesTheDecodeInHand();
    void countedFrameNeverGiven_data();
    void countedFrameNeverGiven();
    void prefetchingWalkStopsWhereTheSourceStartsOver();
    void frameWorkDoneOnTheDecodingWorker();

private:
    // Writes the bytes into the temporary directory under the given name and returns the full
    // path, which tests hand straight to open().
    QString write(const QString& name, const QByteArray& bytes);
    // Holds every file the tests write and is removed with the test object; initTestCase checks
    // that it was created.
    QTemporaryDir m_dir;
};

void TestQMovieProxy::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so any code under test that uses standard
    // locations stays off the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

QString TestQMovieProxy::write(const QString& name, const QByteArray& bytes)
{
    return writeFileIn(m_dir, name, bytes);
}

// Each row pairs an unopened source with the delay and loop count it reports before any open: 100
// ms for std and heic, 300 ms for icns and ico; loop count 0 for std and icns, -1 for ico and
// heic.
void TestQMovieProxy::freshSource_data()
{
    QTest::addColumn<std::shared_ptr<QMovieProxy>>("source");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("loops");
    QTest::newRow("std") << std::shared_ptr<QMovieProxy>(new QStdMovie) << 100 << 0;
    QTest::newRow("icns") << std::shared_ptr<QMovieProxy>(new QIcnsMovie) << 300 << 0;
    QTest::newRow("ico") << std::shared_ptr<QMovieProxy>(new QIcoMovie) << 300 << -1;
    QTest::newRow("heic") << std::shared_ptr<QMovieProxy>(new QHEICMovie) << 100 << -1;
}

// An unopened source acts as empty, with no frames, null images, refused jumps and no error text,
// yet it still reports the fixed delay and loop count given by its row.
void TestQMovieProxy::freshSource()
{
    QFETCH(std::shared_ptr<QMovieProxy>, source);
    QFETCH(int, delay);
    QFETCH(int, loops);
    QVERIFY(!source->isValid());
    QCOMPARE(source->frameCount(), 0);
    QCOMPARE(source->currentFrameNumber(), 0);
    QVERIFY(source->currentImage().isNull());
    QVERIFY(source->currentPixmap().isNull());
    QCOMPARE(source->frameRect(), QRect());
    QVERIFY(!source->jumpToFrame(0));
    QVERIFY(!source->jumpToNextFrame());
    QCOMPARE(source->nextFrameDelay(), delay);
    QCOMPARE(source->loopCount(), loops);
    QCOMPARE(source->lastErrorString(), QString());
}

void TestQMovieProxy::stdMovieFrames()
{
    // GIF delays count hundredths of a second, so 20, 30 and 40 become at most 200, 300 and 400
    // ms, which are the bounds checked below.
    const QString path = write(QStringLiteral("three.gif"), gifBytes(frameColours, { 20, 30, 40 }));
    QStdMovie movie;
    QVERIFY(movie.open(path, "gif"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.frameRect(), QRect(0, 0, 4, 3));
    QCOMPARE(movie.currentFrameNumber(), 0);
    // The first frame is available straight after open(), with no jump needed.
    QCOMPARE(pixelOf(movie.currentImage()), QColor(Qt::red).rgb());
    // QMovie takes the time spent decoding off the delay, so only the
    // file's delay is a bound that holds on a busy machine too.
    QVERIFY(movie.nextFrameDelay() > 0 && movie.nextFrameDelay() <= 200);

    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 1);
    QCOMPARE(pixelOf(movie.currentPixmap().toImage()), QColor(Qt::green).rgb());
    // The bound is now 300 ms because the delay reported belongs to frame 1, which the file gives
    // 30 hundredths.
    QVERIFY(movie.nextFrameDelay() > 0 && movie.nextFrameDelay() <= 300);

    QVERIFY(movie.jumpToFrame(2));
    QCOMPARE(movie.currentFrameNumber(), 2);
    QCOMPARE(pixelOf(movie.currentImage()), QColor(Qt::blue).rgb());
    // Seeks may also go backwards, here from frame 2 to frame 0.
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(pixelOf(movie.currentImage()), QColor(Qt::red).rgb());
}

void TestQMovieProxy::stdMovieDelay_data()
{
    // gifDelay is in hundredths of a second and delay is the bound in ms, so 50 gives 500. Both 0
    // and 10 map to 100, because a frame with no delay is shown at 100 ms.
    QTest::addColumn<int>("gifDelay");
    QTest::addColumn<int>("delay");
    QTest::newRow("no delay in the file") << 0 << 100;
    QTest::newRow("a tenth") << 10 << 100;
    QTest::newRow("half a second") << 50 << 500;
    QTest::newRow("a second") << 100 << 1000;
}

void TestQMovieProxy::stdMovieDelay()
{
    QFETCH(int, gifDelay);
    QFETCH(int, delay);
    QStdMovie movie;
    QVERIFY(movie.open(write(QStringLiteral("delay.gif"), gifBytes({ Qt::red, Qt::green }, { gifDelay, gifDelay })), "gif"));
    // QMovie takes the time spent decoding off the delay, how much depends on
    // the machine's load; the exact rule is checked on the stub reader below.
    QVERIFY(movie.nextFrameDelay() > 0 && movie.nextFrameDelay() <= delay);
}

// A frame without a delay is shown at the default pace, and a delay that is
// there is kept.
void TestQMovieProxy::stdMovieDefaultDelay_data()
{
    QTest::addColumn<int>("fileDelay");
    QTest::addColumn<int>("delay");
    QTest::newRow("none") << 0 << 100;
    QTest::newRow("a long one") << 100000 << 100000;
}

void TestQMovieProxy::stdMovieDefaultDelay()
{
    QFETCH(int, fileDelay);
    QFETCH(int, delay);
    QStdMovie movie;
    // The file holds "STUBDELAY0" or "STUBDELAY100000", and the format name picks the stub reader
    // above, which spends no time decoding.
    QVERIFY(movie.open(write(QStringLiteral("delay.stub"), "STUBDELAY" + QByteArray::number(fileDelay)), "stubdelay"));
    // With no decoding time the missing delay maps to exactly 100. The long delay may come back at
    // most a second short, so it must lie in (99000, 100000].
    if (fileDelay == 0)
        QCOMPARE(movie.nextFrameDelay(), delay);
    else
        QVERIFY(movie.nextFrameDelay() > delay - 1000 && movie.nextFrameDelay() <= delay);
}

void TestQMovieProxy::stdMovieUndecodable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Keeps the first 13 bytes of a real three-frame GIF, which is the signature plus the logical
    // screen descriptor and no image data at all.
    QTest::newRow("header only") << gifBytes(frameColours, { 10, 10, 10 }).left(13);
    QTest::newRow("text") << QByteArray("GIF? no");
    QTest::newRow("empty") << QByteArray();
}

void TestQMovieProxy::stdMovieUndecodable()
{
    QFETCH(QByteArray, bytes);
    QStdMovie movie;
    // A failed open() leaves the movie as empty as an unopened one.
    QVERIFY(!movie.open(write(QStringLiteral("broken.gif"), bytes), "gif"));
    QVERIFY(!movie.isValid());
    QCOMPARE(movie.frameCount(), 0);
    QVERIFY(movie.currentPixmap().isNull());
    QVERIFY(!movie.jumpToFrame(0));
    QVERIFY(!movie.jumpToNextFrame());
}

// The read worker opens sources on a thread that ends before the viewer
// plays them; the movie must then live on the GUI thread.
void TestQMovieProxy::stdMovieFromWorkerThread()
{
    const QString path = write(QStringLiteral("worker.gif"), gifBytes(frameColours, { 10, 10, 10 }));
    QStdMovie* movie = nullptr;
    // The lambda captures movie by reference. The pointer is written on the worker and is read
    // here only after wait() reports that the thread has finished.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        movie = new QStdMovie;
        movie->open(path, "gif");
    }));
    thread->start();
    QVERIFY(thread->wait(10000));
    // Ownership passes through the base type, so deleting the movie here also runs through the
    // QMovieProxy pointer.
    std::unique_ptr<QMovieProxy> owned(movie);
    QVERIFY(owned->isValid());
    QVERIFY(owned->jumpToNextFrame());
    QCOMPARE(pixelOf(owned->currentImage()), QColor(Qt::green).rgb());
}

// Three icon images of 16, 32 and 48 pixels, each in its own colour. The ico source reports a
// fixed 300 ms delay and an empty frame rect.
void TestQMovieProxy::icoFrames()
{
    const QString path = write(QStringLiteral("three.ico"), icoBytes({ 16, 32, 48 }, frameColours));
    QIcoMovie movie;
    QVERIFY(movie.open(path));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.nextFrameDelay(), 300);
    QCOMPARE(movie.frameRect(), QRect());

    const QList<int> sizes = { 16, 32, 48 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        const QImage image = movie.currentImage();
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        QCOMPARE(pixelOf(image), frameColours[i].rgb());
        QCOMPARE(movie.currentPixmap().size(), image.size());
        // The step past the last image wraps to image 0 and still reports success, which is what
        // the check after the loop relies on.
        QVERIFY(movie.jumpToNextFrame());
    }
    QCOMPARE(movie.currentFrameNumber(), 0);

    QVERIFY(movie.jumpToFrame(1));
    // Out-of-range seeks are refused and leave the current frame at 1, as the next check confirms.
    QVERIFY(!movie.jumpToFrame(3));
    QVERIFY(!movie.jumpToFrame(-1));
    QCOMPARE(movie.currentFrameNumber(), 1);
    QCOMPARE(pixelOf(movie.currentImage()), frameColours[1].rgb());
}

void TestQMovieProxy::icoInvalid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QString() << QByteArray();
    QTest::newRow("png named ico") << "png.ico" << imageBytes("PNG");
    QTest::newRow("text") << "text.ico" << QByteArray("not an icon at all");
}

void TestQMovieProxy::icoInvalid()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // The "missing" row uses a path in the temporary directory that is never written.
    const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.ico")) : write(name, bytes);
    QIcoMovie movie;
    QVERIFY(!movie.open(path));
    QVERIFY(!movie.isValid());
    QCOMPARE(movie.frameCount(), 0);
    QVERIFY(movie.currentPixmap().isNull());
    QVERIFY(!movie.jumpToNextFrame());
}

// Three images whose sizes follow the element types listed with them. Unlike the ico source, this
// one does not wrap after its last image.
void TestQMovieProxy::icnsFrames()
{
    const QString path = write(QStringLiteral("three.icns"),
                               icnsBytes({ "icp4", "icp5", "icp6" }, { 16, 32, 64 }, frameColours));
    QIcnsMovie movie;
    QVERIFY(movie.open(path, "icns"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.nextFrameDelay(), 300);
    QCOMPARE(movie.frameRect(), QRect());

    const QList<int> sizes = { 16, 32, 64 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        const QImage image = movie.currentImage();
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        QCOMPARE(pixelOf(image), frameColours[i].rgb());
        if (i < 2)
            QVERIFY(movie.jumpToNextFrame());
    }
    // A step past the last image is refused and leaves the movie on image 2.
    QVERIFY(!movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 2);

    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(pixelOf(movie.currentPixmap().toImage()), frameColours[0].rgb());
    QVERIFY(!movie.jumpToFrame(3));
    QVERIFY(!movie.jumpToFrame(-1));
    QCOMPARE(movie.currentFrameNumber(), 0);
}

void TestQMovieProxy::icnsInvalid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QString() << QByteArray();
    QTest::newRow("text") << "text.icns" << QByteArray("not an icon at all");
}

void TestQMovieProxy::icnsInvalid()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.icns")) : write(name, bytes);
    QIcnsMovie movie;
    // A failed open() keeps the unopened loop count of 0, as freshSource also expects for icns.
    QVERIFY(!movie.open(path, "icns"));
    QVERIFY(!movie.isValid());
    QCOMPARE(movie.frameCount(), 0);
    QCOMPARE(movie.loopCount(), 0);
    QVERIFY(movie.currentImage().isNull());
    QVERIFY(!movie.jumpToFrame(0));
}

// No HEIC reader here: the same reader path runs on a multi-image icon.
void TestQMovieProxy::heicSequence()
{
    // The frame rect is the first image's size, 16 by 16, unlike QIcoMovie's empty rect, and the
    // delay is 100 ms rather than 300.
    const QString path = write(QStringLiteral("seq.ico"), icoBytes({ 16, 32, 48 }, frameColours));
    QHEICMovie movie;
    QVERIFY(movie.open(path));
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.frameRect(), QRect(0, 0, 16, 16));
    QCOMPARE(movie.nextFrameDelay(), 100);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(movie.currentFrameNumber(), i);
        QCOMPARE(pixelOf(movie.currentImage()), frameColours[i].rgb());
        // A second look gives the same image.
        QCOMPARE(pixelOf(movie.currentPixmap().toImage()), frameColours[i].rgb());
        QVERIFY(movie.jumpToNextFrame());
    }
    QCOMPARE(movie.currentFrameNumber(), 0);
    // Refused like the other sources, leaving the movie on frame 0 after its wrap.
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 0);

    QHEICMovie text;
    QVERIFY(!text.open(write(QStringLiteral("seq.txt"), "plain text")));
    QVERIFY(!text.isValid());
    // A failed open() leaves readable error text here, while the unopened sources in freshSource
    // report none.
    QVERIFY(!text.lastErrorString().isEmpty());
}

void TestQMovieProxy::closesFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("ico") << "ico";
    QTest::newRow("icns") << "icns";
    QTest::newRow("std") << "gif";
}

void TestQMovieProxy::closesFile()
{
    QFETCH(QString, kind);
    // All three files are written before the baseline count, so only descriptors held by the movie
    // can change the count.
    const QString ico = write(QStringLiteral("fd.ico"), icoBytes({ 16, 32 }, frameColours));
    const QString icns = write(QStringLiteral("fd.icns"), icnsBytes({ "icp4", "icp5" }, { 16, 32 }, frameColours));
    const QString gif = write(QStringLiteral("fd.gif"), gifBytes(frameColours, { 10, 10, 10 }));

    const int before = openFileCount();
    {
        // The movie is owned before open() is called, so a failing QVERIFY that returns early
        // still frees it.
        std::unique_ptr<QMovieProxy> source;
        if (kind == QLatin1String("ico")) {
            auto movie = new QIcoMovie;
            source.reset(movie);
            QVERIFY(movie->open(ico));
        } else if (kind == QLatin1String("icns")) {
            auto movie = new QIcnsMovie;
            source.reset(movie);
            QVERIFY(movie->open(icns, "icns"));
        } else {
            auto movie = new QStdMovie;
            source.reset(movie);
            QVERIFY(movie->open(gif, "gif"));
        }
        // A step and an image read first, so any file access done on demand has already happened
        // before the movie is destroyed at the closing brace.
        QVERIFY(source->jumpToNextFrame());
        QVERIFY(!source->currentImage().isNull());
    }
    QCOMPARE(openFileCount(), before);
}

void TestQMovieProxy::reopenKeepsOneFile()
{
    const QString first = write(QStringLiteral("first.ico"), icoBytes({ 16, 32 }, frameColours));
    const QString second = write(QStringLiteral("second.icns"), icnsBytes({ "icp4", "icp5", "ic07" }, { 16, 32, 128 }, frameColours));
    // The baseline is taken after both fixtures are written. The test then expects exactly one
    // extra descriptor in all, across two opens of the ico movie and a failed reopen of the icns
    // movie.
    const int before = openFileCount();
    QIcoMovie ico;
    QVERIFY(ico.open(first));
    QVERIFY(ico.jumpToFrame(1));
    QVERIFY(ico.open(first));
    // Reopening starts the movie again at frame 0, even though it was on frame 1.
    QCOMPARE(ico.currentFrameNumber(), 0);
    QIcnsMovie icns;
    QVERIFY(icns.open(second, "icns"));
    QVERIFY(icns.jumpToFrame(2));
    QVERIFY(!icns.open(m_dir.filePath(QStringLiteral("gone.icns")), "icns"));
    QVERIFY(!icns.isValid());
    QCOMPARE(icns.frameCount(), 0);
    QCOMPARE(openFileCount(), before + 1);
}

// The program registers the four classes by value under their own names at
// start-up; they cannot be copied, which Qt 6's meta-types allow.
template <typename T>
void verifyRegisteredByName(const char* name)
{
    // Pins down that the type cannot be copied, so registration relies on the meta-type not
    // needing a copy constructor.
    static_assert(!std::is_copy_constructible_v<T>);
    // The id returned at registration must be the same one the lookup by name finds.
    const int id = qRegisterMetaType<T>(name);
    const QMetaType type = QMetaType::fromName(name);
    QVERIFY2(type.isValid(), name);
    QCOMPARE(type.id(), id);
    // Default-constructed through the meta-type: a fresh, invalid source.
    void* created = type.create();
    QVERIFY(created);
    QVERIFY(!static_cast<T*>(created)->isValid());
    // Frees the object made by create() through the same meta-type.
    type.destroy(created);
}

void TestQMovieProxy::registeredByName()
{
    verifyRegisteredByName<QHEICMovie>("QHEICMovie");
    verifyRegisteredByName<QStdMovie>("QStdMovie");
    verifyRegisteredByName<QIcnsMovie>("QIcnsMovie");
    verifyRegisteredByName<QIcoMovie>("QIcoMovie");
}

// Tiles on a canvas of 16 000 pixels square, shown in a 160 x 160 box: each
// frame is decoded at that size and put in place, scaled, on the canvas.
void TestQMovieProxy::scaledWebpFrames()
{
    const QString path = m_dir.filePath("canvas.webp");
    // The 160 by 160 box is a hundredth of the 16 000 canvas. Red covers 0 to 80 on both axes,
    // blue covers 80 to 160, and green covers the top half across the full width.
    QVERIFY(fixtures::writeTiledWebp(path, QSize(16000, 16000),
                                     {{Qt::red, QRect(0, 0, 8000, 8000)},
                                      {Qt::blue, QRect(8000, 8000, 8000, 8000)},
                                      {Qt::green, QRect(0, 0, 16000, 8000)}}));
    QScaledWebpMovie movie;
    QVERIFY(movie.open(path, QSize(160, 160)));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    // The frame rect reports the canvas size, not the box, while the images come out at the box
    // size.
    QCOMPARE(movie.frameRect(), QRect(0, 0, 16000, 16000));
    QCOMPARE(movie.nextFrameDelay(), 50);
    QCOMPARE(movie.currentFrameNumber(), 0);
    QImage frame = movie.currentImage();
    QCOMPARE(frame.size(), QSize(160, 160));
    QVERIFY(fixtures::near(frame.pixel(40, 40), Qt::red));
    // Pixel (120, 120) lies in blue's tile, which frame 0 has not drawn yet, so it is still fully
    // transparent.
    QCOMPARE(qAlpha(frame.pixel(120, 120)), 0);

    // Frames build on the ones before.
    QVERIFY(movie.jumpToNextFrame());
    frame = movie.currentImage();
    QVERIFY(fixtures::near(frame.pixel(40, 40), Qt::red));
    QVERIFY(fixtures::near(frame.pixel(120, 120), Qt::blue));
    QVERIFY(movie.jumpToNextFrame());
    // Pixel (120, 40) lies only in the third frame's green band.
    QVERIFY(fixtures::near(movie.currentImage().pixel(120, 40), Qt::green));
    // The last frame leads back to the first, on an empty canvas again.
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 0);
    QCOMPARE(qAlpha(movie.currentImage().pixel(120, 120)), 0);
    QVERIFY(movie.jumpToFrame(2));
    // Seeking to frame 2 rebuilds the canvas from the frames before it, so blue from frame 1 is
    // present.
    QVERIFY(fixtures::near(movie.currentImage().pixel(120, 120), Qt::blue));
    QVERIFY(!movie.jumpToFrame(3));
    QVERIFY(!movie.jumpToFrame(-1));
    // Both refused seeks leave the movie on frame 2.
    QCOMPARE(movie.currentFrameNumber(), 2);

    QSize canvas;
    const QImage first = QScaledWebpMovie::firstFrame(path, QSize(240, 120), &canvas);
    // The square canvas fits the shorter side of the 240 by 120 box, giving 120 by 120, and the
    // canvas size is reported through the out parameter.
    QCOMPARE(first.size(), QSize(120, 120));
    QCOMPARE(canvas, QSize(16000, 16000));
}

void TestQMovieProxy::scaledWebpRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("gif") << "anim.gif" << ReadingFixtures::gifBytes({Qt::red, Qt::blue}, {10, 10});
    QTest::newRow("still vovu") << "still.webp" << ReadingFixtures::imageBytes("WEBP");
    // The explicit length 21 is needed because the literal contains NUL bytes, at which a
    // length-less QByteArray would stop.
    QTest::newRow("cut short") << "short.webp" << QByteArray("RIFF\0\0\0\0" "WEBPVP8X" "\0\0\0\0" "\x02", 21);
    QTest::newRow("empty") << "empty.webp" << QByteArray();
}

void TestQMovieProxy::scaledWebpRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = write(name, bytes);
    QScaledWebpMovie movie;
    QVERIFY(!movie.open(path, QSize(160, 160)));
    QVERIFY(!movie.isValid());
    QCOMPARE(movie.frameCount(), 0);
    QVERIFY(movie.currentImage().isNull());
    // The static firstFrame() refuses the same files that open() refuses and returns a null image
    // for them.
    QVERIFY(QScaledWebpMovie::firstFrame(path, QSize(160, 160)).isNull());
}

// Frames come from a worker, one ahead, shrunk into the box there.
void TestQMovieProxy::prefetchingFrames()
{
    const QString path = m_dir.filePath("prefetch.gif");
    // The final argument 7 is bounded by 70 ms below, since GIF delays count hundredths of a
    // second.
    QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(400, 300), 7));
    auto source = std::make_unique<QStdMovie>();
    QVERIFY(source->open(path, "gif"));
    QPrefetchingMovie movie(std::move(source), QSize(100, 100));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.frameRect(), QRect(0, 0, 400, 300));
    QCOMPARE(movie.currentFrameNumber(), 0);
    // QMovie gives what is left of the frame's delay, less the time since it was shown.
    QVERIFY2(movie.nextFrameDelay() > 0 && movie.nextFrameDelay() <= 70, qPrintable(QString::number(movie.nextFrameDelay())));
    // 400 by 300 fitted into 100 by 100 with its aspect kept gives 100 by 75, so (50, 37) is the
    // centre of the frame.
    QCOMPARE(movie.currentImage().size(), QSize(100, 75));
    QVERIFY(fixtures::near(movie.currentImage().pixel(50, 37), Qt::red));

    const QList<QColor> order{Qt::green, Qt::blue, Qt::red};
    for (int i = 0; i < order.size(); ++i) {
        // Polls, running the event loop, until the worker has the next frame, so each step takes a
        // frame that was decoded ahead.
        QTRY_VERIFY(movie.nextFrameReady());
        QVERIFY(movie.jumpToNextFrame());
        // Steps go to frames 1, 2 and then 0 again, which is why the colour order ends with red.
        QCOMPARE(movie.currentFrameNumber(), (i + 1) % 3);
        QVERIFY(fixtures::near(movie.currentImage().pixel(50, 37), order.at(i)));
    }
    // A seek waits for its frame instead of the one decoded ahead.
    QVERIFY(movie.jumpToFrame(2));
    QVERIFY(fixtures::near(movie.currentPixmap().toImage().pixel(50, 37), Qt::blue));
    QVERIFY(movie.jumpToFrame(0));
    QVERIFY(fixtures::near(movie.currentImage().pixel(50, 37), Qt::red));
    // The refused seek leaves the movie on frame 0.
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 0);
}

// The owner's work on each frame runs where the frame is decoded ahead, not
// on the thread that shows it; a change of the work reaches the frames
// decoded after it, and each frame says which work made it.
void TestQMovieProxy::frameWorkDoneOnTheDecodingWorker()
{
    const QString path = m_dir.filePath("worked.gif");
    QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(40, 30), 7));
    auto source = std::make_unique<QStdMovie>();
    QVERIFY(source->open(path, "gif"));
    auto work = std::make_shared<QFrameWork>();
    std::atomic<int> onCaller{0};
    // turned(degrees) builds a work function that counts every call made on the test's thread and
    // returns the frame rotated by that many degrees.
    const auto turned = [&onCaller, caller = QThread::currentThread()](int degrees) {
        return [&onCaller, caller, degrees](const QImage& frame) {
            onCaller += QThread::currentThread() == caller;
            return frame.transformed(QTransform().rotate(degrees));
        };
    };
    work->set(turned(90));
    // The version is read after set(), so first identifies the 90-degree work.
    const quint64 first = work->version();
    QPrefetchingMovie movie(std::move(source), QSize(), work);
    QVERIFY(movie.isValid());

    QImage worked;
    quint64 version = 0;
    QVERIFY(work->workedFor(movie.currentImage(), &worked, &version));
    // Rotating by 90 degrees turns the 40 by 30 frame into 30 by 40.
    QCOMPARE(worked.size(), QSize(30, 40));
    QCOMPARE(version, first);
    QVERIFY(fixtures::near(worked.pixel(15, 20), Qt::red));
    // Another frame's picture has no worked form here.
    QVERIFY(!work->workedFor(QImage(40, 30, QImage::Format_RGB32), &worked, &version));

    QTRY_VERIFY(movie.nextFrameReady());
    QVERIFY(movie.jumpToNextFrame());
    QVERIFY(work->workedFor(movie.currentImage(), &worked, &version));
    QVERIFY(fixtures::near(worked.pixel(15, 20), Qt::green));

    // Decoded ahead before the change: made by the old work, and it says so.
    QTRY_VERIFY(movie.nextFrameReady());
    // The following frame was already decoded ahead under the 90-degree work, so only the frame
    // after it sees the change.
    work->set(turned(0));
    QVERIFY(movie.jumpToNextFrame());
    QVERIFY(work->workedFor(movie.currentImage(), &worked, &version));
    QCOMPARE(version, first);
    QTRY_VERIFY(movie.nextFrameReady());
    QVERIFY(movie.jumpToNextFrame());
    QVERIFY(work->workedFor(movie.currentImage(), &worked, &version));
    QCOMPARE(version, work->version());
    QCOMPARE(worked.size(), QSize(40, 30));
    // Frames run red, green, blue and back to red. This red frame was made with 0 degrees, so it
    // keeps its 40 by 30 size.
    QVERIFY(fixtures::near(worked.pixel(20, 15), Qt::red));
    QCOMPARE(onCaller.load(), 1); // the first frame only, decoded as the movie was made
}

void TestQMovieProxy::prefetchingRefusesInvalid()
{
    // Both a null source and an unopened source give an invalid movie with nothing to play.
    QPrefetchingMovie none(nullptr, QSize(100, 100));
    QVERIFY(!none.isValid());
    QCOMPARE(none.frameCount(), 0);
    QVERIFY(!none.jumpToNextFrame());
    QPrefetchingMovie unopened(std::make_unique<QStdMovie>(), QSize(100, 100));
    QVERIFY(!unopened.isValid());
    QVERIFY(unopened.currentImage().isNull());
}

namespace {

// Two frames of one picture, in whatever format a reader might give.
class OnePictureSource : public QMovieProxy
{
public:
    explicit OnePictureSource(QImage picture) : picture(std::move(picture)) { }
    QRect frameRect() const override { return picture.rect(); }
    QImage currentImage() const override { return picture; }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(picture); }
    bool jumpToFrame(int frameNumber) override
    {
        current = frameNumber;
        return frameNumber == 0 || frameNumber == 1;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return 100; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return 2; }
    bool isValid() const override { return true; }
    bool jumpToNextFrame() override { return jumpToFrame(current + 1); }
    QString lastErrorString() const override { return QString(); }

private:
    QImage picture;
    int current = 0;
};

} // namespace

void TestQMovieProxy::prefetchedFramesArePixmapReady_data()
{
    // Each row is one pixel format for the picture. The see-through rows make its right half alpha
    // 128.
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("premultiplied, opaque") << QImage::Format_ARGB32_Premultiplied << true;
    QTest::newRow("premultiplied, see-through") << QImage::Format_ARGB32_Premultiplied << false;
    QTest::newRow("straight alpha, opaque") << QImage::Format_ARGB32 << true;
    QTest::newRow("straight alpha, see-through") << QImage::Format_ARGB32 << false;
    QTest::newRow("rgb") << QImage::Format_RGB32 << true;
    QTest::newRow("grey") << QImage::Format_Grayscale8 << true;
}

// The pixmap the player takes on the GUI thread shares the worker's pixels
// (nothing searched or copied there) and shows what Qt's own pixmap shows.
void TestQMovieProxy::prefetchedFramesArePixmapReady()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, opaque);
    // A 16 by 8 gradient with red x*15 (up to 225), green y*30 (up to 210) and blue 90, built in
    // ARGB32 and then converted to the row's format.
    QImage picture(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 15, y * 30, 90, opaque || x < 8 ? 255 : 128));
    picture = picture.convertToFormat(format);

    QPrefetchingMovie movie(std::make_unique<OnePictureSource>(picture), QSize());
    QVERIFY(movie.isValid());
    for (int frame = 0; frame < 2; ++frame) {
        QTRY_VERIFY(movie.nextFrameReady());
        QVERIFY(movie.jumpToFrame(frame));
        const QImage pixels = movie.currentPixmap().toImage();
        // Equal bit pointers mean the pixmap's image shares the buffer of the decoded frame
        // instead of holding a copy.
        QCOMPARE(pixels.constBits(), movie.currentImage().constBits());
        const QImage expected = QPixmap::fromImage(picture).toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(qUnpremultiply(pixels.pixel(x, y)), qUnpremultiply(expected.pixel(x, y)));
    }
}

// Letting go of a player returns while its next frame is still decoding; the
// source is freed later, off the thread that let go.
void TestQMovieProxy::lettingGoLeavesTheDecodeInHand()
{
    auto gate = std::make_shared<DecodeGate>();
    auto movie = std::make_unique<QPrefetchingMovie>(std::make_unique<HeldMovieSource>(gate), QSize());
    QVERIFY(movie->isValid());
    // Waits until the worker has started decoding from the held source, so the reset below happens
    // mid-decode.
    gate->waitForDecode();
    // The watchdog opens the gate unless it is stopped first. If reset() blocked on the decode the
    // test would still end, and returnedWhileHeld would come out false.
    std::thread watchdog([gate] { gate->openUnlessStoppedWithin(30); });
    movie.reset();
    const bool returnedWhileHeld = !gate->isOpen();
    gate->stop();
    watchdog.join();
    QVERIFY(returnedWhileHeld);
    // Waits for the frees deferred after the movie was dropped, so the thread that freed the
    // source is known before it is checked.
    QPrefetchingMovie::waitForLeftovers();
    QVERIFY(gate->freedOnThread());
    QVERIFY(gate->freedOnThread() != QThread::currentThread());
}

void TestQMovieProxy::countedFrameNeverGiven_data()
{
    // cutInto picks which occurrence of the searched marker to cut after, with 0 as the first. The
    // file then keeps 8 + cutAt bytes from that marker onward.
    QTest::addColumn<int>("cutInto");
    QTest::addColumn<int>("cutAt");
    // Qt's reader counts the frames from their headers, but its movie
    // starts over where a frame's data is missing and says it went on.
    QTest::newRow("second frame's data cut") << 1 << 12;
    QTest::newRow("third frame's data cut") << 2 << 12;
    QTest::newRow("third frame's header cut") << 2 << 3;
}

// Every step of Qt's movie is a step to the following frame or from the
// last back to the first; a walk to a frame the file counts but never
// gives ends (the preview's prefetch went round for ever).
void TestQMovieProxy::countedFrameNeverGiven()
{
    QFETCH(int, cutInto);
    QFETCH(int, cutAt);
    const QByteArray whole = gifBytes(frameColours, {10, 10, 10}, QSize(40, 30));
    qsizetype frame = -1;
    for (int f = 0; f <= cutInto; ++f)
        frame = whole.indexOf(QByteArray("\x21\xF9\x04", 3), frame + 1);
    // indexOf gives -1 when nothing is found, so this check fails if the fixture has fewer markers
    // than the row needs.
    QVERIFY(frame > 0);
    const QString path = write(QStringLiteral("cut.gif"), whole.left(frame + 8 + cutAt));

    auto source = std::make_unique<QStdMovie>();
    QVERIFY(source->open(path, "gif"));
    const int counted = source->frameCount();
    // Allows twice the counted number of steps, which is enough to expose a skip or a wrap from
    // anywhere but the last frame, and stops at the first refused step.
    for (int step = 0; step < 2 * counted; ++step) {
        const int from = source->currentFrameNumber();
        if (!source->jumpToNextFrame())
            break;
        const int to = source->currentFrameNumber();
        QVERIFY2(to == from + 1 || (to == 0 && from == counted - 1),
                 qPrintable(QStringLiteral("%1 to %2 of %3").arg(from).arg(to).arg(counted)));
    }

    // Opening again starts the source at frame 0 before it is handed to the prefetching movie.
    QVERIFY(source->open(path, "gif"));
    QPrefetchingMovie movie(std::move(source), QSize(100, 100));
    QVERIFY(movie.isValid());
    // Played as the viewer plays it: each next frame once it is ready.
    for (int step = 0; step < 2 * counted; ++step) {
        QTRY_VERIFY_WITH_TIMEOUT(movie.nextFrameReady(), 30000);
        if (!movie.jumpToNextFrame())
            break;
    }
    // A seek to the last frame counted ends too, given or not.
    QTRY_VERIFY_WITH_TIMEOUT(movie.nextFrameReady(), 30000);
    // The seek must return even when the frame never comes, leaving the current frame inside the
    // counted range.
    movie.jumpToFrame(counted - 1);
    QVERIFY(movie.currentFrameNumber() < counted);
}

namespace {

// Counts three frames and gives two: the step past the second comes back
// to the first, and says it went on, as Qt's movie does for a cut file.
// Gives up after many steps so that a walk that never ends still fails.
class StartsOverSource : public QMovieProxy
{
public:
    // steps is shared with the test, which reads the count after the movie has walked.
    explicit StartsOverSource(std::shared_ptr<std::atomic<int>> steps) : steps(std::move(steps)) { }
    QRect frameRect() const override { return QRect(0, 0, 8, 8); }
    QImage currentImage() const override
    {
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(current == 0 ? Qt::red : Qt::green);
        return frame;
    }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(currentImage()); }
    bool jumpToFrame(int frameNumber) override
    {
        current = frameNumber;
        return frameNumber == 0 || frameNumber == 1;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return 10; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return 3; }
    bool isValid() const override { return true; }
    // Each step toggles between 0 and 1 whatever frame was asked for, until more than 100000 steps
    // have been taken.
    bool jumpToNextFrame() override
    {
        if (++*steps > 100000)
            return false;
        current = current == 0 ? 1 : 0;
        return true;
    }
    QString lastErrorString() const override { return QString(); }

private:
    std::shared_ptr<std::atomic<int>> steps;
    int current = 0;
};

} // namespace

void TestQMovieProxy::prefetchingWalkStopsWhereTheSourceStartsOver()
{
    auto steps = std::make_shared<std::atomic<int>>(0);
    QPrefetchingMovie movie(std::make_unique<StartsOverSource>(steps), QSize());
    QVERIFY(movie.isValid());
    // The first step is taken only once the frame decoded ahead is ready.
    QTRY_VERIFY(movie.nextFrameReady());
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 1);
    QTRY_VERIFY(movie.nextFrameReady());
    // Frame 2 never comes: refused after the one step that went back.
    QVERIFY(!movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 1);
    // At most three steps shows the walk ahead stopped where the source started over instead of
    // circling until the 100000 cut-off.
    QVERIFY2(*steps <= 3, qPrintable(QString::number(*steps)));
}

// Supplies main() and the application object that the QPixmap calls in these tests need.
QTEST_MAIN(TestQMovieProxy)
#include "tst_qmovieproxy.moc"
