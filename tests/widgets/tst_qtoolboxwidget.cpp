/*
 * Tests a tool-box section made of a header button, an optional on/off check box and a body that
 * holds the content widget. The helpers reach these parts by object name and pick out the arrow by
 * its fixed size. The tests expect a status change to be announced as statusChanged(name, state)
 * unless it is silenced, the switch tooltip to follow the state, and a header click to fold or
 * unfold the body only when the section is collapsible. They also check indents, arrow pixmaps,
 * enabling and plain-text titles.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QtTest>

#include "widgets/qtoolboxwidget.h"

namespace {

QCheckBox* switchOf(QToolBoxWidget& box)
{
    return box.findChild<QCheckBox*>(QStringLiteral("onoffChckButn"));
}

QWidget* bodyOf(QToolBoxWidget& box)
{
    return box.findChild<QWidget*>(QStringLiteral("widgetContent"));
}

QPushButton* headerOf(QToolBoxWidget& box)
{
    return box.findChild<QPushButton*>(QStringLiteral("closureButn"));
}

// The arrow label is the only label with a fixed 9 x 9 size.
QLabel* arrowOf(QToolBoxWidget& box)
{
    // Searches only inside the header button, so the header must exist; returns null when no 9 x 9
    // label is found.
    for (QLabel* label : headerOf(box)->findChildren<QLabel*>()) {
        if (label->minimumSize() == QSize(9, 9) && label->maximumSize() == QSize(9, 9))
            return label;
    }
    return nullptr;
}

void clickSwitch(QCheckBox* box)
{
    // Clicks the centre of the rectangle the style reports as the check box's clickable area, so
    // the press lands where the box accepts clicks for toggling.
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect hit = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opt, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, hit.center());
}

} // namespace

class TestQToolBoxWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void silentStatusThenClick()
    {
        // The second constructor argument adds the on/off switch.
        QToolBoxWidget box(nullptr, true);
        // name is sent as the first argument of statusChanged.
        box.name = QStringLiteral("border");
        QLabel content(QStringLiteral("body"));
        box.setContent(QStringLiteral("Border"), &content, true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);

        QVERIFY(switchOf(box)->toolTip().isEmpty());
        // A silent set updates the check state and tooltip without emitting, and must not leave
        // the switch's signals blocked.
        box.setStatus(Qt::Checked, true);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(switchOf(box)->checkState(), Qt::Checked);
        QCOMPARE(switchOf(box)->toolTip(), QStringLiteral("Turn Off"));
        QVERIFY(!switchOf(box)->signalsBlocked());

        // A user click is announced with the name and the new Qt::CheckState: 0 when turned off, 2
        // when turned back on.
        clickSwitch(switchOf(box));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("border"));
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
        QCOMPARE(switchOf(box)->toolTip(), QStringLiteral("Turn On"));

        clickSwitch(switchOf(box));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(1).toInt(), 2);
    }

    void setStatus_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("block");
        QTest::addColumn<int>("emissions");
        QTest::addColumn<QString>("toolTip");
        // States are Qt::CheckState values: 0 is unchecked, 2 is checked.
        QTest::newRow("on, announced") << 0 << 2 << false << 1 << "Turn Off";
        QTest::newRow("off, announced") << 2 << 0 << false << 1 << "Turn On";
        // Setting the state the box already has emits nothing.
        QTest::newRow("unchanged, nothing to announce") << 2 << 2 << false << 0 << "Turn Off";
        QTest::newRow("on, silent") << 0 << 2 << true << 0 << "Turn Off";
        QTest::newRow("off, silent") << 2 << 0 << true << 0 << "Turn On";
    }

    void setStatus()
    {
        QFETCH(int, initial);
        QFETCH(int, state);
        QFETCH(bool, block);
        QFETCH(int, emissions);
        QFETCH(QString, toolTip);
        QToolBoxWidget box(nullptr, true);
        box.name = QStringLiteral("rename");
        box.setStatus(initial, true);
        // Signals the switch had blocked before are unblocked afterwards.
        switchOf(box)->blockSignals(block);
        // The spy starts after the initial silent set, so only the second call is counted.
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);
        box.setStatus(state, block);
        QCOMPARE(spy.count(), emissions);
        if (emissions)
            QCOMPARE(spy.at(0), (QList<QVariant>{QStringLiteral("rename"), state}));
        QCOMPARE(int(switchOf(box)->checkState()), state);
        QCOMPARE(switchOf(box)->toolTip(), toolTip);
        // Whether the switch was blocked beforehand or not, it ends up unblocked.
        QVERIFY(!switchOf(box)->signalsBlocked());
    }

    void propertyValueChangedTurnsOn()
    {
        QToolBoxWidget box(nullptr, true);
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);
        // The first call switches the box on and announces 2 once; the second call finds it
        // already on and emits nothing.
        box.property_value_changed();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        QCOMPARE(switchOf(box)->toolTip(), QStringLiteral("Turn Off"));
        box.property_value_changed();
        QCOMPARE(spy.count(), 1);
    }

    void headerClick_data()
    {
        QTest::addColumn<bool>("collapsible");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("bodyVisibleAfterClick");
        // A click toggles the body only when the section is collapsible; a fixed section keeps
        // whatever state it started in.
        QTest::newRow("expanded folds") << true << true << false;
        QTest::newRow("collapsed unfolds") << true << false << true;
        QTest::newRow("fixed stays expanded") << false << true << true;
        QTest::newRow("fixed stays collapsed") << false << false << false;
    }

    void headerClick()
    {
        QFETCH(bool, collapsible);
        QFETCH(bool, expanded);
        QFETCH(bool, bodyVisibleAfterClick);
        QToolBoxWidget box(nullptr, false);
        auto* content = new QLabel(QStringLiteral("content"));
        box.setContent(QStringLiteral("Section"), content, expanded);
        box.setCollapsible(collapsible);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Initial body visibility follows the expanded argument, and the arrow is shown only for
        // collapsible sections.
        QCOMPARE(bodyOf(box)->isVisible(), expanded);
        QCOMPARE(arrowOf(box)->isVisible(), collapsible);

        QTest::mouseClick(headerOf(box), Qt::LeftButton);
        QCOMPARE(bodyOf(box)->isVisible(), bodyVisibleAfterClick);
        QCOMPARE(content->isVisible(), bodyVisibleAfterClick);
        // The arrow follows the state: down (wider than tall) when open.
        const QSize arrow = arrowOf(box)->pixmap().size();
        QCOMPARE(arrow.width() > arrow.height(), bodyVisibleAfterClick);
    }

    void headingWithoutBody()
    {
        QToolBoxWidget box(nullptr, false);
        // A heading with no body: the click must not show the empty body, and the hidden switch
        // stays hidden.
        box.setContent(QStringLiteral("Options"), nullptr, false);
        box.setCollapsible(false);
        box.setOnOffVisible(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(headerOf(box), Qt::LeftButton);
        QVERIFY(!bodyOf(box)->isVisible());
        QVERIFY(!switchOf(box)->isVisible());
        // No extra label is created for the missing content.
        QCOMPARE(box.findChildren<QLabel*>().size(), 2);
    }

    void indents_data()
    {
        QTest::addColumn<bool>("withOnOff");
        QTest::addColumn<bool>("switchVisible");
        QTest::addColumn<int>("headerIndent");
        QTest::addColumn<int>("bodyIndent");
        // Indents depend only on whether the switch was built, not on whether it is shown: 10 and
        // 6 with a switch, 2 and 0 without one.
        QTest::newRow("module box") << true << true << 10 << 6;
        QTest::newRow("information section: switch hidden") << true << false << 10 << 6;
        QTest::newRow("plain box") << false << false << 2 << 0;
    }

    void indents()
    {
        QFETCH(bool, withOnOff);
        QFETCH(bool, switchVisible);
        QFETCH(int, headerIndent);
        QFETCH(int, bodyIndent);
        QToolBoxWidget box(nullptr, withOnOff);
        if (!switchVisible)
            box.setOnOffVisible(false);
        auto* content = new QLabel(QStringLiteral("content"));
        box.setContent(QStringLiteral("Preview"), content, true);
        box.resize(300, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(switchOf(box)->isVisible(), switchVisible);
        // The content's x offset inside the body is the body indent.
        QCOMPARE(content->mapTo(bodyOf(box), QPoint(0, 0)).x(), bodyIndent);
        const QPoint arrowAt = arrowOf(box)->mapTo(headerOf(box), QPoint(0, 0));
        // The arrow starts at the header layout's left margin plus the header indent.
        QCOMPARE(arrowAt.x(), headerOf(box)->layout()->contentsMargins().left() + headerIndent);
    }

    void arrowAtRatioOne_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QSize>("size");
        // At device pixel ratio 1 the collapsed arrow pixmap is 9 x 12 and the expanded one is 9 x
        // 7, wider than tall.
        QTest::newRow("collapsed: pointing right") << false << QSize(9, 12);
        QTest::newRow("expanded: pointing down") << true << QSize(9, 7);
    }

    void arrowAtRatioOne()
    {
        QFETCH(bool, expanded);
        QFETCH(QSize, size);
        QToolBoxWidget box;
        box.setContent(QStringLiteral("Histogram"), new QLabel, expanded);
        QCOMPARE(arrowOf(box)->pixmap().size(), size);
        QCOMPARE(arrowOf(box)->pixmap().devicePixelRatio(), 1.0);
    }

    void contentEnabled()
    {
        QToolBoxWidget box(nullptr, true);
        box.setContent(QStringLiteral("Text"), new QLabel, true);
        // Disabling the content affects the switch and the body but keeps the header enabled, so
        // the section can still be folded.
        box.setContentEnabled(false);
        QVERIFY(!switchOf(box)->isEnabled());
        QVERIFY(!bodyOf(box)->isEnabled());
        QVERIFY(headerOf(box)->isEnabled());
        box.setContentEnabled(true);
        QVERIFY(switchOf(box)->isEnabled());
        QVERIFY(bodyOf(box)->isEnabled());
    }

    void titlesArePlainText()
    {
        QToolBoxWidget box;
        // The later setTitle text must be shown as plain text, with its markup displayed
        // literally.
        box.setContent(QStringLiteral("<b>a.png</b>"), nullptr, false);
        box.setTitle(QStringLiteral("<i>b.png</i>"));
        bool found = false;
        for (QLabel* label : headerOf(box)->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("<i>b.png</i>")) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                found = true;
            }
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestQToolBoxWidget)
#include "tst_qtoolboxwidget.moc"
