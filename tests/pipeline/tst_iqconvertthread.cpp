#include <QDir>
#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "iqbatchoptions.h"
#include "iqconvertengine.h"
#include "iqconvertthread.h"
#include "workerfixtures.h"

namespace {

QStringList outputNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

// Every frame of a file, read the way a viewer would.
QList<QImage> framesOf(const QString& path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames << frame;
    }
    return frames;
}

} // namespace

class TestIQConvertThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void naming_data();
    void naming();
    void framesAsStills_data();
    void framesAsStills();
    void animations_data();
    void animations();
    void gifOntoItselfKeepsEveryFrame();
    void orientationApplied();
    void settingsApplied();
    void stopDuringThirdOfFive();
    void emptyListOnlyFinishes();
    void formatWithoutWriterReportsEverySource();
    void workerOwnsItsCopies();
    void engineHandedInIsTakenOver();
    void startedAsThread();

private:
    IQBatchOptions* options = nullptr;
    QTemporaryDir source;
    QTemporaryDir output;
};

void TestIQConvertThread::init()
{
    options = IQBatchOptions::instance();
    options->reset();
    options->outputFolder = output.path();
    options->format = 0;
    options->overwrite = false;
    for (const QString& name : QDir(output.path()).entryList(QDir::Files))
        QFile::remove(output.filePath(name));
    for (const QString& name : QDir(source.path()).entryList(QDir::Files))
        QFile::remove(source.filePath(name));
}

void TestIQConvertThread::naming_data()
{
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected"); // every file in the output folder afterwards

    QTest::newRow("rename off") << false << "web_" << "x" << 5 << false << QStringList()
                                << QStringList{"a.jpg", "c.jpg"};
    QTest::newRow("prefix, own names") << true << "web_" << QString() << 1 << false << QStringList()
                                       << QStringList{"web_a.jpg", "web_c.jpg"};
    // The unreadable middle source does not take a number.
    QTest::newRow("new name from 5") << true << QString() << "holiday" << 5 << false << QStringList()
                                     << QStringList{"holiday_5.jpg", "holiday_6.jpg"};
    QTest::newRow("taken name steps to _1") << false << QString() << QString() << 1 << false
                                            << QStringList{"a.jpg"}
                                            << QStringList{"a.jpg", "a_1.jpg", "c.jpg"};
    QTest::newRow("_1 taken too steps to _2") << false << QString() << QString() << 1 << false
                                              << QStringList{"a.jpg", "a_1.jpg"}
                                              << QStringList{"a.jpg", "a_1.jpg", "a_2.jpg", "c.jpg"};
    QTest::newRow("overwrite replaces") << false << QString() << QString() << 1 << true
                                        << QStringList{"a.jpg"} << QStringList{"a.jpg", "c.jpg"};
}

void TestIQConvertThread::naming()
{
    QFETCH(bool, renameEnabled);
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);

    const QStringList files{source.filePath("a.png"), source.filePath("broken.jpg"), source.filePath("c.png")};
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::red).save(files[0]));
    QVERIFY(fixtures::writeUndecodable(files[1]));
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::blue).save(files[2]));
    for (const QString& name : existing)
        QVERIFY(fixtures::writeBytes(output.filePath(name), "old"));

    IQConvertSettings settings;
    settings.renameEnabled = renameEnabled;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameStart = start;
    options->overwrite = overwrite;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(converting[i][0].toInt(), i);
        QCOMPARE(converting[i][1].toString(), files[i]);
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    QCOMPARE(finished[0][1].toStringList(), QStringList{files[1]});
    QCOMPARE(outputNames(output.path()), expected);
    for (const QString& name : expected) {
        if (!existing.contains(name) || overwrite)
            QCOMPARE(QImage(output.filePath(name)).size(), QSize(20, 10));
        else
            QCOMPARE(QFile(output.filePath(name)).size(), 3);
    }
}

void TestIQConvertThread::framesAsStills_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("gif to png") << "anim.gif" << 1;
    QTest::newRow("tiff pages to png") << "anim.tif" << 1;
    QTest::newRow("vovu to jpg") << "anim.webp" << 0;
    QTest::newRow("gif to tif") << "anim.gif" << 3;
}

void TestIQConvertThread::framesAsStills()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(24, 16);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size));
    else
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));

    IQConvertSettings settings;
    settings.renamePrefix = "web_";
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    const QString extension = format == 1 ? "png" : format == 3 ? "tif" : "jpg";
    QStringList expected;
    for (int k = 1; k <= 3; ++k)
        expected << QString("web_anim_%1.%2").arg(k).arg(extension);
    QCOMPARE(outputNames(output.path()), expected);
    for (int k = 0; k < 3; ++k) {
        const QImage frame(output.filePath(expected[k]));
        QCOMPARE(frame.size(), size);
        QVERIFY2(fixtures::near(frame.pixel(12, 8), colors[k]), qPrintable(expected[k]));
    }
}

void TestIQConvertThread::animations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("brokenPage");
    QTest::addColumn<QList<QColor>>("expected");
    QTest::addColumn<bool>("failed");
    const QList<QColor> all{Qt::red, Qt::green, Qt::blue};
    QTest::newRow("gif to gif") << "anim.gif" << 4 << -1 << all << false;
    QTest::newRow("gif to vovu") << "anim.gif" << 5 << -1 << all << false;
    QTest::newRow("vovu to gif") << "anim.webp" << 4 << -1 << all << false;
    QTest::newRow("tiff pages to vovu") << "anim.tif" << 5 << -1 << all << false;
    QTest::newRow("still to vovu") << "still.png" << 5 << -1 << QList<QColor>{Qt::red} << false;
    // An unreadable frame becomes black in a GIF, which is then complete;
    // VovU leaves it out, and the source is reported.
    QTest::newRow("unreadable page to gif")
        << "anim.tif" << 4 << 2 << QList<QColor>{Qt::red, Qt::green, Qt::black} << false;
    QTest::newRow("unreadable page to vovu")
        << "anim.tif" << 5 << 2 << QList<QColor>{Qt::red, Qt::green} << true;
}

