#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqwebpframereader.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/libwebpframes.h"
#include "tests/testsupport/noiseimage.h"

namespace {

struct Frame
{
    QImage pixels;
    QPoint at;
    bool blend = false;
    bool dispose = false;
};

// An animated VovU of the given frames, losslessly, each placed, blended
// and disposed of as asked.
bool writeFrames(const QString& path, const QSize& canvas, const QList<Frame>& frames)
{
    WebPMux* mux = WebPMuxNew();
    bool ok = WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height()) == WEBP_MUX_OK;
    WebPMuxAnimParams params{0xFF102030u, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (const Frame& f : frames) {
        if (!ok)
            break;
        const QImage image = f.pixels.convertToFormat(QImage::Format_ARGB32);
        uint8_t* data = nullptr;
        const size_t size = WebPEncodeLosslessBGRA(image.constBits(), image.width(), image.height(),
                                                   int(image.bytesPerLine()), &data);
        WebPMuxFrameInfo frame{};
        frame.bitstream = {data, size};
        frame.x_offset = f.at.x();
        frame.y_offset = f.at.y();
        frame.duration = 40;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = f.dispose ? WEBP_MUX_DISPOSE_BACKGROUND : WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = f.blend ? WEBP_MUX_BLEND : WEBP_MUX_NO_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(data);
    }
    return writeAssembledMux(mux, path, ok);
}

QImage opaqueNoise(const QSize& size, quint32 seed)
{
    return noiseImage(size, seed).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of any premultiplied sample of two pictures of a size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = x.constScanLine(row);
        const auto* q = y.constScanLine(row);
        for (qsizetype i = 0; i < x.bytesPerLine(); ++i)
            largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
    }
    return largest;
}

} // namespace

// The workers' own reader of VovU animation frames: the frames are those of
// libwebp's animation decoder, and a stop is seen within a frame.
class TestIQWebpFrameReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPipelineTypes();
    }

    void sameFramesAsLibwebp_data();
    void sameFramesAsLibwebp();
    void refusesOtherFiles();
    void stopWithinFrame();
    void framesAsStillsSameAsQt_data();
    void framesAsStillsSameAsQt();
    void exportStopsBeforeNextFrame_data();
    void exportStopsBeforeNextFrame();

private:
    QTemporaryDir dir;
};

void TestIQWebpFrameReader::sameFramesAsLibwebp_data()
{
    QTest::addColumn<QList<Frame>>("frames");
    const QImage clear = fixtures::solid(QSize(6, 4), QColor(0, 0, 255, 90));
    const QImage half = noiseImage(QSize(10, 8), 3);
    const QImage opaque = opaqueNoise(QSize(12, 6), 5);
    const QImage full = opaqueNoise(QSize(24, 16), 9);
    QTest::newRow("opaque, overlapping") << QList<Frame>{{full, {0, 0}}, {opaque, {4, 2}}, {opaque, {10, 8}}};
    QTest::newRow("opaque, disposed")
        << QList<Frame>{{full, {0, 0}, false, true}, {opaque, {4, 2}, false, true}, {opaque, {2, 6}}};
    QTest::newRow("alpha, blended") << QList<Frame>{
        {half, {0, 0}, true}, {clear, {4, 2}, true}, {half, {12, 6}, true}, {clear, {2, 10}, true}};
    QTest::newRow("alpha, not blended")
        << QList<Frame>{{half, {2, 2}}, {clear, {4, 2}}, {half, {8, 6}}};
    QTest::newRow("alpha, first frame in a corner")
        << QList<Frame>{{clear, {2, 2}, true}, {half, {8, 4}, true}};
    QTest::newRow("alpha, disposed") << QList<Frame>{
        {half, {0, 0}, true, true}, {clear, {4, 2}, true, true}, {opaque, {6, 4}, false, true}, {half, {4, 4}, true}};
}

// Laid out as libwebp's own animation decoder composes them (disposed
// areas clear, whether or not the frame has alpha), within a level of its
// blending, which rounds its own way.
void TestIQWebpFrameReader::sameFramesAsLibwebp()
{
    QFETCH(QList<Frame>, frames);
    const QString path = dir.filePath(QString("%1.webp").arg(QTest::currentDataTag()));
    QVERIFY(writeFrames(path, QSize(24, 16), frames));
    const QList<QImage> expected = libwebpFrames(path);
    QCOMPARE(expected.size(), frames.size());

    IQWebpFrameReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.frameCount(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        const QImage frame = reader.readNext();
        QCOMPARE(frame.size(), expected.at(i).size());
        QVERIFY2(largestDifference(frame, expected.at(i)) <= 1, qPrintable(QString("frame %1").arg(i + 1)));
    }
    QVERIFY(reader.readNext().isNull());
}

void TestIQWebpFrameReader::refusesOtherFiles()
{
    const QString still = dir.filePath("still.webp");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(still));
    const QString gif = dir.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(gif, {Qt::red, Qt::green}, QSize(8, 8)));
    const QString anim = dir.filePath("anim.webp");
    QVERIFY(fixtures::writeAnimatedWebp(anim, {Qt::red, Qt::green}, QSize(8, 8)));

    IQWebpFrameReader reader;
    QVERIFY(!reader.open(still));
    QVERIFY(!reader.open(gif));
    QVERIFY(!reader.open(dir.filePath("missing.webp")));
    QVERIFY(reader.readNext().isNull());
    QVERIFY(reader.open(anim));
    QCOMPARE(reader.readNext(), QImageReader(anim).read());
}

