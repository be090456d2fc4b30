/*
 * Tests the image thumbnail job by writing files into temporary directories, calling run()
 * directly on the calling thread and catching readFinished with a QSignalSpy, whose arguments are
 * the icon, the stored size and the path. The icon is turned into a 240 x 240 ARGB32 image, and
 * single pixels are checked against where the picture should sit in the box. The static helpers
 * iconRect, composeIcon, thumbnailOf, read and toolTipText are called directly, with no job.
 * Damaged, special or oversized inputs must give the error icon with a 0 x 0 size, an aborted job
 * must emit nothing, and pooled jobs must reach a receiver on the test thread.
 */
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqimagethumbthread.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/hostilewebp.h"
#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/waitbound.h"

namespace {

const QSize Box(240, 240);

QImage iconImage(const QVariant& icon)
{
    // Converting to ARGB32 lets tests read alpha with qAlpha and compare icons pixel for pixel,
    // whatever format the pixmap held.
    return icon.value<QIcon>().pixmap(Box).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A palette, 1-bit or grey picture whose samples differ within every block
// the thumbnail averages, so a sampled or misweighed shrink shows.
QImage blockyPicture(QImage::Format format, const QSize& size)
{
    QImage image(size, format);
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> colours;
        for (int i = 0; i < 16; ++i)
            colours.append(qRgb(i * 16 + 5, 255 - i * 13, (i * 71) % 256));
        image.setColorTable(colours);
    } else if (format == QImage::Format_Mono) {
        image.setColorTable({qRgb(20, 40, 200), qRgb(250, 230, 10)});
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The first two terms change every 25 pixels, and 6000 / 240 = 25, so each thumbnail
            // pixel covers exactly one 25 x 25 block. The (x + 2y) % 7 term varies the samples
            // inside that block.
            const int sample = (x / 25) * 3 + (y / 25) * 5 + (x + 2 * y) % 7;
            if (format == QImage::Format_Indexed8)
                image.scanLine(y)[x] = uchar(sample % 16);
            else if (format == QImage::Format_Grayscale8)
                image.scanLine(y)[x] = uchar((sample * 37) % 256);
            else
                image.setPixel(x, y, (x + 3 * y + x / 25) % 5 == 0 ? 1 : 0);
        }
    }
    return image;
}

} // namespace

class TestIQImageThumbThread : public QObject
{
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths return test-only directories, so nothing the job looks up
    // lands in the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void iconRect_data();
    void iconRect();
    void thumbnail_data();
    void thumbnail();
    void orientationReportsStoredSize();
    void damagedFileGivesErrorIcon_data();
    void damagedFileGivesErrorIcon();
    void abortedJobEmitsNothing();
    void specialFileGivesErrorIconAtOnce_data();
    void specialFileGivesErrorIconAtOnce();
    void animationOnHugeCanvas();
    void refusalSaysWhy();
    void runsOnPool();
    void readerLimitIsFinite();
    void palettePicturesShrunkInBands_data();
    void palettePicturesShrunkInBands();
};

void TestIQImageThumbThread::iconRect_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("expected");
    // The picture fits a 220 x 220 area and is centred across the 240 width and the top 220 rows,
    // with fractions dropped. For 240 x 180 the scale gives 220 x 165, x = (240 - 220) / 2 = 10
    // and y = (220 - 165) / 2 = 27.5, which becomes 27.
    QTest::newRow("wide, scaled down") << QSize(240, 180) << QRect(10, 27, 220, 165);
    // Scale is capped at 1, so x = (240 - 100) / 2 = 70 and y = (220 - 50) / 2 = 85.
    QTest::newRow("small, never enlarged") << QSize(100, 50) << QRect(70, 85, 100, 50);
    QTest::newRow("tall") << QSize(180, 240) << QRect(37, 0, 165, 220);
    QTest::newRow("exactly the inset") << QSize(220, 220) << QRect(10, 0, 220, 220);
    // An empty image gives a null rectangle, not a zero-sized one at some offset.
    QTest::newRow("empty") << QSize(0, 0) << QRect();
}

void TestIQImageThumbThread::iconRect()
{
    QFETCH(QSize, image);
    QFETCH(QRect, expected);
    QCOMPARE(IQFileThumbThread::iconRect(image, Box), expected);
}

void TestIQImageThumbThread::thumbnail_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QRect>("painted");

    // Only the stored aspect ratio matters here: 4000 x 3000 lands in the same rectangle as the
    // 240 x 180 row of iconRect.
    QTest::newRow("4000x3000 photo") << QSize(4000, 3000) << QRect(10, 27, 220, 165);
    QTest::newRow("small image unscaled") << QSize(100, 50) << QRect(70, 85, 100, 50);
    // Read at 240 x 1 rather than asking the reader for a side of 0.
    QTest::newRow("long thin strip") << QSize(4800, 4) << QRect(10, 109, 220, 1);
}

