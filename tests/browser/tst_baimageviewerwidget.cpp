// The before-and-after viewer: two views, mirrored while their pictures have the same size.
#include "browser/baimageviewerwidget.h"
#include "browser/graphicsimageviewer.h"
#include "tests/browser/viewertesthelpers.h"

#include <QScrollBar>
#include <QtTest>

class TestBAImageViewerWidget : public QObject
{
    Q_OBJECT

private slots:
    void nullPicturesAreRefused();
    void syncedZoomMirrorsOnce_data();
    void syncedZoomMirrorsOnce();
    void syncedScrollMirrors();
    void unsyncedViewsZoomAlone();
    void commandsReachBothUnsyncedViews();
    void disableInteractionKeepsZoom();

private:
    // One shown window holding a BAImageViewerWidget that fills it; the compare view is shown or
    // hidden before waiting for exposure, so both views have real sizes when a case starts.
    struct Host
    {
        explicit Host(bool withCompare = false)
        {
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            widget = new BAImageViewerWidget;
            layout->addWidget(widget);
            window.resize(1000, 600);
            window.show();
            widget->showCompareView(withCompare);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        GraphicsImageViewer *main() const { return widget->mainViewer(); }
        GraphicsImageViewer *compare() const { return widget->compareViewer(); }
        QWidget window;
        BAImageViewerWidget *widget = nullptr;
    };
    // Both scroll bar positions as one point, so two views can be compared in one check.
    static QPoint bars(GraphicsImageViewer *v)
    {
        return QPoint(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value());
    }
};

void TestBAImageViewerWidget::nullPicturesAreRefused()
{
    Host host;
    // A null main picture or a null compare pointer is refused, and a refusal keeps the pictures
    // set before, as the sizes checked next show.
    QVERIFY(host.widget->setImages(*solidPixmap(100, 80), solidPixmap(100, 80)));
    QVERIFY(!host.widget->setImages(QPixmap(), solidPixmap(50, 50)));
    QVERIFY(!host.widget->setImages(*solidPixmap(50, 50), nullptr));
    QCOMPARE(host.main()->sourceSize(), QSize(100, 80));
    QCOMPARE(host.compare()->sourceSize(), QSize(100, 80));
}

void TestBAImageViewerWidget::syncedZoomMirrorsOnce_data()
{
    QTest::addColumn<bool>("withCompare");
    QTest::newRow("compare hidden") << false;
    QTest::newRow("compare shown") << true;
}

void TestBAImageViewerWidget::syncedZoomMirrorsOnce()
{
    QFETCH(bool, withCompare);
    Host host(withCompare);
    QVERIFY(host.widget->setImages(*solidPixmap(1000, 800, Qt::red), solidPixmap(1000, 800)));
    // Pictures of the same size make the pair synced.
    QVERIFY(host.widget->isSynced());
    QCOMPARE(host.compare()->isVisible(), withCompare);

    QSignalSpy scale(host.widget, &BAImageViewerWidget::scaleChanged);
    host.widget->slotZoom(2.0);
    QCOMPARE(host.main()->currentScale(), 2.0);
    QCOMPARE(host.compare()->currentScale(), 2.0);
    // Both views zoom, yet scaleChanged fires only once: mirroring the zoom onto the second view
    // does not signal again.
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.at(0).at(0).toDouble(), 2.0);

    // One step is one step on both views, not a step mirrored onto a step.
    scale.clear();
    host.widget->slotZoomIn();
    // Scales are held as floats, hence asFloat; one step in multiplies by 1.2, giving 2.4.
    QCOMPARE(host.main()->currentScale(), asFloat(2.0 * 1.2));
    QCOMPARE(host.compare()->currentScale(), asFloat(2.0 * 1.2));
    QCOMPARE(scale.count(), 1);
    host.widget->slotZoomOut();
    QCOMPARE(host.compare()->currentScale(), host.main()->currentScale());
    // Out multiplies by 0.8, so in then out lands at 2.4 x 0.8 = 1.92, not back at 2.0.
    QCOMPARE(host.main()->currentScale(), asFloat(asFloat(2.0 * 1.2) * 0.8));

    host.widget->setFitMode(OriginalSize);
    QCOMPARE(host.main()->currentScale(), 1.0);
    QCOMPARE(host.compare()->currentScale(), 1.0);
}

void TestBAImageViewerWidget::syncedScrollMirrors()
{
    Host host(true);
    QVERIFY(host.widget->setImages(*solidPixmap(1000, 800, Qt::red), solidPixmap(1000, 800)));
    host.widget->slotZoom(3.0);
    // Scrolling either view sets the other's bars to the same values, in both directions.
    host.main()->scrollByPixels(-60, 45);
    QCOMPARE(bars(host.compare()), bars(host.main()));
    host.compare()->scrollByPixels(30, -20);
    QCOMPARE(bars(host.main()), bars(host.compare()));
}

void TestBAImageViewerWidget::unsyncedViewsZoomAlone()
{
    Host host(true);
    QVERIFY(host.widget->setImages(*solidPixmap(500, 400, Qt::red), solidPixmap(1000, 800)));
    // 500 x 400 against 1000 x 800: different sizes leave the pair unsynced.
    QVERIFY(!host.widget->isSynced());
    const double compareScale = host.compare()->currentScale();
    const QPoint compareBars = bars(host.compare());
    host.main()->zoom(3.0f);
    host.main()->scrollByPixels(40, 40);
    QCOMPARE(host.compare()->currentScale(), compareScale);
    QCOMPARE(bars(host.compare()), compareBars);

    // Once the sizes agree the pair is mirrored again.
    host.widget->setCompareImage(solidPixmap(1000, 800, Qt::red), true);
    QVERIFY(host.widget->isSynced());
}

void TestBAImageViewerWidget::commandsReachBothUnsyncedViews()
{
    Host host(true);
    QVERIFY(host.widget->setImages(*solidPixmap(2000, 1600, Qt::red), solidPixmap(1000, 800)));
    // Commands given to the widget reach both views even when unsynced: both go to 1.0, then to
    // 1.2 after one step in.
    host.widget->setFitMode(OriginalSize);
    QCOMPARE(host.main()->currentScale(), 1.0);
    QCOMPARE(host.compare()->currentScale(), 1.0);
    host.widget->slotZoomIn();
    QCOMPARE(host.main()->currentScale(), asFloat(1.2));
    QCOMPARE(host.compare()->currentScale(), asFloat(1.2));
}

void TestBAImageViewerWidget::disableInteractionKeepsZoom()
{
    Host host(true);
    QVERIFY(host.widget->setImages(*solidPixmap(2000, 1600, Qt::red), solidPixmap(1000, 800)));
    host.widget->setFitMode(OriginalSize);
    // The pair is disconnected and the main view lets mouse events pass through it.
    host.widget->disableInteraction();
    QVERIFY(!host.widget->isConnected());
    QVERIFY(host.main()->testAttribute(Qt::WA_TransparentForMouseEvents));
    host.widget->slotZoomIn();
    // A zoom step has no effect while interaction is off, but an explicit zoom below still sets
    // both views.
    QCOMPARE(host.main()->currentScale(), 1.0);
    host.widget->slotZoom(2.0);
    QCOMPARE(host.main()->currentScale(), 2.0);
    QCOMPARE(host.compare()->currentScale(), 2.0);
    host.widget->enableInteraction();
    QVERIFY(!host.main()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(TestBAImageViewerWidget)
#include "tst_baimageviewerwidget.moc"
