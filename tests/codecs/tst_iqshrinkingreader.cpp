#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "codecs/iqleftoverwork.h"
#include "codecs/iqshrinkingreader.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/noiseimage.h"

class TestIQShrinkingReader : public QObject
{
    Q_OBJECT

private slots:
    // At its own size a picture is decoded exactly as Qt decodes it, in the
    // same pixel format.
    void decodesLikeQt_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("png rgb") << "png" << QImage::Format_RGB32;
        QTest::newRow("png alpha") << "png" << QImage::Format_ARGB32;
        QTest::newRow("png grey") << "png" << QImage::Format_Grayscale8;
        QTest::newRow("tiff rgb") << "tif" << QImage::Format_RGB32;
        QTest::newRow("jpeg colour") << "jpg" << QImage::Format_RGB32;
        QTest::newRow("jpeg grey") << "jpg" << QImage::Format_Grayscale8;
    }

    void decodesLikeQt()
    {
        QFETCH(QString, suffix);
        QFETCH(QImage::Format, format);
        QTemporaryDir dir;
        // An odd width: rows that are not whole 32-bit words in the file.
        QImage source = noiseImage(QSize(37, 23), 7).convertToFormat(format);
        source.setText("Title", "noise");
        const QString path = dir.filePath("noise." + suffix);
        QVERIFY(source.save(path));
        const QImage expected = QImage(path);
        QVERIFY(IQShrinkingReader::canRead(path, expected.size()));
        const QImage image = IQShrinkingReader::read(path, expected.size());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
        QCOMPARE(image.text("Title"), expected.text("Title"));
    }

    // A JPEG comes upright as Qt's reader turns it, for every orientation,
    // whole and shrunk on decoding.
    void turnsJpegsAsQtDoes_data()
    {
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("orientation %d", orientation) << orientation;
    }

    void turnsJpegsAsQtDoes()
    {
        QFETCH(int, orientation);
        QTemporaryDir dir;
        const QString path = dir.filePath("turned.jpg");
        QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::stripes(QSize(64, 40)), orientation));
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImageIOHandler::Transformations transformation = reader.transformation();
        const QImage expected = reader.read();
        QVERIFY(IQShrinkingReader::canRead(path, expected.size()));
        QCOMPARE(IQShrinkingReader::read(path, expected.size(), transformation), expected);
        // Shrunk by a quarter: the same picture, a little softer.
        const QSize quarter = expected.size() / 4;
        const QImage small = IQShrinkingReader::read(path, quarter, transformation);
        QCOMPARE(small.size(), quarter);
        const QImage reference = expected.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(fixtures::psnr(small, reference) > 25);
    }

    // Shrunk to exactly the size asked for, at least as sharp as Qt's smooth
    // scale of the whole picture, with the file's resolution kept, on one
    // thread or several.
    void shrinksToTheSizeAsked_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("tiff") << "tif";
        QTest::newRow("jpeg") << "jpg";
    }

    void shrinksToTheSizeAsked()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        QImage picture = fixtures::stripes(QSize(1201, 803));
        picture.setDotsPerMeterX(11811);
        picture.setDotsPerMeterY(11811);
        const QString path = dir.filePath("stripes." + suffix);
        QVERIFY(picture.save(path, nullptr, 95));
        // What the file holds, a JPEG's losses included.
        const QImage source(path);
        const QSize size(397, 266);
        const QImage image = IQShrinkingReader::read(path, size);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.dotsPerMeterX(), source.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), 11811);
        // Strips filtered on several threads land where one thread puts them.
        QVERIFY(IQShrinkingReader::read(path, size, QImageIOHandler::TransformationNone, {}, 3) == image);
        // Blown up again, a sharper shrink comes closer to the source.
        const QImage qtScaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage twice = image.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage qtTwice = qtScaled.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(fixtures::psnr(twice, source) >= fixtures::psnr(qtTwice, source) - 0.5,
                 qPrintable(QString("%1 dB against Qt's %2 dB").arg(fixtures::psnr(twice, source)).arg(fixtures::psnr(qtTwice, source))));
    }

    // What a read holds besides its picture is counted as it is: a
    // progressive JPEG keeps every block's coefficients until its last scan,
    // a VovU file is decoded whole at its own size; a baseline JPEG holds
    // only rows of it.
    void countsWhatTheReadHolds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("holdsWhole");
        QTest::newRow("baseline jpeg") << "photo.jpg" << false << 90 << false;
        QTest::newRow("progressive jpeg") << "photo.jpg" << true << 90 << true;
        QTest::newRow("lossy webp") << "photo.webp" << false << 80 << true;
        QTest::newRow("lossless webp") << "photo.webp" << false << 100 << true;
    }

    void countsWhatTheReadHolds()
    {
        QFETCH(QString, name);
        QFETCH(bool, progressive);
        QFETCH(int, quality);
        QFETCH(bool, holdsWhole);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QSize source(1600, 1200);
        QImageWriter writer(path);
        writer.setQuality(quality);
        writer.setProgressiveScanWrite(progressive);
        QVERIFY(writer.write(noiseImage(source, 3).convertToFormat(QImage::Format_RGB32)));
        const QSize shrunk(400, 300);
        const qint64 working = IQShrinkingReader::workingBytes(path, source, shrunk, QImageIOHandler::TransformationNone);
        // Two bytes for each of the luminance's coefficients, or four for each pixel.
        const qint64 whole = qint64(source.width()) * source.height() * 2;
        QVERIFY2((working >= whole) == holdsWhole, qPrintable(QString::number(working)));
        QVERIFY(working > 0);
        const QImage image = IQShrinkingReader::read(path, shrunk);
        QCOMPARE(image.size(), shrunk);
    }

    // A VovU file shrunk comes as close to the source as Qt's smooth scale of
    // the whole picture.
    void shrinksVovuWhileDecoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("stripes.webp");
        QVERIFY(fixtures::stripes(QSize(1200, 800)).save(path, "webp", 100));
        const QImage source(path);
        const QSize size(300, 200);
        const QImage image = IQShrinkingReader::read(path, size);
        QCOMPARE(image.size(), size);
        const QImage qtScaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(fixtures::psnr(image, qtScaled) > 30, qPrintable(QString::number(fixtures::psnr(image, qtScaled))));
    }

    // A narrow JPEG shrunk a long way is made from the whole of its width and
    // height, not from the part a wrongly assumed DCT scale would cover: a
    // picture dark on its left (or top) half and light on the other gives a
    // dark and a light pixel.
    void shrinksNarrowJpegsWhole_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("20 x 20 to 2 x 2") << QSize(20, 20) << QSize(2, 2);
        QTest::newRow("20 x 20 to 4 x 3") << QSize(20, 20) << QSize(4, 3);
        QTest::newRow("28 x 36 to 2 x 2") << QSize(28, 36) << QSize(2, 2);
    }

    void shrinksNarrowJpegsWhole()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QTemporaryDir dir;
        for (const bool across : {true, false}) {
            QImage picture(from, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter(&picture).fillRect(across ? QRect(0, 0, from.width() / 2, from.height())
                                               : QRect(0, 0, from.width(), from.height() / 2), Qt::black);
            const QString path = dir.filePath("halves.jpg");
            QVERIFY(picture.save(path, nullptr, 100));
            const QImage image = IQShrinkingReader::read(path, to);
            QCOMPARE(image.size(), to);
            const QPoint last = across ? QPoint(to.width() - 1, 0) : QPoint(0, to.height() - 1);
            QVERIFY2(qGray(image.pixel(0, 0)) < 64, qPrintable(QString::number(qGray(image.pixel(0, 0)))));
            QVERIFY2(qGray(image.pixel(last)) > 191, qPrintable(QString::number(qGray(image.pixel(last)))));
        }
    }

    // A JPEG cut short gives nothing rather than a part of the picture; the
    // caller leaves it to Qt's reader.
    void cutShortJpegGivesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cut.jpg");
        QVERIFY(fixtures::stripes(QSize(200, 150)).save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
        file.close();
        QVERIFY(IQShrinkingReader::canRead(path, QSize(200, 150)));
        QVERIFY(IQShrinkingReader::read(path, QSize(200, 150)).isNull());
        QVERIFY(IQShrinkingReader::read(path, QSize(50, 38)).isNull());
    }

    // What libvips would read differently from Qt, and what is no picture,
    // stays with Qt's reader.
    void leavesOtherFilesToQt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // A palette picture at its own size keeps Qt's indexed format.
        QImage indexed(4, 4, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        indexed.fill(1);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(indexed.save(&buffer, "png"));
        }
        QTest::newRow("palette png") << "indexed.png" << png;
        QTest::newRow("not a picture") << "text.png" << QByteArray("no picture here");
        QTest::newRow("empty") << "empty.tif" << QByteArray();
    }

    void leavesOtherFilesToQt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(!IQShrinkingReader::canRead(path, QSize(4, 4)));
        if (bytes.size() < 100)
            QVERIFY(IQShrinkingReader::read(path, QSize(4, 4)).isNull());
    }

    // A VovU file cut short gives nothing and is left to Qt's reader for its
    // message, whole or shrunk; one whose picture and libwebp's own plane
    // pass the reading limit is refused before either is made.
    void readsDamagedAndHugeVovuSafely_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("refused");
        QByteArray lossy, lossless;
        {
            QBuffer buffer(&lossy);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(noiseImage(QSize(600, 400), 5).save(&buffer, "webp", 80));
        }
        {
            QBuffer buffer(&lossless);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(noiseImage(QSize(600, 400), 5).save(&buffer, "webp", 100));
        }
        QTest::newRow("lossy cut short") << lossy.left(lossy.size() / 2) << QSize(600, 400) << false;
        QTest::newRow("lossy cut short, shrunk") << lossy.left(lossy.size() / 2) << QSize(150, 100) << false;
        QTest::newRow("lossless cut short") << lossless.left(lossless.size() / 2) << QSize(600, 400) << false;
        QTest::newRow("lossless cut short, shrunk") << lossless.left(lossless.size() / 2) << QSize(150, 100) << false;
        // A lossless header of 16 383 x 16 383 with alpha, and nothing after it.
        QByteArray huge("RIFF\x16\0\0\0WEBPVP8L\x0a\0\0\0\x2f\xfe\xbf\xff\x1f\0\0\0\0\0", 30);
        QTest::newRow("lossless 16383 x 16383") << huge << QSize(16383, 16383) << true;
        QTest::newRow("lossless 16383 x 16383, shrunk") << huge << QSize(1000, 1000) << true;
    }

    void readsDamagedAndHugeVovuSafely()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.webp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        IQImageReadLimit::Refusal refusal = IQImageReadLimit::Refusal::None;
        QVERIFY(IQShrinkingReader::read(path, size, {}, {}, 1, &refusal).isNull());
        QCOMPARE(refusal, refused ? IQImageReadLimit::Refusal::OverLimit : IQImageReadLimit::Refusal::None);
    }

    void stopEndsTheRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("leastAsks"); // of a read that is not stopped
        QTest::newRow("png, between strips") << "tall.png" << QSize(300, 4000) << 3;
        // Handed to libwebp a piece of the file at a time.
        QTest::newRow("large vovu") << "large.webp" << QSize(2048, 2048) << 1;
    }

    // A stop ends the read with nothing, at once or part-way, and it asks no
    // more once stopped; without one the same file reads whole.
    void stopEndsTheRead()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, leastAsks);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(fixtures::stripes(size).save(path));
        const QImage whole = IQShrinkingReader::read(path, size);
        QCOMPARE(whole.size(), size);
        QVERIFY(IQShrinkingReader::read(path, size, {}, [] { return true; }).isNull());
        QVERIFY(IQShrinkingReader::read(path, size, {}, [] { return false; }) == whole);
        // A long call is watched by asking every few milliseconds, so how
        // often a read asks may vary: stop at each ask until a read ends before it.
        for (int stopAt = 1;; ++stopAt) {
            QVERIFY(stopAt < 1000);
            int asked = 0;
            const QImage read = IQShrinkingReader::read(path, size, {}, [&asked, stopAt] { return ++asked >= stopAt; });
            // Ended before the stop came, or with its last strip in.
            if (!read.isNull()) {
                QVERIFY(stopAt > leastAsks);
                QVERIFY(read == whole);
                break;
            }
            QCOMPARE(asked, stopAt);
        }
        IQLeftoverWork::waitForDone();
    }
};

QTEST_GUILESS_MAIN(TestIQShrinkingReader)
#include "tst_iqshrinkingreader.moc"
