// The viewer's halved copies on their own: made for large stills, not for small
// pictures or animation frames, deferred while pictures follow each other quickly,
// and dropped when the picture they belong to goes.
#include "browser/viewerlevelscache.h"
#include "browser/viewerpixmapitem.h"

#include <QPixmap>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

class TestViewerLevelsCache : public QObject
{
    Q_OBJECT

private slots:
    void shownPicture_data();
    void shownPicture();
    void quickRunWaitsForRest();
    void droppedHalvingNeverArrives();

private:
    struct Cache
    {
        explicit Cache(QSize size, bool animation = false)
            : picture(size)
            , animation(animation)
            , cache(&item, [this]() -> const QPixmap * { return this->animation ? nullptr : &picture; },
                    nullptr)
        {
            picture.fill(Qt::darkCyan);
        }
        QTimer *restTimer() { return cache.findChild<QTimer *>(QStringLiteral("levelsTimer")); }
        QPixmap picture;
        bool animation;
        ViewerPixmapItem item;
        ViewerLevelsCache cache;
    };
    // Lets every halving job end and its result, if any, reach the item.
    static void settle()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

void TestViewerLevelsCache::shownPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<bool>("halved");

    QTest::newRow("large still") << QSize(2048, 1024) << false << true;
    QTest::newRow("tall still at the threshold") << QSize(300, 1024) << false << true;
    QTest::newRow("small still") << QSize(1023, 700) << false << false;
    QTest::newRow("large animation frame") << QSize(2048, 1024) << true << false;
}

void TestViewerLevelsCache::shownPicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, animation);
    QFETCH(bool, halved);
    Cache c(size, animation);
    c.cache.pictureShown();
    QVERIFY(!c.restTimer()->isActive());
    if (halved) {
        QTRY_VERIFY(c.item.hasScaledLevels());
    } else {
        settle();
        QVERIFY(!c.item.hasScaledLevels());
    }
}

void TestViewerLevelsCache::quickRunWaitsForRest()
{
    Cache c(QSize(2048, 1024));
    // A replaced picture (a slider drag step) and a picture shown right after one
    // both wait for the run to rest.
    c.cache.pictureReplaced();
    QVERIFY(c.restTimer()->isActive());
    c.cache.pictureShown();
    QVERIFY(c.restTimer()->isActive());
    QTRY_VERIFY(c.item.hasScaledLevels());
    QVERIFY(!c.restTimer()->isActive());
}

void TestViewerLevelsCache::droppedHalvingNeverArrives()
{
    Cache c(QSize(4096, 2048));
    c.cache.pictureShown();
    c.cache.drop();
    settle();
    QVERIFY(!c.item.hasScaledLevels());
    QVERIFY(!c.restTimer()->isActive());
}

QTEST_MAIN(TestViewerLevelsCache)
#include "tst_viewerlevelscache.moc"
