#include <QImage>
#include <QtTest>

#include <cstring>
#include <vector>

#include "codecs/iqlanczosscaler.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/sampledifference.h"

namespace {

// Scales through the streaming interface, one source row at a time, and
// checks that every result row arrives once, top to bottom.
QImage scaled(const QImage& source, const QSize& to, bool intoLines,
              IQLanczosScaler::Loops loops = IQLanczosScaler::Loops::Vector)
{
    const int bytes = source.depth() / 8;
    QImage result(to, source.format());
    int next = 0;
    bool inOrder = true;
    IQLanczosScaler scaler(source.size(), to, bytes, [&](int y, const uchar* row) {
        inOrder = inOrder && y == next++;
        std::memcpy(result.scanLine(y), row, size_t(to.width()) * size_t(bytes));
    });
    scaler.chooseLoops(loops);
    if (intoLines)
        scaler.writeInto(result.bits(), result.bytesPerLine());
    for (int y = 0; y < source.height(); ++y)
        scaler.addRow(source.constScanLine(y));
    if (!intoLines && (!inOrder || next != to.height()))
        return QImage();
    return result;
}

} // namespace

class TestIQLanczosScaler : public QObject
{
    Q_OBJECT

private slots:
    // The weights of every result pixel add up to one, also where the
    // filter reaches past an edge: a flat picture stays exactly flat.
    void flatStaysFlat_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("intoLines");
        QTest::newRow("colour, both sides") << QSize(37, 23) << QSize(11, 7) << QImage::Format_RGB32 << false;
        QTest::newRow("colour, into lines") << QSize(37, 23) << QSize(11, 7) << QImage::Format_RGB32 << true;
        QTest::newRow("one row") << QSize(100, 1) << QSize(33, 1) << QImage::Format_RGB32 << false;
        QTest::newRow("one side only") << QSize(40, 50) << QSize(40, 17) << QImage::Format_RGB32 << false;
        QTest::newRow("to one pixel") << QSize(9, 9) << QSize(1, 1) << QImage::Format_RGB32 << false;
        QTest::newRow("grey") << QSize(64, 48) << QSize(25, 19) << QImage::Format_Grayscale8 << false;
        QTest::newRow("16-bit colour") << QSize(37, 23) << QSize(11, 7) << QImage::Format_RGBA64 << false;
        QTest::newRow("16-bit colour, into lines") << QSize(37, 23) << QSize(11, 7) << QImage::Format_RGBX64 << true;
        QTest::newRow("16-bit grey") << QSize(64, 48) << QSize(25, 19) << QImage::Format_Grayscale16 << false;
    }

    void flatStaysFlat()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(QImage::Format, format);
        QFETCH(bool, intoLines);
        QImage source(from, format);
        source.fill(QColor(200, 13, 77));
        QImage expected(to, format);
        expected.fill(QColor(200, 13, 77));
        QCOMPARE(scaled(source, to, intoLines), expected);
    }

    // At the same size every pixel stays where it was, exactly.
    void sameSizeKeepsEveryPixel()
    {
        const QImage source = noiseImage(QSize(23, 17), 3).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(scaled(source, source.size(), false), source);
    }

    // Shrunk by a whole factor, a picture of pixel-wide stripes keeps no
    // stripes (the filter takes out what the result cannot show), while
    // stripes wider than the shrink survive with their full contrast.
    void keepsWhatTheResultCanShow()
    {
        QImage fine(64, 8, QImage::Format_Grayscale8);
        QImage wide(64, 8, QImage::Format_Grayscale8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 64; ++x) {
                fine.scanLine(y)[x] = x % 2 ? 200 : 40;
                wide.scanLine(y)[x] = (x / 16) % 2 ? 200 : 40;
            }
        }
        const QImage smooth = scaled(fine, QSize(32, 4), false);
        const QImage kept = scaled(wide, QSize(32, 4), false);
        for (int x = 3; x < 29; ++x)
            QVERIFY2(qAbs(smooth.constScanLine(2)[x] - 120) <= 2, qPrintable(QString::number(x)));
        QCOMPARE(int(kept.constScanLine(2)[4]), 40);
        QCOMPARE(int(kept.constScanLine(2)[12]), 200);
    }

    // The processor's vector loops and the portable ones give the same
    // picture to within one level, whichever this machine runs by default.
    void bothLoopsAgree_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour, both sides") << QSize(301, 203) << QSize(97, 61) << QImage::Format_ARGB32;
        QTest::newRow("colour, odd shrink") << QSize(1000, 7) << QSize(3, 2) << QImage::Format_RGB32;
        QTest::newRow("colour, one side") << QSize(64, 640) << QSize(64, 33) << QImage::Format_ARGB32;
        QTest::newRow("colour, one column") << QSize(1, 500) << QSize(1, 9) << QImage::Format_RGB32;
        QTest::newRow("colour, widths past eight floats") << QSize(129, 40) << QSize(17, 13) << QImage::Format_ARGB32;
        QTest::newRow("grey") << QSize(257, 129) << QSize(31, 15) << QImage::Format_Grayscale8;
        QTest::newRow("grey, to one pixel") << QSize(50, 50) << QSize(1, 1) << QImage::Format_Grayscale8;
        QTest::newRow("16-bit colour, both sides") << QSize(301, 203) << QSize(97, 61) << QImage::Format_RGBA64;
        QTest::newRow("16-bit colour, odd width") << QSize(129, 40) << QSize(17, 13) << QImage::Format_RGBX64;
        QTest::newRow("16-bit grey") << QSize(257, 129) << QSize(31, 15) << QImage::Format_Grayscale16;
    }

    void bothLoopsAgree()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(QImage::Format, format);
        const QImage source = noiseImage(from, 7).convertToFormat(format);
        const QImage vector = scaled(source, to, false, IQLanczosScaler::Loops::Vector);
        const QImage portable = scaled(source, to, false, IQLanczosScaler::Loops::Portable);
        QVERIFY(!vector.isNull() && !portable.isNull());
        const int worst = largestSampleDifference(vector, portable);
        QVERIFY2(worst <= 1, qPrintable(QString("differ by %1 levels").arg(worst)));
        if (!IQLanczosScaler::hasVectorLoops())
            qInfo("this processor runs the portable loops only");
    }

    // 16-bit samples go through the same filter as 8-bit ones: the same
    // picture scaled at both depths agrees to within a level of 8 bits, in
    // every channel and on both sets of loops.
    void deepMatchesEightBits_data()
    {
        QTest::addColumn<QImage::Format>("deep");
        QTest::addColumn<QImage::Format>("shallow");
        QTest::newRow("colour") << QImage::Format_RGBA64 << QImage::Format_ARGB32;
        QTest::newRow("grey") << QImage::Format_Grayscale16 << QImage::Format_Grayscale8;
    }

    void deepMatchesEightBits()
    {
        QFETCH(QImage::Format, deep);
        QFETCH(QImage::Format, shallow);
        const QImage source = noiseImage(QSize(211, 157), 5).convertToFormat(shallow);
        const QSize to(67, 41);
        for (const auto loops : {IQLanczosScaler::Loops::Vector, IQLanczosScaler::Loops::Portable}) {
            const QImage eight = scaled(source, to, false, loops);
            const QImage sixteen = scaled(source.convertToFormat(deep), to, false, loops).convertToFormat(shallow);
            QVERIFY(!eight.isNull() && !sixteen.isNull());
            const int worst = largestSampleDifference(eight, sixteen);
            QVERIFY2(worst <= 1, qPrintable(QString("differ by %1 levels").arg(worst)));
        }
    }
};

QTEST_GUILESS_MAIN(TestIQLanczosScaler)
#include "tst_iqlanczosscaler.moc"
