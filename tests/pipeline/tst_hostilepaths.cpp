#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QApplication>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "core/iqheapsettings.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqdocumentinfo.h"
#include "pipeline/iqexportoptions.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qmovieproxy.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/pathreads.h"
#include "tests/testsupport/peakmemory.h"

// Every payload in every carrier it fits, within its bound and just past
// it, through every way a file is read: the batch, the file facts, the
// thumbnails, the editing screen and the export. Each read stays within
// 3 s of processor time and 400 MB, or is refused with its reason.

namespace {

using hostile::Composed;
using hostile::Expect;
using namespace pathreads;

// Bytes a path may have delivered from a file: each of its readers takes
// the file and what its entries name, the batch a dozen times (libtiff
// reads a directory's values on each opening of the file).
constexpr qint64 kMostReadsOfFile = 16;
constexpr qint64 kReadsBesides = qint64(32) * 1024 * 1024;

// Rows that fail for a fault not mended yet, by a pattern of their names
// (a star stands for any text between slashes), with the fault. Remove a
// line once its rows pass.
const QList<QPair<QString, QString>> kKnownFaults = {
};

QString knownFault(const QString& row)
{
    for (const auto& [start, fault] : kKnownFaults)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(start)).match(row).hasMatch())
            return fault;
    return QString();
}

// The check that follows fails as expected when the row's problem is a
// known fault. A row near its bound may pass one run and fail the next:
// only a failure is marked, so such a row never passes unexpectedly.
#define expectKnownFault(problem)                                                                                    \
    do {                                                                                                             \
        const QString fault = knownFault(QTest::currentDataTag());                                                   \
        if (!(problem).isEmpty() && !fault.isEmpty())                                                                \
            QEXPECT_FAIL("", qPrintable(fault), Abort);                                                              \
    } while (false)

// ---- Extreme headers, each read in a child process: a signal or an abort
// there fails its row and the rows after it still run.

const QString kReadInChild = QStringLiteral("--read-in-child");

// The child's side: reads the file on the path and prints the outcome as
// "read" or "not read", a tab and the refusal, on one line.
int readInChild(const QStringList& arguments)
{
    QStandardPaths::setTestModeEnabled(true);
    IQHeapSettings::apply();
    Outcome outcome;
    onWorker([&] { outcome = runPath(arguments.value(2), arguments.value(3), arguments.value(4)); });
    QThreadPool::globalInstance()->waitForDone();
    const QByteArray line = QByteArray(outcome.read ? "read" : "not read") + '\t'
        + outcome.refusal.simplified().toUtf8() + '\n';
    fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}

} // namespace

class TestHostilePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The heap as the program sets it: freed memory goes back.
        IQHeapSettings::apply();
        QVERIFY(files.isValid());
    }

    // The generator's streams inflate to what they say, checksum and all,
    // and a damaged one fails only at its end.
    void streamsInflateAsMade_data()
    {
        QTest::addColumn<qint64>("repeats");
        QTest::addColumn<bool>("wrongAdler");
        QTest::newRow("head only") << qint64(0) << false;
        QTest::newRow("repeated") << qint64(5) << false;
        QTest::newRow("repeated, wrong checksum") << qint64(5) << true;
    }

    void streamsInflateAsMade()
    {
        QFETCH(qint64, repeats);
        QFETCH(bool, wrongAdler);
        const QByteArray head = hostile::letters(1234, 1);
        const QByteArray block = hostile::letters(100 * 1000, 2);
        const QByteArray stream = hostile::zlibStream(head, block, repeats, wrongAdler);
        QVERIFY(!stream.isEmpty());
        QByteArray expected = head;
        for (qint64 i = 0; i < repeats; ++i)
            expected += block;
        QByteArray inflated(expected.size() + 16, Qt::Uninitialized);
        uLongf size = uLongf(inflated.size());
        const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                                      reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size()));
        QCOMPARE(result, wrongAdler ? Z_DATA_ERROR : Z_OK);
        if (!wrongAdler)
            QCOMPARE(inflated.left(qsizetype(size)), expected);
    }

    // Each row: "payload-level/carrier/path".
    void eachPathWithinItsBounds_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("past");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("path");
        for (const auto& [payload, carriers] : hostile::arrangements())
            for (const bool past : {false, true})
                for (const QString& carrier : carriers) {
                    for (const QString& path : kPaths)
                        QTest::addRow("%s-%s/%s/%s", qPrintable(payload), past ? "past" : "within",
                                      qPrintable(carrier), qPrintable(path))
                            << payload << past << carrier << path;
                }
    }

    void eachPathWithinItsBounds()
    {
        QFETCH(QString, payload);
        QFETCH(bool, past);
        QFETCH(QString, carrier);
        QFETCH(QString, path);
        Composed made;
        const QString file = fileFor(payload, past, carrier, &made);
        QVERIFY(!file.isEmpty());
        QTemporaryDir output;

        const Outcome outcome = measured(path, file, output.path());
        qInfo("%s", qPrintable(describe(outcome)));
        Expect expect = made.expect;
        if (made.everyFrameRefused && path == "batch")
            expect = Expect::Refused;
        if (made.thumbnailBounded && path == "thumbnail")
            expect = Expect::Bounded;
        const QString problem = verdict(outcome, expect, QDir(output.path()).isEmpty());
        expectKnownFault(problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + " (" + describe(outcome) + ")"));
    }

    // Streams a library unpacks on its own (a GIF frame's codes, a
    // compressed SVG, an MNG's loops and objects, an ICNS's blocks, a GIF of
    // very many frames) through every path, as above.
    void streamsWithinTheirBounds_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("past");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("path");
        for (const auto& [payload, carriers] : hostile::streamArrangements())
            for (const bool past : {false, true})
                for (const QString& carrier : carriers)
                    for (const QString& path : kPaths)
                        QTest::addRow("%s-%s/%s/%s", qPrintable(payload), past ? "past" : "within",
                                      qPrintable(carrier), qPrintable(path))
                            << payload << past << carrier << path;
    }

    void streamsWithinTheirBounds() { eachPathWithinItsBounds(); }

    // Files just within the bound on texts, profiles, comments or
    // segments converted at once, two different ones or eight copies: what
    // each reader holds besides the pixels counts in the batch's plan, so
    // the batch stays within its 400 MB.
    void crowdsWithinTheBatchBound_data()
    {
        QTest::addColumn<QStringList>("payloads");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<int>("copies");
        for (const char* payload : {"texts", "profiles", "comments", "segments"})
            QTest::addRow("%s-within/plain/batch of 8", payload) << QStringList{payload} << "plain" << 8;
        QTest::addRow("texts-within/adler/batch of 8") << QStringList{"texts"} << "adler" << 8;
        QTest::addRow("texts-within and comments-within/plain/batch of 2")
            << QStringList{"texts", "comments"} << "plain" << 1;
    }

    void crowdsWithinTheBatchBound()
    {
        QFETCH(QStringList, payloads);
        QFETCH(QString, carrier);
        QFETCH(int, copies);
        // Copies by other names: links, since the files are large.
        QTemporaryDir crowd;
        QStringList files;
        for (const QString& payload : payloads) {
            Composed made;
            const QString file = fileFor(payload, false, carrier, &made);
            QVERIFY(!file.isEmpty());
            for (int i = 0; i < copies; ++i) {
                const QString copy = crowd.filePath(QString("copy%1.%2").arg(files.size()).arg(made.suffix));
                QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0);
                files.append(copy);
            }
        }
        const CrowdBatch batch = runCrowd(files);
        QVERIFY(batch.measured);
        QVERIFY2(batch.failures.isEmpty(), qPrintable(batch.failures.value(0)));
        QCOMPARE(batch.written, files.size());
        const qint64 peak = batch.peak;
        const bool within = peak > 0 && peak <= kMostBytes;
        expectKnownFault(within ? QString() : "past 400 MB");
        QVERIFY2(within, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // Eight copies of a stream past its bound in one batch: each is refused
    // with its reason before a library unpacks it, and the batch stays
    // within its 400 MB.
    void streamCrowdsRefused_data()
    {
        QTest::addColumn<QString>("payload");
        for (const auto& [payload, carriers] : hostile::streamArrangements())
            QTest::addRow("%s-past/plain/batch of 8", qPrintable(payload)) << payload;
    }

    void streamCrowdsRefused()
    {
        QFETCH(QString, payload);
        Composed made;
        const QString file = fileFor(payload, true, "plain", &made);
        QVERIFY(!file.isEmpty());
        QTemporaryDir crowd;
        QStringList files;
        for (int i = 0; i < 8; ++i) {
            const QString copy = crowd.filePath(QString("copy%1.%2").arg(i).arg(made.suffix));
            QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0);
            files.append(copy);
        }
        const CrowdBatch batch = runCrowd(files);
        QVERIFY(batch.measured);
        const qint64 peak = batch.peak;
        QCOMPARE(batch.failures.size(), files.size());
        for (const QString& failure : batch.failures)
            QVERIFY2(isReason(failure), qPrintable(failure));
        QCOMPARE(batch.written, 0);
        QVERIFY2(peak > 0 && peak <= kMostBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
    }

    // A TIFF's pages are walked once: four times the pages cost at most six
    // times the work, counted as read calls, on every path. (The batch
    // writes a file a page: 4 000 of them take their time.)
    void pagesCostInProportion_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : kPaths)
            QTest::addRow("pages/plain/%s", qPrintable(path)) << path;
    }

    void pagesCostInProportion()
    {
        QFETCH(QString, path);
        const QString fewer = pagesFile(1000);
        const QString more = pagesFile(4000);
        QVERIFY(!fewer.isEmpty() && !more.isEmpty());
        QTemporaryDir fewerOutput;
        QTemporaryDir moreOutput;
        const Outcome few = measured(path, fewer, fewerOutput.path());
        const Outcome many = measured(path, more, moreOutput.path());
        qInfo("1 000 pages: %lld read calls, %lld ms; 4 000 pages: %lld read calls, %lld ms", few.readCalls,
              few.cpuMs, many.readCalls, many.cpuMs);
        QString problem;
        if (many.readCalls > 6 * qMax<qint64>(few.readCalls, 1))
            problem = QString("%1 read calls for 4 000 pages, %2 for 1 000").arg(many.readCalls).arg(few.readCalls);
        // Processor time only once it is large enough to tell, and only a
        // square's cost (16 times): on a loaded machine 4 times the pages
        // have taken 7 times the time.
        else if (many.cpuMs > 200 && many.cpuMs > 10 * few.cpuMs)
            problem = QString("%1 ms for 4 000 pages, %2 ms for 1 000").arg(many.cpuMs).arg(few.cpuMs);
        expectKnownFault(problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each carrier of bytes a reader takes again and again, or of work past
    // the picture it declares, through every path: within 3 s and 400 MB,
    // read or refused with its reason, and the file's bytes delivered a few
    // times at most, not once for each entry that names them.
    void eachCarrierWithinItsBudget_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("path");
        for (const QString& carrier : hostile::budgetCarriers())
            for (const QString& path : kPaths)
                QTest::addRow("%s/%s", qPrintable(carrier), qPrintable(path)) << carrier << path;
    }

    void eachCarrierWithinItsBudget()
    {
        QFETCH(QString, carrier);
        QFETCH(QString, path);
        hostile::BudgetCarrier made;
        const QString file = budgetFileFor(carrier, &made);
        QVERIFY(!file.isEmpty());
        QTemporaryDir output;
        const Outcome outcome = measured(path, file, output.path());
        const qint64 size = QFileInfo(file).size();
        qInfo("%s; %lld bytes delivered of a file of %lld naming %lld", qPrintable(describe(outcome)),
              outcome.bytesRead, size, made.named);
        Expect expect = made.refused ? Expect::Refused : Expect::Read;
        if (made.batchRefused)
            expect = path == "batch" ? Expect::Refused : Expect::Either;
        QString problem = verdict(outcome, expect, QDir(output.path()).isEmpty());
        if (problem.isEmpty() && outcome.bytesRead > kMostReadsOfFile * (size + made.named) + kReadsBesides)
            problem = QString("%1 bytes delivered of a file of %2").arg(outcome.bytesRead).arg(size);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + " (" + describe(outcome) + ")"));
    }

    // Eight of a carrier at once in the batch, or two each of several: what
    // a reader holds counts in the batch's plan.
    void crowdsOfCarriersWithinTheBatchBound_data()
    {
        QTest::addColumn<QStringList>("carriers");
        QTest::addColumn<int>("copies");
        QTest::addRow("tags naming one blob-20/batch of 8") << QStringList{"tags naming one blob-20"} << 8;
        QTest::addRow("tags naming one blob-within/batch of 8") << QStringList{"tags naming one blob-within"} << 8;
        QTest::addRow("tags, raw preview, strips/batch of 2 each")
            << QStringList{"tags naming one blob-20", "raw preview scans-past", "million strips-past"} << 2;
    }

    void crowdsOfCarriersWithinTheBatchBound()
    {
        QFETCH(QStringList, carriers);
        QFETCH(int, copies);
        QTemporaryDir crowd;
        QStringList files;
        int refusals = 0;
        for (const QString& carrier : carriers) {
            hostile::BudgetCarrier made;
            const QString file = budgetFileFor(carrier, &made);
            QVERIFY(!file.isEmpty());
            for (int i = 0; i < copies; ++i) {
                const QString copy = crowd.filePath(QString("copy%1.%2").arg(files.size()).arg(made.suffix));
                QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(copy).constData()) == 0);
                files.append(copy);
                refusals += made.refused || made.batchRefused ? 1 : 0;
            }
        }
        const CrowdBatch batch = runCrowd(files);
        QVERIFY(batch.measured);
        const qint64 peak = batch.peak;
        const qint64 cpuMs = batch.cpuMs;
        QCOMPARE(batch.failures.size(), refusals);
        for (const QString& failure : batch.failures)
            QVERIFY2(isReason(failure), qPrintable(failure));
        QCOMPARE(batch.written, files.size() - refusals);
        QVERIFY2(peak > 0 && peak <= kMostBytes, qPrintable(QString("peak %1 MB").arg(peak >> 20)));
        QVERIFY2(cpuMs <= kMostCpuMs * files.size(), qPrintable(QString("%1 ms of CPU").arg(cpuMs)));
    }

    // ---- Extreme headers: zero, one and extreme sides and frame counts on
    // every path, each in a child process. None ends the program; a file
    // that is no whole picture is read or refused with a reason.
    void noHeaderEndsTheProgram_data()
    {
        QTest::addColumn<int>("header");
        QTest::addColumn<QString>("path");
        const QList<hostile::ExtremeHeader> headers = hostile::extremeHeaders();
        for (int i = 0; i < headers.size(); ++i)
            for (const QString& path : kPaths)
                QTest::addRow("%s/%s", qPrintable(headers[i].name), qPrintable(path)) << i << path;
    }

    void noHeaderEndsTheProgram()
    {
        QFETCH(int, header);
        QFETCH(QString, path);
        const hostile::ExtremeHeader made = hostile::extremeHeaders().at(header);
        const QString file = files.filePath(QString("extreme%1.%2").arg(header).arg(made.suffix));
        if (!QFile::exists(file)) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(made.bytes) == made.bytes.size());
        }
        QTemporaryDir output;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains("XDG_RUNTIME_DIR"))
            environment.insert("XDG_RUNTIME_DIR", files.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {kReadInChild, path, file, output.path()});
        // A watchdog, not a measure: a child still running after minutes hangs.
        QVERIFY(child.waitForFinished(10 * 60 * 1000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the read ended the program");
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\t');
        const bool read = said.value(0) == "read";
        const QString refusal = QString::fromUtf8(said.value(1));
        qInfo("%s%s", read ? "read" : "not read", qPrintable(refusal.isEmpty() ? QString() : ": " + refusal));
        // The editing screen words a failure without a reason itself.
        const bool screenWordsIt = path == "editing" || path == "export";
        if (made.picture)
            QVERIFY2(read, qPrintable(refusal));
        else
            QVERIFY2(read || !refusal.isEmpty() || screenWordsIt, "neither read nor refused with a reason");
        if (!read)
            QVERIFY2(QDir(output.path()).isEmpty(), "refused, yet a file was written");
    }

private:
    struct CrowdBatch
    {
        QStringList failures;
        int written = 0;
        qint64 peak = 0;
        qint64 cpuMs = 0;
        bool measured = false;
    };

    // files converted to JPEG in one batch of eight lanes, as on a machine
    // of eight cores whatever this one has: the reasons it gave, the files
    // it wrote, the process's peak and the processor time it took.
    CrowdBatch runCrowd(const QStringList& files)
    {
        CrowdBatch batch;
        QTemporaryDir output;
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->outputFolder = output.path();
        options->format = int(IQOutputFormat::Jpg);
        IQConvertSettings settings;
        IQConvertThread worker(files, &settings, options);
        worker.setLaneCount(8);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QThreadPool::globalInstance()->waitForDone();
        MemoryPeak memory;
        batch.measured = memory.start();
        const qint64 cpu = processCpuMs();
        onWorker([&] { worker.run(); });
        batch.cpuMs = processCpuMs() - cpu;
        batch.peak = MemoryPeak::ofProcess();
        qInfo("peak %lld MB, %lld ms of CPU", batch.peak >> 20, batch.cpuMs);
        for (const QList<QVariant>& failure : failed)
            batch.failures << failure[2].toString();
        batch.written = int(QDir(output.path()).entryList(QDir::Files).size());
        return batch;
    }

    // The file of a payload in a carrier, made once for all its paths.
    // made gets what is expected of it, without its bytes.
    QString fileFor(const QString& payload, bool past, const QString& carrier, Composed* made)
    {
        const QString key = QString("%1-%2-%3").arg(payload, past ? "past" : "within", carrier);
        if (!written.contains(key)) {
            Composed fresh = hostile::compose(payload, past, carrier);
            const QString path = files.filePath(QString(key).replace(' ', '-') + "." + fresh.suffix);
            QFile file(path);
            if (fresh.bytes.isEmpty() || !file.open(QIODevice::WriteOnly)
                || file.write(fresh.bytes) != fresh.bytes.size())
                return QString();
            fresh.bytes.clear();
            written.insert(key, path);
            expected.insert(key, fresh);
        }
        *made = expected.value(key);
        return written.value(key);
    }

    QString pagesFile(int pages)
    {
        const QString key = QString("pages%1").arg(pages);
        if (!written.contains(key)) {
            const QString path = files.filePath(key + ".tif");
            QFile file(path);
            const QByteArray bytes = hostile::manyPagesTiff(pages);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return QString();
            written.insert(key, path);
        }
        return written.value(key);
    }

    QString budgetFileFor(const QString& carrier, hostile::BudgetCarrier* made)
    {
        if (!budgetWritten.contains(carrier)) {
            hostile::BudgetCarrier fresh = hostile::composeBudget(carrier);
            const QString path = files.filePath(QString(carrier).replace(' ', '-') + "." + fresh.suffix);
            QFile file(path);
            if (fresh.bytes.isEmpty() || !file.open(QIODevice::WriteOnly)
                || file.write(fresh.bytes) != fresh.bytes.size())
                return QString();
            fresh.bytes.clear();
            budgetWritten.insert(carrier, fresh);
            budgetWritten[carrier].name = path;
        }
        *made = budgetWritten.value(carrier);
        return made->name;
    }

    QTemporaryDir files;
    QHash<QString, QString> written;
    QHash<QString, Composed> expected;
    // Each carrier with the path of its file as its name.
    QHash<QString, hostile::BudgetCarrier> budgetWritten;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (app.arguments().value(1) == kReadInChild)
        return readInChild(app.arguments());
    TestHostilePaths test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hostilepaths.moc"
