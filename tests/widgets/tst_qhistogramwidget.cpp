/*
 * Tests a histogram widget in two ways: the static computeHistogram, which turns an image into 256
 * bins, and grabs of the painted widget. The cases expect the bins to be normalised so the fullest
 * bin is 1.0, and they expect pixels with alpha below 128 not to be counted. Each paint test fixes
 * the widget at 256 pixels wide, so grab column x shows bin x. The helpers build solid ARGB images
 * and read grab pixels with alpha forced to opaque, so only RGB is compared.
 */
#include <QStandardPaths>
#include <QtTest>

#include "widgets/qhistogramwidget.h"

namespace {

// Colour every grab pixel is expected to have where no bar is drawn, including a widget that has
// no image.
const QRgb background = qRgb(0x22, 0x22, 0x22);
// Colour of painted bars; a bar fills its column from the bottom edge upward.
const QRgb bar = qRgb(0xf4, 0xf4, 0xf4);

QImage filled(QSize size, QRgb argb)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(argb);
    return image;
}

// Rows (top to bottom) of one pixel column of a grab.
QList<QRgb> column(const QImage& image, int x)
{
    QList<QRgb> out;
    // ORing in 0xff000000 forces alpha to opaque, so a grab's alpha channel cannot make a match
    // against a qRgb constant fail.
    for (int y = 0; y < image.height(); ++y)
        out.append(image.pixel(x, y) | 0xff000000u);
    return out;
}

// True only if every pixel, with alpha ignored, equals the colour; an image with no pixels also
// counts as uniform.
bool uniform(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != colour)
                return false;
    return true;
}

} // namespace

class TestQHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void singleColour_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<int>("bin");  // -1: nothing counted
        QTest::newRow("white") << qRgba(255, 255, 255, 255) << 255;
        QTest::newRow("black") << qRgba(0, 0, 0, 255) << 0;
        // Each pure primary falls in a single bin; the expected bin numbers are 87, 127 and 39.
        QTest::newRow("red") << qRgba(255, 0, 0, 255) << 87;
        QTest::newRow("green") << qRgba(0, 255, 0, 255) << 127;
        QTest::newRow("blue") << qRgba(0, 0, 255, 255) << 39;
        // The counting threshold sits between alpha 127 and 128: the same red counts at 128 and is
        // dropped at 127.
        QTest::newRow("alpha 128 counts") << qRgba(255, 0, 0, 128) << 87;
        QTest::newRow("alpha 127 does not") << qRgba(255, 0, 0, 127) << -1;
        QTest::newRow("transparent") << qRgba(0, 0, 0, 0) << -1;
    }

    void singleColour()
    {
        QFETCH(QRgb, pixel);
        QFETCH(int, bin);
        // All six pixels of the 3 x 2 image share one bin, so after normalising that bin is 1.0
        // and the other 255 are 0. When nothing is counted, every bin must stay 0.0.
        const QList<double> bins = QHistogramWidget::computeHistogram(filled(QSize(3, 2), pixel));
        QCOMPARE(bins.size(), 256);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(bins.at(i), i == bin ? 1.0 : 0.0);
    }

    void normalisedToFullestBin()
    {
        QImage image = filled(QSize(4, 1), qRgb(0, 0, 0));
        image.setPixel(2, 0, qRgb(255, 255, 255));
        image.setPixel(3, 0, qRgb(255, 0, 0));
        const QList<double> bins = QHistogramWidget::computeHistogram(image);
        // Black has two pixels and is the fullest bin, so it becomes 1.0; white (bin 255) and red
        // (bin 87) have one pixel each, so each is 1 / 2 = 0.5.
        QCOMPARE(bins.at(0), 1.0);
        QCOMPARE(bins.at(255), 0.5);
        QCOMPARE(bins.at(87), 0.5);
    }

    void paintsBarsFromTheBottom()
    {
        // Two black, one white, one red pixel: black fills its column, white
        // and red reach half-way.
        QImage image = filled(QSize(4, 1), qRgb(0, 0, 0));
        image.setPixel(2, 0, qRgb(255, 255, 255));
        image.setPixel(3, 0, qRgb(255, 0, 0));
        QHistogramWidget w;
        w.setFixedSize(256, 100);
        w.setImage(image);
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.size(), QSize(256, 100));

        // The widget is 100 rows tall, so a value of 1.0 fills all 100 rows and 0.5 fills the
        // bottom 50, leaving the top 50 as background.
        QList<QRgb> full(100, bar);
        QList<QRgb> half(50, background);
        half.append(QList<QRgb>(50, bar));
        const QList<QRgb> empty(100, background);
        QCOMPARE(column(shot, 0), full);
        QCOMPARE(column(shot, 255), half);
        QCOMPARE(column(shot, 87), half);
        // Bin 128 counted nothing, so its column is background from top to bottom.
        QCOMPARE(column(shot, 128), empty);
    }

    void emptyStates_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("null image after a real one") << false;
        QTest::newRow("nothing opaque enough") << true;
    }

    void emptyStates()
    {
        QFETCH(bool, transparent);
        QHistogramWidget w;
        w.setFixedSize(256, 100);
        // Before any image is set, the whole widget is background.
        QVERIFY(uniform(w.grab().toImage(), background));
        w.setImage(filled(QSize(8, 8), qRgb(200, 10, 10)));
        QVERIFY(!uniform(w.grab().toImage(), background));
        // A null image, or an image whose pixels all have alpha 20 and are below the counting
        // threshold, must clear bars left by the earlier image.
        w.setImage(transparent ? filled(QSize(8, 8), qRgba(255, 255, 255, 20)) : QImage());
        QVERIFY(uniform(w.grab().toImage(), background));
    }

    void tinyAndNarrowImages_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 x 1") << QSize(1, 1);
        // Extreme aspect ratios must still count every pixel and paint the single red bin.
        QTest::newRow("tall strip 1 x 30000") << QSize(1, 30000);
        QTest::newRow("wide strip 30000 x 1") << QSize(30000, 1);
    }

    void tinyAndNarrowImages()
    {
        QFETCH(QSize, size);
        QHistogramWidget w;
        w.setFixedSize(256, 100);
        w.setImage(filled(size, qRgb(255, 0, 0)));
        const QImage shot = w.grab().toImage();
        // Only bin 87 holds red, so its column is a full bar and the neighbouring column 86 stays
        // empty.
        QCOMPARE(column(shot, 87), QList<QRgb>(100, bar));
        QCOMPARE(column(shot, 86), QList<QRgb>(100, background));
    }

    void customBackground()
    {
        QHistogramWidget w;
        w.setFixedSize(256, 40);
        w.setBackgroundColor(QColor(10, 20, 30));
        // With no image set, the whole grab takes the colour given to setBackgroundColor.
        QVERIFY(uniform(w.grab().toImage(), qRgb(10, 20, 30)));
    }
};

QTEST_MAIN(TestQHistogramWidget)
#include "tst_qhistogramwidget.moc"