void TestIQConvertThread::animations()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, brokenPage);
    QFETCH(QList<QColor>, expected);
    QFETCH(bool, failed);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(32, 24);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size, brokenPage));
    else if (name.endsWith("webp"))
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));

    IQConvertSettings settings;
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][1].toStringList(), failed ? QStringList{path} : QStringList());
    const QString base = QFileInfo(path).completeBaseName();
    const QString out = output.filePath(base + (format == 4 ? ".gif" : ".webp"));
    QCOMPARE(outputNames(output.path()), QStringList{QFileInfo(out).fileName()});
    const QList<QImage> written = framesOf(out);
    QCOMPARE(written.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE(written[k].size(), size);
        QVERIFY2(fixtures::near(written[k].pixel(16, 12), expected[k], 40), qPrintable(QString::number(k)));
    }
}

void TestIQConvertThread::gifOntoItselfKeepsEveryFrame()
{
    const QString path = source.filePath("anim.gif");
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    QVERIFY(fixtures::writeGif(path, colors, QSize(32, 32)));
    IQConvertSettings settings;
    options->format = 4;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    worker.run();

    QCOMPARE(outputNames(source.path()), QStringList{"anim.gif"});
    const QList<QImage> written = framesOf(path);
    QCOMPARE(written.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY(fixtures::near(written[k].pixel(16, 16), colors[k], 40));
}

void TestIQConvertThread::orientationApplied()
{
    const QString path = source.filePath("turned.jpg");
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::solid(QSize(60, 40), Qt::red), 6));
    IQConvertSettings settings;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    QCOMPARE(QImage(output.filePath("turned.png")).size(), QSize(40, 60));
}

void TestIQConvertThread::settingsApplied()
{
    const QString path = source.filePath("big.png");
    QVERIFY(fixtures::solid(QSize(200, 100), Qt::green).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    settings.borderWidth = 2;
    settings.borderColor = Qt::blue;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    const QImage out(output.filePath("big.png"));
    QCOMPARE(out.size(), QSize(50, 25));
    QVERIFY(fixtures::near(out.pixel(0, 0), Qt::blue));
    QVERIFY(fixtures::near(out.pixel(25, 12), Qt::green));
}

void TestIQConvertThread::stopDuringThirdOfFive()
{
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        files << source.filePath(QString("s%1.png").arg(i));
        QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files.last()));
    }
    IQConvertSettings settings;
    IQConvertThread worker(files, &settings, options);
    connect(&worker, &IQConvertThread::converting, &worker, [&worker](int index) {
        if (index == 2)
            worker.stop();
    }, Qt::DirectConnection);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), 3);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    // Stopped right after its first read: the third source is not written.
    QCOMPARE(outputNames(output.path()), (QStringList{"s0.jpg", "s1.jpg"}));
    QVERIFY(finished[0][1].toStringList().isEmpty());
}

void TestIQConvertThread::emptyListOnlyFinishes()
{
    IQConvertSettings settings;
    IQConvertThread worker({}, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QCOMPARE(converting.size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][0].toStringList().isEmpty());
}

void TestIQConvertThread::formatWithoutWriterReportsEverySource()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    options->format = 8;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QVERIFY(outputNames(output.path()).isEmpty());
    QCOMPARE(finished[0][1].toStringList(), QStringList{path});
}

void TestIQConvertThread::workerOwnsItsCopies()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    settings.renameNewName = "first";
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    // What the screen does after Cancel must not reach the running worker.
    settings.renameNewName = "second";
    options->format = 0;
    options->outputFolder = source.path();
    worker.run();
    QCOMPARE(outputNames(output.path()), QStringList{"first_1.png"});
}

void TestIQConvertThread::engineHandedInIsTakenOver()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(100, 50), Qt::red).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    options->format = 1;
    // The screen hands in an engine over its own record.
    QPointer<IQConvertEngine> engine = new IQConvertEngine(&settings);
    IQConvertThread worker({path}, &settings, options, engine);
    QVERIFY(engine.isNull());
    settings.resizeWidth = 10; // edited after Cancel: must not reach the worker
    worker.run();
    QCOMPARE(QImage(output.filePath("a.png")).size(), QSize(50, 25));
}

void TestIQConvertThread::startedAsThread()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    auto* worker = new IQConvertThread({path, source.filePath("missing.png")}, &settings, options);
    QStringList failed;
    bool done = false;
    QObject receiver;
    connect(worker, &IQConvertThread::convertFinished, &receiver,
            [&](const QStringList&, const QStringList& failedFiles) { failed = failedFiles; done = true; });
    QSignalSpy threadFinished(worker, &QThread::finished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QPointer<IQConvertThread> alive(worker);
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(failed, QStringList{source.filePath("missing.png")});
    QTRY_COMPARE(threadFinished.size(), 1);
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(outputNames(output.path()), QStringList{"a.jpg"});
}

QTEST_MAIN(TestIQConvertThread)
#include "tst_iqconvertthread.moc"
