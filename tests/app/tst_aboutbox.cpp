/*
 * Checks showAboutBox and aboutBoxText. Each data row gives a facts map, and the test compares the
 * built HTML and the shown box's title, text, icon and button visibility. Other tests check that
 * closing by Escape or by close() deletes the box, and that two boxes can be open together. Each
 * test gets a fresh, shown parent widget, and boxes are found as its children.
 */
#include <QtTest>

#include <QMessageBox>
#include <QPushButton>

#include "app/aboutbox.h"

using Facts = QMap<int, QString>;
// Registers the map so QTest data columns can hold it.
Q_DECLARE_METATYPE(Facts)

class TestAboutBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> parent;

    // Returns the last QMessageBox child, or null when showAboutBox made none; with several boxes
    // open it picks whichever one findChildren lists last.
    QMessageBox* show(const Facts& facts)
    {
        showAboutBox(parent.get(), facts);
        const QList<QMessageBox*> boxes = parent->findChildren<QMessageBox*>();
        return boxes.isEmpty() ? nullptr : boxes.constLast();
    }

private slots:
    void init()
    {
        parent = std::make_unique<QWidget>();
        parent->show();
    }

    // Destroying the parent also destroys any boxes the test left open.
    void cleanup() { parent.reset(); }

    void box_data()
    {
        QTest::addColumn<Facts>("facts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("icon");

        const QString home = QStringLiteral("<a href=\"https://pelvora.example\">https://pelvora.example</a>");
        const QString support = QStringLiteral("<a href=\"https://pelvora.example/support\">support</a>");
        // Keys as the rows use them: 0 gives the name and title, 1 the version, 2 the home page
        // link, 3 the support link, 4 the closing notice and 5 the icon resource.
        Facts full{{0, "Pelvora VovU"}, {1, "Version: 1.7.0.140"}, {2, home}, {3, support},
                   {4, QStringLiteral("\u00A9 2026 Pelvora Inc. All rights reserved.")},
                   {5, ":/gx/icon/icon_webp.png"}};
        QTest::newRow("the main window's facts")
            << full << QStringLiteral("Pelvora VovU")
            << QStringLiteral("<h3>Pelvora VovU</h3>Version: 1.7.0.140<br><p><b>HomePage</b><br>") + home
                   + QStringLiteral("</p><p><b>Support</b><br>") + support
                   + QStringLiteral("</p><br><p>\u00A9 2026 Pelvora Inc. All rights reserved.</p>")
            << true;
        // With no name the title is empty and the heading falls back to About; the br separators
        // stay even when there is no version.
        QTest::newRow("empty") << Facts() << QString() << QStringLiteral("<h3>About</h3><br><br>") << false;
        QTest::newRow("empty name") << Facts{{0, ""}, {1, "v"}} << QString() << QStringLiteral("<h3>About</h3>v<br><br>")
                                    << false;
        // An icon path that fails to load leaves no pixmap, and without a version or links the
        // text keeps only the heading and separators.
        QTest::newRow("missing icon") << Facts{{0, "X"}, {5, ":/gx/icon/no_such_icon.png"}} << QStringLiteral("X")
                                      << QStringLiteral("<h3>X</h3><br><br>") << false;
        // Key 7 is dropped, and key 4 alone still yields its closing paragraph.
        QTest::newRow("other keys are ignored") << Facts{{7, "ignored"}, {4, "r"}} << QString()
                                                << QStringLiteral("<h3>About</h3><br><br><p>r</p>") << false;
    }

    void box()
    {
        QFETCH(Facts, facts);
        QFETCH(QString, title);
        QFETCH(QString, html);
        QFETCH(bool, icon);
        QCOMPARE(aboutBoxText(facts), html);
        QMessageBox* box = show(facts);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The box must not be modal, so several can be open at once.
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), html);
        QCOMPARE(!box->iconPixmap().isNull(), icon);
        if (icon) {
            const QPixmap pixmap = box->iconPixmap();
            // The icon's logical width is 192 divided by the box's pixel ratio capped at 2: 192 at
            // ratio 1, and 96 at ratio 2 and also at ratio 3.
            QCOMPARE(pixmap.width() / pixmap.devicePixelRatio(), 192 / qMin(box->devicePixelRatio(), 2.0));
        }
        // The box must show no buttons.
        for (QPushButton* button : box->findChildren<QPushButton*>())
            QVERIFY(!button->isVisible());
    }

    void escapeClosesAndDeletes()
    {
        QPointer<QMessageBox> box = show(Facts{{0, "Pelvora VovU"}});
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, Qt::Key_Escape);
        // Flushes deferred deletes, so the QPointer turns null only if closing scheduled the box's
        // deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }

    void closeControlClosesAndDeletes()
    {
        QPointer<QMessageBox> box = show(Facts{{0, "Pelvora VovU"}});
        QVERIFY(box);
        QVERIFY(box->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }

    void severalBoxesAtOnce()
    {
        // Showing twice must leave two boxes rather than reuse one.
        show(Facts());
        show(Facts());
        QCOMPARE(parent->findChildren<QMessageBox*>().size(), 2);
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