void TestIQImageThumbThread::thumbnail()
{
    QFETCH(QSize, stored);
    QFETCH(QRect, painted);
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QVERIFY(fixtures::solid(stored, QColor(200, 40, 40)).save(path, "JPEG", 90));

    // run() is called directly, so the signal is emitted on this thread and the spy records it
    // before run() returns.
    IQImageThumbThread job(path, 3, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    job.run();
    QCOMPARE(spy.size(), 1);
    // The reported size is the file's stored size, not the size of the shrunk thumbnail.
    QCOMPARE(spy[0][1].toSize(), stored);
    QCOMPARE(spy[0][2].toString(), path);

    const QImage icon = iconImage(spy[0][0]);
    QCOMPARE(icon.size(), Box);
    // Inside the painted rectangle: the image; outside it: transparent.
    QVERIFY2(fixtures::near(icon.pixel(painted.center()), QColor(200, 40, 40)),
             qPrintable(QColor(icon.pixel(painted.center())).name()));
    QCOMPARE(qAlpha(icon.pixel(painted.center())), 255);
    QCOMPARE(qAlpha(icon.pixel(painted.left() - 1, painted.center().y())), 0);
    // A rectangle starting at row 0 has no transparent row above it, so the expected alpha depends
    // on the top edge.
    QCOMPARE(qAlpha(icon.pixel(painted.center().x(), painted.top() - 1)), painted.top() > 0 ? 0 : 255);
    QCOMPARE(qAlpha(icon.pixel(painted.center().x(), painted.bottom() + 1)), 0);
    // right() and bottom() are the last painted pixels, which checks that the rectangle's far edge
    // is drawn too.
    QCOMPARE(qAlpha(icon.pixel(painted.right(), painted.bottom())), 255);
    QCOMPARE(qAlpha(icon.pixel(120, 235)), 0); // the 20 pixels free at the bottom
}

void TestIQImageThumbThread::orientationReportsStoredSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("turned.jpg");
    // Stored 400 x 300, left half red; shown turned right: 300 x 400, top half red.
    QImage image = fixtures::solid(QSize(400, 300), Qt::blue);
    image.fill(Qt::blue);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // Orientation value 6 stores the picture sideways, so the reader must turn it. The check that
    // follows shows the size reported is still the untouched 400 x 300.
    QVERIFY(fixtures::writeJpegWithOrientation(path, image, 6));

    IQImageThumbThread job(path, 0, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    job.run();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][1].toSize(), QSize(400, 300));
    const QImage icon = iconImage(spy[0][0]);
    // Read at 240 x 180, turned to 180 x 240, painted at 165 x 220.
    const QRect painted(37, 0, 165, 220);
    QCOMPARE(qAlpha(icon.pixel(painted.left() - 1, 110)), 0);
    QCOMPARE(qAlpha(icon.pixel(painted.left() + 1, 110)), 255);
    QVERIFY(fixtures::near(icon.pixel(120, 50), Qt::red));
    QVERIFY(fixtures::near(icon.pixel(120, 170), Qt::blue));
}

void TestIQImageThumbThread::damagedFileGivesErrorIcon_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArrayLiteral("\xff\xd8\xff\xe0 not really a jpeg");
    QByteArray truncated;
    {
        QBuffer buffer(&truncated);
        buffer.open(QIODevice::WriteOnly);
        fixtures::solid(QSize(64, 64), Qt::green).save(&buffer, "PNG");
    }
    // Forty bytes keep the PNG signature but cut the file off inside its header chunks.
    QTest::newRow("truncated png") << truncated.left(40);
    // A tiny file declaring a gigantic picture is refused, not allocated.
    QByteArray huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\x80\xd2\x75\x42", 33);
    QTest::newRow("declares 60000x60000") << huge + QByteArray(64, '\0');
}

void TestIQImageThumbThread::damagedFileGivesErrorIcon()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.png");
    QVERIFY(fixtures::writeBytes(path, content));

    IQImageThumbThread job(path, 0, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    job.run();
    QCOMPARE(spy.size(), 1);
    // A failed read reports 0 x 0. Callers can use this to tell the error icon apart from a real
    // thumbnail.
    QCOMPARE(spy[0][1].toSize(), QSize(0, 0));
    const QImage errorIcon(QStringLiteral(":/gx/icon/icon_loading_error.png"));
    // Checks that the error icon resource is built in. Without it, the comparison below would
    // compare two null-based icons.
    QVERIFY(!errorIcon.isNull());
    // The expected icon is laid out by the same composeIcon and converted to the format iconImage
    // returns, so QImage equality compares pixels rather than formats.
    const QImage expected = IQFileThumbThread::composeIcon(errorIcon, Box).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(iconImage(spy[0][0]), expected);
}

