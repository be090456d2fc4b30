#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

#include "codecs/iqlanczosscaler.h"
#include "codecs/iqpngrowreader.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/sampledifference.h"

namespace {

using pngchunks::bigEndian;
using pngchunks::chunk;
using pngchunks::crc32Of;

// A zlib stream (qCompress puts the length in front of it).
QByteArray zlibStream(const QByteArray& data)
{
    return qCompress(data, 6).mid(4);
}

int paethOf(int a, int b, int c)
{
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The PNG bytes of a picture's samples, each row filtered the way filterOf
// says, the image data split into IDAT chunks of piece bytes; extra chunks go
// before the image data.
struct PngRecipe
{
    int colourType = 2; // 0 grey, 2 RGB, 6 RGBA
    int depth = 8;
    int interlace = 0;
    // -1: every filter in turn, row by row.
    int filter = 4;
    int piece = 1000;
    QByteArray extraChunks;
};

int channelsOf(int colourType)
{
    return colourType == 0 ? 1 : colourType == 2 ? 3 : 4;
}

// The samples of image as the PNG colour type stores them.
QByteArray samples(const QImage& image, int colourType, int row)
{
    QByteArray bytes;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = line[x];
        if (colourType == 0) {
            bytes += char(qGreen(p));
        } else {
            bytes += char(qRed(p));
            bytes += char(qGreen(p));
            bytes += char(qBlue(p));
            if (colourType == 6)
                bytes += char(qAlpha(p));
        }
    }
    return bytes;
}

QByteArray makePng(const QImage& image, const PngRecipe& recipe)
{
    const int bpp = channelsOf(recipe.colourType);
    QByteArray raw;
    QByteArray prior(image.width() * bpp, '\0');
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray row = samples(image, recipe.colourType, y);
        const int filter = recipe.filter < 0 ? y % 5 : recipe.filter;
        raw += char(filter);
        for (int i = 0; i < row.size(); ++i) {
            const int x = uchar(row[i]);
            const int a = i >= bpp ? uchar(row[i - bpp]) : 0;
            const int b = uchar(prior[i]);
            const int c = i >= bpp ? uchar(prior[i - bpp]) : 0;
            const int predicted = filter == 1 ? a
                : filter == 2                 ? b
                : filter == 3                 ? (a + b) / 2
                : filter == 4                 ? paethOf(a, b, c)
                                              : 0;
            raw += char(uchar(x - predicted));
        }
        prior = row;
    }
    QByteArray ihdr = bigEndian(quint32(image.width())) + bigEndian(quint32(image.height()));
    ihdr += char(recipe.depth);
    ihdr += char(recipe.colourType);
    ihdr += QByteArray(2, '\0');
    ihdr += char(recipe.interlace);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", ihdr) + recipe.extraChunks;
    const QByteArray data = zlibStream(raw);
    for (int at = 0; at < data.size(); at += recipe.piece)
        png += chunk("IDAT", data.mid(at, recipe.piece));
    return png + chunk("IEND", {});
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("test.png");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray physChunk(quint32 x, quint32 y, int unit)
{
    return chunk("pHYs", bigEndian(x) + bigEndian(y) + QByteArray(1, char(unit)));
}

} // namespace