// A frame of noise decodes in several steps; the stop asked after the
// first of them is honoured before the frame is finished.
void TestIQWebpFrameReader::stopWithinFrame()
{
    const QString path = dir.filePath("noise.webp");
    const QImage noise = noiseImage(QSize(256, 256), 11);
    QVERIFY(writeFrames(path, QSize(256, 256), {{noise, {0, 0}}, {noiseImage(QSize(256, 256), 12), {0, 0}}}));
    QImageReader qt(path);
    const QImage first = qt.read();
    const QImage second = qt.read();
    QVERIFY(!second.isNull());
    IQWebpFrameReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.readNext(), first);
    int asked = 0;
    reader.setStopCheck([&asked] { return ++asked > 2; });
    QVERIFY(reader.readNext().isNull());
    // Looked at on the way in and once between decode steps, then stopped.
    QCOMPARE(asked, 3);

    // The same frame, not stopped, decodes in full, in many steps.
    IQWebpFrameReader whole;
    QVERIFY(whole.open(path));
    QVERIFY(!whole.readNext().isNull());
    int steps = 0;
    whole.setStopCheck([&steps] { return ++steps < 0; });
    QCOMPARE(whole.readNext(), second);
    QVERIFY(steps > 4);
}

void TestIQWebpFrameReader::framesAsStillsSameAsQt_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("export, every frame") << false;
    QTest::newRow("batch, frames as stills") << true;
}

// Each frame of a VovU animation written as a still file of its own holds
// the frame Qt's reader gives: partial frames blended onto and cleared from
// the canvas in order, none read twice or left out.
void TestIQWebpFrameReader::framesAsStillsSameAsQt()
{
    QFETCH(bool, batch);
    QTemporaryDir output;
    const QString source = dir.filePath("stills.webp");
    const QImage clear = fixtures::solid(QSize(6, 4), QColor(0, 0, 255, 90));
    const QImage half = noiseImage(QSize(10, 8), 3);
    QVERIFY(writeFrames(source, QSize(24, 16),
                        {{half, {0, 0}, true, true}, {clear, {4, 2}, true}, {half, {12, 6}, true, true},
                         {opaqueNoise(QSize(8, 8), 4), {2, 6}}}));
    QImageReader qt(source);
    QList<QImage> expected;
    for (QImage frame = qt.read(); !frame.isNull(); frame = qt.read())
        expected << frame;
    QCOMPARE(expected.size(), 4);

    IQConvertSettings settings;
    QString stem = "out";
    if (batch) {
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = 1;
        options->outputFolder = output.path();
        IQConvertThread worker({source}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        worker.run();
        QCOMPARE(failed.size(), 0);
        stem = "stills";
    } else {
        IQImageFile file(source);
        IQExportOptions options;
        options.format = 1;
        options.exportMode = 1;
        options.outputFolder = output.path();
        options.fileName = stem;
        IQExportThread worker(&file, &settings, QImage(), options);
        QSignalSpy finished(&worker, &IQExportThread::saveFinished);
        worker.run();
        QVERIFY(finished.size() == 1 && finished[0][2].toBool());
    }
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        const QImage written(output.filePath(QString("%1_%2.png").arg(stem).arg(k + 1)));
        QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), expected.at(k));
    }
}

void TestIQWebpFrameReader::exportStopsBeforeNextFrame_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("gif") << 4 << 2 << QStringList();
    QTest::newRow("vovu") << 5 << 2 << QStringList();
    // Frames written as files before the stop stay; no later one is read.
    QTest::newRow("png frames") << 1 << 1 << QStringList{"out_1.png"};
}

// Stopped once the first frame is in: the export ends without reading the
// next frame of the VovU source, and an animation's target is not written.
void TestIQWebpFrameReader::exportStopsBeforeNextFrame()
{
    QFETCH(int, format);
    QFETCH(int, mode);
    QFETCH(QStringList, left);
    QTemporaryDir output;
    const QString source = dir.filePath("export.webp");
    QVERIFY(writeFrames(source, QSize(64, 64),
                        {{opaqueNoise(QSize(64, 64), 1), {0, 0}}, {opaqueNoise(QSize(64, 64), 2), {0, 0}},
                         {opaqueNoise(QSize(64, 64), 3), {0, 0}}}));
    IQImageFile file(source);
    IQExportOptions options;
    options.format = format;
    options.exportMode = mode;
    options.outputFolder = output.path();
    options.fileName = "out";
    IQConvertSettings settings;
    auto* worker = new IQExportThread(&file, &settings, QImage(), options);
    worker->setAutoDelete(false);
    connect(worker, &IQExportThread::saving, worker, [worker] { worker->stop(); }, Qt::DirectConnection);
    QSignalSpy saving(worker, &IQExportThread::saving);
    QSignalSpy finished(worker, &IQExportThread::saveFinished);
    worker->start();
    // A busy machine may start the worker late.
    QVERIFY(finished.wait(60000));
    QVERIFY(worker->wait());
    QCOMPARE(saving.size(), 1);
    QVERIFY(!finished[0][2].toBool());
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), left);
    delete worker;
}

QTEST_MAIN(TestIQWebpFrameReader)
#include "tst_iqwebpframereader.moc"