void TestIQImageThumbThread::specialFileGivesErrorIconAtOnce_data()
{
    addSpecialFileRows();
}

// A pipe named like a photo would block the job for ever; it is never opened.
void TestIQImageThumbThread::specialFileGivesErrorIconAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = makeSpecialFile(kind, dir.path(), QStringLiteral("x.jpg"));
    // An empty path means the special file could not be made on this system.
    QVERIFY(!path.isEmpty());
    IQImageThumbThread job(path, 0, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    job.run();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][1].toSize(), QSize(0, 0));
}

// The first frame, decoded at the box's size: the canvas is never decoded
// whole, yet the size reported is the canvas's.
void TestIQImageThumbThread::animationOnHugeCanvas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("canvas.webp");
    QVERIFY(fixtures::writeTiledWebp(path, QSize(16000, 8000),
                                     {{Qt::red, QRect(0, 0, 8000, 8000)}, {Qt::blue, QRect(8000, 0, 8000, 8000)}}));
    IQImageThumbThread job(path, 0, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    job.run();
    QCOMPARE(spy.size(), 1);
    // The canvas is 2:1, so it is painted 220 x 110 from (10, 55). Row 40 lies above it, and x =
    // 180 falls in the canvas's right half, which the icon leaves transparent.
    QCOMPARE(spy[0][1].toSize(), QSize(16000, 8000));
    const QImage icon = iconImage(spy[0][0]);
    QVERIFY(fixtures::near(icon.pixel(60, 110), Qt::red));
    QCOMPARE(qAlpha(icon.pixel(180, 110)), 0);
    QCOMPARE(qAlpha(icon.pixel(120, 40)), 0);
}

// A thumbnail not made says why, for the tool tip: an animation past the
// bound is refused from its header, before any frame is decoded; a damaged
// file is unreadable.
void TestIQImageThumbThread::refusalSaysWhy()
{
    QTemporaryDir dir;
    const QString canvas = dir.filePath("canvas.webp");
    QVERIFY(writeLargeCanvasWebp(canvas, QSize(16383, 16383), 300));
    const QString broken = dir.filePath("broken.png");
    QVERIFY(fixtures::writeBytes(broken, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x')));
    const QString good = dir.filePath("good.png");
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::red).save(good));

    // thumbnailOf does the work of run() but returns the result, including the refusal text,
    // instead of emitting it.
    const IQFileThumbThread::Thumbnail refused = IQImageThumbThread::thumbnailOf(canvas, Box);
    QCOMPARE(refused.refusal, IQAnimationBound::tooLargeText(QSize(16383, 16383), 300));
    // A refused animation reports 0 x 0 like a damaged file, even though its header gave the
    // canvas size.
    QCOMPARE(refused.imageOriginalSize, QSize(0, 0));
    QCOMPARE(IQFileThumbThread::toolTipText(QStringLiteral("canvas.webp"), refused.refusal),
             QStringLiteral("canvas.webp\n") + refused.refusal);
    // A valid PNG signature followed by junk is reported as unreadable, not as too large.
    QCOMPARE(IQImageThumbThread::thumbnailOf(broken, Box).refusal, IQBatchSourceCheck::unreadableText());
    const IQFileThumbThread::Thumbnail shown = IQImageThumbThread::thumbnailOf(good, Box);
    // An empty refusal marks a thumbnail that was made.
    QCOMPARE(shown.refusal, QString());
    QCOMPARE(shown.imageOriginalSize, QSize(30, 20));
}

void TestIQImageThumbThread::abortedJobEmitsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(10, 10), Qt::red).save(path));
    IQImageThumbThread job(path, 0, Box);
    QSignalSpy spy(&job, &IQFileThumbThread::readFinished);
    // abort() before run() is enough: the job then emits nothing at all, not even the error icon.
    job.abort();
    job.run();
    QCOMPARE(spy.size(), 0);
}

