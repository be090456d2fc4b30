/*
 * Writes images through writeIcoImages and writeIcnsImages into in-memory buffers and checks the
 * bytes by hand. ICO fields are read little-endian through u16 and u32, ICNS and PNG fields
 * big-endian through be32, and the embedded PNG headers through pngFacts rather than through Qt.
 * Round trips then hand the written bytes to Qt's own ico and icns readers through readBack, so
 * the layout is checked against exact offsets and against an independent decoder. Each test builds
 * its images with filled and writes them fresh, so no state passes between tests.
 */
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include "pipeline/iqiconwriters.h"

namespace {

// Reads at a byte offset with no bounds check, so callers pass only offsets known to lie inside
// bytes; ICO stores its header fields little-endian.
quint16 u16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// ICNS headers and PNG chunk fields are big-endian, unlike ICO.
quint32 be32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Packs four characters so the first is the most significant byte, which is how be32 reads a type
// code back out of the file; code must point to at least four bytes.
quint32 fourCC(const char* code)
{
    return qFromBigEndian<quint32>(code);
}

// Format_ARGB32 gives a straight-alpha source; the writers' handling of premultiplied input is
// tested on its own in icoPixelsAndMask.
QImage filled(int w, int h, QRgb colour = qRgba(200, 100, 50, 255))
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Records the writer's result through ok when one is given, and returns whatever reached the
// buffer, which the refusal tests expect to be empty.
QByteArray writeIco(const QList<QImage>& images, bool* ok = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = writeIcoImages(&buffer, images);
    if (ok)
        *ok = written;
    return bytes;
}

QByteArray writeIcns(const QList<QImage>& images, const QList<quint32>& types, bool* ok = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = writeIcnsImages(&buffer, images, types);
    if (ok)
        *ok = written;
    return bytes;
}

// Every image a Qt reader finds in bytes, in file order.
QList<QImage> readBack(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QList<QImage> images;
    // The first image is read where the reader starts, and jumpToNextImage moves on only from the
    // second; a failed jump stops early and returns fewer images than count, which the callers'
    // size comparisons then report.
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        images.append(reader.read());
    }
    return images;
}

QList<QSize> sizes(const QList<QImage>& images)
{
    QList<QSize> result;
    for (const QImage& image : images)
        result.append(image.size());
    return result;
}

// What the tests need from a written PNG; an invalid size or a density of -1 means the header or
// the pHYs chunk was not found, and either fails the comparisons.
struct PngFacts
{
    QSize size;
    int dotsPerMeter = -1;
};

// Reads the header and the pHYs chunk of a PNG by hand, not through Qt.
PngFacts pngFacts(const QByteArray& png)
{
    PngFacts facts;
    // Anything not starting with the standard eight-byte PNG signature returns the empty facts.
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return facts;
    qsizetype at = 8;
    // Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence the step of
    // 12 + length; the loop ends once fewer than 8 bytes remain for the next length and type.
    while (at + 8 <= png.size()) {
        const quint32 length = be32(png, at);
        const QByteArray type = png.mid(at + 4, 4);
        // IHDR data starts with width then height; of pHYs only the X density is kept.
        if (type == "IHDR")
            facts.size = QSize(int(be32(png, at + 8)), int(be32(png, at + 12)));
        else if (type == "pHYs")
            facts.dotsPerMeter = int(be32(png, at + 8));
        at += 12 + length;
    }
    return facts;
}

} // namespace

class TestIconWriters : public QObject
{
    Q_OBJECT

private slots:
    void icoLayout_data();
    void icoLayout();
    void icoPixelsAndMask();
    void icoRefusesWhatItCannotDescribe_data();
    void icoRefusesWhatItCannotDescribe();
    void icoReadBack();
    void icnsLayout();
    void icnsElementSizes_data();
    void icnsElementSizes();
    void icnsRefusesBadInput_data();
    void icnsRefusesBadInput();
    void icnsEmptyList();
    void icnsReadBack();
};

