/*
 * Qt Test suite that drives the colour picker widgets: the saturation/value square, the gradient
 * slider, the composite colour widget, the preview swatch and the popup. The helpers in the
 * anonymous namespace build mouse events and deliver them synchronously, compare colours within a
 * tolerance, and read the colour from the last emission a QSignalSpy recorded. Data-driven tests
 * pair each _data slot with QFETCH in the slot of the same name. Many tests grab a widget into an
 * image and sample chosen pixels. Each spy is created after the test's own setup calls, so those
 * emissions are not counted.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "widgets/qcolorpreview.h"
#include "widgets/qcolorsquare.h"
#include "widgets/qcolorwidget.h"
#include "widgets/qgradientslider.h"
#include "widgets/qpopupcolorwidget.h"

namespace {

// Builds a mouse event with both local and global positions and sends it directly, so the widget's
// handler has run by the time this returns and spy counts can be checked at once. `button` is the
// button that changed; `buttons` is the state after the event, which is why releases pass
// Qt::NoButton.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A full left click at one point: a press, then a release at the same position.
void clickAt(QWidget* w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Compares only red, green and blue, ignoring alpha, each within an inclusive tolerance. For
// example, qRgb(126, 128, 130) is near QColor(128, 128, 128) at the default tolerance of 2.
bool near(QRgb a, QColor b, int tolerance = 2)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Formats a pixel as "(r, g, b)" for QVERIFY2 failure messages.
QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// First argument of the most recent emission; the spy must hold at least one emission.
QColor lastColour(const QSignalSpy& spy)
{
    return spy.last().at(0).value<QColor>();
}

// Selects the spin box's existing text so the typed keys replace it. keyClicks sends one key per
// character, so each keystroke commits an intermediate value; typingNumbers relies on this.
void typeInto(QSpinBox* box, const QString& text)
{
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// Private slots run in declaration order, and the *_data slots feed rows to their matching tests.
class TestColorPicker : public QObject
{
    Q_OBJECT

private slots:
    // Test mode redirects the standard locations to test directories, so nothing the widgets store
    // reaches the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // ---- QColorSquare

    void squarePick_data()
    {
        // Marker coordinates are the pixel divided by the widget size. At 100x80, pixel (99, 79)
        // gives (0.99, 79/80), and points dragged outside the widget clamp to 0 or 1.
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QPointF>("marker");
        QTest::newRow("top-left pixel: black") << QPoint(0, 0) << QPoint(0, 0) << QPointF(0, 0);
        QTest::newRow("bottom-right pixel") << QPoint(99, 79) << QPoint(99, 79) << QPointF(0.99, 79.0 / 80);
        QTest::newRow("centre") << QPoint(50, 40) << QPoint(50, 40) << QPointF(0.5, 0.5);
        QTest::newRow("dragged out bottom-left clamps") << QPoint(50, 40) << QPoint(-30, 300) << QPointF(0, 1);
        QTest::newRow("dragged out top-right clamps") << QPoint(50, 40) << QPoint(400, -9) << QPointF(1, 0);
    }

    // Checks that a press alone selects nothing, that the release emits once on each signal, and
    // that saturation and value equal the marker coordinates while the hue from setColor is kept.
    void squarePick()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QPointF, marker);
        QColorSquare square;
        square.resize(100, 80);
        square.setColor(QColor::fromHsvF(0.25f, 0.5f, 0.5f));
        QSignalSpy selected(&square, &QColorSquare::colorSelected);
        QSignalSpy changed(&square, &QColorSquare::colorChanged);
        sendMouse(&square, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(selected.count(), 0);
        sendMouse(&square, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(qAbs(square.marker().x() - marker.x()) < 1e-9);
        QVERIFY(qAbs(square.marker().y() - marker.y()) < 1e-9);
        // Compared with a tolerance because this hue passed through a QColor.
        QVERIFY(qAbs(square.hue() - 0.25) < 1e-3);
        QCOMPARE(square.saturation(), marker.x());
        QCOMPARE(square.value(), marker.y());
        QCOMPARE(lastColour(selected), square.color());
    }

    // A drag of one press, two moves and one release yields three colorChanged emissions in total.
    // Move events carry Qt::NoButton with LeftButton held, as real moves do.
    void squareDragEmitsPerMove()
    {
        QColorSquare square;
        square.resize(100, 100);
        QSignalSpy changed(&square, &QColorSquare::colorChanged);
        sendMouse(&square, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(&square, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
        sendMouse(&square, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(&square, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(changed.count(), 3);
    }

    // Grey has no hue in QColor, yet the square reports hue 0. The marker goes to saturation 0 and
    // value 128/255, about 0.502.
    void squareSetColor()
    {
        QColorSquare square;
        QSignalSpy changed(&square, &QColorSquare::colorChanged);
        square.setColor(QColor(128, 128, 128));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(square.hue(), 0.0);
        QCOMPARE(square.marker().x(), 0.0);
        QVERIFY(qAbs(square.marker().y() - 128.0 / 255) < 1e-4);
        QCOMPARE(square.color().rgb(), qRgb(128, 128, 128));

        // Components set one by one leave the marker where it was.
        square.setSaturation(0.3);
        // setSaturation emits colorChanged but leaves the marker where it was.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(square.marker().x(), 0.0);
        QCOMPARE(square.saturation(), 0.3);
        // An out-of-range value is clamped to 1.0, and the marker still stays at 128/255.
        square.setValue(7.0);
        QCOMPARE(square.value(), 1.0);
        QVERIFY(qAbs(square.marker().y() - 128.0 / 255) < 1e-4);
        // Setting the hue through the meta-object emits too, bringing the count to four: setColor,
        // saturation, value and hue.
        square.setProperty("hue", 0.5);
        QCOMPARE(square.hue(), 0.5);
        QCOMPARE(changed.count(), 4);
    }

    // Each mode character selects which plane renderPlane draws from the current colour.
    // Coordinates are pixel/64. For H with red, pixel (63, 63) has saturation and value 63/64,
    // about 0.984, giving red 251 and the other channels 0.984*(1/64)*255, about 4. Pixel (0, 32)
    // has saturation 0 and value 0.5, giving grey 128.
    void squarePlane_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QColor>("current");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        const QColor red(255, 0, 0);
        QTest::newRow("H: black along the top") << 'H' << red << QPoint(63, 0) << QColor(0, 0, 0);
        QTest::newRow("H: full hue bottom-right") << 'H' << red << QPoint(63, 63) << QColor(251, 4, 4);
        QTest::newRow("H: grey at the left") << 'H' << red << QPoint(0, 32) << QColor(128, 128, 128);
        QTest::newRow("R: red kept") << 'R' << red << QPoint(0, 0) << QColor(255, 0, 0);
        QTest::newRow("G: green from y") << 'G' << QColor(0, 0, 0) << QPoint(0, 32) << QColor(0, 0, 128);
        QTest::newRow("B: blue kept") << 'B' << QColor(0, 0, 255) << QPoint(32, 0) << QColor(128, 0, 255);
        QTest::newRow("V: value kept, hue across") << 'V' << QColor(255, 255, 255) << QPoint(0, 63)
                                                   << QColor(255, 4, 4);
        QTest::newRow("S: hue across, value down") << 'S' << red << QPoint(0, 0) << QColor(0, 0, 0);
    }

    // renderPlane is static, so no widget is created. Each expected colour is allowed 3 levels of
    // error per channel.
    void squarePlane()
    {
        QFETCH(char, mode);
        QFETCH(QColor, current);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        const QImage plane = QColorSquare::renderPlane(QSize(64, 64), mode, current);
        QVERIFY2(near(plane.pixel(pixel), expected, 3), qPrintable(describe(plane.pixel(pixel))));
    }

    // Value 0.5 exactly still gets a white ring, so the switch to black happens only above half.
    void squarePaintsPlaneAndMarker_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("whiteMarker");
        QTest::newRow("dark half: white ring") << 0.3 << true;
        QTest::newRow("exactly half: white ring") << 0.5 << true;
        QTest::newRow("bright half: black ring") << 0.8 << false;
    }

    // The marker's ring should contrast with the plane: white over the dark half, black over the
    // bright half.
    void squarePaintsPlaneAndMarker()
    {
        QFETCH(double, value);
        QFETCH(bool, whiteMarker);
        QColorSquare square;
        square.resize(100, 100);
        square.setColor(QColor::fromHsvF(0.0f, 0.5f, float(value)));
        square.setValue(value);  // exact, not rounded through 8 bits
        const QImage shot = square.grab().toImage();
        // The plane is drawn one pixel right and down.
        QVERIFY(near(shot.pixel(1, 1), QColor(0, 0, 0)));
        // Sample the ring's left edge against the plane just inside it.
        const int cx = 50;
        // The marker's y, scaled to the 100-pixel height, is the row through the ring's centre.
        const int cy = int(100 * square.marker().y());
        // The pixel three to the left of centre is taken as the plane colour inside the ring.
        // Columns 42 to 45 are then scanned for the brightest or darkest grey, which must differ
        // from it by more than 60 levels.
        const QRgb plane = shot.pixel(cx - 3, cy);
        int extreme = qGray(plane);
        for (int x = cx - 8; x <= cx - 5; ++x)
            extreme = whiteMarker ? qMax(extreme, qGray(shot.pixel(x, cy))) : qMin(extreme, qGray(shot.pixel(x, cy)));
        QVERIFY2(whiteMarker ? extreme > qGray(plane) + 60 : extreme < qGray(plane) - 60,
                 qPrintable(QStringLiteral("%1 vs %2").arg(extreme).arg(qGray(plane))));
    }

    // ---- QGradientSlider

    void hueBarPixels()
    {
        // Stops at hues 0, 60 and on up to 300, then red again, so the bar wraps round to red. A
        // vertical slider puts the first colour at the bottom, so hue grows upward.
        QGradientSlider slider;
        slider.setOrientation(Qt::Vertical);
        QList<QColor> hues;
        for (int h = 0; h < 360; h += 60)
            hues.append(QColor::fromHsv(h, 255, 255));
        hues.append(Qt::red);
        slider.setColors(hues);
        slider.setRange(0, 359);
        slider.setValue(60);
        slider.resize(24, 300);
        const QImage shot = slider.grab().toImage();
        // The resize to 24 pixels wide holds, and the minimum width is also 24.
        QCOMPARE(slider.width(), 24);
        QCOMPARE(slider.minimumWidth(), 24);
        const int x = 12;
        // Red at both ends (the top one just meeting magenta).
        for (int y : {7, 292}) {
            const QRgb end = shot.pixel(x, y);
            QVERIFY2(qRed(end) > 230 && qGreen(end) < 50 && qBlue(end) < 60, qPrintable(describe(end)));
        }
        // A sixth of the way up from the bottom: yellow.
        QVERIFY2(near(shot.pixel(x, 250), QColor(255, 255, 0), 12), qPrintable(describe(shot.pixel(x, 250))));
        // The handle at 60 is a white bar over the yellow part.
        const int t = QGradientSlider::verticalHandleTop(60.0 / 359, 300);
        QVERIFY2(near(shot.pixel(x, t + 5), QColor(255, 255, 255)), qPrintable(describe(shot.pixel(x, t + 5))));
        QVERIFY(qAbs(t + 5 - 250) <= 6);
        // Row t+1 still shows the yellow gradient, so the white part of the handle starts below
        // it.
        const QRgb above = shot.pixel(x, t + 1);
        QVERIFY2(qRed(above) > 180 && qGreen(above) > 200 && qBlue(above) < 60, qPrintable(describe(above)));
    }

    void gradientGeometry_data()
    {
        // The gradient uses StretchToDeviceMode, so its coordinates are fractions of the widget:
        // horizontal runs from left to right, vertical from bottom to top.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("finalStop");
        QTest::newRow("horizontal: first colour left") << int(Qt::Horizontal) << QPointF(0, 0) << QPointF(1, 0);
        QTest::newRow("vertical: first colour at the bottom") << int(Qt::Vertical) << QPointF(0, 1) << QPointF(0, 0);
    }

    void gradientGeometry()
    {
        QFETCH(int, orientation);
        QFETCH(QPointF, start);
        QFETCH(QPointF, finalStop);
        QGradientSlider slider;
        slider.setOrientation(Qt::Orientation(orientation));
        slider.setColors({Qt::red, Qt::green, Qt::blue});
        const QLinearGradient g = slider.gradient();
        QCOMPARE(g.coordinateMode(), QGradient::StretchToDeviceMode);
        QCOMPARE(g.start(), start);
        QCOMPARE(g.finalStop(), finalStop);
        QCOMPARE(g.stops().size(), 3);
        // Three colours get evenly spaced stops at 0, 0.5 and 1.
        QCOMPARE(g.stops().at(1).first, 0.5);
        QCOMPARE(g.stops().at(2).second, QColor(Qt::blue));
    }

    // Checks the defaults, black to white over a DiagCrossPattern background. Setting firstColor
    // on the default pair leaves the list as just that colour; lastColor then adds the other end.
    // A gradient property sets the colours from its stops, dropping their positions, and an empty
    // list makes both end colours invalid.
    void gradientProperties()
    {
        QGradientSlider slider;
        QCOMPARE(slider.orientation(), Qt::Horizontal);
        QCOMPARE(slider.colors(), (QList<QColor>{Qt::black, Qt::white}));
        QCOMPARE(slider.background().style(), Qt::DiagCrossPattern);
        slider.setProperty("firstColor", QColor(Qt::red));
        QCOMPARE(slider.colors(), QList<QColor>{QColor(Qt::red)});
        slider.setProperty("lastColor", QColor(Qt::blue));
        QCOMPARE(slider.property("firstColor").value<QColor>(), QColor(Qt::red));
        QCOMPARE(slider.property("lastColor").value<QColor>(), QColor(Qt::blue));
        QLinearGradient g;
        g.setColorAt(0.0, Qt::green);
        g.setColorAt(0.9, Qt::yellow);
        slider.setProperty("gradient", QVariant::fromValue(g));
        QCOMPARE(slider.colors(), (QList<QColor>{Qt::green, Qt::yellow}));
        slider.setColors({});
        QVERIFY(!slider.firstColor().isValid());
        QVERIFY(!slider.lastColor().isValid());
    }

    // A zero-width range (5 to 5), a single colour, and a vertical slider with no colours must all
    // still paint. The first case is sampled for red with a loose tolerance of 30.
    void degenerateSlidersPaint()
    {
        QGradientSlider slider;
        slider.resize(120, 24);
        slider.setRange(5, 5);
        slider.setColors({Qt::red});
        const QImage one = slider.grab().toImage();
        QVERIFY(near(one.pixel(60, 3), QColor(255, 0, 0), 30));
        slider.setOrientation(Qt::Vertical);
        slider.setColors({});
        QVERIFY(!slider.grab().isNull());
    }

    // ---- QColorWidget

    void setColorIsSilent()
    {
        QColorWidget w;
        QSignalSpy spy(&w, &QColorWidget::colorChanged);
        w.setColor(QColor(128, 128, 128));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w.findChild<QGradientSlider*>(QStringLiteral("hueSlider"))->value(), 0);
        auto* square = w.findChild<QColorSquare*>(QStringLiteral("colorSquareWidget"));
        QCOMPARE(square->marker().x(), 0.0);
        QVERIFY(qAbs(square->marker().y() - 128.0 / 255) < 1e-4);
        for (const char* box : {"rSpinBox", "gSpinBox", "bSpinBox"})
            QCOMPARE(w.findChild<QSpinBox*>(QLatin1String(box))->value(), 128);
        QCOMPARE(w.findChild<QColorPreview*>()->color(), QColor(128, 128, 128));
        QVERIFY(!w.signalsBlocked());
        for (QObject* o : w.findChildren<QObject*>())
            QVERIFY(!o->signalsBlocked());
        QCOMPARE(w.color().rgb(), qRgb(128, 128, 128));
    }

    // The window is shown and exposed so the typed keys reach the spin box. The hue bar is set to
    // 200 with its signals blocked so the widget does not react. Typing "255" into red then emits
    // for 2, 25 and 255, and the marker ends at full saturation and value while the hue bar stays
    // at 200.
    void typingNumbers()
    {
        QColorWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setColor(QColor(0, 0, 0));
        auto* hue = w.findChild<QGradientSlider*>(QStringLiteral("hueSlider"));
        hue->blockSignals(true);
        hue->setValue(200);
        hue->blockSignals(false);
        QSignalSpy spy(&w, &QColorWidget::colorChanged);
        typeInto(w.findChild<QSpinBox*>(QStringLiteral("rSpinBox")), QStringLiteral("255"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).value<QColor>().rgb(), qRgb(2, 0, 0));
        QCOMPARE(spy.at(1).at(0).value<QColor>().rgb(), qRgb(25, 0, 0));
        QCOMPARE(lastColour(spy).rgb(), qRgb(255, 0, 0));
        auto* square = w.findChild<QColorSquare*>(QStringLiteral("colorSquareWidget"));
        QCOMPARE(square->marker(), QPointF(1.0, 1.0));
        QCOMPARE(hue->value(), 200);
        QCOMPARE(w.findChild<QColorPreview*>()->color().rgb(), qRgb(255, 0, 0));
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("gSpinBox"))->value(), 0);
    }

    // Hue 120 at the full saturation and value of red gives pure green, and the spin boxes follow.
    void hueBarMoves()
    {
        QColorWidget w;
        w.setColor(QColor(255, 0, 0));
        QSignalSpy spy(&w, &QColorWidget::colorChanged);
        w.findChild<QGradientSlider*>(QStringLiteral("hueSlider"))->setValue(120);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(lastColour(spy).rgb(), qRgb(0, 255, 0));
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("gSpinBox"))->value(), 255);
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("rSpinBox"))->value(), 0);
    }

    // Sized and shown so the square has real geometry. Clicking its bottom-right pixel at blue's
    // hue picks a nearly fully saturated, bright blue, which is opaque and matches the blue spin
    // box.
    void pickInSquare()
    {
        QColorWidget w;
        w.resize(330, 128);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setColor(QColor(0, 0, 255));
        auto* square = w.findChild<QColorSquare*>(QStringLiteral("colorSquareWidget"));
        QSignalSpy spy(&w, &QColorWidget::colorChanged);
        clickAt(square, QPoint(square->width() - 1, square->height() - 1));
        QCOMPARE(spy.count(), 1);
        const QColor picked = lastColour(spy);
        QCOMPARE(picked.alpha(), 255);
        QVERIFY(picked.blue() > 200 && picked.red() < 20);
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("bSpinBox"))->value(), picked.blue());
        QCOMPARE(w.color(), picked);
    }

    // An empty title hides the label and a non-empty one shows it again. The spin boxes have no
    // arrow buttons and a maximum of 255.
    void title()
    {
        QColorWidget w;
        w.show();
        auto* label = w.findChild<QLabel*>(QStringLiteral("colorDescLabel"));
        QCOMPARE(label->text(), QStringLiteral("Color:"));
        w.setTitle(QString());
        QVERIFY(label->isHidden());
        w.setTitle(QStringLiteral("Border:"));
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("Border:"));
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("rSpinBox"))->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("rSpinBox"))->maximum(), 255);
    }

    // ---- QColorPreview

    void preview()
    {
        QColorPreview p;
        QCOMPARE(p.color(), QColor(Qt::red));
        QCOMPARE(p.sizeHint(), QSize(24, 24));
        QCOMPARE(p.property("alpha_mode").toInt(), int(QColorPreview::NoAlpha));
        p.resize(12, 12);
        p.setColor(QColor(10, 200, 30));
        QImage image(12, 12, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        p.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixel(5, 5), qRgb(10, 200, 30));
        QCOMPARE(image.pixel(11, 11), qRgb(10, 200, 30));
    }

    // ---- QPopupColorWidget

    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("geom");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("expected");
        const QPoint cursor(700, 550);
        QTest::newRow("fits") << QRect(100, 100, 220, 150) << cursor << QRect(100, 100, 220, 150);
        QTest::newRow("below the bottom: up to the pointer") << QRect(100, 500, 220, 150) << cursor
                                                             << QRect(100, 401, 220, 150);
        QTest::newRow("past the right edge") << QRect(700, 100, 220, 150) << cursor << QRect(580, 100, 220, 150);
        QTest::newRow("both") << QRect(700, 500, 220, 150) << cursor << QRect(580, 401, 220, 150);
    }

    // keptOnScreen is static and takes the screen rectangle directly, so no real screen geometry
    // is involved.
    void keptOnScreen()
    {
        QFETCH(QRect, geom);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, expected);
        QCOMPARE(QPopupColorWidget::keptOnScreen(geom, QRect(0, 0, 800, 600), cursor), expected);
    }

    // The popup starts hidden and is a frameless, translucent Popup window. Its setColor is
    // silent, but moving the inner slider forwards colorChanged; 240 from red gives blue. showAt
    // puts the top-left corner at the given point, and closing emits colorSelected once with the
    // current colour.
    void popup()
    {
        QPopupColorWidget popup;
        QVERIFY(popup.isHidden());
        QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
        auto* inner = popup.findChild<QColorWidget*>(QStringLiteral("colorWidget"));
        QVERIFY(inner);
        QCOMPARE(inner->minimumWidth(), 200);
        QCOMPARE(inner->maximumWidth(), 220);

        QSignalSpy changed(&popup, &QPopupColorWidget::colorChanged);
        QSignalSpy selected(&popup, &QPopupColorWidget::colorSelected);
        popup.setColor(QColor(255, 0, 0));
        QCOMPARE(changed.count(), 0);
        inner->findChild<QGradientSlider*>()->setValue(240);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lastColour(changed).rgb(), qRgb(0, 0, 255));

        popup.showAt(QPoint(10, 20));
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.pos(), QPoint(10, 20));
        popup.close();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(lastColour(selected).rgb(), qRgb(0, 0, 255));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
