// The pages of a TIFF are walked once and each read on its own: their facts
// (count, sizes, the pages Qt's reader gets wrong, the bound on pages x page
// size), their pixels against the samples written, a stop, and the work of
// reading every page growing with the pages, not with their square.

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <tiffio.h>

#include <atomic>
#include <vector>

#include "codecs/iqtiffpages.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqshrunkread.h"

namespace {

struct PageRecipe
{
    QSize size;
    bool planes = false; // colour samples in planes of their own
    bool broken = false; // a strip no decoder takes
};

// Never zeros: each page's colour from its number.
QColor colourOf(int page)
{
    return QColor(40 + page * 37 % 200, 200 - page * 11 % 150, 30 + page * 53 % 220);
}

bool writePages(const QString& path, const QList<PageRecipe>& pages)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (int page = 0; ok && page < pages.size(); ++page) {
        const PageRecipe& recipe = pages.at(page);
        const int width = recipe.size.width();
        const int height = recipe.size.height();
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(recipe.planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(pages.size()));
        if (recipe.broken) {
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
            std::vector<uint8_t> junk(64, 0xff);
            ok = TIFFWriteRawStrip(tiff, 0, junk.data(), tmsize_t(junk.size())) > 0 && TIFFWriteDirectory(tiff) == 1;
            continue;
        }
        const QColor c = colourOf(page);
        if (recipe.planes) {
            for (int plane = 0; ok && plane < 3; ++plane) {
                const int value = plane == 0 ? c.red() : plane == 1 ? c.green() : c.blue();
                std::vector<uint8_t> row(static_cast<size_t>(width), static_cast<uint8_t>(value));
                for (int y = 0; ok && y < height; ++y)
                    ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), uint16_t(plane)) == 1;
            }
        } else {
            std::vector<uint8_t> row;
            for (int x = 0; x < width; ++x)
                row.insert(row.end(), {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())});
            for (int y = 0; ok && y < height; ++y)
                ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
        }
        ok = ok && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

QList<PageRecipe> samePages(int count, const QSize& size)
{
    return QList<PageRecipe>(count, PageRecipe{size});
}

// Read calls and bytes the process has asked of the system so far: the work
// of a read, whatever the machine's speed.
struct ReadWork
{
    qint64 calls = 0;
    qint64 bytes = 0;
};

ReadWork readWorkSoFar()
{
    ReadWork work;
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return work;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:"))
            work.calls = line.mid(6).trimmed().toLongLong();
        else if (line.startsWith("rchar:"))
            work.bytes = line.mid(6).trimmed().toLongLong();
    }
    return work;
}

// Every page in order as the batch and the export read them; the colours
// that came out right.
ReadWork readEveryPage(const QString& path, int* right)
{
    const ReadWork before = readWorkSoFar();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const int count = IQAnimationBound::frameCount(reader);
    IQAnimationBound::check(reader);
    *right = 0;
    for (int page = 0; page < count; ++page) {
        const QImage image = readFrameOf(reader, page, [] { return false; });
        *right += !image.isNull() && QColor(image.pixel(0, 0)) == colourOf(page);
    }
    const ReadWork after = readWorkSoFar();
    return {after.calls - before.calls, after.bytes - before.bytes};
}

} // namespace

Q_DECLARE_METATYPE(PageRecipe)

class TestTiffPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void facts_data();
    void facts();
    void pixels_data();
    void pixels();
    void pagesPastTheBound();
    void stops();
    void workGrowsWithPages();

private:
    QTemporaryDir dir;
};

void TestTiffPages::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestTiffPages::facts_data()
{
    QTest::addColumn<QList<PageRecipe>>("pages");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<QList<bool>>("misread");
    QTest::newRow("one page") << QList<PageRecipe>{{QSize(16, 16)}} << QSize(16, 16) << QList<bool>{false};
    QTest::newRow("sizes differ, largest last")
        << QList<PageRecipe>{{QSize(16, 16)}, {QSize(5, 7)}, {QSize(40, 30)}} << QSize(40, 30)
        << QList<bool>{false, false, false};
    QTest::newRow("second page in planes")
        << QList<PageRecipe>{{QSize(16, 16)}, {QSize(30, 10), true}, {QSize(8, 8)}} << QSize(30, 10)
        << QList<bool>{false, true, false};
}

// Count, sizes and the pages Qt's reader gets wrong come from the walk as
// written; the bound's canvas is the largest page, not the first.
void TestTiffPages::facts()
{
    QFETCH(QList<PageRecipe>, pages);
    QFETCH(QSize, largest);
    QFETCH(QList<bool>, misread);
    const QString path = dir.filePath(QStringLiteral("facts-%1.tif").arg(QTest::currentDataTag()));
    QVERIFY(writePages(path, pages));

    const auto walked = IQTiffPages::of(path);
    QVERIFY(walked);
    QCOMPARE(walked->count(), pages.size());
    qint64 pixels = 0;
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(walked->page(page).size, pages.at(page).size);
        QCOMPARE(walked->page(page).misread, misread.at(page));
        pixels += qint64(pages.at(page).size.width()) * pages.at(page).size.height();
    }
    QCOMPARE(walked->largest(), largest);
    QCOMPARE(walked->pixels(), pixels);
    QCOMPARE(walked->anyMisread(), misread.contains(true));

    QImageReader reader(path);
    QCOMPARE(IQAnimationBound::frameCount(reader), int(pages.size()));
    if (pages.size() > 1)
        QCOMPARE(IQAnimationBound::canvasSize(reader), largest);
}

