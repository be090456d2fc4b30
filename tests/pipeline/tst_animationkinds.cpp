#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <webp/demux.h>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/iqoutputformat.h"

#include "tests/testsupport/animatedkinds.h"
#include "tests/testsupport/libwebpframes.h"

// Animations whose frames Qt's readers lay out wrong (an interlaced frame
// after the first two, a frame disposed to the background after an opaque
// one), converted by the batch to stills and to animations frame by frame,
// and shown by the editing screen's thumbnails. Each frame is compared with
// the frames the test wrote into the file; a VovU output is read back by
// libwebp's animation decoder, which the program does not read with.

namespace {

using namespace AnimatedKinds;

struct Output
{
    IQOutputFormat format;
    // Colour and alpha must reach this: lossless PNG, the others lossy.
    double leastDb;
};

const Output kOutputs[] = {
    {IQOutputFormat::Png, 40}, {IQOutputFormat::Jpg, 30}, {IQOutputFormat::Gif, 30}, {IQOutputFormat::Webp, 30}};

// The frames a batch wrote for source: a file a frame for a still format.
QList<QImage> writtenFrames(const QString& folder, const QString& source, IQOutputFormat format, int count)
{
    const QString stem = QDir(folder).filePath(QFileInfo(source).completeBaseName());
    const QString suffix = formatSuffix(format);
    if (format == IQOutputFormat::Webp)
        return libwebpFrames(stem + "." + suffix);
    QList<QImage> frames;
    if (format == IQOutputFormat::Gif) {
        QImageReader reader(stem + "." + suffix);
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            frames << frame;
        return frames;
    }
    for (int k = 1; k <= count; ++k)
        frames << QImage(QString("%1_%2.%3").arg(stem).arg(k).arg(suffix));
    return frames;
}

} // namespace

class TestAnimationKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void framesConverted_data();
    void framesConverted();
    void firstFrameThumbnail_data();
    void firstFrameThumbnail();

private:
    QString source(int kind) const { return dir.filePath(QString("in/k%1.%2").arg(kind).arg(kinds().at(kind).suffix)); }
    QString folder(int output) const { return dir.filePath(QString("out%1").arg(output)); }

    QTemporaryDir dir;
    // By kind.
    QList<QList<QImage>> truths;
    QHash<QString, QString> refused;
};

void TestAnimationKinds::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("in"));
    QStringList sources;
    for (int kind = 0; kind < kinds().size(); ++kind) {
        truths << kinds().at(kind).write(source(kind));
        QVERIFY2(!truths.last().isEmpty(), qPrintable(kinds().at(kind).name));
        sources << source(kind);
    }
    // Every source in one batch per output, as a user converts a folder.
    for (int output = 0; output < int(std::size(kOutputs)); ++output) {
        QVERIFY(QDir().mkpath(folder(output)));
        const IQConvertSettings settings;
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = int(kOutputs[output].format);
        options->quality = 95;
        options->webpQuality = 95;
        options->outputFolder = folder(output);
        options->overwrite = true;
        IQConvertThread worker(sources, &settings, options);
        connect(
            &worker, &IQConvertThread::convertFailed, this,
            [this, output](int, const QString& file, const QString& reason) {
                refused[QString("%1 %2").arg(output).arg(file)] = reason;
            },
            Qt::DirectConnection);
        worker.run();
    }
}

void TestAnimationKinds::cleanupTestCase()
{
    IQBatchOptions::instance()->reset();
}

void TestAnimationKinds::framesConverted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("output");
    for (int kind = 0; kind < kinds().size(); ++kind) {
        for (int output = 0; output < int(std::size(kOutputs)); ++output)
            QTest::addRow("%s to %s", qPrintable(kinds().at(kind).name),
                          qPrintable(formatSuffix(kOutputs[output].format)))
                << kind << output;
    }
}

// Each frame at its size, in colour and alpha at least the format's least dB.
void TestAnimationKinds::framesConverted()
{
    QFETCH(int, kind);
    QFETCH(int, output);
    const IQOutputFormat format = kOutputs[output].format;
    const QString why = refused.value(QString("%1 %2").arg(output).arg(source(kind)));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QList<QImage>& truth = truths.at(kind);
    const QList<QImage> frames = writtenFrames(folder(output), source(kind), format, int(truth.size()));
    QCOMPARE(frames.size(), truth.size());
    QStringList faults;
    QString line;
    for (qsizetype k = 0; k < frames.size(); ++k) {
        QCOMPARE(frames.at(k).size(), truth.at(k).size());
        const Db db = psnr(frames.at(k), format == IQOutputFormat::Jpg ? onWhite(truth.at(k)) : truth.at(k));
        line += QString("%1: %2/%3 dB; ").arg(k + 1).arg(db.colour, 0, 'f', 1).arg(db.alpha, 0, 'f', 1);
        if (db.colour < kOutputs[output].leastDb || db.alpha < kOutputs[output].leastDb)
            faults << QString("frame %1 under %2 dB").arg(k + 1).arg(kOutputs[output].leastDb);
    }
    qInfo("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestAnimationKinds::firstFrameThumbnail_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < kinds().size(); ++kind)
        QTest::addRow("%s", qPrintable(kinds().at(kind).name)) << kind;
}

// The editing screen's list shows the first frame fitted into its box.
void TestAnimationKinds::firstFrameThumbnail()
{
    QFETCH(int, kind);
    QSize stored;
    const QImage thumbnail = IQImageThumbThread::read(source(kind), QSize(120, 120), &stored);
    QVERIFY(!thumbnail.isNull());
    QCOMPARE(stored, screen());
    const QImage& first = truths.at(kind).first();
    const QImage expected = thumbnail.size() == first.size()
        ? first
        : first.scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Db db = psnr(thumbnail, expected);
    qInfo("%d x %d, %.1f / %.1f dB", thumbnail.width(), thumbnail.height(), db.colour, db.alpha);
    QVERIFY2(db.colour >= 40 && db.alpha >= 40, qPrintable(QString("%1 / %2 dB").arg(db.colour).arg(db.alpha)));
}

QTEST_GUILESS_MAIN(TestAnimationKinds)
#include "tst_animationkinds.moc"
