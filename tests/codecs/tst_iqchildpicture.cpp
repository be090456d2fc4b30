/*
 * Round-trips pictures through IQChildPicture's writer and parser, and checks that damaged streams
 * are refused. stream() writes facts with writeStart, each frame with writeFrame, then writeEnd.
 * The well-formed rows parse that back and compare frames, delays, loop count and frame count. The
 * malformed rows patch a good stream with be32() at offsets counted from kFirstFrame, and expect
 * parse to fail and leave its output untouched.
 */
#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include "codecs/iqchildpicture.h"

// What a reading child hands back is taken only whole and consistent: a
// stream cut short, out of order, with sizes or byte counts that do not fit,
// or past the pixels allowed, gives nothing.

namespace {

QImage patterned(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 59 % 256, (x + y) * 11 % 256, format == QImage::Format_RGB32 ? 255 : 128 + x % 128));
    return image;
}

// A stream as the child writes it: facts, the frames, the end.
QByteArray stream(const QList<QImage>& frames, const QList<int>& delays, int loops = 2)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    IQChildPicture facts;
    // With no frames, the facts carry a null size and only the end record follows them.
    facts.size = frames.isEmpty() ? QSize() : frames[0].size();
    // The facts always declare ARGB32, whatever format the frames themselves have.
    facts.format = QImage::Format_ARGB32;
    facts.frameCount = int(frames.size());
    IQChildPicture::writeStart(out, facts);
    for (int i = 0; i < frames.size(); ++i)
        IQChildPicture::writeFrame(out, frames[i], delays.value(i));
    IQChildPicture::writeEnd(out, loops);
    return out.data();
}

QByteArray be32(qint32 value)
{
    QByteArray bytes;
    // QDataStream writes big-endian by default, so 400 becomes the bytes 00 00 01 90.
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Where a frame's header starts: after the magic, version and facts record.
constexpr int kFirstFrame = 8 + 4 + 1 + 5 * 4;

} // namespace

class TestIQChildPicture : public QObject
{
    Q_OBJECT

private slots:
    void framesComeBackAsWritten_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("frames");
        QTest::newRow("one opaque") << QImage::Format_RGB32 << 1;
        QTest::newRow("three with alpha") << QImage::Format_ARGB32 << 3;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << 2;
        // Converted on the way: the pixels come back in a format that travels.
        QTest::newRow("grey") << QImage::Format_Grayscale8 << 1;
        QTest::newRow("none: facts only") << QImage::Format_RGB32 << 0;
    }

    void framesComeBackAsWritten()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, frames);
        QList<QImage> images;
        QList<int> delays;
        for (int i = 0; i < frames; ++i) {
            images << patterned(7 + i, 5, format);
            delays << 40 * (i + 1);
        }
        IQChildPicture read;
        // 1 << 20 bytes is far more than any of these small frames needs.
        QVERIFY(IQChildPicture::parse(stream(images, delays, 3), 1 << 20, &read));
        QCOMPARE(read.frames.size(), images.size());
        for (int i = 0; i < frames; ++i)
            QCOMPARE(read.frames[i].convertToFormat(QImage::Format_ARGB32),
                     images[i].convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read.delays, delays);
        QCOMPARE(read.loopCount, 3);
        QCOMPARE(read.frameCount, frames);
    }

    void malformedStreamsGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("mostBytes");
        const QByteArray good = stream({patterned(6, 4, QImage::Format_ARGB32)}, {100});
        const qint64 enough = 1 << 20;
        QTest::newRow("empty") << QByteArray() << enough;
        QTest::newRow("wrong magic") << QByteArray("VovUreaX") + good.mid(8) << enough;
        // Bytes 8 to 11 hold the version, and these are replaced with 2.
        QTest::newRow("other version") << good.left(8) + be32(2) + good.mid(12) << enough;
        QTest::newRow("cut in the facts") << good.left(20) << enough;
        QTest::newRow("cut in the rows") << good.left(good.size() - 20) << enough;
        // Dropping the last five bytes leaves the end record incomplete.
        QTest::newRow("no end") << good.chopped(5) << enough;
        QTest::newRow("bytes after the end") << good + "x" << enough;
        QTest::newRow("unknown record") << good.left(kFirstFrame) + "Q" + good.mid(kFirstFrame + 1) << enough;
        // A frame header claiming more rows than follow.
        QByteArray tall = good;
        // The header claims 400 rows, while only 4 follow it.
        tall.replace(kFirstFrame + 5, 4, be32(400));
        QTest::newRow("more rows than sent") << tall << enough;
        QByteArray wide = good;
        wide.replace(kFirstFrame + 1, 4, be32(1 << 24));
        QTest::newRow("side past any picture") << wide << enough;
        QByteArray indexed = good;
        indexed.replace(kFirstFrame + 9, 4, be32(QImage::Format_Indexed8));
        QTest::newRow("format that does not travel") << indexed << enough;
        QByteArray negative = good;
        negative.replace(kFirstFrame + 13, 4, be32(-5));
        QTest::newRow("negative delay") << negative << enough;
        QByteArray size = good;
        // Offset 13, the first field after the magic, version and tag, is set to 0.
        size.replace(13, 4, be32(0));
        QTest::newRow("declared size of no picture") << size << enough;
        // One 6 by 4 frame at 4 bytes a pixel needs 96 bytes, and the limit here is 95.
        QTest::newRow("past the pixels allowed") << good << qint64(6 * 4 * 4 - 1);
    }

    void malformedStreamsGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, mostBytes);
        IQChildPicture read;
        // A value parse would overwrite, kept so the test can see that a failed parse left it
        // alone.
        read.loopCount = 77;
        QVERIFY(!IQChildPicture::parse(bytes, mostBytes, &read));
        // Nothing of it taken.
        QCOMPARE(read.loopCount, 77);
        QVERIFY(read.frames.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIQChildPicture)
#include "tst_iqchildpicture.moc"
