/*
 * Qt Test suite for the integer and double range validators, the word-wrapping check box with its
 * clickable label, and the triangle popup. The validator checks feed text straight into validate()
 * and fixup() and compare the resulting state or corrected text, then repeat the integer case
 * through a QLineEdit with simulated typing. The check box checks show it, click its label and
 * inspect the label's indent, wrapping and size hints. The popup checks cover the pure placement
 * calculation against an 800×600 area, then a real popup's geometry, window flags, rendered pixels
 * and the layout it builds for added content.
 */
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QtTest>

#include "widgets/checkboxwordwrap.h"
#include "widgets/clickablelabel.h"
#include "widgets/rsdoublevalidator.h"
#include "widgets/rsintvalidator.h"
#include "widgets/trianglepopupwidget.h"

// Registers the enum with the meta-type system, which QTest::addColumn needs to use it as a column
// type.
Q_DECLARE_METATYPE(QValidator::State)

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void intValidator_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("state");
        QTest::newRow("empty") << 10 << 100 << "" << QValidator::Intermediate;
        QTest::newRow("in range") << 10 << 100 << "50" << QValidator::Acceptable;
        QTest::newRow("bounds included") << 10 << 100 << "100" << QValidator::Acceptable;
        // "1" is Intermediate rather than Invalid because further digits can still reach the
        // range, as in 15.
        QTest::newRow("first digit of 15") << 10 << 100 << "1" << QValidator::Intermediate;
        QTest::newRow("first digit of 50") << 10 << 100 << "5" << QValidator::Intermediate;
        // Every continuation of 101 exceeds 100, so it is Invalid rather than Intermediate.
        QTest::newRow("above, no way back") << 10 << 100 << "101" << QValidator::Invalid;
        QTest::newRow("far above") << 10 << 100 << "1000" << QValidator::Invalid;
        QTest::newRow("not a number") << 10 << 100 << "abc" << QValidator::Invalid;
        QTest::newRow("letters after digits") << 0 << 100 << "5x" << QValidator::Invalid;
        QTest::newRow("minus without negatives") << 10 << 100 << "-" << QValidator::Invalid;
        QTest::newRow("minus with negatives") << -50 << -10 << "-" << QValidator::Intermediate;
        QTest::newRow("negative prefix") << -50 << -10 << "-5" << QValidator::Intermediate;
        // In −50..−10, "-6" is above −10 itself and every longer form, −60 and below, is under
        // −50, so no keystroke can rescue it; "-5" can become −50.
        QTest::newRow("negative, no way") << -50 << -10 << "-6" << QValidator::Invalid;
        QTest::newRow("negative in range") << -50 << -10 << "-20" << QValidator::Acceptable;
        QTest::newRow("zero in range") << -5 << 5 << "0" << QValidator::Acceptable;
        // Fourteen digits overflow a 32-bit int and are rejected rather than wrapped.
        QTest::newRow("beyond 32 bits") << 0 << 100 << "99999999999999" << QValidator::Invalid;
    }

    void intValidator()
    {
        QFETCH(int, bottom);
        QFETCH(int, top);
        QFETCH(QString, input);
        QFETCH(QValidator::State, state);
        RSIntValidator v(bottom, top);
        QString text = input;
        // The cursor sits at the end of the text, as after typing it.
        int pos = int(text.size());
        QCOMPARE(v.validate(text, pos), state);
        // validate() must leave the text as typed.
        QCOMPARE(text, input);
    }

    void intFixup_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("below") << "5" << "10";
        QTest::newRow("above") << "500" << "100";
        QTest::newRow("empty") << "" << "10";
        // Out-of-range text, empty text and negatives below the range all become the nearest bound
        // of 10..100.
        QTest::newRow("negative") << "-3" << "10";
    }

    void intFixup()
    {
        QFETCH(QString, input);
        QFETCH(QString, fixed);
        RSIntValidator v(10, 100);
        QString text = input;
        v.fixup(text);
        QCOMPARE(text, fixed);
    }

    void typingInALineEdit()
    {
        QLineEdit edit;
        edit.setValidator(new RSIntValidator(10, 100, &edit));
        QTest::keyClicks(&edit, QStringLiteral("15"));
        QCOMPARE(edit.text(), QStringLiteral("15"));
        QVERIFY(edit.hasAcceptableInput());
        // With 15 in the field, the 9 is refused and the text stays as it was.
        QTest::keyClicks(&edit, QStringLiteral("9"));  // 159 cannot be reached
        QCOMPARE(edit.text(), QStringLiteral("15"));
        edit.clear();
        QTest::keyClicks(&edit, QStringLiteral("5"));
        QCOMPARE(edit.text(), QStringLiteral("5"));
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        // Return runs fixup on the Intermediate "5", turning it into the bound 10; the text is
        // then acceptable, so editingFinished fires once.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.text(), QStringLiteral("10"));
        QCOMPARE(finished.count(), 1);
    }

    void doubleValidator_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("state");
        QTest::newRow("empty") << "C" << "" << QValidator::Intermediate;
        QTest::newRow("minus") << "C" << "-" << QValidator::Intermediate;
        QTest::newRow("in range") << "C" << "0.5" << QValidator::Acceptable;
        QTest::newRow("top") << "C" << "1" << QValidator::Acceptable;
        QTest::newRow("point typed") << "C" << "0." << QValidator::Intermediate;
        // "0" is Intermediate because decimals can still take it into 0.1..1.0.
        QTest::newRow("leading zero") << "C" << "0" << QValidator::Intermediate;
        // With both decimals used, 0.05 can no longer reach 0.1.
        QTest::newRow("all decimals, below") << "C" << "0.05" << QValidator::Invalid;
        QTest::newRow("too many decimals") << "C" << "0.123" << QValidator::Invalid;
        QTest::newRow("above") << "C" << "1.5" << QValidator::Invalid;
        QTest::newRow("far above") << "C" << "2" << QValidator::Invalid;
        QTest::newRow("not a number") << "C" << "abc" << QValidator::Invalid;
        // The validator's locale decides the decimal separator: a comma for de_DE, a point for C.
        QTest::newRow("German in range") << "de_DE" << "0,5" << QValidator::Acceptable;
        QTest::newRow("German point typed") << "de_DE" << "0," << QValidator::Intermediate;
        QTest::newRow("German too many decimals") << "de_DE" << "0,123" << QValidator::Invalid;
    }

    void doubleValidator()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, input);
        QFETCH(QValidator::State, state);
        RSDoubleValidator v(0.1, 1.0, 2);
        v.setLocale(QLocale(localeName));
        QString text = input;
        int pos = int(text.size());
        QCOMPARE(v.validate(text, pos), state);
        QCOMPARE(text, input);
    }

    void doubleFixup_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("fixed");
        // Corrected text always carries exactly the two configured decimals, written with the
        // locale's separator.
        QTest::newRow("above") << "C" << "5" << "1.00";
        QTest::newRow("below") << "C" << "0.01" << "0.10";
        QTest::newRow("empty") << "C" << "" << "0.10";
        QTest::newRow("German below") << "de_DE" << "0,01" << "0,10";
    }

    void doubleFixup()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, input);
        QFETCH(QString, fixed);
        RSDoubleValidator v(0.1, 1.0, 2);
        v.setLocale(QLocale(localeName));
        QString text = input;
        v.fixup(text);
        QCOMPARE(text, fixed);
    }

    void checkBoxLabelToggles()
    {
        CheckBoxWordWrap box(QStringLiteral("Keep the original files after converting them"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<ClickableLabel*>();
        QVERIFY(label);
        QSignalSpy toggled(&box, &QAbstractButton::toggled);
        // A click on the label's middle toggles the check box, just as a click on the box would.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 2));
        QVERIFY(box.isChecked());
        // x = 2 lies in the label's indent, where the indicator is drawn, and also toggles.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        QVERIFY(!box.isChecked());
        QCOMPARE(toggled.count(), 2);

        QStyleOptionButton opt;
        opt.initFrom(&box);
        // The indent is the style's indicator width plus 5 pixels, so the wrapped text starts
        // clear of the indicator.
        QCOMPARE(label->indent(), box.style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, &box) + 5);
        QVERIFY(label->wordWrap());
        QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }

    void checkBoxTextAndWrap()
    {
        CheckBoxWordWrap box;
        QVERIFY(box.text().isEmpty());
        box.setProperty("text", QStringLiteral("<b>file.png</b>"));
        QCOMPARE(box.text(), QStringLiteral("<b>file.png</b>"));
        // The label shows text as plain text, so markup such as the bold tags appears literally.
        QCOMPARE(box.findChild<ClickableLabel*>()->textFormat(), Qt::PlainText);
        // The property name is all lower case, as registered.
        box.setProperty("wordwrap", false);
        QVERIFY(!box.wordWrap());
    }

    void checkBoxHeightFollowsWrapping()
    {
        CheckBoxWordWrap box(QStringLiteral("A long explanation that needs several lines when the panel is narrow, "
                                            "and only one when it is wide enough."));
        box.resize(1200, 40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const int wide = box.sizeHint().height();
        box.resize(120, 40);
        // QTRY_VERIFY keeps polling, since the label may re-wrap only once the event loop handles
        // the resize; at 120 pixels the text needs more than twice the height it needs at 1200.
        QTRY_VERIFY(box.sizeHint().height() > wide * 2);
        // The qualified call compares against the width hint of the base QWidget implementation.
        QCOMPARE(box.sizeHint().width(), box.QWidget::sizeHint().width());
    }

    void trianglePlacement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QRect>("expected");
        // The popup is centred on the anchor: 400 − 100 gives x = 300, and the 100-pixel body plus
        // the 10-pixel triangle makes a height of 110, ending just above the anchor at y = 190.
        QTest::newRow("centred over the anchor") << QPoint(400, 300) << QRect(300, 190, 200, 110);
        // Plain centring would give x = −80; the rectangle is held 5 pixels inside the area
        // instead, as 595 = 800 − 200 − 5 shows on the right.
        QTest::newRow("kept inside on the left") << QPoint(20, 300) << QRect(5, 190, 200, 110);
        QTest::newRow("kept inside on the right") << QPoint(700, 300) << QRect(595, 190, 200, 110);
        // Near an edge the triangle wins over the 5-pixel margin: the anchor sits 12 pixels from
        // the popup's left edge here, and 13 from its right edge at 790, keeping the triangle off
        // the rounded corners.
        QTest::newRow("triangle clear of the left corner") << QPoint(2, 300) << QRect(-10, 190, 200, 110);
        QTest::newRow("triangle clear of the right corner") << QPoint(790, 300) << QRect(603, 190, 200, 110);
    }

    void trianglePlacement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QRect, expected);
        const QRect r = TrianglePopupWidget::placement(anchor, QSize(200, 100), QSize(15, 10), QRect(0, 0, 800, 600));
        QCOMPARE(r, expected);
        // QRect::bottom() is top + height − 1, so 190 + 110 − 1 = 299 sits one pixel above the
        // anchor.
        QCOMPARE(r.bottom(), anchor.y() - 1);
    }

    void trianglePopup()
    {
        TrianglePopupWidget popup(QPoint(400, 300), QSize(200, 100), QRect(0, 0, 800, 600));
        QCOMPARE(popup.geometry(), QRect(300, 190, 200, 110));
        QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(popup.fillColor(), QColor(Qt::white));
        popup.setFillColor(QColor(10, 20, 200));
        QImage image(popup.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Rendering into an image that starts transparent shows which pixels the popup paints and
        // which it leaves clear.
        popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixel(100, 50), qRgb(10, 20, 200));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);             // rounded corner
        // y = 106 is below the 100-pixel body, inside the triangle band that ends at 110.
        QCOMPARE(qAlpha(image.pixel(100, 106)), 255);       // in the triangle, above the tip
        QCOMPARE(qAlpha(image.pixel(80, 106)), 0);          // beside the triangle

        auto* content = new QWidget;
        popup.addWidget(content);
        auto* layout = popup.findChild<QHBoxLayout*>();
        QVERIFY(layout);
        // The bottom margin of 20 is the 10-pixel triangle plus a 10-pixel margin.
        QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 20));
        QCOMPARE(layout->spacing(), 10);
        popup.setContentsMargins(1, 2, 3, 4);
        // Custom margins keep the triangle's room added to the bottom: 4 + 10 = 14.
        QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 3, 14));
        popup.setArea(QRect(0, 0, 10, 10));
        QCOMPARE(popup.area(), QRect(0, 0, 10, 10));
    }
};

// Runs every private slot under a full application; the moc include serves the Q_OBJECT class
// defined in this file.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