void TestIconWriters::icoLayout_data()
{
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<QList<quint32>>("offsets");
    QTest::addColumn<QList<quint32>>("sizes");
    QTest::addColumn<int>("fileSize");

    // The directory is 6 bytes plus 16 per image, so the first image starts at 6 + 2 * 16 = 38. A
    // 16-pixel square takes 40 header bytes, 16 * 16 * 4 = 1024 colour bytes and 16 mask rows of 2
    // bytes padded to 4, 64 bytes: 1128 in all. The second starts at 38 + 1128 = 1166 and takes 40
    // + 4096 + 128 = 4264, ending at 5430.
    QTest::newRow("16 and 32") << QList<int>{16, 32} << QList<quint32>{38, 1166}
                               << QList<quint32>{1128, 4264} << 5430;
    // One image starts at 6 + 16 = 22; 48 mask bits make 6 bytes, padded to 8 per row, so 40 +
    // 9216 + 48 * 8 = 9640.
    QTest::newRow("48") << QList<int>{48} << QList<quint32>{22} << QList<quint32>{9640} << 22 + 9640;
    QTest::newRow("256") << QList<int>{256} << QList<quint32>{22}
                         << QList<quint32>{40 + 262144 + 8192} << 22 + 40 + 262144 + 8192;
    // A 5-pixel mask row is one byte padded to 4, so the mask takes 5 * 4 = 20 bytes beside 100
    // colour bytes.
    QTest::newRow("odd side 5") << QList<int>{5} << QList<quint32>{22} << QList<quint32>{40 + 100 + 20}
                                << 22 + 160;
}

void TestIconWriters::icoLayout()
{
    QFETCH(QList<int>, sides);
    QFETCH(QList<quint32>, offsets);
    QFETCH(QList<quint32>, sizes);
    QFETCH(int, fileSize);

    QList<QImage> images;
    for (int side : sides)
        images.append(filled(side, side));
    bool ok = false;
    const QByteArray bytes = writeIco(images, &ok);
    QVERIFY(ok);
    QCOMPARE(bytes.size(), fileSize);
    QCOMPARE(u16(bytes, 0), quint16(0));
    QCOMPARE(u16(bytes, 2), quint16(1));
    QCOMPARE(u16(bytes, 4), quint16(sides.size()));

    for (int i = 0; i < sides.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int side = sides.at(i);
        // The directory stores each side in one byte, where 0 stands for 256.
        const quint8 sideByte = side == 256 ? 0 : quint8(side);
        QCOMPARE(quint8(bytes.at(entry)), sideByte);
        QCOMPARE(quint8(bytes.at(entry + 1)), sideByte);
        // Planes sit at +4 and bits per pixel at +6; the bytes at +2 and +3 are not checked.
        QCOMPARE(u16(bytes, entry + 4), quint16(1));
        QCOMPARE(u16(bytes, entry + 6), quint16(32));
        QCOMPARE(u32(bytes, entry + 8), sizes.at(i));
        QCOMPARE(u32(bytes, entry + 12), offsets.at(i));

        const qsizetype header = offsets.at(i);
        // Each image starts with a 40-byte bitmap header whose height is doubled to cover colour
        // and mask rows, with no compression, an image size that counts the mask, and 16 zero
        // bytes after it.
        QCOMPARE(u32(bytes, header), quint32(40));
        QCOMPARE(u32(bytes, header + 4), quint32(side));
        QCOMPARE(u32(bytes, header + 8), quint32(2 * side));
        QCOMPARE(u16(bytes, header + 12), quint16(1));
        QCOMPARE(u16(bytes, header + 14), quint16(32));
        QCOMPARE(u32(bytes, header + 16), quint32(0));
        QCOMPARE(u32(bytes, header + 20), sizes.at(i) - 40);
        QCOMPARE(bytes.mid(header + 24, 16), QByteArray(16, '\0'));
    }
}

