// Large pictures are freed on the release thread, small ones at once, shared ones by their last holder.
#include <QPixmap>
#include <QtTest>

#include "pipeline/iqbackgroundrelease.h"
#include "tests/testsupport/freewatch.h"

class TestIQBackgroundRelease : public QObject
{
    Q_OBJECT

private slots:
    void freedWhereExpected_data();
    void freedWhereExpected();
};

void TestIQBackgroundRelease::freedWhereExpected_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("asPixmap");
    QTest::addColumn<bool>("keptElsewhere");
    QTest::addColumn<bool>("offThisThread");

    // 2048 x 2048 x 4 bytes is the smallest picture handed over.
    QTest::newRow("large") << QSize(2048, 2048) << false << false << true;
    QTest::newRow("large pixmap") << QSize(2048, 2048) << true << false << true;
    // One row short of the bound: at 4 bytes a pixel 2048 x 2047 is 16 769 024 bytes, 8 192 under
    // the 16 777 216 of 2048 x 2048, so it is freed at once.
    QTest::newRow("just small") << QSize(2048, 2047) << false << false << false;
    QTest::newRow("small pixmap") << QSize(64, 64) << true << false << false;
    // The second holder keeps the pixels alive past release, so the last reference is dropped by
    // clearing it on this thread.
    QTest::newRow("large, still shown elsewhere") << QSize(2048, 2048) << false << true << false;
}

void TestIQBackgroundRelease::freedWhereExpected()
{
    QFETCH(QSize, size);
    QFETCH(bool, asPixmap);
    QFETCH(bool, keptElsewhere);
    QFETCH(bool, offThisThread);

    FreeWatch watch;
    QImage image = watch.image(size);
    // An implicitly shared copy: the pixels stay until both it and the released picture let go.
    QImage other = keptElsewhere ? image : QImage();
    if (asPixmap) {
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        // Cleared so the released pixmap, and `other` when kept, are the only holders left.
        image = QImage();
        QVERIFY(!watch.freed()); // the pixmap holds the same pixels
        IQBackgroundRelease::release(std::move(pixmap));
    } else {
        IQBackgroundRelease::release(std::move(image));
    }
    // Lets the release thread finish before freed() is read, so a late free cannot pass for a
    // missing one.
    IQBackgroundRelease::waitForDone();
    QCOMPARE(watch.freed(), !keptElsewhere);
    other = QImage();
    QVERIFY(watch.freed());
    // freedOnThread() tells which thread dropped the last reference.
    QCOMPARE(watch.freedOnThread() != QThread::currentThread(), offThisThread);
}

QTEST_MAIN(TestIQBackgroundRelease)
#include "tst_iqbackgroundrelease.moc"
