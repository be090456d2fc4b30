// The smooth scale every screen shrinks with: Qt's where it holds, a 2 x 2
// mean or the Lanczos filter where Qt's shares of a pixel wrap. Pixels are checked
// against the ramp the test drew, never against another scale.
#include <QtTest>

#include "codecs/iqsmoothscale.h"

namespace {

// Green climbs from 0 to 240 along the long side over red 60 and blue 120;
// a grey picture's samples climb alike.
QImage ramp(const QSize& size, QImage::Format format = QImage::Format_RGB32)
{
    // Only Grayscale8 is drawn in its own format. Every other format, indexed and 16-bit included,
    // is drawn as RGB32 and converted at the end, so the ramp the scale sees is what that
    // conversion keeps.
    const bool grey = format == QImage::Format_Grayscale8;
    QImage image(size, grey ? format : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // Tall and square pictures climb down their rows and wide ones along their columns.
            // The product is taken in 64 bits so no length overflows before the division. Example:
            // y = 131 056 of 262 112 rows gives 131 056 × 240 / 262 112 = 120.
            const int along = size.height() >= size.width() ? int(qint64(y) * 240 / size.height())
                                                            : int(qint64(x) * 240 / size.width());
            if (grey)
                line[x] = uchar(along);
            else
                reinterpret_cast<QRgb*>(line)[x] = qRgb(60, along, 120);
        }
    }
    // For RGB32 and grey this returns the picture as drawn; any other format is a conversion of
    // the RGB32 ramp.
    return image.convertToFormat(format);
}

// The ramp's value at the centre of a result pixel along the long side.
int expectedAlong(int pixel, int from, int to)
{
    // Maps the result pixel's centre back into the source and reads the ramp there, truncated as
    // ramp() truncates. Example: halving 300 000 rows, pixel 75 000 has its centre at source row
    // 150 001, which gives int(150 001 × 240 / 300 000) = 120. The source rows are truncated at
    // their starts, so a filtered value can sit a level or so apart; followsTheRamp allows 2.
    const double centre = (pixel + 0.5) * from / to;
    return int(centre * 240 / from);
}

} // namespace

class TestIQSmoothScale : public QObject
{
    Q_OBJECT

private slots:
    void qtScales_data();
    void qtScales();
    void followsTheRamp_data();
    void followsTheRamp();
    void premultipliedStaysValid();
    void fitted_data();
    void fitted();
};

void TestIQSmoothScale::qtScales_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("qt");

    // A common photograph halved stays well inside what Qt's scale holds.
    QTest::newRow("photo halved") << QSize(8000, 6000) << QSize(4000, 3000) << true;
    // 131 056 x 16 384 + 262 111 is the last share that fits in an int.
    QTest::newRow("last tall half Qt holds") << QSize(4, 262112) << QSize(4, 131056) << true;
    // Two source rows and one result row more than the case above puts it past that bound, on
    // either axis.
    QTest::newRow("first tall half it wraps") << QSize(4, 262114) << QSize(4, 131057) << false;
    QTest::newRow("first wide half it wraps") << QSize(262114, 4) << QSize(131057, 4) << false;
    // The same long source is Qt's or not depending on the result size too, not on the source
    // alone.
    QTest::newRow("long BMP halved") << QSize(73, 1048576) << QSize(36, 524288) << false;
    QTest::newRow("long side to a thumbnail") << QSize(73, 1048576) << QSize(1, 240) << true;
    QTest::newRow("enlarged past it") << QSize(4, 150000) << QSize(4, 300000) << true;
}

void TestIQSmoothScale::qtScales()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, qt);
    // The choice takes only the two sizes, so it is known before any pixel is read.
    QCOMPARE(IQSmoothScale::qtScales(from, to), qt);
}

void TestIQSmoothScale::followsTheRamp_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QImage::Format>("format");

    // Sits on Qt's side of the bound, with the same sizes as "last tall half Qt holds"; the other
    // rows sit past it.
    QTest::newRow("Qt's: tall halved") << QSize(4, 262112) << QSize(4, 131056) << QImage::Format_RGB32;
    QTest::newRow("own: tall halved") << QSize(4, 262114) << QSize(4, 131057) << QImage::Format_RGB32;
    // The three-row short side also goes down to one row, so both axes shrink.
    QTest::newRow("own: wide halved") << QSize(300000, 3) << QSize(150000, 1) << QImage::Format_RGB32;
    // Halved sizes and sizes shrunk by other ratios are listed for RGB32, indexed, grey and 16-bit
    // sources alike.
    QTest::newRow("own: shrunk a little") << QSize(4, 300000) << QSize(4, 131100) << QImage::Format_RGB32;
    QTest::newRow("own: 4-bit BMP halved") << QSize(73, 524288) << QSize(36, 262144) << QImage::Format_Indexed8;
    QTest::newRow("own: grey") << QSize(2, 300000) << QSize(1, 150000) << QImage::Format_Grayscale8;
    QTest::newRow("own: 16 bits halved") << QSize(2, 300000) << QSize(1, 150000) << QImage::Format_RGBA64;
    QTest::newRow("own: 16 bits shrunk a little") << QSize(2, 300000) << QSize(1, 140000) << QImage::Format_RGBA64;
    QTest::newRow("own: grey shrunk a little") << QSize(3, 300000) << QSize(2, 140000) << QImage::Format_Grayscale8;
}

