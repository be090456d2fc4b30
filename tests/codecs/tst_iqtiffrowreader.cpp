/*
 * Checks the strip-by-strip TIFF reader against Qt's own TIFF reading. Each test writes a fixture
 * with libtiff through writeTiff, shaped by a TiffRecipe, into a temporary directory. It takes
 * Qt's upright decode from readByQt as the expected picture, then calls IQTiffRowReader::reads,
 * read or workingBytes. The cases cover pixels and format at full size, all eight orientations,
 * sharpness when shrunk, 16-bit samples, resolution and profile, layouts the reader must refuse,
 * damaged files, a stop callback, strips decoded in parallel, and the memory a read reports.
 */
#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include <tiffio.h>

#include "codecs/iqtiffrowreader.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/sampledifference.h"

namespace {

// How a fixture is stored; the defaults make a file the reader takes.
struct TiffRecipe
{
    int samples = 3; // 1 grey, 3 RGB, 4 RGB with alpha
    int bits = 8;
    int compression = COMPRESSION_NONE;
    // Seven rows a strip splits the 23-row fixtures into four strips, the last one short (23 = 3 ×
    // 7 + 2).
    int rowsPerStrip = 7;
    int orientation = ORIENTATION_TOPLEFT;
    int photometric = -1; // -1: grey or RGB as the samples say
    int resolutionUnit = -1; // -1: no resolution
    // Written as given for X and halved for Y, so the two axes carry different values.
    float resolution = 0;
    // Empty writes no ICC tag.
    QByteArray profile;
    // Tiles are 16 × 16, with edge tiles padded with zeros.
    bool tiled = false;
    bool separatePlanes = false;
    // More than one page also writes the page-type and page-number tags.
    int pages = 1;
    // The directory before the pixels, as cameras and scanners write it:
    // a file cut short still opens.
    bool directoryFirst = false;
};

// Writes picture's grey or colour samples the way recipe says.
bool writeTiff(const QString& path, const QImage& picture, const TiffRecipe& recipe)
{
    // Mode "w" creates the file or empties it; the path goes through QFile::encodeName for the
    // file system's encoding.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    const int width = picture.width();
    const int height = picture.height();
    // Bytes per sample; the recipes use only 8 or 16 bits.
    const int bytes = recipe.bits / 8;
    // Each page repeats the same picture as a directory of its own; the loop ends at the first
    // failed write.
    for (int page = 0; page < recipe.pages && ok; ++page) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(recipe.samples));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(recipe.bits));
        const int photometric = recipe.photometric >= 0 ? recipe.photometric
            : recipe.samples == 1                       ? PHOTOMETRIC_MINISBLACK
                                                        : PHOTOMETRIC_RGB;
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(photometric));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG,
                     uint16_t(recipe.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(recipe.compression));
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(recipe.orientation));
        // A fourth sample is declared as alpha that is not premultiplied.
        if (recipe.samples == 4) {
            const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
        }
        if (recipe.resolutionUnit >= 0) {
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(recipe.resolutionUnit));
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, recipe.resolution);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, recipe.resolution / 2);
        }
        // Only a non-empty profile is written.
        if (!recipe.profile.isEmpty())
            TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(recipe.profile.size()), recipe.profile.constData());
        if (recipe.pages > 1) {
            TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
            TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(recipe.pages));
        }
        // The samples of one row, in the file's order.
        const auto rowOf = [&](int y, int plane) {
            // Built fresh for each row and plane, so rows are never kept beyond their write.
            std::vector<uchar> row;
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb p = line[x];
                // A grey file takes its one sample from green; colour files take red, green and
                // blue, and alpha fourth.
                const int all[] = {recipe.samples == 1 ? qGreen(p) : qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
                for (int s = 0; s < recipe.samples; ++s) {
                    // Plane −1 keeps every sample interleaved; a plane of 0 or more keeps only
                    // that sample, for separate planes.
                    if (plane >= 0 && s != plane)
                        continue;
                    // For 16 bits each 8-bit value fills both bytes, so v is stored as v × 257.
                    // That is an exact 16-bit scaling whatever the byte order, so the 16-bit file
                    // holds the same picture as the 8-bit one.
                    for (int b = 0; b < bytes; ++b)
                        row.push_back(uchar(all[s]));
                }
            }
            return row;
        };
        if (recipe.tiled) {
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(16));
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(16));
            const int pixelBytes = recipe.samples * bytes;
            std::vector<uchar> tile(size_t(16 * 16 * pixelBytes));
            for (int ty = 0; ty < height && ok; ty += 16) {
                for (int tx = 0; tx < width && ok; tx += 16) {
                    // Cleared for each tile, so the edge tiles past the picture's width or height
                    // hold zeros rather than the previous tile's samples.
                    std::fill(tile.begin(), tile.end(), 0);
                    for (int y = ty; y < qMin(ty + 16, height); ++y) {
                        const std::vector<uchar> row = rowOf(y, -1);
                        // Clips the copy at the right edge: at tx = 32 of a 40-wide picture only 8
                        // pixels are copied.
                        const int count = qMin(16, width - tx) * pixelBytes;
                        std::copy_n(row.begin() + tx * pixelBytes, count, tile.begin() + (y - ty) * 16 * pixelBytes);
                    }
                    // TIFFWriteTile returns −1 on failure.
                    ok = TIFFWriteTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0) >= 0;
                }
            }
        } else {
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(recipe.rowsPerStrip));
            // Writes the directory ahead of the strips, so a file later cut short still opens.
            if (recipe.directoryFirst)
                TIFFCheckpointDirectory(tiff);
            // With separate planes all rows of the first sample come first, then every row of the
            // next, each addressed by its plane number.
            const int planes = recipe.separatePlanes ? recipe.samples : 1;
            for (int plane = 0; plane < planes && ok; ++plane) {
                for (int y = 0; y < height && ok; ++y) {
                    std::vector<uchar> row = rowOf(y, recipe.separatePlanes ? plane : -1);
                    ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), uint16_t(plane)) >= 0;
                }
            }
        }
        // Skipped once something has failed, and that page's failure ends the page loop.
        ok = ok && TIFFWriteDirectory(tiff);
    }
    // The file is closed on failure too; only the result reports it.
    TIFFClose(tiff);
    return ok;
}