void TestIconWriters::icoPixelsAndMask()
{
    // Top row: transparent red, red with alpha 1, half-transparent green;
    // bottom row opaque blue. 3 wide, so the mask rows are 4 bytes.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 1));
    image.setPixel(2, 0, qRgba(0, 255, 0, 128));
    for (int x = 0; x < 3; ++x)
        image.setPixel(x, 1, qRgba(0, 0, 255, 255));

    bool ok = false;
    const QByteArray bytes = writeIco({image}, &ok);
    QVERIFY(ok);
    // Colour data follows the 22-byte directory and the 40-byte header; each 3-pixel row is 12
    // bytes, already a multiple of 4, so it has no padding.
    const qsizetype colour = 22 + 40;
    // Bottom row first, B G R A with straight alpha.
    QCOMPARE(bytes.mid(colour, 12), QByteArray::fromHex("ff0000ffff0000ffff0000ff"));
    // The transparent red keeps its colour bytes rather than being zeroed, and alpha 1 comes
    // through exactly.
    QCOMPARE(bytes.mid(colour + 12, 12), QByteArray::fromHex("0000ff000000ff0100ff0080"));
    const qsizetype mask = colour + 24;
    // Mask rows also run bottom to top. Only the fully transparent pixel sets its bit, the high
    // bit of the top row's first byte, while the pixels with alpha 1 and 128 stay unmasked.
    QCOMPARE(bytes.mid(mask, 4), QByteArray::fromHex("00000000"));
    QCOMPARE(bytes.mid(mask + 4, 4), QByteArray::fromHex("80000000"));
    QCOMPARE(bytes.size(), mask + 8);

    // A premultiplied source is written with straight alpha all the same.
    const QByteArray fromPremultiplied =
        writeIco({image.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
    // Offset 8 into the top row is the half-transparent green, which the premultiplied source
    // holds as about 128 green and which must be written back as 255.
    QCOMPARE(fromPremultiplied.mid(colour + 12 + 8, 4), QByteArray::fromHex("00ff0080"));
}

void TestIconWriters::icoRefusesWhatItCannotDescribe_data()
{
    QTest::addColumn<QList<QImage>>("images");
    // The whole list is refused even when earlier images in it are valid, and nothing reaches the
    // buffer.
    QTest::newRow("empty list") << QList<QImage>();
    QTest::newRow("null image") << QList<QImage>{filled(16, 16), QImage()};
    QTest::newRow("wider than 256") << QList<QImage>{filled(16, 16), filled(257, 16)};
    QTest::newRow("taller than 256") << QList<QImage>{filled(16, 300)};
}

void TestIconWriters::icoRefusesWhatItCannotDescribe()
{
    QFETCH(QList<QImage>, images);
    // ok starts true, so a refusal has to clear it.
    bool ok = true;
    QVERIFY(writeIco(images, &ok).isEmpty());
    QVERIFY(!ok);
}

void TestIconWriters::icoReadBack()
{
    // Alpha values 0, 1 and 128 at known pixels, including the far corner, check that Qt's ico
    // reader recovers the straight alpha the writer stored, while (20, 20) stays opaque.
    QImage withAlpha = filled(48, 48, qRgba(10, 20, 30, 255));
    withAlpha.setPixel(0, 0, qRgba(255, 0, 0, 0));
    withAlpha.setPixel(1, 0, qRgba(255, 0, 0, 1));
    withAlpha.setPixel(47, 47, qRgba(0, 255, 0, 128));
    const QList<QImage> images{filled(16, 16), filled(32, 32, qRgba(0, 0, 255, 255)), withAlpha,
                               filled(256, 256)};

    // The four images, including the 256 side that the directory stores as 0, must come back in
    // order with their sizes.
    const QList<QImage> read = readBack(writeIco(images), "ico");
    QCOMPARE(sizes(read), sizes(images));
    QCOMPARE(read.at(1).pixel(31, 0), qRgba(0, 0, 255, 255));
    const QImage alpha = read.at(2).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(alpha.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(alpha.pixel(1, 0)), 1);
    QCOMPARE(qAlpha(alpha.pixel(47, 47)), 128);
    QCOMPARE(qGreen(alpha.pixel(47, 47)), 255);
    QCOMPARE(alpha.pixel(20, 20), qRgba(10, 20, 30, 255));
}

void TestIconWriters::icnsLayout()
{
    // Images and types are paired by index and written in list order, which the loop below checks
    // entry by entry.
    const QList<quint32> types{fourCC("ic04"), fourCC("ic11"), fourCC("ic07")};
    QImage hiDpi = filled(32, 32);
    // These densities must appear in each PNG's pHYs chunk; the first image's density is left
    // unset and is not compared.
    hiDpi.setDotsPerMeterX(5669);
    hiDpi.setDotsPerMeterY(5669);
    QImage loDpi = filled(128, 128);
    loDpi.setDotsPerMeterX(2834);
    loDpi.setDotsPerMeterY(2834);

    bool ok = false;
    const QByteArray bytes = writeIcns({filled(16, 16), hiDpi, loDpi}, types, &ok);
    QVERIFY(ok);
    QCOMPARE(bytes.left(4), QByteArray("icns"));
    QCOMPARE(be32(bytes, 4), quint32(bytes.size()));
    QCOMPARE(bytes.mid(8, 4), QByteArray("TOC "));
    // The table of contents length counts its own 8-byte header plus 8 bytes per entry: 8 + 8 * 3
    // = 32.
    QCOMPARE(be32(bytes, 12), quint32(8 + 8 * 3));

    const QList<QSize> expectedSizes{QSize(16, 16), QSize(32, 32), QSize(128, 128)};
    // Elements begin after the 8-byte file header and the 32-byte table: 16 + 8 * 3 = 40.
    qsizetype element = 16 + 8 * 3;
    quint32 pngTotal = 0;
    for (int i = 0; i < 3; ++i) {
        // Each element length includes its own 8-byte type and length header, so the PNG is length
        // - 8 bytes and the next element starts at element + length; the table entry must repeat
        // the element's type and length.
        const quint32 length = be32(bytes, element + 4);
        QCOMPARE(be32(bytes, 16 + 8 * i), types.at(i));
        QCOMPARE(be32(bytes, 20 + 8 * i), length);
        QCOMPARE(be32(bytes, element), types.at(i));
        const PngFacts facts = pngFacts(bytes.mid(element + 8, length - 8));
        QCOMPARE(facts.size, expectedSizes.at(i));
        if (i > 0)
            QCOMPARE(facts.dotsPerMeter, i == 1 ? 5669 : 2834);
        pngTotal += length - 8;
        element += length;
    }
    QCOMPARE(element, bytes.size());
    // An 8-byte file header, an 8-byte table header and, per image, 8 table bytes plus an 8-byte
    // element header give 16 + 16 * 3 before the PNG bytes.
    QCOMPARE(quint32(bytes.size()), 16 + 16 * 3 + pngTotal);
}

void TestIconWriters::icnsElementSizes_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("written");
    // Every row writes type ic07, so the written side depends on the source alone: 8, 64 and 1024
    // are kept, other sides are reduced, and non-square sources come out square.
    QTest::newRow("20 to 16") << QSize(20, 20) << QSize(16, 16);
    QTest::newRow("8 kept") << QSize(8, 8) << QSize(8, 8);
    QTest::newRow("300x200 stretched to 128") << QSize(300, 200) << QSize(128, 128);
    QTest::newRow("2048 to 1024") << QSize(2048, 2048) << QSize(1024, 1024);
    QTest::newRow("64 unscaled") << QSize(64, 64) << QSize(64, 64);
    QTest::newRow("1024 unscaled") << QSize(1024, 1024) << QSize(1024, 1024);
    QTest::newRow("narrow 10x40 to 16") << QSize(10, 40) << QSize(16, 16);
}

void TestIconWriters::icnsElementSizes()
{
    QFETCH(QSize, source);
    QFETCH(QSize, written);
    bool ok = false;
    const QByteArray bytes = writeIcns({filled(source.width(), source.height())}, {fourCC("ic07")}, &ok);
    QVERIFY(ok);
    // With one image the table ends at 16 + 8 = 24, so the element's length sits at 28 and its PNG
    // starts at 32.
    const quint32 length = be32(bytes, 28);
    QCOMPARE(pngFacts(bytes.mid(32, length - 8)).size, written);
}

void TestIconWriters::icnsRefusesBadInput_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::addColumn<QList<quint32>>("types");
    const quint32 ic04 = fourCC("ic04");
    // Type 0 is refused even in last place, after a valid first element.
    QTest::newRow("type 0 last") << QList<QImage>{filled(16, 16), filled(16, 16)} << QList<quint32>{ic04, 0};
    QTest::newRow("fewer types than images") << QList<QImage>{filled(16, 16), filled(16, 16)}
                                             << QList<quint32>{ic04};
    QTest::newRow("null image") << QList<QImage>{QImage()} << QList<quint32>{ic04};
}

