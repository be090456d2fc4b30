#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "codecs/iqchildreader.h"
#include "codecs/iqprobedfile.h"
#include "core/iqheapsettings.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqexportoptions.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qmovieproxy.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/pathreads.h"
#include "tests/testsupport/peakmemory.h"

// The kinds no header bounds are read in a child process: documents and
// drawing programs that exhaust the stack, the memory or the processor
// end no path of the program, which stays within 3 s of processor time and
// 400 MB while each is read or refused with its reason; and an ordinary
// picture of these kinds comes out as Qt's reader draws it.

namespace {

using namespace pathreads;

const QString kRowInProcess = QStringLiteral("--row-in-process");

// The row's side, in a process of its own: runs the path on a worker and
// prints "read" or "not read", its processor time, its peak and the
// refusal, tab-separated on one line.
int rowInProcess(const QStringList& arguments)
{
    QStandardPaths::setTestModeEnabled(true);
    IQHeapSettings::apply();
    Outcome outcome;
    MemoryPeak memory;
    memory.start();
    const qint64 cpu = processCpuMs();
    onWorker([&] { outcome = runPath(arguments.value(2), arguments.value(3), arguments.value(4)); });
    QThreadPool::globalInstance()->waitForDone();
    const QByteArray line = QByteArray(outcome.read ? "read" : "not read") + '\t'
        + QByteArray::number(processCpuMs() - cpu) + '\t' + QByteArray::number(MemoryPeak::ofProcess()) + '\t'
        + outcome.refusal.simplified().toUtf8() + '\n';
    fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}

// Every frame of the file with its delay, and the loop count, as reader gives them.
struct Frames
{
    QList<QImage> images;
    QList<int> delays;
    int loops = 0;
};

Frames framesOf(QImageReader& reader, const QSize& size)
{
    Frames frames;
    if (size.isValid())
        reader.setScaledSize(size);
    for (int i = 0; i < 100; ++i) {
        QImage image;
        if (!reader.read(&image))
            break;
        frames.images.append(image.convertToFormat(QImage::Format_ARGB32));
        frames.delays.append(reader.nextImageDelay());
    }
    frames.loops = reader.loopCount();
    return frames;
}

QByteArray ordinarySvg()
{
    return hostile::svgDocument(
        64, 48,
        "<defs><linearGradient id=\"l\"><stop offset=\"0\" stop-color=\"#f80\"/><stop offset=\"1\" "
        "stop-color=\"#08f\"/></linearGradient></defs><rect width=\"64\" height=\"48\" fill=\"url(#l)\"/>"
        "<circle cx=\"40\" cy=\"26\" r=\"14\" fill=\"#2a4\" stroke=\"#000\" stroke-width=\"3\"/>"
        "<path d=\"M4 44 L20 4 L30 44 Z\" fill=\"#c2c\" fill-opacity=\"0.6\"/>");
}

// Three frames of different pictures and delays, looping twice.
QByteArray ordinaryMng()
{
    QByteArray chunks = pngchunks::chunk("TERM", QByteArray("\x03\x00", 2) + hostile::be32(0) + hostile::be32(2));
    const quint32 delays[] = {100, 250, 40};
    for (int i = 0; i < 3; ++i)
        chunks += pngchunks::chunk("FRAM", QByteArray("\x01\x00\x02\x00\x00\x00", 6) + hostile::be32(delays[i]))
            + hostile::mngObject(24, 16, 5 + i * 3);
    return hostile::mng(24, 16, 1000, chunks);
}

} // namespace

class TestChildDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        IQHeapSettings::apply();
        QVERIFY(files.isValid());
        QVERIFY2(QFileInfo(IQChildReader::program()).isExecutable(), qPrintable(IQChildReader::program()));
    }

    // An ordinary SVG and MNG animation come out through the child as Qt's
    // reader draws them here: the same pixels, frames, delays and loops.
    void ordinaryPicturesAsQtDrawsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::newRow("svg") << ordinarySvg() << "svg" << QByteArrayLiteral("svg") << QSize() << 1;
        QTest::newRow("svg shrunk") << ordinarySvg() << "svg" << QByteArrayLiteral("svg") << QSize(32, 24) << 1;
        QTest::newRow("svg enlarged") << ordinarySvg() << "svg" << QByteArrayLiteral("svg") << QSize(256, 192) << 1;
        QTest::newRow("svgz") << hostile::gzipped(ordinarySvg()) << "svgz" << QByteArrayLiteral("svgz") << QSize()
                              << 1;
        QTest::newRow("mng animation") << ordinaryMng() << "mng" << QByteArrayLiteral("mng") << QSize() << 3;
    }

    void ordinaryPicturesAsQtDrawsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, kind);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        const QString path = write(QString("ordinary.%1").arg(suffix), bytes);
        QVERIFY(!path.isEmpty());

        QImageReader inProcess(path, kind);
        const Frames expected = framesOf(inProcess, size);
        QCOMPARE(expected.images.size(), frames);

        Frames child;
        QByteArray key;
        onWorker([&] {
            QFile file(path);
            QImageReader reader;
            IQProbedFile::setSource(reader, file);
            key = reader.format();
            child = framesOf(reader, size);
        });
        QCOMPARE(IQChildReader::kindOfKey(key), kind);
        QCOMPARE(child.images.size(), expected.images.size());
        for (int i = 0; i < expected.images.size(); ++i)
            QVERIFY2(child.images[i] == expected.images[i], qPrintable(QString("frame %1 differs").arg(i)));
        QCOMPARE(child.delays, expected.delays);
        QCOMPARE(child.loops, expected.loops);
        // The pictures are not blank: the frames differ from each other.
        if (frames > 1)
            QVERIFY(child.images[0] != child.images[1]);
    }

    // Each carrier through every path, each row in a process of its own so
    // that a signal fails only its row: no signal, within 3 s of processor
    // time and 400 MB for the program's own process, read or refused with
    // its reason. Ordinary files are read on every path.
    void carriersThroughEveryPath_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("path");
        QStringList carriers = hostile::childCarriers();
        carriers << "ordinary svg"
                 << "ordinary mng";
        for (const QString& carrier : carriers)
            for (const QString& path : kPaths)
                QTest::addRow("%s/%s", qPrintable(carrier), qPrintable(path)) << carrier << path;
    }

    void carriersThroughEveryPath()
    {
        QFETCH(QString, carrier);
        QFETCH(QString, path);
        const QString file = carrierFile(carrier);
        QVERIFY(!file.isEmpty());
        QTemporaryDir output;
        QProcess row;
        row.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        row.start(QCoreApplication::applicationFilePath(), {kRowInProcess, path, file, output.path()});
        // A watchdog, not a measure: a row still running after minutes hangs.
        QVERIFY(row.waitForFinished(10 * 60 * 1000));
        QVERIFY2(row.exitStatus() == QProcess::NormalExit, "the read ended the program");
        QCOMPARE(row.exitCode(), 0);
        QByteArray line = row.readAllStandardOutput();
        line.chop(line.endsWith('\n') ? 1 : 0);
        const QList<QByteArray> said = line.split('\t');
        QCOMPARE(said.size(), 4);
        const bool read = said[0] == "read";
        const qint64 cpuMs = said[1].toLongLong();
        const qint64 peak = said[2].toLongLong();
        const QString refusal = QString::fromUtf8(said[3]);
        qInfo("%s, %lld ms of CPU, peak %lld MB%s", read ? "read" : "not read", cpuMs, peak >> 20,
              qPrintable(refusal.isEmpty() ? QString() : ": " + refusal));
        QVERIFY2(cpuMs <= kMostCpuMs, qPrintable(QString("%1 ms of CPU").arg(cpuMs)));
        QVERIFY2(peak > 0 && peak <= kMostBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
        if (carrier.startsWith("ordinary")) {
            QVERIFY2(read, qPrintable(refusal));
            return;
        }
        QVERIFY2(read || isReason(refusal), "neither read nor refused with a reason");
        if (!read)
            QVERIFY2(QDir(output.path()).isEmpty(), "refused, yet a file was written");
    }

    // Eight carriers at once in a batch of eight lanes: each read or refused
    // with its reason, and the program within 400 MB; its children take at
    // most their own allowance beside it.
    void crowdOfCarriersInOneBatch()
    {
        QStringList crowd;
        const QStringList carriers = hostile::childCarriers();
        for (int i = 0; i < 8; ++i)
            crowd << carrierFile(carriers.at(i * 3 % carriers.size()));
        QTemporaryDir output;
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = int(IQOutputFormat::Jpg);
        IQConvertSettings settings;
        IQConvertThread worker(crowd, &settings, options);
        worker.setLaneCount(8);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy written(&worker, &IQConvertThread::convertWritten);
        QThreadPool::globalInstance()->waitForDone();
        MemoryPeak memory;
        QVERIFY(memory.start());
        const qint64 cpu = processCpuMs();
        onWorker([&] { worker.run(); });
        const qint64 cpuMs = processCpuMs() - cpu;
        const qint64 peak = MemoryPeak::ofProcess();
        qInfo("peak %lld MB, %lld ms of CPU, %lld written", peak >> 20, cpuMs, qint64(written.size()));
        QCOMPARE(qint64(failed.size() + written.size()), qint64(crowd.size()));
        for (const QList<QVariant>& failure : failed)
            QVERIFY2(isReason(failure[2].toString()), qPrintable(failure[2].toString()));
        QVERIFY2(peak > 0 && peak <= kMostBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
        QVERIFY2(cpuMs <= kMostCpuMs * crowd.size(), qPrintable(QString("%1 ms of CPU").arg(cpuMs)));
    }

private:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QString carrierFile(const QString& carrier)
    {
        if (!written.contains(carrier)) {
            hostile::ChildCarrier made;
            if (carrier == "ordinary svg")
                made = {carrier, "svg", ordinarySvg()};
            else if (carrier == "ordinary mng")
                made = {carrier, "mng", ordinaryMng()};
            else
                made = hostile::composeChild(carrier);
            written.insert(carrier, write(QString(carrier).replace(' ', '-') + "." + made.suffix, made.bytes));
        }
        return written.value(carrier);
    }

    QTemporaryDir files;
    QHash<QString, QString> written;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (app.arguments().value(1) == kRowInProcess)
        return rowInProcess(app.arguments());
    TestChildDecode test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_childdecode.moc"
