// QT_STATICPLUGIN makes moc emit the static form of the test-only plug-in
// below, a reader whose allocations fail.
#define QT_STATICPLUGIN

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageIOPlugin>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/iqheapsettings.h"
#include "pipeline/iqconvertthread.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/pathreads.h"

// Memory that runs out inside a read, on every path: a reader whose
// allocation fails (a plug-in that throws, or any allocation of the
// program's own readers past a size) ends in a refusal that says why, never
// in the end of the program or a failure without a reason. Each read runs
// in a child process, so one that ends the program fails its row only.

namespace {

// Allocations of at least this many bytes fail while it is above 0.
std::atomic<size_t> failingFrom{0};

void* allocate(std::size_t size)
{
    const size_t from = failingFrom.load(std::memory_order_relaxed);
    if (from > 0 && size >= from)
        throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

// A PNG of 16 384 x 8 pixels of 16-bit RGBA, rows of a pattern.
QByteArray widePng()
{
    QImage image(16384, 8, QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromRgba64(quint16(x * 4), quint16(y * 8000), 30000, 65535 - x));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "png") ? bytes : QByteArray();
}

// A file for the plug-in: its mark, then what fails: "read" (the first
// frame's pixels), "size" (the header's size as well) or "frame" (the
// second of two frames).
QByteArray failingFile(const QByteArray& what)
{
    return "IQFAILS:" + what + '\n' + hostile::letters(64, 7);
}

class FailingHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!device() || !device()->peek(8).startsWith("IQFAILS:"))
            return false;
        setFormat("iqfails");
        return true;
    }

    bool read(QImage* image) override
    {
        const QByteArray what = failure();
        if (what == "read" || what == "size" || (what == "frame" && frame > 0))
            throw std::bad_alloc();
        *image = QImage(64, 64, QImage::Format_RGB32);
        image->fill(qRgb(40, 120, 200));
        ++frame;
        return true;
    }

    QVariant option(ImageOption option) const override
    {
        if (option == Size) {
            if (failure() == "size")
                throw std::bad_alloc();
            return QSize(64, 64);
        }
        if (option == ImageFormat)
            return QImage::Format_RGB32;
        return QVariant();
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == ImageFormat; }
    int imageCount() const override { return failure() == "frame" ? 2 : 1; }
    int loopCount() const override { return 0; }
    int nextImageDelay() const override { return 100; }
    int currentImageNumber() const override { return frame; }
    bool jumpToNextImage() override { return frame + 1 < imageCount(); }

private:
    QByteArray failure() const
    {
        const QByteArray head = device() ? device()->peek(32) : QByteArray();
        return head.mid(8, head.indexOf('\n') - 8);
    }

    int frame = 0;
};

} // namespace

class FailingPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "iqfails.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (format == "iqfails")
            return CanRead;
        return device && device->isReadable() && device->peek(8).startsWith("IQFAILS:") ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new FailingHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

Q_IMPORT_PLUGIN(FailingPlugin)

namespace {

using namespace pathreads;

const QString kReadInChild = QStringLiteral("--read-in-child");

// The child's side: with allocations of failFrom bytes or more failing
// (none when 0), reads the file on the path and prints the outcome as
// "read" or "not read", a tab and the refusal.
int readInChild(const QStringList& arguments)
{
    QStandardPaths::setTestModeEnabled(true);
    IQHeapSettings::apply();
    const QString path = arguments.value(2);
    const QString file = arguments.value(3);
    const QString output = arguments.value(4);
    failingFrom = size_t(arguments.value(5).toULongLong());
    Outcome outcome;
    if (path == "animated batch") {
        // Frames after the first are read while the file is written.
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output;
        options->format = int(IQOutputFormat::Gif);
        IQConvertSettings settings;
        IQConvertThread worker({file}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy written(&worker, &IQConvertThread::convertWritten);
        worker.run();
        outcome.read = !written.isEmpty();
        if (!failed.isEmpty())
            outcome.refusal = failed[0][2].toString();
    } else if (path == "every frame exported") {
        IQImageFile document(file);
        const EditingRead read = readForEditing(&document);
        outcome.refusal = read.refusal;
        IQExportOptions options;
        options.format = int(IQOutputFormat::Png);
        options.exportMode = int(IQExportMode::EveryFrame);
        options.outputFolder = output;
        options.fileName = "exported";
        IQConvertSettings settings;
        IQExportThread worker(&document, &settings, read.image, options);
        QSignalSpy finished(&worker, &IQExportThread::saveFinished);
        QSignalSpy failed(&worker, &IQExportThread::saveFailed);
        worker.run();
        outcome.read = !finished.isEmpty() && finished[0][2].toBool();
        if (!failed.isEmpty())
            outcome.refusal = failed[0][0].toString();
    } else {
        outcome = runPath(path, file, output);
    }
    QThreadPool::globalInstance()->waitForDone();
    failingFrom = 0;
    const QByteArray line = QByteArray(outcome.read ? "read" : "not read") + '\t'
        + outcome.refusal.simplified().toUtf8() + '\n';
    fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}

} // namespace

class TestOutOfMemoryReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(files.isValid());
    }

    // Each row: what fails, on which path: the plug-in's reading of the
    // first frame, of the header's size, or of the second frame while the
    // first is written; or any allocation past 64 KB, which the weighing
    // every path asks first makes for a PNG.
    void refusedWithItsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qulonglong>("failFrom");
        for (const QString& path : kPaths)
            QTest::addRow("plug-in read/%s", qPrintable(path)) << "read.iqfails" << failingFile("read") << path
                                                               << qulonglong(0);
        for (const char* path : {"facts", "thumbnail", "editing"})
            QTest::addRow("plug-in size/%s", path) << "size.iqfails" << failingFile("size") << QString(path)
                                                   << qulonglong(0);
        for (const char* path : {"animated batch", "every frame exported"})
            QTest::addRow("plug-in second frame/%s", path) << "frame.iqfails" << failingFile("frame") << QString(path)
                                                           << qulonglong(0);
        // Refused by its weighing: the first buffer past 64 KB fails.
        const QByteArray png = widePng();
        for (const QString& path : kPaths)
            QTest::addRow("weighing/%s", qPrintable(path)) << "weighed.png" << png << path << qulonglong(64 * 1024);
    }

    void refusedWithItsReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(qulonglong, failFrom);
        QVERIFY(!bytes.isEmpty());
        const QString file = files.filePath(name);
        if (!QFile::exists(file)) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        }
        QTemporaryDir output;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains("XDG_RUNTIME_DIR"))
            environment.insert("XDG_RUNTIME_DIR", files.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {kReadInChild, path, file, output.path(), QString::number(failFrom)});
        // A watchdog, not a measure: a child still running after minutes hangs.
        QVERIFY(child.waitForFinished(10 * 60 * 1000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the failed allocation ended the program");
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\t');
        const bool read = said.value(0) == "read";
        const QString refusal = QString::fromUtf8(said.value(1));
        qInfo("%s%s", read ? "read" : "not read", qPrintable(refusal.isEmpty() ? QString() : ": " + refusal));
        QVERIFY2(!read, "read, though an allocation failed");
        QCOMPARE(refusal, IQConvertThread::outOfMemoryText());
        QVERIFY2(QDir(output.path()).isEmpty() || path == "animated batch" || path == "every frame exported",
                 "refused, yet a file was written");
    }

private:
    QTemporaryDir files;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (app.arguments().value(1) == kReadInChild)
        return readInChild(app.arguments());
    TestOutOfMemoryReads test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_outofmemoryreads.moc"