class TestIQPngRowReader : public QObject
{
    Q_OBJECT

private slots:
    // Every filter on every colour type the reader takes gives Qt's pixels in
    // Qt's format, whatever the size of the IDAT chunks.
    void decodesLikeQt_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("piece");
        const char* filters[] = {"none", "sub", "up", "average", "paeth", "each in turn"};
        for (const int colourType : {0, 2, 6}) {
            const char* name = colourType == 0 ? "grey" : colourType == 2 ? "rgb" : "rgba";
            for (int filter = -1; filter <= 4; ++filter)
                QTest::addRow("%s %s", name, filters[filter < 0 ? 5 : filter]) << colourType << filter << 1000;
            QTest::addRow("%s in 7-byte chunks", name) << colourType << -1 << 7;
        }
    }

    void decodesLikeQt()
    {
        QFETCH(int, colourType);
        QFETCH(int, filter);
        QFETCH(int, piece);
        QTemporaryDir dir;
        PngRecipe recipe;
        recipe.colourType = colourType;
        recipe.filter = filter;
        recipe.piece = piece;
        // An odd width: three-byte pixels end off a word.
        const QString path = writeFile(dir, makePng(noiseImage(QSize(37, 23), 11), recipe));
        const QImage expected(path);
        QVERIFY(!expected.isNull());
        QVERIFY(IQPngRowReader::takes(path, expected.size()));
        const QImage image = IQPngRowReader::read(path, expected.size());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
    }

    // Resolution and colour profile as Qt's reader gives them.
    void keepsResolutionAndProfile_data()
    {
        QTest::addColumn<QByteArray>("chunks");
        QTest::newRow("no resolution") << QByteArray();
        QTest::newRow("pixels per metre") << physChunk(5905, 2835, 1);
        QTest::newRow("unknown unit") << physChunk(3, 2, 0);
        const QByteArray profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
        QTest::newRow("profile") << chunk("iCCP", QByteArray("icc\0\0", 5) + zlibStream(profile));
    }

    void keepsResolutionAndProfile()
    {
        QFETCH(QByteArray, chunks);
        QTemporaryDir dir;
        PngRecipe recipe;
        recipe.extraChunks = chunks;
        const QString path = writeFile(dir, makePng(noiseImage(QSize(8, 5), 3), recipe));
        const QImage expected(path);
        const QImage image = IQPngRowReader::read(path, expected.size());
        QCOMPARE(image, expected);
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(image.colorSpace(), expected.colorSpace());
    }

    // What Qt keeps in a format of its own is not taken at the picture's own
    // size; what the filter cannot take in one pass of 8-bit rows is not
    // taken shrunk.
    void leavesOtherPngs_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("interlace");
        QTest::addColumn<QByteArray>("chunks");
        QTest::addColumn<QSize>("size");
        QTest::newRow("transparent colour") << 2 << 8 << 0 << chunk("tRNS", QByteArray(6, '\0')) << QSize(4, 4);
        QTest::newRow("palette") << 3 << 8 << 0 << chunk("PLTE", QByteArray(3, '\0')) << QSize(4, 4);
        QTest::newRow("8-bit shrunk") << 2 << 8 << 0 << QByteArray() << QSize(2, 2);
        QTest::newRow("16-bit with alpha shrunk") << 6 << 16 << 0 << QByteArray() << QSize(2, 2);
        QTest::newRow("16-bit interlaced shrunk") << 2 << 16 << 1 << QByteArray() << QSize(2, 2);
        QTest::newRow("larger than stored") << 2 << 8 << 0 << QByteArray() << QSize(5, 4);
    }

    void leavesOtherPngs()
    {
        QFETCH(int, colourType);
        QFETCH(int, depth);
        QFETCH(int, interlace);
        QFETCH(QByteArray, chunks);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        PngRecipe recipe;
        recipe.depth = depth;
        recipe.interlace = interlace;
        recipe.extraChunks = chunks;
        // The samples do not matter: the header decides.
        QByteArray png = makePng(noiseImage(QSize(4, 4), 1), recipe);
        png[25] = char(colourType);
        // The header's checksum is made again over the changed type.
        const QByteArray ihdr = png.mid(12, 17);
        png.replace(29, 4, bigEndian(crc32Of(ihdr)));
        const QString path = writeFile(dir, png);
        QVERIFY(!IQPngRowReader::takes(path, size));
        QCOMPARE(IQPngRowReader::workingBytes(path, size), qint64(0));
        QVERIFY(IQPngRowReader::read(path, size).isNull());
    }

    // Shrunk, an opaque 16-bit picture is Qt's decode through the same
    // filter, exactly, in Qt's 16-bit format and with the texts that follow
    // the image data.
    void shrinksSixteenBits_data()
    {
        QTest::addColumn<int>("colourType");
        QTest::newRow("rgb") << 2;
        QTest::newRow("grey") << 0;
    }

    void shrinksSixteenBits()
    {
        QFETCH(int, colourType);
        QTemporaryDir dir;
        const QImage picture = noiseImage(QSize(97, 61), 4)
                                   .convertToFormat(colourType == 0 ? QImage::Format_Grayscale16 : QImage::Format_RGBX64);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "png"));
        QByteArray text("Comment");
        text.append('\0').append("after the pixels");
        const QString path = writeFile(dir, buffer.data().chopped(12) + chunk("tEXt", text) + chunk("IEND", QByteArray()));
        const QImage whole = QImageReader(path).read();
        QVERIFY(!whole.isNull());
        const QSize size(31, 20);
        QVERIFY(IQPngRowReader::takes(path, size));
        QImage expected(size, whole.format());
        IQLanczosScaler scaler(whole.size(), size, whole.depth() / 8, IQLanczosScaler::RowSink());
        scaler.writeInto(expected.bits(), expected.bytesPerLine());
        for (int y = 0; y < whole.height(); ++y)
            scaler.addRow(whole.constScanLine(y));
        const QImage image = IQPngRowReader::read(path, size);
        QCOMPARE(image.format(), colourType == 0 ? QImage::Format_Grayscale16 : QImage::Format_RGBX64);
        QCOMPARE(image, expected);
        QCOMPARE(image.text("Comment"), QString("after the pixels"));

        // Narrowed for an 8-bit output: the same picture at 8 bits; at its
        // own size the file stays as Qt reads it.
        QVERIFY(IQPngRowReader::narrows(path, size));
        QVERIFY(!IQPngRowReader::narrows(path, whole.size()));
        const QImage narrow = IQPngRowReader::read(path, size, {}, nullptr, true);
        const QImage::Format eight = colourType == 0 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
        QCOMPARE(narrow.format(), eight);
        const int worst = largestSampleDifference(narrow, expected.convertToFormat(eight));
        QVERIFY2(worst <= 1, qPrintable(QString("differ by %1 levels").arg(worst)));
        QCOMPARE(IQPngRowReader::read(path, whole.size(), {}, nullptr, true), whole);
    }

    // A damaged or cut-short file gives no picture, never a part of one.
    void damagedFilesGiveNothing_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("cut in the image data") << 0;
        QTest::newRow("image data checksum") << 1;
        QTest::newRow("unknown filter") << 2;
        QTest::newRow("no end of the stream") << 3;
    }

    void damagedFilesGiveNothing()
    {
        QFETCH(int, damage);
        QTemporaryDir dir;
        PngRecipe recipe;
        recipe.piece = 1 << 20;
        const QImage picture = noiseImage(QSize(30, 20), 5);
        QByteArray png = makePng(picture, recipe);
        const qsizetype data = png.indexOf("IDAT") + 4;
        const qsizetype dataLength = qFromBigEndian<quint32>(png.constData() + data - 8);
        switch (damage) {
        case 0:
            png.truncate(data + dataLength / 2);
            break;
        case 1:
            png[data + dataLength] = char(png[data + dataLength] ^ 1);
            break;
        case 2: {
            // Rows of zeros, the first with a filter byte past Paeth.
            QByteArray raw(20 * (1 + 30 * 3), '\0');
            raw[0] = 5;
            png = png.left(data - 8) + chunk("IDAT", zlibStream(raw)) + chunk("IEND", {});
            break;
        }
        default:
            // The stream's last bytes (its checksum) are left out.
            png = png.left(data - 8) + chunk("IDAT", png.mid(data, dataLength - 4)) + chunk("IEND", {});
            break;
        }
        const QString path = writeFile(dir, png);
        QVERIFY(IQPngRowReader::takes(path, picture.size()));
        // Either nothing or, where libpng lets the damage pass as Qt's reader
        // does, Qt's picture: never a part of one.
        const QImage image = IQPngRowReader::read(path, picture.size());
        if (!image.isNull())
            QCOMPARE(image, QImage(path));
    }

    // A stop between rows ends the read with nothing.
    void stopEndsTheRead()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, makePng(noiseImage(QSize(16, 200), 9), PngRecipe()));
        int asked = 0;
        QVERIFY(IQPngRowReader::read(path, QSize(16, 200), [&asked] { return ++asked > 3; }).isNull());
        QCOMPARE(asked, 4);
        QCOMPARE(IQPngRowReader::read(path, QSize(16, 200), [] { return false; }).size(), QSize(16, 200));
    }
};

QTEST_GUILESS_MAIN(TestIQPngRowReader)
#include "tst_iqpngrowreader.moc"
