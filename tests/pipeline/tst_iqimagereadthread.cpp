/*
 * Drives IQImageReadThread on files that the fixtures write into temporary directories, mostly by
 * calling run() directly on the test thread so that each signal is recorded at once by a
 * QSignalSpy. A still picture arrives through readStaticFinished with the file, the image and a
 * converted image that stays null without settings. An animation arrives instead through
 * readAnimationFinished, carrying a QMovieProxy that the test then owns and deletes. Only
 * queuedToGuiThread starts a real thread, and the last two tests read through readFile,
 * readStillPreview and IQImageThumbThread::read via readThe.
 */
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/qicomovie.h"
#include "pipeline/qmovieproxy.h"
#include "pipeline/qownframesmovie.h"
#include "pipeline/qstdmovie.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/waitbound.h"

class TestIQImageReadThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's real locations, and the pipeline
        // types are registered before any spy stores signal arguments of those types.
        QStandardPaths::setTestModeEnabled(true);
        registerPipelineTypes();
    }

    void stillImageTurnedByOrientation();
    void convertedPreview_data();
    void convertedPreview();
    void undecodableGivesNullImage();
    void specialFileRefusedAtOnce_data();
    void specialFileRefusedAtOnce();
    void icon_data();
    void icon();
    void animationsGiveMovie_data();
    void animationsGiveMovie();
    void queuedToGuiThread();
    void separatePlanesReadRight_data();
    void separatePlanesReadRight();
    void greyWithAlphaKeepsItsAlpha_data();
    void greyWithAlphaKeepsItsAlpha();
};

void TestIQImageReadThread::stillImageTurnedByOrientation()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("turned.jpg");
    // Orientation 6 is the EXIF quarter turn, so the 60 by 40 source must arrive as 40 by 60; with
    // no settings the converted image stays null.
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::solid(QSize(60, 40), Qt::red), 6));
    IQImageFile file(path);
    IQImageReadThread worker(&file, nullptr, 0, false);
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    QSignalSpy animations(&worker, &IQImageReadThread::readAnimationFinished);
    worker.run();

    QCOMPARE(animations.size(), 0);
    QCOMPARE(statics.size(), 1);
    QCOMPARE(statics[0][0].value<IQImageFile*>(), &file);
    QCOMPARE(statics[0][1].value<QImage>().size(), QSize(40, 60));
    QVERIFY(statics[0][2].value<QImage>().isNull());
    QCOMPARE(statics[0][3].toBool(), false);
}

void TestIQImageReadThread::convertedPreview_data()
{
    QTest::addColumn<int>("resizeWidth");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<QSize>("converted");
    // Resizing 100 by 50 to width 50 keeps the aspect ratio, giving 50 by 25, and the turn swaps
    // the sides to 50 by 100, while the unconverted image stays 100 by 50 in both rows.
    QTest::newRow("resize to width 50") << 50 << 0 << QSize(50, 25);
    QTest::newRow("turn right") << 0 << 2 << QSize(50, 100);
}

void TestIQImageReadThread::convertedPreview()
{
    QFETCH(int, resizeWidth);
    QFETCH(int, rotateMode);
    QFETCH(QSize, converted);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(100, 50), Qt::green).save(path));
    IQImageFile file(path);
    auto settings = std::make_unique<IQConvertSettings>();
    settings->resizeWidth = resizeWidth;
    settings->rotateMode = rotateMode;
    IQImageReadThread worker(&file, settings.get(), 0, true);
    settings.reset(); // the worker keeps its own copy
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    worker.run();

    QCOMPARE(statics.size(), 1);
    QCOMPARE(statics[0][1].value<QImage>().size(), QSize(100, 50));
    QCOMPARE(statics[0][2].value<QImage>().size(), converted);
}

void TestIQImageReadThread::undecodableGivesNullImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.jpg");
    QVERIFY(fixtures::writeUndecodable(path));
    IQImageFile file(path);
    IQConvertSettings settings;
    IQImageReadThread worker(&file, &settings, 0, true);
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    worker.run();

    // An undecodable file still yields exactly one signal, with both images null, so the receiver
    // learns that the read ended.
    QCOMPARE(statics.size(), 1);
    QVERIFY(statics[0][1].value<QImage>().isNull());
    QVERIFY(statics[0][2].value<QImage>().isNull());
}

void TestIQImageReadThread::specialFileRefusedAtOnce_data()
{
    addSpecialFileRows();
}

// Opening a pipe named like a photo would wait for a writer for ever.
void TestIQImageReadThread::specialFileRefusedAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // The name ends in .gif, so only the kind of file, not its name, can stop the read; the row
    // fails if no special file could be made.
    const QString path = makeSpecialFile(kind, dir.path(), QStringLiteral("x.gif"));
    QVERIFY(!path.isEmpty());
    IQImageFile file(path);
    IQConvertSettings settings;
    IQImageReadThread worker(&file, &settings, 0, true);
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    worker.run();
    QCOMPARE(statics.size(), 1);
    QVERIFY(statics[0][1].value<QImage>().isNull());
}