void TestIconWriters::icnsRefusesBadInput()
{
    QFETCH(QList<QImage>, images);
    QFETCH(QList<quint32>, types);
    bool ok = true;
    QVERIFY(writeIcns(images, types, &ok).isEmpty());
    QVERIFY(!ok);

    // A device opened for reading only is refused as well.
    QByteArray bytes("keep");
    // This part runs once per data row and checks the ICO writer as well as the ICNS one.
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    QVERIFY(!writeIcnsImages(&readOnly, {filled(16, 16)}, {fourCC("ic04")}));
    QVERIFY(!writeIcoImages(&readOnly, {filled(16, 16)}));
    // A refusing writer leaves the buffer's data as it was.
    QCOMPARE(bytes, QByteArray("keep"));
}

void TestIconWriters::icnsEmptyList()
{
    bool ok = false;
    // Unlike ICO, an empty list is accepted: the result is a 16-byte file holding only its header
    // and an empty table, whose lengths are 16 and 8.
    const QByteArray bytes = writeIcns({}, {}, &ok);
    QVERIFY(ok);
    QCOMPARE(bytes, QByteArray("icns\0\0\0\x10TOC \0\0\0\x08", 16));
    // Qt's icns reader takes the empty file and reports no images.
    QCOMPARE(readBack(bytes, "icns").size(), 0);
}