void TestTiffPages::pixels_data()
{
    QTest::addColumn<QList<PageRecipe>>("pages");
    QTest::newRow("sizes differ") << QList<PageRecipe>{{QSize(16, 16)}, {QSize(5, 7)}, {QSize(40, 30)}, {QSize(3, 3)}};
    QTest::newRow("broken second page")
        << QList<PageRecipe>{{QSize(16, 16)}, {QSize(16, 16), false, true}, {QSize(16, 16)}, {QSize(9, 4)}};
    QTest::newRow("page in planes among others")
        << QList<PageRecipe>{{QSize(12, 12)}, {QSize(20, 10), true}, {QSize(8, 8)}};
}

// Each page comes at its own size in the colour written into it; a broken
// page is left out and the pages after it are still read.
void TestTiffPages::pixels()
{
    QFETCH(QList<PageRecipe>, pages);
    const QString path = dir.filePath(QStringLiteral("pixels-%1.tif").arg(QTest::currentDataTag()));
    QVERIFY(writePages(path, pages));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    for (int page = 0; page < pages.size(); ++page) {
        const QImage image = readFrameOf(reader, page, [] { return false; });
        if (pages.at(page).broken) {
            QVERIFY(image.isNull());
            continue;
        }
        QCOMPARE(image.size(), pages.at(page).size);
        const QSize size = image.size();
        for (const QPoint& at : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
            QCOMPARE(QColor(image.pixel(at)), colourOf(page));
    }
}

// Pages x page size fall under the animation's bound: two pages declaring
// 40 000 x 40 000 behind a small first one are refused, though the first
// page alone would pass.
void TestTiffPages::pagesPastTheBound()
{
    const QString path = dir.filePath(QStringLiteral("bound.tif"));
    QList<PageRecipe> pages{{QSize(16, 16)}, {QSize(40000, 40000), false, true}, {QSize(40000, 40000), false, true}};
    QVERIFY(writePages(path, pages));
    QImageReader reader(path);
    QVERIFY(!IQAnimationBound::check(reader).isEmpty());
    QVERIFY(!IQAnimationBound::checkFile(path, IQAnimationBound::Held::Shrunk).isEmpty());
}

// A walk and a page's read see their stop: nothing comes, and nothing is kept.
void TestTiffPages::stops()
{
    const QString path = dir.filePath(QStringLiteral("stops.tif"));
    QVERIFY(writePages(path, samePages(50, QSize(16, 16))));
    std::atomic<int> asked{0};
    QVERIFY(!IQTiffPages::of(path, [&asked] { return ++asked > 10; }));
    QVERIFY(asked > 10);
    const auto walked = IQTiffPages::of(path);
    QVERIFY(walked);
    QCOMPARE(walked->count(), 50);
    QVERIFY(walked->readWithQt(20, true, [] { return true; }).isNull());
    QVERIFY(!walked->readWithQt(20, true, [] { return false; }).isNull());
}

// Reading every page costs in proportion to the pages: four times the pages,
// at most six times the read calls and bytes (each page found again from
// the first, they grew with the square of the pages).
void TestTiffPages::workGrowsWithPages()
{
    const QString fewer = dir.filePath(QStringLiteral("pages-1000.tif"));
    const QString more = dir.filePath(QStringLiteral("pages-4000.tif"));
    QVERIFY(writePages(fewer, samePages(1000, QSize(16, 16))));
    QVERIFY(writePages(more, samePages(4000, QSize(16, 16))));
    int right = 0;
    const ReadWork few = readEveryPage(fewer, &right);
    QCOMPARE(right, 1000);
    const ReadWork many = readEveryPage(more, &right);
    QCOMPARE(right, 4000);
    if (few.calls == 0)
        QSKIP("The system tells no read counts here.");
    qInfo("1 000 pages: %lld reads, %lld bytes; 4 000 pages: %lld reads, %lld bytes", few.calls, few.bytes,
          many.calls, many.bytes);
    QVERIFY2(many.calls <= 6 * few.calls, qPrintable(QString::number(double(many.calls) / few.calls)));
    QVERIFY2(many.bytes <= 6 * few.bytes, qPrintable(QString::number(double(many.bytes) / few.bytes)));
}


QTEST_GUILESS_MAIN(TestTiffPages)
#include "tst_tiffpages.moc"
