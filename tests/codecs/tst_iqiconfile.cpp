#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

#include "codecs/iqiconfile.h"
#include "pipeline/qicnsmovie.h"
#include "pipeline/qicomovie.h"
#include "tests/testsupport/pngchunks.h"

// Icons of PNG and bitmap entries read by the program as Qt's icon readers
// read them: the same entry for each frame, its pixels, format, alpha,
// colour space, resolution and texts. Qt's readers are the reference: the
// program no longer hands them a PNG entry.

namespace {

using pngchunks::chunk;

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A picture no two entries share: a gradient over the seed's colour, its
// alpha varying across (opaque formats drop it).
QImage picture(int side, int seed, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgba((x * 255 / side + seed * 70) % 256, (y * 255 / side + seed * 40) % 256,
                                       (seed * 90 + x + y) % 256, 40 + (x * 215) / side));
    return image.convertToFormat(format);
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The PNG with a text of each kind before its picture data and after them.
QByteArray withTexts(const QByteArray& png)
{
    // The header chunk ends 33 bytes in.
    const QByteArray before = chunk("tEXt", QByteArray("Title\0Before the rows", 21))
        + pngchunks::zTxt("Comment", "A packed text, long enough to be worth packing at all.");
    const QByteArray after = chunk("iTXt", QByteArray("Author\0\0\0\0\0", 11) + "Ünïcödé")
        + chunk("iTXt", QByteArray("Note\0\1\0\0\0", 9) + qCompress(QByteArray("packed after")).mid(4));
    return pngchunks::beforeEnd(png.left(33) + before + png.mid(33), after);
}

// A 32-bit bitmap entry as icon makers store it: its header (its height
// counting the mask's rows), its rows bottom up, then the mask.
QByteArray bitmap(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes = le32(40) + le32(quint32(argb.width())) + le32(quint32(argb.height() * 2)) + le16(1)
        + le16(32) + QByteArray(24, 0);
    for (int y = argb.height() - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    return bytes + QByteArray(((argb.width() + 31) / 32) * 4 * argb.height(), 0);
}

struct IcoEntry
{
    QByteArray data;
    int side = 16;
    // Records may point at another entry's data instead.
    int sharedWith = -1;
};

QByteArray ico(const QList<IcoEntry>& entries)
{
    QByteArray directory = le16(0) + le16(1) + le16(quint16(entries.size()));
    QByteArray data;
    QList<quint32> offsets;
    const quint32 first = quint32(6 + 16 * entries.size());
    for (const IcoEntry& entry : entries) {
        const bool shared = entry.sharedWith >= 0;
        const QByteArray& bytes = shared ? entries[entry.sharedWith].data : entry.data;
        offsets << (shared ? offsets[entry.sharedWith] : first + quint32(data.size()));
        if (!shared)
            data += entry.data;
        const char side = char(entry.side >= 256 ? 0 : entry.side);
        directory += QByteArray(1, side) + side + QByteArray(2, 0) + le16(1) + le16(32)
            + le32(quint32(bytes.size())) + le32(offsets.last());
    }
    return directory + data;
}

QByteArray icns(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    QByteArray body;
    for (const auto& [type, data] : entries) {
        QByteArray length(4, Qt::Uninitialized);
        qToBigEndian(quint32(8 + data.size()), length.data());
        body += type + length + data;
    }
    QByteArray length(4, Qt::Uninitialized);
    qToBigEndian(quint32(8 + body.size()), length.data());
    return "icns" + length + body;
}

// 16 x 16 of uncompressed 24-bit colour and its 8-bit mask.
QByteArray is32()
{
    QByteArray bytes;
    for (int i = 0; i < 16 * 16 * 3; ++i)
        bytes += char(i * 7 % 251);
    return bytes;
}

QString describe(const QImage& image)
{
    return QString("%1x%2 format %3").arg(image.width()).arg(image.height()).arg(int(image.format()));
}

// What differs between the two pictures, or nothing.
QString difference(const QImage& ours, const QImage& qt, bool texts)
{
    if (ours.isNull() != qt.isNull())
        return QString("ours %1, Qt's %2").arg(describe(ours), describe(qt));
    if (ours != qt)
        return QString("pixels differ: ours %1, Qt's %2").arg(describe(ours), describe(qt));
    if (ours.colorSpace() != qt.colorSpace())
        return "colour spaces differ";
    if (ours.dotsPerMeterX() != qt.dotsPerMeterX() || ours.dotsPerMeterY() != qt.dotsPerMeterY()
        || ours.offset() != qt.offset())
        return "resolutions or offsets differ";
    if (!texts)
        return QString();
    if (ours.textKeys() != qt.textKeys())
        return QString("texts %1, Qt's %2").arg(ours.textKeys().join(','), qt.textKeys().join(','));
    for (const QString& key : qt.textKeys())
        if (ours.text(key) != qt.text(key))
            return QString("text %1: \"%2\", Qt's \"%3\"").arg(key, ours.text(key), qt.text(key));
    return QString();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestIQIconFile : public QObject
{
    Q_OBJECT

private slots:
    // Each frame as Qt's reader gives it; PNG frames read by the program
    // (with and without their texts), the others left to Qt's reader.
    void readsEachFrameAsQt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        // For each frame, whether its entry is a PNG.
        QTest::addColumn<QList<bool>>("pngFrames");

        QTest::newRow("ICO of PNG entries of three sizes")
            << ico({{png(picture(16, 1)), 16}, {png(picture(32, 2)), 32}, {png(picture(48, 3)), 48}}) << "ico"
            << QList<bool>{true, true, true};
        QTest::newRow("ICO of bitmap and PNG entries")
            << ico({{bitmap(picture(16, 1)), 16}, {png(picture(256, 2)), 256}, {bitmap(picture(32, 3)), 32}})
            << "ico" << QList<bool>{false, true, false};
        QTest::newRow("ICO of a PNG with texts before and after its picture data")
            << ico({{withTexts(png(picture(24, 4))), 24}}) << "ico" << QList<bool>{true};
        QTest::newRow("ICO of palette, grey, opaque and 16-bit PNGs")
            << ico({{png(picture(16, 5, QImage::Format_Indexed8)), 16},
                    {png(picture(20, 6, QImage::Format_Grayscale8)), 20},
                    {withTexts(png(picture(32, 7, QImage::Format_RGB32))), 32},
                    {png(picture(40, 8, QImage::Format_RGBA64)), 40}})
            << "ico" << QList<bool>{true, true, true, true};
        QTest::newRow("ICO of records sharing one PNG")
            << ico({{withTexts(png(picture(32, 9))), 32}, {QByteArray(), 32, 0}, {png(picture(16, 10)), 16}})
            << "ico" << QList<bool>{true, true, true};
        QTest::newRow("ICNS of PNGs, largest first")
            << icns({{"ic08", png(picture(256, 1))}, {"icp4", withTexts(png(picture(16, 2)))},
                     {"ic07", png(picture(128, 3))}})
            << "icns" << QList<bool>{true, true, true};
        QTest::newRow("ICNS of a bitmap, its mask and PNGs")
            << icns({{"is32", is32()}, {"s8mk", QByteArray(256, char(0xc0))},
                     {"icp5", withTexts(png(picture(32, 4, QImage::Format_Indexed8)))},
                     {"ic07", png(picture(128, 5, QImage::Format_RGBA64))}})
            << "icns" << QList<bool>{false, true, true};
        QTest::newRow("ICNS of a version, then a PNG")
            << icns({{"icnV", QByteArray("\x42\0\0\0", 4)}, {"icp6", withTexts(png(picture(64, 6)))}}) << "icns"
            << QList<bool>{true};
    }

    void readsEachFrameAsQt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(QList<bool>, pngFrames);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon." + suffix);
        QVERIFY(write(path, bytes));

        QImageReader qt(path);
        QCOMPARE(qt.imageCount(), pngFrames.size());
        for (int frame = 0; frame < pngFrames.size(); ++frame) {
            QVERIFY(qt.jumpToImage(frame));
            const QImage expected = qt.read();
            QVERIFY2(!expected.isNull(), qPrintable(QString("frame %1").arg(frame)));
            for (const bool texts : {true, false}) {
                QImageReader reader(path);
                const std::optional<QImage> ours = IQIconFile::readPng(reader, frame, texts);
                QCOMPARE(ours.has_value(), pngFrames[frame]);
                if (!ours)
                    continue;
                const QString problem = difference(*ours, expected, texts);
                QVERIFY2(problem.isEmpty(), qPrintable(QString("frame %1: %2").arg(frame).arg(problem)));
                // Without its texts the copy Qt's reader decodes keeps none
                // of them, of any of the three kinds.
                if (!texts)
                    QVERIFY2(ours->textKeys().isEmpty() || ours->textKeys() == QStringList{"_q_icoOrigDepth"},
                             qPrintable(ours->textKeys().join(',')));
            }
        }

        // What the editing screen plays of an icon of several.
        if (pngFrames.size() < 2)
            return;
        std::unique_ptr<QReaderMovie> movie;
        if (suffix == "ico") {
            auto* icons = new QIcoMovie;
            movie.reset(icons);
            QVERIFY(icons->open(path));
        } else {
            auto* icons = new QIcnsMovie;
            movie.reset(icons);
            QVERIFY(icons->open(path, "icns"));
        }
        QCOMPARE(movie->frameCount(), pngFrames.size());
        for (int frame = pngFrames.size() - 1; frame >= 0; --frame) {
            QVERIFY(movie->jumpToFrame(frame));
            QVERIFY(qt.jumpToImage(frame));
            const QString problem = difference(movie->currentImage(), qt.read(), true);
            QVERIFY2(problem.isEmpty(), qPrintable(QString("frame %1: %2").arg(frame).arg(problem)));
        }
    }

    // An ICO's frames come from its header, as far as its directory lies
    // within the file.
    void icoCountsRecordsWithinTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        const QByteArray three = ico({{png(picture(16, 1)), 16}, {png(picture(32, 2)), 32}, {QByteArray(), 16, 0}});
        QTest::newRow("three records") << three << 3;
        QByteArray claiming = three;
        qToLittleEndian(quint16(40000), claiming.data() + 4);
        QTest::newRow("40 000 claimed, the file past three records")
            << claiming << int((claiming.size() - 6) / 16);
        QTest::newRow("40 000 claimed, the file cut inside the second record")
            << claiming.left(6 + 16 + 5) << 1;
        QTest::newRow("a PNG") << png(picture(16, 1)) << -1;
        QTest::newRow("an ICNS") << icns({{"icp4", png(picture(16, 1))}}) << -1;
    }

    void icoCountsRecordsWithinTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QTemporaryDir dir;
        const QString path = dir.filePath("icon.ico");
        QVERIFY(write(path, bytes));
        QCOMPARE(IQIconFile::icoCount(path), count);
    }
};

QTEST_MAIN(TestIQIconFile)
#include "tst_iqiconfile.moc"