void TestIQImageReadThread::icon_data()
{
    QTest::addColumn<QList<QColor>>("entries");
    QTest::addColumn<bool>("animation");
    // One entry is read as a still 16-pixel image; three entries become a QIcoMovie with one frame
    // per entry, and the file's kind is updated to match.
    QTest::newRow("one entry: still") << QList<QColor>{Qt::red} << false;
    QTest::newRow("three entries: frames") << QList<QColor>{Qt::red, Qt::green, Qt::blue} << true;
}

void TestIQImageReadThread::icon()
{
    QFETCH(QList<QColor>, entries);
    QFETCH(bool, animation);
    QTemporaryDir dir;
    const QString path = dir.filePath("app.ico");
    QVERIFY(fixtures::writeIco(path, entries));
    IQImageFile file(path);
    QCOMPARE(file.mimeType().name(), QStringLiteral("image/vnd.microsoft.icon"));
    IQImageReadThread worker(&file, nullptr, 0, false);
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    QSignalSpy animations(&worker, &IQImageReadThread::readAnimationFinished);
    worker.run();

    QCOMPARE(statics.size(), animation ? 0 : 1);
    QCOMPARE(animations.size(), animation ? 1 : 0);
    if (animation) {
        // The test owns the movie the signal carries, so it is wrapped to be deleted when the test
        // ends.
        std::unique_ptr<QMovieProxy> movie(animations[0][1].value<QMovieProxy*>());
        QVERIFY(dynamic_cast<QIcoMovie*>(movie.get()));
        QVERIFY(movie->isValid());
        QCOMPARE(movie->frameCount(), 3);
        QCOMPARE(file.kind(), int(IQDocumentInfo::Animation));
    } else {
        QCOMPARE(statics[0][1].value<QImage>().size(), QSize(16, 16));
        QCOMPARE(file.kind(), int(IQDocumentInfo::Static));
    }
}

void TestIQImageReadThread::animationsGiveMovie_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gif") << "anim.gif";
    QTest::newRow("vovu") << "anim.webp";
}

void TestIQImageReadThread::animationsGiveMovie()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    QVERIFY(name.endsWith("gif") ? fixtures::writeGif(path, colors, QSize(20, 20))
                                 : fixtures::writeAnimatedWebp(path, colors, QSize(20, 20)));
    IQImageFile file(path);
    // The kind is already Animation before any read.
    QCOMPARE(file.kind(), int(IQDocumentInfo::Animation));
    IQImageReadThread worker(&file, nullptr, 0, false);
    QSignalSpy statics(&worker, &IQImageReadThread::readStaticFinished);
    QSignalSpy animations(&worker, &IQImageReadThread::readAnimationFinished);
    worker.run();

    QCOMPARE(statics.size(), 0);
    QCOMPARE(animations.size(), 1);
    std::unique_ptr<QMovieProxy> movie(animations[0][1].value<QMovieProxy*>());
    // Their frames composed by our own readers, as the reading choice says.
    QVERIFY(dynamic_cast<QOwnFramesMovie*>(movie.get()));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), 3);
    // near allows small colour differences rather than needing exact values; the first frame is
    // the red one.
    QVERIFY(fixtures::near(movie->currentImage().pixel(5, 5), Qt::red));
}

void TestIQImageReadThread::queuedToGuiThread()
{
    // Started as a thread: the movie arrives on the GUI thread, queued, and
    // can be stepped there after the worker's thread has ended.
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(20, 20)));
    IQImageFile file(path);
    // Heap-allocated because deleteLater, connected to finished, deletes it after its thread ends.
    auto* worker = new IQImageReadThread(&file, nullptr, 0, false);
    QMovieProxy* received = nullptr;
    QObject receiver;
    // receiver lives on the test thread, so the lambda runs there as a queued call while QTRY
    // spins the event loop, and received is only written on this thread.
    connect(worker, &IQImageReadThread::readAnimationFinished, &receiver,
            [&received](IQImageFile*, QMovieProxy* movie) { received = movie; });
    QSignalSpy finished(worker, &QThread::finished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(received != nullptr, kWaitBoundMs);
    std::unique_ptr<QMovieProxy> movie(received);
    // Waiting for finished before stepping shows the movie still works after the worker's thread
    // is gone.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(movie->jumpToNextFrame());
    // Frame numbers start at 0, so one step lands on the green frame.
    QCOMPARE(movie->currentFrameNumber(), 1);
    QVERIFY(fixtures::near(movie->currentImage().pixel(5, 5), Qt::green));
}

namespace {

// The box the preview and the thumbnail fit into.
const QSize box(60, 60);

// The picture as the viewer ("whole"), the editing preview or a thumbnail reads it.
QImage readThe(const QString& read, const QString& path)
{
    // whole reads through readFile with default settings; preview and thumbnail must fit within
    // box, which the callers check against the fitted size.
    IQImageFile file(path);
    if (read == "whole")
        return IQImageReadThread::readFile(&file, IQConvertSettings(), false).image;
    if (read == "preview")
        return IQImageReadThread::readStillPreview(&file, QSize(60, 40), box);
    return IQImageThumbThread::read(path, box, nullptr);
}

} // namespace