// Qt's reading of the file, turned by its orientation, and that turn.
QImage readByQt(const QString& path, QImageIOHandler::Transformations* transformation = nullptr)
{
    QImageReader reader(path);
    // The turn is read before read(), and autoTransform makes Qt's picture come out upright.
    reader.setAutoTransform(true);
    if (transformation)
        *transformation = reader.transformation();
    return reader.read();
}

} // namespace

class TestIQTiffRowReader : public QObject
{
    Q_OBJECT

private slots:
    // At its own size, whatever the compression and strips, the file gives
    // Qt's pixels in Qt's format.
    void decodesLikeQt_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("rowsPerStrip");
        // Grey and RGB each go through four compressions and strip layouts: 7 rows a strip, one
        // strip taller than the 23-row picture, and one row a strip.
        for (const int samples : {1, 3}) {
            const char* kind = samples == 1 ? "grey" : "rgb";
            QTest::addRow("%s plain", kind) << samples << int(COMPRESSION_NONE) << 7;
            QTest::addRow("%s lzw", kind) << samples << int(COMPRESSION_LZW) << 7;
            QTest::addRow("%s deflate, one strip", kind) << samples << int(COMPRESSION_ADOBE_DEFLATE) << 1000;
            QTest::addRow("%s packbits, a row a strip", kind) << samples << int(COMPRESSION_PACKBITS) << 1;
        }
    }

    void decodesLikeQt()
    {
        QFETCH(int, samples);
        QFETCH(int, compression);
        QFETCH(int, rowsPerStrip);
        QTemporaryDir dir;
        const QString path = dir.filePath("noise.tif");
        TiffRecipe recipe;
        recipe.samples = samples;
        recipe.compression = compression;
        recipe.rowsPerStrip = rowsPerStrip;
        // An odd width: three-byte pixels end off a word.
        QVERIFY(writeTiff(path, noiseImage(QSize(37, 23), 5), recipe));
        const QImage expected = readByQt(path);
        QVERIFY(!expected.isNull());
        // reads() must accept the file before read() is trusted to give it.
        QVERIFY(IQTiffRowReader::reads(path, expected.size()));
        const QImage image = IQTiffRowReader::read(path, expected.size(), {});
        // The reader's format is fixed by the samples, and Qt's picture is converted to it for the
        // comparison.
        QCOMPARE(image.format(), samples == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        QCOMPARE(image, expected.convertToFormat(image.format()));
    }

    // Every orientation comes upright as Qt's reader turns it, whole and shrunk.
    void turnsAsQtDoes_data()
    {
        QTest::addColumn<int>("orientation");
        // These are the eight TIFF orientations, from top-left to left-bottom.
        for (int orientation = ORIENTATION_TOPLEFT; orientation <= ORIENTATION_LEFTBOT; ++orientation)
            QTest::addRow("orientation %d", orientation) << orientation;
    }

    void turnsAsQtDoes()
    {
        QFETCH(int, orientation);
        QTemporaryDir dir;
        const QString path = dir.filePath("turned.tif");
        TiffRecipe recipe;
        recipe.orientation = orientation;
        // A turned orientation swaps the 64 × 40 picture to 40 × 64, which is why Qt's expected
        // size is used rather than the picture's.
        QVERIFY(writeTiff(path, fixtures::stripes(QSize(64, 40)), recipe));
        QImageIOHandler::Transformations transformation;
        const QImage expected = readByQt(path, &transformation);
        // The turn is passed in as Qt's reader reported it.
        QCOMPARE(IQTiffRowReader::read(path, expected.size(), transformation),
                 expected.convertToFormat(QImage::Format_RGB32));
        const QSize quarter = expected.size() / 4;
        const QImage small = IQTiffRowReader::read(path, quarter, transformation);
        QCOMPARE(small.size(), quarter);
        // The quarter-size read must come within 25 dB PSNR of Qt's smooth scale of the upright
        // picture.
        QVERIFY(fixtures::psnr(small, expected.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) > 25);
    }

    // Shrunk to exactly the size asked for, at least as sharp as Qt's smooth
    // scale of the whole picture, grey staying grey.
    void shrinksSharply_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("rgb") << 3;
        QTest::newRow("grey") << 1;
    }

    void shrinksSharply()
    {
        QFETCH(int, samples);
        QTemporaryDir dir;
        const QString path = dir.filePath("stripes.tif");
        TiffRecipe recipe;
        recipe.samples = samples;
        recipe.compression = COMPRESSION_LZW;
        recipe.rowsPerStrip = 64;
        // 1201 × 803 shrunk to 397 × 266 is about a third, by no whole ratio on either axis.
        QVERIFY(writeTiff(path, fixtures::stripes(QSize(1201, 803)), recipe));
        const QImage source = readByQt(path);
        const QSize size(397, 266);
        const QImage image = IQTiffRowReader::read(path, size, {});
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), samples == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        // Blown up again, a sharper shrink comes closer to the source.
        const QImage qtScaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage twice = image.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage qtTwice = qtScaled.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaled back up, the reader's shrink may lose at most 0.5 dB against Qt's.
        QVERIFY2(fixtures::psnr(twice, source) >= fixtures::psnr(qtTwice, source) - 0.5,
                 qPrintable(QString("%1 dB against Qt's %2 dB").arg(fixtures::psnr(twice, source)).arg(fixtures::psnr(qtTwice, source))));
    }

    // 16-bit samples are read shrunk, kept 16-bit as Qt's reader keeps
    // them, turned alike and filtered as the 8-bit samples of the same
    // picture are.
    void shrinksSixteenBitsAsEight_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("orientation");
        QTest::newRow("rgb") << 3 << int(ORIENTATION_TOPLEFT);
        QTest::newRow("rgb, turned") << 3 << int(ORIENTATION_LEFTBOT);
        QTest::newRow("grey, mirrored") << 1 << int(ORIENTATION_TOPRIGHT);
    }

    void shrinksSixteenBitsAsEight()
    {
        QFETCH(int, samples);
        QFETCH(int, orientation);
        QTemporaryDir dir;
        TiffRecipe recipe;
        recipe.samples = samples;
        recipe.orientation = orientation;
        recipe.compression = COMPRESSION_LZW;
        // Only the bits differ between the two files, and writeTiff stores each 16-bit sample as v
        // × 257, so both hold the same picture.
        const QImage picture = noiseImage(QSize(211, 97), 9);
        const QString eightPath = dir.filePath("eight.tif");
        const QString deepPath = dir.filePath("deep.tif");
        QVERIFY(writeTiff(eightPath, picture, recipe));
        recipe.bits = 16;
        QVERIFY(writeTiff(deepPath, picture, recipe));
        QImageIOHandler::Transformations transformation;
        const QImage whole = readByQt(deepPath, &transformation);
        // At full size the 16-bit file is refused; shrunk to a third it is taken.
        QVERIFY(!IQTiffRowReader::reads(deepPath, whole.size()));
        // 211 × 97 upright gives 70 × 32; turned by left-bottom, Qt's picture is 97 × 211 and the
        // size becomes 32 × 70.
        const QSize size(whole.width() / 3, whole.height() / 3);
        QVERIFY(IQTiffRowReader::reads(deepPath, size));
        // Both files carry the same orientation, so the turn Qt found for the 16-bit file serves
        // the 8-bit one as well.
        const QImage eight = IQTiffRowReader::read(eightPath, size, transformation);
        const QImage deep = IQTiffRowReader::read(deepPath, size, transformation);
        QCOMPARE(deep.size(), size);
        QCOMPARE(deep.format(), samples == 1 ? QImage::Format_Grayscale16 : QImage::Format_RGBX64);
        // Brought down to the 8-bit format, no sample may differ by more than one level, which
        // leaves room for rounding.
        const int worst = largestSampleDifference(deep.convertToFormat(eight.format()), eight);
        QVERIFY2(worst <= 1, qPrintable(QString("differ by %1 levels").arg(worst)));
    }

    // Resolution and colour profile as Qt's reader gives them.
    void keepsResolutionAndProfile_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<float>("resolution");
        QTest::addColumn<QByteArray>("profile");
        // A unit of −1 writes no resolution tags at all.
        QTest::newRow("no resolution") << -1 << 0.0f << QByteArray();
        // 300 dots an inch for X and 150 for Y, from writeTiff's halving.
        QTest::newRow("per inch") << int(RESUNIT_INCH) << 300.0f << QByteArray();
        QTest::newRow("per centimetre") << int(RESUNIT_CENTIMETER) << 118.0f << QByteArray();
        QTest::newRow("no unit") << int(RESUNIT_NONE) << 3.0f << QByteArray();
        QTest::newRow("profile") << -1 << 0.0f << QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    }

    void keepsResolutionAndProfile()
    {
        QFETCH(int, unit);
        QFETCH(float, resolution);
        QFETCH(QByteArray, profile);
        QTemporaryDir dir;
        const QString path = dir.filePath("tagged.tif");
        TiffRecipe recipe;
        recipe.resolutionUnit = unit;
        recipe.resolution = resolution;
        recipe.profile = profile;
        QVERIFY(writeTiff(path, noiseImage(QSize(40, 30), 3), recipe));
        const QImage expected = readByQt(path);
        // Checked whole and at half size, so the shrinking read keeps the tags too.
        for (const QSize& size : {QSize(40, 30), QSize(20, 15)}) {
            const QImage image = IQTiffRowReader::read(path, size, {});
            QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
            QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
            QCOMPARE(image.colorSpace(), expected.colorSpace());
        }
    }

    // What this reader does not take is left to the caller, untouched.
    void leavesOtherTiffs_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("16-bit") << QString("16-bit");
        QTest::newRow("alpha") << QString("alpha");
        QTest::newRow("tiled") << QString("tiled");
        QTest::newRow("planes apart") << QString("planes apart");
        QTest::newRow("two pages") << QString("two pages");
        QTest::newRow("white is zero") << QString("white is zero");
        QTest::newRow("not a tiff") << QString("not a tiff");
    }

    void leavesOtherTiffs()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString path = dir.filePath("other.tif");
        TiffRecipe recipe;
        // Each case changes one thing from the default recipe, which the reader would otherwise
        // take.
        if (what == "16-bit")
            recipe.bits = 16;
        else if (what == "alpha")
            recipe.samples = 4;
        else if (what == "tiled")
            recipe.tiled = true;
        else if (what == "planes apart")
            recipe.separatePlanes = true;
        else if (what == "two pages")
            recipe.pages = 2;
        else if (what == "white is zero")
            recipe.samples = 1, recipe.photometric = PHOTOMETRIC_MINISWHITE;
        // A PNG under a .tif name.
        if (what == "not a tiff")
            QVERIFY(noiseImage(QSize(40, 30), 1).save(path, "png"));
        else
            QVERIFY(writeTiff(path, noiseImage(QSize(40, 30), 1), recipe));
        // Qt's reader takes every one of these files, so a refusal leaves a readable file to the
        // caller.
        QVERIFY(QImageReader(path).canRead());
        // A refusal shows the same way in all three calls: reads() is false, the working memory is
        // 0 and the read is null.
        QVERIFY(!IQTiffRowReader::reads(path, QSize(40, 30)));
        QCOMPARE(IQTiffRowReader::workingBytes(path, QSize(40, 30), {}), qint64(0));
        QVERIFY(IQTiffRowReader::read(path, QSize(40, 30), {}).isNull());
    }

    // A damaged or cut-short file gives nothing rather than part of a
    // picture, and a size larger than the file's is refused.
    void damagedFilesGiveNothing_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<bool>("garble");
        QTest::newRow("plain, cut short") << int(COMPRESSION_NONE) << false;
        QTest::newRow("lzw, cut short") << int(COMPRESSION_LZW) << false;
        QTest::newRow("deflate, garbled") << int(COMPRESSION_ADOBE_DEFLATE) << true;
    }

    void damagedFilesGiveNothing()
    {
        QFETCH(int, compression);
        QFETCH(bool, garble);
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.tif");
        TiffRecipe recipe;
        recipe.compression = compression;
        // 50 rows a strip splits the 200 rows into four strips.
        recipe.rowsPerStrip = 50;
        // The directory goes before the pixels, so the cut or garbled file still opens and reads()
        // still accepts it.
        recipe.directoryFirst = true;
        const QSize size(300, 200);
        QVERIFY(writeTiff(path, noiseImage(size, 9), recipe));
        // A size larger than the file's is refused while the file is still whole.
        QVERIFY(IQTiffRowReader::read(path, size * 2, {}).isNull());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (garble) {
            // The middle of the strip: the header and directory stay whole.
            QVERIFY(file.seek(file.size() / 2));
            // 4096 bytes of 0x5a overwrite the compressed data from the middle of the file on.
            QVERIFY(file.write(QByteArray(4096, '\x5a')) == 4096);
        } else {
            QVERIFY(file.resize(file.size() / 2));
        }
        file.close();
        QVERIFY(IQTiffRowReader::reads(path, size));
        QVERIFY(IQTiffRowReader::read(path, size, {}).isNull());
        // A damaged file gives nothing whole or shrunk.
        QVERIFY(IQTiffRowReader::read(path, size / 2, {}).isNull());
    }

    // A stop ends the read with nothing between rows; unstopped, it reads whole.
    void stopEndsTheRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tall.tif");
        const QSize size(200, 1000);
        QVERIFY(writeTiff(path, fixtures::stripes(size), TiffRecipe()));
        int asked = 0;
        // ++asked < 0 is false every time, so this read is never stopped and only counts how often
        // it asks.
        const QImage whole = IQTiffRowReader::read(path, size, {}, [&asked] { return ++asked < 0; });
        QCOMPARE(whole.size(), size);
        // More than ten asks over 1000 rows shows the read asks as it goes, not once.
        QVERIFY(asked > 10);
        // The read stops at the first ask, the second, halfway and the last. count must equal
        // stopAt, so nothing is asked after the stop. stopAt = asked gives null only if the halved
        // read asks at least as often as the whole one did.
        for (const int stopAt : {1, 2, asked / 2, asked}) {
            int count = 0;
            QVERIFY(IQTiffRowReader::read(path, size / 2, {}, [&count, stopAt] { return ++count >= stopAt; }).isNull());
            QCOMPARE(count, stopAt);
        }
    }

    // A large compressed picture is decoded several strips at a time side by
    // side: the same pixels in the same order as Qt's reader, down to a last
    // strip cut short; damage in any strip, or a stop, gives nothing.
    void decodesStripsSideBySide_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("rowsPerStrip");
        QTest::newRow("rgb lzw, 3 rows a strip") << 3 << int(COMPRESSION_LZW) << 3;
        QTest::newRow("grey deflate, 40 rows a strip") << 1 << int(COMPRESSION_ADOBE_DEFLATE) << 40;
    }

    void decodesStripsSideBySide()
    {
        QFETCH(int, samples);
        QFETCH(int, compression);
        QFETCH(int, rowsPerStrip);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.tif");
        TiffRecipe recipe;
        recipe.samples = samples;
        recipe.compression = compression;
        recipe.rowsPerStrip = rowsPerStrip;
        // 1001 rows leave a short last strip: 333 × 3 + 2 and 25 × 40 + 1.
        const QSize size(2000, 1001);
        QVERIFY(writeTiff(path, noiseImage(size, 6), recipe));
        const QImage expected = readByQt(path);
        const QImage image = IQTiffRowReader::read(path, size, {});
        QCOMPARE(image, expected.convertToFormat(image.format()));
        int asked = 0;
        // Stopped on the third ask with strips in flight side by side, the callback still gets
        // exactly three asks.
        QVERIFY(IQTiffRowReader::read(path, size / 2, {}, [&asked] { return ++asked >= 3; }).isNull());
        QCOMPARE(asked, 3);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The damage falls two thirds into the file, in a strip that is not the first.
        QVERIFY(file.seek(file.size() * 2 / 3));
        QVERIFY(file.write(QByteArray(4096, '\x5a')) == 4096);
        file.close();
        QVERIFY(IQTiffRowReader::read(path, size, {}).isNull());
        QVERIFY(IQTiffRowReader::read(path, size / 2, {}).isNull());
    }

    // What a read holds besides the picture: a strip of the file and a few
    // rows, far less than the picture; one large strip is counted whole.
    void countsItsWorkingMemory()
    {
        QTemporaryDir dir;
        const QString banded = dir.filePath("banded.tif");
        const QString oneStrip = dir.filePath("onestrip.tif");
        const QSize size(1200, 800);
        TiffRecipe recipe;
        // Uncompressed 16-row strips of stripes, against a second file of LZW noise in one strip
        // the height of the picture.
        recipe.rowsPerStrip = 16;
        QVERIFY(writeTiff(banded, fixtures::stripes(size), recipe));
        recipe.compression = COMPRESSION_LZW;
        recipe.rowsPerStrip = size.height();
        QVERIFY(writeTiff(oneStrip, noiseImage(size, 2), recipe));
        // The decoded picture at 4 bytes a pixel: 1200 × 800 × 4 = 3 840 000.
        const qint64 picture = qint64(size.width()) * size.height() * 4;
        const qint64 small = IQTiffRowReader::workingBytes(banded, size / 2, {});
        // More than one strip's samples, 16 × 1200 × 3 = 57 600 bytes, and under an eighth of the
        // picture, 480 000.
        QVERIFY(small > 16 * size.width() * 3);
        QVERIFY2(small < picture / 8, qPrintable(QString::number(small)));
        // Noise does not compress: the strip is about as large as the samples.
        QVERIFY(IQTiffRowReader::workingBytes(oneStrip, size / 2, {}) > qint64(size.width()) * size.height() * 3);
    }
};

QTEST_GUILESS_MAIN(TestIQTiffRowReader)
#include "tst_iqtiffrowreader.moc"
