/*
 * Runs as its own test program with its own main, which sets QT_SCALE_FACTOR to 2 before the
 * application exists, so the tool box's arrow pixmaps are built at device pixel ratio 2.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "widgets/qtoolboxwidget.h"

// The tool box's arrows on a screen with device pixel ratio 2: the images are
// drawn for that ratio and shown unscaled.
class TestQToolBoxWidgetHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void arrowsKeepTheirPixels_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QSize>("size");
        // At ratio 2 the collapsed arrow is 14 x 18 device pixels and the expanded one is 18 x 14.
        QTest::newRow("collapsed") << false << QSize(14, 18);
        QTest::newRow("expanded") << true << QSize(18, 14);
    }

    void arrowsKeepTheirPixels()
    {
        QFETCH(bool, expanded);
        QFETCH(QSize, size);
        // Makes sure the scale factor set in main has taken effect before the pixmaps are checked.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QToolBoxWidget box;
        box.setContent(QStringLiteral("Properties"), new QLabel, expanded);
        QLabel* arrow = nullptr;
        // Unlike the ratio-1 test, only the maximum size is checked here.
        for (QLabel* label : box.findChild<QPushButton*>(QStringLiteral("closureButn"))->findChildren<QLabel*>()) {
            if (label->maximumSize() == QSize(9, 9))
                arrow = label;
        }
        QVERIFY(arrow);
        QCOMPARE(arrow->pixmap().size(), size);
        QCOMPARE(arrow->pixmap().devicePixelRatio(), 2.0);
    }
};

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, because the scale factor is read at
    // start-up.
    qputenv("QT_SCALE_FACTOR", "2");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestQToolBoxWidgetHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qtoolboxwidget_hidpi.moc"
