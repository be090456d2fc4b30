/*
 * Exercises IQImageFileItem against image files written into a temporary directory. Helpers build
 * PNGs and JPEGs, including one with an Exif orientation tag and one whose header claims a size
 * past the reader limit. Data-driven slots check the size scaledImage returns for a box, or a null
 * image for missing, oversized or non-image files. One slot compares small PNG results pixel for
 * pixel with QImageReader's own scaled read. The others check that renaming keeps the id and added
 * time, that ids are distinct UUIDs, and that image() keeps the native size.
 */
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "browser/iqimagefileitem.h"

namespace {

// Returns an empty string when saving fails, so the scaledImage slot's non-empty check turns a
// write failure into a test failure instead of a silent "missing" row.
QString writeImage(const QString& path, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    if (!image.save(path, format))
        return QString();
    return path;
}

// A JPEG whose Exif block says "rotate 90 degrees clockwise to show".
QString writeRotatedJpeg(const QString& path, QSize stored)
{
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // The TIFF block holds a single IFD entry and no pixel data; only the Orientation tag matters
    // to the reader.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8)     // little-endian, first IFD at 8
                            + QByteArray("\x01\0", 2)            // one entry
                            + QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12)  // Orientation = 6
                            + QByteArray(4, '\0');               // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment length counts its own two length bytes plus the payload, but not the FF E1
    // marker.
    const int length = int(payload.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    // Offset 2 places the APP1 segment directly after the two-byte SOI marker that every JPEG
    // starts with.
    jpeg.insert(2, app1);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
        return QString();
    return path;
}

// Bitwise CRC-32 with the reflected polynomial PNG uses; 0u - (crc & 1u) yields an all-ones mask
// when the low bit is set and zero otherwise, so the XOR is applied only then.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims a picture of 60 000 x 60 000 pixels.
QString writeHugeClaimPng(const QString& path)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // IHDR data starts at 16: width and height, big-endian; its CRC covers type + data.
    const quint32 side = 60000;
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(side >> (24 - 8 * i));
        png[20 + i] = char(side >> (24 - 8 * i));
    }
    // Offset 12 skips the 8-byte signature and the 4-byte IHDR length; 17 bytes are the 4-byte
    // chunk type plus 13 data bytes, and the CRC follows at 29.
    const quint32 crc = crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return QString();
    return path;
}

} // namespace

class TestImageFileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void scaledImage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");

        // 4000x2000 fitted into 120x120 keeps a 2:1 ratio, giving 120x60.
        QTest::newRow("wide, reduced") << writeImage(dir.filePath("wide.png"), QSize(4000, 2000), "PNG")
                                       << QSize(120, 120) << QSize(120, 60);
        // Expects enlargement: 16x16 grows to fill the whole 120x120 box.
        QTest::newRow("tiny, enlarged") << writeImage(dir.filePath("tiny.png"), QSize(16, 16), "PNG")
                                        << QSize(120, 120) << QSize(120, 120);
        QTest::newRow("jpeg at dpr 2") << writeImage(dir.filePath("photo.jpg"), QSize(3000, 2000), "JPEG")
                                       << QSize(240, 240) << QSize(240, 160);
        // Stored 400x300 is shown as 300x400 once rotated, which fits 120x120 as 90x120; an
        // unrotated result would be 120x90.
        QTest::newRow("exif rotated") << writeRotatedJpeg(dir.filePath("rotated.jpg"), QSize(400, 300))
                                      << QSize(120, 120) << QSize(90, 120);
        // No file is written for this row, so the path does not exist.
        QTest::newRow("missing") << dir.filePath("gone.png") << QSize(120, 120) << QSize();
        QTest::newRow("size beyond the reader limit") << writeHugeClaimPng(dir.filePath("bomb.png"))
                                                      << QSize(120, 120) << QSize();
        // The text is written under a .jpg name, so the suffix points at a format the content does
        // not match.
        QTest::newRow("not an image") << [this] {
            QFile file(dir.filePath("notes.jpg"));
            file.open(QIODevice::WriteOnly);
            file.write("plain text, not a picture");
            return file.fileName();
        }() << QSize(120, 120) << QSize();
    }

    void scaledImage()
    {
        QFETCH(QString, path);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QVERIFY(!path.isEmpty());
        IQImageFileItem item(path);
        const QImage image = item.scaledImage(box);
        // QSize() is invalid, so rows with an empty expected size require a null image and the
        // rest a non-null one.
        QCOMPARE(image.isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(image.size(), expected);
    }

    // A small PNG comes as Qt's reader scales it, pixel for pixel, whether
    // our own reader takes it (at its size or enlarged) or Qt's (reduced).
    void smallPngAsQtScalesIt_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("withText");
        QTest::newRow("colour, reduced") << QImage::Format_RGB32 << QSize(40, 40) << false;
        QTest::newRow("colour, enlarged") << QImage::Format_RGB32 << QSize(200, 200) << false;
        QTest::newRow("translucent, reduced") << QImage::Format_ARGB32 << QSize(40, 40) << false;
        QTest::newRow("translucent, enlarged") << QImage::Format_ARGB32 << QSize(300, 300) << true;
        QTest::newRow("16-bit grey, at its size") << QImage::Format_Grayscale16 << QSize(97, 97) << true;
        QTest::newRow("16-bit grey, reduced") << QImage::Format_Grayscale16 << QSize(40, 40) << false;
        QTest::newRow("colour with a text, reduced") << QImage::Format_RGB32 << QSize(40, 40) << true;
    }

    void smallPngAsQtScalesIt()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QSize, box);
        QFETCH(bool, withText);
        // Alpha runs from 128 to 255 and the colour channels vary per pixel, so any resampling
        // difference shows in the comparison.
        QImage picture(97, 61, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x * 2, y * 4, (x * y) & 0xff, 128 + (x + y) % 128));
        // The data tag in the name gives each row its own file.
        const QString path = dir.filePath(QString("small-%1.png").arg(QTest::currentDataTag()));
        QImageWriter writer(path, "png");
        if (withText)
            writer.setText("Comment", "a text Qt's reader unpacks");
        QVERIFY(writer.write(picture.convertToFormat(format)));

        QImageReader reader(path);
        // For the 97x61 picture and a 40x40 box this asks for 40x25; a 97x97 box leaves it at
        // 97x61.
        reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        const QImage image = IQImageFileItem(path).scaledImage(box);
        QCOMPARE(image.size(), expected.size());
        // Converting to the reader's format first makes the check about pixel values, not about
        // which QImage format each path returns.
        QCOMPARE(image.convertToFormat(expected.format()), expected);
    }

    void namesFollowThePath()
    {
        // a.jpg is never written, which is why image() is expected to be null below.
        IQImageFileItem item(dir.filePath("a.jpg"));
        const QString id = item.id();
        const QDateTime added = item.addedTime();
        QCOMPARE(item.displayName(), QStringLiteral("a.jpg"));
        item.setFilePath(dir.filePath("b.PNG"));
        QCOMPARE(item.displayName(), QStringLiteral("b.PNG"));
        QCOMPARE(item.fileName(), QStringLiteral("b.PNG"));
        QCOMPARE(item.suffix(), QStringLiteral("PNG"));
        QCOMPARE(item.filePath(), dir.filePath("b.PNG"));
        // Id and added time must survive setFilePath, while the name, suffix and path follow the
        // new file.
        QCOMPARE(item.id(), id);
        QCOMPARE(item.addedTime(), added);
        QVERIFY(item.image().isNull());
        // Accepts an invalid created time, since the file does not exist, but a valid one must not
        // lie in the future.
        QVERIFY(!item.createdTime().isValid() || item.createdTime() <= QDateTime::currentDateTime());
    }

    void idsAreFreshUuids()
    {
        IQImageFileItem one(dir.filePath("same.png"));
        IQImageFileItem two(dir.filePath("same.png"));
        // Requires lowercase hex in 8-4-4-4-12 groups with no braces around them.
        const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        QVERIFY(uuid.match(one.id()).hasMatch());
        QVERIFY(uuid.match(two.id()).hasMatch());
        // Two items built on the same path must still get distinct ids.
        QVERIFY(one.id() != two.id());
    }

    void fullImage()
    {
        IQImageFileItem item(writeImage(dir.filePath("full.png"), QSize(300, 200), "PNG"));
        QCOMPARE(item.image().size(), QSize(300, 200));
    }

private:
    // Shared by every slot; QTemporaryDir removes the directory and the files the tests wrote when
    // it is destroyed.
    QTemporaryDir dir;
};

QTEST_MAIN(TestImageFileItem)
#include "tst_iqimagefileitem.moc"