void TestIQSmoothScale::followsTheRamp()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(QImage::Format, format);
    const QImage source = ramp(from, format);
    QVERIFY(!source.isNull());
    const QImage result = IQSmoothScale::scaled(source, to);
    QCOMPARE(result.size(), to);
    const bool tall = from.height() >= from.width();
    const int length = tall ? to.height() : to.width();
    const int across = tall ? to.width() : to.height();
    const bool grey = format == QImage::Format_Grayscale8;
    // Every 97th pixel keeps the check short on results 131 000 to 150 000 pixels long, about 1
    // 350 to 1 550 samples.
    for (int i = 0; i < length; i += 97) {
        // The middle of the short side; with a short side of 1 this is 0.
        const QRgb pixel = tall ? result.pixel(across / 2, i) : result.pixel(i, across / 2);
        const int expected = expectedAlong(i, tall ? from.height() : from.width(), length);
        const int got = grey ? qGray(pixel) : qGreen(pixel);
        QVERIFY2(qAbs(got - expected) <= 2,
                 qPrintable(QStringLiteral("pixel %1: %2 for %3").arg(i).arg(got).arg(expected)));
        if (!grey) {
            // Red and blue are constant in the ramp, and a weighted mean whose weights sum to one
            // leaves a constant unchanged, so they may move by rounding only.
            QVERIFY(qAbs(qRed(pixel) - 60) <= 1);
            QVERIFY(qAbs(qBlue(pixel) - 120) <= 1);
        }
    }
}

// The filter's negative lobes overshoot at a hard edge; a premultiplied
// colour past its alpha would draw as light.
void TestIQSmoothScale::premultipliedStaysValid()
{
    QImage source(2, 300000, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        // Opaque white, then nearly transparent, changing every 3 rows.
        const QRgb pixel = (y / 3) % 2 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 10);
        source.setPixel(0, y, pixel);
        source.setPixel(1, y, pixel);
    }
    // Confirms that the own route, not Qt's scale, produces this result.
    QVERIFY(!IQSmoothScale::qtScales(source.size(), QSize(2, 200000)));
    const QImage result = IQSmoothScale::scaled(source, QSize(2, 200000));
    QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        // The stored word is read raw because QImage::pixel() would hand back the colour
        // unpremultiplied, which hides a colour above its alpha.
        const QRgb pixel = reinterpret_cast<const QRgb*>(result.constScanLine(y))[0];
        QVERIFY(qRed(pixel) <= qAlpha(pixel) && qGreen(pixel) <= qAlpha(pixel) && qBlue(pixel) <= qAlpha(pixel));
    }
}

void TestIQSmoothScale::fitted_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("fitted");

    // A picture already inside the box is not enlarged.
    QTest::newRow("small kept") << QSize(40, 30) << QSize(260, 160) << QSize(40, 30);
    // 520 × 160 must halve to fit 260 wide, which gives 260 × 80.
    QTest::newRow("shrunk to its shape") << QSize(520, 160) << QSize(260, 160) << QSize(260, 80);
    // 1 000 000 × 1 fitted to 260 wide would be 0.00026 rows high; at least one row is kept.
    QTest::newRow("thin keeps a pixel") << QSize(1000000, 1) << QSize(260, 160) << QSize(260, 1);
    // 2 × 1 000 000 fitted to 160 high would be 0.00032 pixels wide; it keeps one column.
    QTest::newRow("tall keeps a pixel") << QSize(2, 1000000) << QSize(260, 160) << QSize(1, 160);
}

void TestIQSmoothScale::fitted()
{
    QFETCH(QSize, from);
    QFETCH(QSize, box);
    QFETCH(QSize, fitted);
    QCOMPARE(IQSmoothScale::fitted(ramp(from), box).size(), fitted);
}

QTEST_GUILESS_MAIN(TestIQSmoothScale)
#include "tst_iqsmoothscale.moc"