void TestIQImageReadThread::separatePlanesReadRight_data()
{
    QTest::addColumn<QString>("read");
    QTest::newRow("whole") << "whole";
    QTest::newRow("preview") << "preview";
    QTest::newRow("thumbnail") << "thumbnail";
}

// A 16-bit TIFF in separate planes is shown as the same picture with its
// samples side by side, which Qt's reader reads right.
void TestIQImageReadThread::separatePlanesReadRight()
{
    QFETCH(QString, read);
    QTemporaryDir dir;
    const QString path = dir.filePath("planes.tif");
    const QString twin = dir.filePath("side-by-side.tif");
    // Both files hold the same picture, one in separate planes and one side by side; Qt's QImage
    // reading the side-by-side twin gives the reference.
    const QImage picture = fixtures::photoLike(QSize(120, 80));
    QVERIFY(fixtures::writeDeepTiff(path, picture, true));
    QVERIFY(fixtures::writeDeepTiff(twin, picture, false));
    const QImage expected(twin);
    const QImage image = readThe(read, path);
    QVERIFY(!image.isNull());
    if (read == "whole") {
        // The whole read must match the reference pixel for pixel.
        QCOMPARE(image, expected);
        return;
    }
    // 120 by 80 fitted into 60 by 60 keeps its ratio, giving 60 by 40; scaling differs between
    // readers, so content is compared by PSNR of at least 35 against a smooth scale of the
    // reference.
    const QSize fitted = expected.size().scaled(box, Qt::KeepAspectRatio);
    QCOMPARE(image.size(), fitted);
    QVERIFY(fixtures::psnr(image, expected.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) >= 35.0);
}

void TestIQImageReadThread::greyWithAlphaKeepsItsAlpha_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("bits");
    // Six rows, one for each way of reading at 8 and 16 bits.
    for (const int bits : {8, 16}) {
        for (const char* read : {"whole", "preview", "thumbnail"})
            QTest::addRow("%s, %d-bit", read, bits) << read << bits;
    }
}

// A grey TIFF with alpha, its left half clear, is shown with that alpha
// (Qt 6.4's reader makes it opaque).
void TestIQImageReadThread::greyWithAlphaKeepsItsAlpha()
{
    QFETCH(QString, read);
    QFETCH(int, bits);
    QTemporaryDir dir;
    const QString path = dir.filePath("grey-alpha.tif");
    const QSize size(120, 80);
    // Written with libtiff directly, so the file holds two contiguous samples per pixel, grey then
    // unassociated alpha, in strips of 16 rows.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    QVERIFY(tiff);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(2));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    // Each row holds width * 2 samples of bits / 8 bytes: 240 bytes at 8 bits, 480 at 16.
    std::vector<uint8_t> row(size_t(size.width()) * 2 * size_t(bits / 8));
    bool ok = true;
    // ok stops the loop at the first failed row write, and TIFFClose runs before QVERIFY, so the
    // handle is closed either way.
    for (int y = 0; ok && y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Grey rises from 60 to 179 across the width, and the left half, x < 60, is fully
            // clear.
            const int grey = 60 + x;
            const int alpha = x < size.width() / 2 ? 0 : 255;
            if (bits == 8) {
                row[size_t(x * 2)] = uint8_t(grey);
                row[size_t(x * 2 + 1)] = uint8_t(alpha);
            } else {
                // Multiplying by 257 maps 8-bit values onto the full 16-bit range, 255 to 65535,
                // so both depths describe the same picture.
                reinterpret_cast<uint16_t*>(row.data())[x * 2] = uint16_t(grey * 257);
                reinterpret_cast<uint16_t*>(row.data())[x * 2 + 1] = uint16_t(alpha * 257);
            }
        }
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    ok = ok && TIFFWriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    QVERIFY(ok);
    const QImage image = readThe(read, path);
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());
    // Only the whole read is held to a depth: 64 bits per pixel for 16-bit samples, 32 for 8-bit
    // ones.
    if (read == "whole")
        QCOMPARE(image.depth(), bits == 16 ? 64 : 32);
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const int w = straight.width();
    // Sampling at fractions of the width works at any read size: at one eighth the source is in
    // the clear half, and at seven eighths the grey is about 60 + 120 * 7 / 8 = 165, with a
    // tolerance of 3 for scaling and rounding.
    QCOMPARE(qAlpha(straight.pixel(w / 8, straight.height() / 2)), 0);
    const QRgb shown = straight.pixel(w * 7 / 8, straight.height() / 2);
    QCOMPARE(qAlpha(shown), 255);
    QVERIFY2(qAbs(qGray(shown) - (60 + size.width() * 7 / 8)) <= 3, qPrintable(QString::number(qGray(shown))));
}

QTEST_MAIN(TestIQImageReadThread)
#include "tst_iqimagereadthread.moc"
