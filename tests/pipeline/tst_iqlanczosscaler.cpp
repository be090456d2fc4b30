#include <QImage>
#include <QtTest>

#include <cstring>
#include <vector>

#include "pipeline/iqlanczosscaler.h"
#include "tests/testsupport/noiseimage.h"

namespace {

// Scales through the streaming interface, one source row at a time, and
// checks that every result row arrives once, top to bottom.
QImage scaled(const QImage& source, const QSize& to, bool intoLines)
{
    const int bytes = source.format() == QImage::Format_Grayscale8 ? 1 : 4;
    QImage result(to, source.format());
    int next = 0;
    bool inOrder = true;
    IQLanczosScaler scaler(source.size(), to, bytes, [&](int y, const uchar* row) {
        inOrder = inOrder && y == next++;
        std::memcpy(result.scanLine(y), row, size_t(to.width()) * size_t(bytes));
    });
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
};

QTEST_GUILESS_MAIN(TestIQLanczosScaler)
#include "tst_iqlanczosscaler.moc"
