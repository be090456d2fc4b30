#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqstoppablefile.h"
#include "tests/testsupport/noiseimage.h"

class TestIQStoppableFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt's decoders read the file in pieces all through the picture: a stop
    // ends the decode at the next piece, which it may ask for once more, and
    // it gives up with nothing or, where Qt keeps what it has, a part of the
    // picture. Never stopped, the picture comes whole, as Qt reads it by name.
    void stopEndsQtsDecode_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("nothing");
        QTest::newRow("png") << "png" << true;
        QTest::newRow("tiff") << "tif" << true;
        QTest::newRow("bmp") << "bmp" << false;
        QTest::newRow("jpeg") << "jpg" << false;
    }

    void stopEndsQtsDecode()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, nothing);
        QTemporaryDir dir;
        const QString path = dir.filePath("tall." + suffix);
        // Noise does not compress: the file is read in many pieces.
        QVERIFY(noiseImage(QSize(300, 2000), 5).save(path));
        const QImage expected(path);
        const QByteArray format = QImageReader::imageFormat(path);
        QVERIFY(!expected.isNull());

        int checks = 0;
        int stopAt = 0;
        IQStoppableFile file([&] { return ++checks >= stopAt && stopAt > 0; }, path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        {
            QImageReader reader(&file, format);
            QVERIFY(reader.size().isValid()); // the header, before any stop
            stopAt = checks + 2;
            const QImage part = reader.read();
            QVERIFY(part != expected);
            if (nothing)
                QVERIFY(part.isNull());
            QVERIFY2(checks - stopAt <= 1, qPrintable(QString("%1 checks after the stop").arg(checks - stopAt)));
        }

        checks = 0;
        stopAt = 0;
        QVERIFY(file.seek(0));
        QImageReader reader(&file, format);
        QCOMPARE(reader.read(), expected);
        QVERIFY2(checks > 4, qPrintable(QString::number(checks)));
    }
};

QTEST_GUILESS_MAIN(TestIQStoppableFile)
#include "tst_iqstoppablefile.moc"