void TestIconWriters::icnsReadBack()
{
    // Ten types paired by index with their sides, two per side from 32 to 512; readBack must
    // return them in this order.
    const QList<QByteArray> codes{"ic04", "ic11", "ic05", "ic12", "ic07", "ic13", "ic08", "ic14", "ic09", "ic10"};
    const QList<int> sides{16, 32, 32, 64, 128, 256, 256, 512, 512, 1024};
    QList<QImage> images;
    QList<quint32> types;
    for (int i = 0; i < sides.size(); ++i) {
        // Each element a different shade, so the order shows in the pixels.
        QImage image = filled(sides.at(i), sides.at(i), qRgba(20 * i, 0, 0, 255));
        // A transparent corner on each element checks that alpha survives every PNG element.
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        images.append(image);
        types.append(fourCC(codes.at(i).constData()));
    }

    const QList<QImage> read = readBack(writeIcns(images, types), "icns");
    QCOMPARE(sizes(read), sizes(images));
    for (int i = 0; i < read.size(); ++i) {
        const QImage image = read.at(i).convertToFormat(QImage::Format_ARGB32);
        // Shades run 0, 20, up to 180, so an element read in the wrong order shows as a wrong red
        // value at (5, 5).
        QCOMPARE(qRed(image.pixel(5, 5)), 20 * i);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
}

QTEST_GUILESS_MAIN(TestIconWriters)
#include "tst_iqiconwriters.moc"