void TestIQImageThumbThread::runsOnPool()
{
    QTemporaryDir dir;
    QThreadPool pool;
    // Eight jobs on five threads means some jobs wait for a free thread.
    pool.setMaxThreadCount(5);
    QStringList received;
    QObject receiver;
    for (int i = 0; i < 8; ++i) {
        const QString path = dir.filePath(QString("p%1.png").arg(i));
        // Each width differs, and 200 is the height checked by the receiver, so a file counts only
        // if its real stored size came through.
        QVERIFY(fixtures::solid(QSize(300 + i, 200), Qt::red).save(path));
        auto* job = new IQImageThumbThread(path, i, Box);
        // Queued to this thread, as the editing screen receives them.
        connect(job, &IQFileThumbThread::readFinished, &receiver,
                [&received](const QIcon& icon, QSize size, const QString& file) {
                    if (!icon.isNull() && size.height() == 200)
                        received << file;
                });
        pool.start(job, 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 8, kWaitBoundMs);
    // Waiting here keeps every job from outliving the temporary directory and the captured list.
    pool.waitForDone();
}

void TestIQImageThumbThread::readerLimitIsFinite()
{
    IQImageThumbThread job(QStringLiteral("/nonexistent/x.png"), 0, Box);
    job.run();
    // After a run, even one on a missing file, Qt's process-wide reader allocation limit reads
    // 2048, in megabytes, QImageReader's unit.
    QCOMPARE(QImageReader::allocationLimit(), 2048);
}

void TestIQImageThumbThread::palettePicturesShrunkInBands_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("fileFormat");

    QTest::newRow("palette BMP") << int(QImage::Format_Indexed8) << QByteArray("BMP");
    QTest::newRow("1-bit BMP") << int(QImage::Format_Mono) << QByteArray("BMP");
    QTest::newRow("grey PGM") << int(QImage::Format_Grayscale8) << QByteArray("PGM");
}

// A large palette or grey picture's thumbnail holds the picture as read and
// a band in full colour, never a full-colour copy of the whole (four times
// a palette picture, 32 times a 1-bit one); each thumbnail pixel is the mean
// of the 25 x 25 samples it stands for.
void TestIQImageThumbThread::palettePicturesShrunkInBands()
{
    QFETCH(int, format);
    QFETCH(QByteArray, fileFormat);
    const QSize size(6000, 6000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.") + QString::fromLatin1(fileFormat).toLower());
    qint64 asRead = 0;
    QImage reference;
    {
        const QImage picture = blockyPicture(QImage::Format(format), size);
        asRead = picture.sizeInBytes();
        QVERIFY(picture.save(path, fileFormat.constData()));
        QImageReader check(path);
        // This confirms the saved file reads back in the tested format. Otherwise no palette,
        // 1-bit or grey path would be exercised.
        QCOMPARE(check.imageFormat(), QImage::Format(format));
        reference = QImage(Box, QImage::Format_RGB32);
        for (int by = 0; by < Box.height(); ++by) {
            for (int bx = 0; bx < Box.width(); ++bx) {
                double sums[3] = {0, 0, 0};
                for (int y = by * 25; y < by * 25 + 25; ++y) {
                    for (int x = bx * 25; x < bx * 25 + 25; ++x) {
                        // pixel() resolves palette indices and grey levels to RGB, so the
                        // reference averages the colours a viewer would see.
                        const QRgb sample = picture.pixel(x, y);
                        sums[0] += qRed(sample);
                        sums[1] += qGreen(sample);
                        sums[2] += qBlue(sample);
                    }
                }
                // 625 = 25 x 25 samples per thumbnail pixel, and each channel is rounded to the
                // nearest value.
                reference.setPixel(bx, by, qRgb(qRound(sums[0] / 625), qRound(sums[1] / 625), qRound(sums[2] / 625)));
            }
        }
    }

    MemoryPeak memory;
    // start() may fail where the kernel cannot reset its peak count. Accuracy is still checked,
    // and only the memory bound is skipped.
    const bool measured = memory.start();
    QSize stored;
    const QImage thumbnail = IQImageThumbThread::read(path, Box, &stored);
    const qint64 grown = memory.grown();
    QCOMPARE(stored, size);
    QCOMPARE(thumbnail.size(), Box);
    int worst = 0;
    for (int y = 0; y < Box.height(); ++y) {
        for (int x = 0; x < Box.width(); ++x) {
            const QRgb got = thumbnail.pixel(x, y);
            const QRgb want = reference.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(got) - qRed(want)), qAbs(qGreen(got) - qGreen(want)),
                              qAbs(qBlue(got) - qBlue(want))});
        }
    }
    // One step per channel leaves room for rounding inside the scaler.
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("off by %1").arg(worst)));
    if (!measured)
        QSKIP("The kernel keeps no peak to start over here");
    // The band (4 MB) and what the readers hold besides, with room.
    const qint64 allowed = asRead + (24 << 20);
    QVERIFY2(grown < allowed,
             qPrintable(QStringLiteral("grew %1 MB for a picture of %2 MB").arg(grown >> 20).arg(asRead >> 20)));
}

QTEST_MAIN(TestIQImageThumbThread)
#include "tst_iqimagethumbthread.moc"
