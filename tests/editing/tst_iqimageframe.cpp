/*
 * Tests IQImageFrame, the editing screen's picture view. One set of cases checks the static
 * zoomStateFor classification and the showable format conversion with no widget at all. The rest
 * build a fresh Harness, which wires a viewer, a zoom slider and four zoom actions into a shown
 * frame. They then drive it through setImage, the zoom slots, the slider or the viewer's
 * scaleChanged signal, and read back the enabled actions, the slider position and the viewer's
 * image. One case uses a frame that never got a viewer and checks that content and zoom calls
 * still work on it.
 */
#include "editing/iqimageframe.h"

#include "browser/imageviewerwidget.h"
#include "tests/browser/fakemovieproxy.h"
#include "widgets/qdoubleslider.h"

#include <QAction>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

class TestIQImageFrame : public QObject
{
    Q_OBJECT

private slots:
    void zoomStateFor_data();
    void zoomStateFor();
    void actionsFollowFitMode_data();
    void actionsFollowFitMode();
    void actionsDisabledWithoutImage();
    void sliderWithoutImageLeavesViewer();
    void scaleReportMovesSliderOnce();
    void sliderZoomsViewer();
    void setAnimationKeepsImage();
    void withoutViewer();
    void paletteAndGreyShownAsTheyAre_data();
    void paletteAndGreyShownAsTheyAre();
};

namespace {

// A frame as the editing screen sets it up: viewer in a layout, slider bound,
// four real actions, shown so the viewer reports its scale.
struct Harness
{
    // The 400x300 window is a quarter of the 1600x1200 test picture in each direction, so fitting
    // that picture needs a scale well below 1. Without expanding, a small picture stays at its own
    // size.
    Harness()
    {
        auto* layout = new QVBoxLayout(&frame);
        frame.createViewer(layout);
        frame.setZoomSlider(&slider);
        frame.actualAction = &actual;
        frame.fitAction = &fit;
        frame.zoomInAction = &zoomIn;
        frame.zoomOutAction = &zoomOut;
        frame.imageViewer()->setExpandImage(false);
        frame.resize(400, 300);
        frame.show();
    }

    // Builds one character per action in the order actual, fit, zoom in, zoom out, with '-' for a
    // disabled one. For example, "A-I-" means only actual size and zoom in can be used.
    QString enabledActions() const
    {
        QString s;
        s += actual.isEnabled() ? 'A' : '-';
        s += fit.isEnabled() ? 'F' : '-';
        s += zoomIn.isEnabled() ? 'I' : '-';
        s += zoomOut.isEnabled() ? 'O' : '-';
        return s;
    }

    IQImageFrame frame;
    QDoubleSlider slider;
    QAction actual{nullptr};
    QAction fit{nullptr};
    QAction zoomIn{nullptr};
    QAction zoomOut{nullptr};
};

// Only the size matters to these tests, so the content is a single flat colour.
QImage picture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

void TestIQImageFrame::zoomStateFor_data()
{
    QTest::addColumn<int>("fitMode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("maxScale");
    QTest::addColumn<int>("state");

    // Only free zoom is compared against the limits. Scales 1e-7 either side of the maximum still
    // count as at the maximum, but 1e-5 below it does not, so the tolerance lies between these two
    // values. When min equals max, the maximum state is the one reported. An unknown mode (7) and
    // fit-to-width both give Zoomed.
    QTest::newRow("fit window") << int(FitToWindow) << 0.5 << 0.1 << 10.0 << int(IQImageFrame::StateFitWindow);
    QTest::newRow("fit width") << int(FitToWidth) << 0.5 << 0.1 << 10.0 << int(IQImageFrame::StateZoomed);
    QTest::newRow("original") << int(OriginalSize) << 1.0 << 0.1 << 10.0 << int(IQImageFrame::StateOriginal);
    QTest::newRow("free, in between") << int(FreeZoom) << 2.0 << 0.1 << 10.0 << int(IQImageFrame::StateZoomed);
    QTest::newRow("free, max + 1e-7") << int(FreeZoom) << 10.0000001 << 0.1 << 10.0 << int(IQImageFrame::StateMaxZoom);
    QTest::newRow("free, max - 1e-7") << int(FreeZoom) << 9.9999999 << 0.1 << 10.0 << int(IQImageFrame::StateMaxZoom);
    QTest::newRow("free, max - 1e-5") << int(FreeZoom) << 9.99999 << 0.1 << 10.0 << int(IQImageFrame::StateZoomed);
    QTest::newRow("free, at min") << int(FreeZoom) << 0.1 << 0.1 << 10.0 << int(IQImageFrame::StateMinZoom);
    QTest::newRow("free, min == max") << int(FreeZoom) << 1.0 << 1.0 << 1.0 << int(IQImageFrame::StateMaxZoom);
    QTest::newRow("unknown mode") << 7 << 1.0 << 0.1 << 10.0 << int(IQImageFrame::StateZoomed);
}

void TestIQImageFrame::zoomStateFor()
{
    QFETCH(int, fitMode);
    QFETCH(double, scale);
    QFETCH(double, minScale);
    QFETCH(double, maxScale);
    QFETCH(int, state);
    QCOMPARE(int(IQImageFrame::zoomStateFor(fitMode, scale, minScale, maxScale)), state);
}

void TestIQImageFrame::actionsFollowFitMode_data()
{
    // Each step selects one way of zooming in the switch below. The expected string marks the
    // actions that are already in effect as disabled: fit in fit-window, actual in original size,
    // zoom in at the maximum.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("enabled");

    // actual, fit, zoom in, zoom out
    QTest::newRow("fit window") << 0 << "A-I-";
    QTest::newRow("fit width") << 1 << "AFIO";
    QTest::newRow("original size") << 2 << "-FIO";
    QTest::newRow("free zoom at max") << 3 << "AF-O";
}

void TestIQImageFrame::actionsFollowFitMode()
{
    QFETCH(int, step);
    QFETCH(QString, enabled);

    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    h.frame.setImage(picture(QSize(1600, 1200)));
    ImageViewerWidget* viewer = h.frame.imageViewer();
    switch (step) {
    case 0:
        h.frame.zoomFit();
        break;
    case 1:
        viewer->setFitMode(FitToWidth);
        break;
    case 2:
        h.frame.zoomActual();
        break;
    case 3:
        // Free zoom to the largest scale the viewer allows, which gives StateMaxZoom.
        viewer->slotZoom(viewer->maxScale());
        break;
    }
    // The scale report comes before the viewer settles its fit mode; the
    // actions follow at the next evaluation.
    h.frame.updateZoomAction();
    QCOMPARE(h.enabledActions(), enabled);
}

void TestIQImageFrame::actionsDisabledWithoutImage()
{
    Harness h;
    // With no image, every action is off whatever the zoom state is.
    h.frame.updateZoomAction();
    QCOMPARE(h.enabledActions(), QString("----"));
}

void TestIQImageFrame::sliderWithoutImageLeavesViewer()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    QSignalSpy scales(h.frame.imageViewer(), &ImageViewerWidget::scaleChanged);
    // Moving the slider before any picture is shown must not zoom the viewer: no scaleChanged is
    // emitted and the scale stays at 1.0.
    h.slider.setRange(0.1, 10.0);
    h.slider.setValue(2.0);
    QCOMPARE(scales.size(), 0);
    QCOMPARE(h.frame.currentScale(), 1.0);
    // A report while no image is shown leaves the slider where it was set.
    emit h.frame.imageViewer()->scaleChanged(0.5);
    QCOMPARE(h.slider.value(), 2.0);
}

void TestIQImageFrame::scaleReportMovesSliderOnce()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    h.frame.setImage(picture(QSize(1600, 1200)));
    QSignalSpy scales(h.frame.imageViewer(), &ImageViewerWidget::scaleChanged);
    QSignalSpy sliderValues(&h.slider, qOverload<double>(&QDoubleSlider::valueChanged));
    // A zoom step reports its scale once. The slider is moved to match but emits no valueChanged,
    // so it does not feed the scale back into the viewer. Positions are scales times 10000,
    // truncated; for example, a scale of 0.25 gives position 2500.
    h.frame.zoomIn();
    QCOMPARE(scales.size(), 1);
    QCOMPARE(sliderValues.size(), 0);
    QCOMPARE(h.slider.sliderPosition(), int(std::trunc(h.frame.currentScale() * 10000)));
    QCOMPARE(static_cast<QSlider&>(h.slider).minimum(), int(std::trunc(h.frame.imageViewer()->minScale() * 10000)));
}

void TestIQImageFrame::sliderZoomsViewer()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    h.frame.setImage(picture(QSize(1600, 1200)));
    QSignalSpy scales(h.frame.imageViewer(), &ImageViewerWidget::scaleChanged);
    // The slider drives the viewer with exactly one scale change. The comparison is done as float
    // to absorb the integer step of the slider.
    h.slider.setValue(0.75);
    QCOMPARE(scales.size(), 1);
    QCOMPARE(float(h.frame.currentScale()), 0.75f);
    QCOMPARE(h.frame.zoomState(), IQImageFrame::StateZoomed);
}

void TestIQImageFrame::setAnimationKeepsImage()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    const QImage still = picture(QSize(64, 48));
    h.frame.setImage(still);
    // An animation set after a still leaves the still as the frame's image. closeImage then
    // empties both the frame and the viewer.
    h.frame.setAnimation(std::make_unique<FakeMovieProxy>(FakeMovieProxy::uniform(3)));
    QCOMPARE(h.frame.image(), still);
    QVERIFY(h.frame.imageViewer()->hasImage());
    h.frame.closeImage();
    QVERIFY(h.frame.image().isNull());
    QVERIFY(!h.frame.imageViewer()->hasImage());
}

void TestIQImageFrame::withoutViewer()
{
    // Content operations only store; the source is freed; zoom slots are safe.
    IQImageFrame frame;
    // Without a viewer, the movie handed over is destroyed at once, which the flag records. The
    // zoom calls leave the state at fit-window, and createViewer with no layout creates nothing.
    bool destroyed = false;
    auto movie = std::make_unique<FakeMovieProxy>(FakeMovieProxy::uniform(2));
    movie->destroyed = &destroyed;
    frame.setAnimation(std::move(movie));
    QVERIFY(destroyed);
    frame.setImage(picture(QSize(8, 8)));
    QCOMPARE(frame.image().size(), QSize(8, 8));
    frame.zoomIn();
    frame.zoomOut();
    frame.zoomFit();
    frame.zoomActual();
    QCOMPARE(frame.zoomState(), IQImageFrame::StateFitWindow);
    frame.createViewer(nullptr);
    QVERIFY(!frame.imageViewer());
}

void TestIQImageFrame::paletteAndGreyShownAsTheyAre_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("shownFormat");
    // Palette and grey pictures keep their format. 1-bit is widened to an 8-bit palette, and
    // 24-bit becomes 32-bit.
    QTest::newRow("palette") << int(QImage::Format_Indexed8) << int(QImage::Format_Indexed8);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << int(QImage::Format_Grayscale8);
    // A 1-bit pixmap would be drawn as a mask in the pen's colour.
    QTest::newRow("1-bit") << int(QImage::Format_Mono) << int(QImage::Format_Indexed8);
    QTest::newRow("24-bit") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32);
}

// Palette and grey pictures are held once: what the viewer shows shares the
// picture's memory, and it draws the same as the picture's 32-bit form.
void TestIQImageFrame::paletteAndGreyShownAsTheyAre()
{
    QFETCH(int, format);
    QFETCH(int, shownFormat);
    // Diagonal bands in two colours. For example, pixel (0,0) gives (0+0)%3 == 0 and is red, while
    // (3,0) gives 1 and is blue. This lets even a threshold-dithered 1-bit or grey image keep two
    // distinct levels.
    QImage stripes(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, (x / 3 + y / 5) % 3 == 0 ? qRgb(200, 30, 60) : qRgb(20, 140, 220));
    const QImage image = stripes.convertToFormat(QImage::Format(format), Qt::ThresholdDither);
    const QImage shown = IQImageFrame::showable(image);
    QCOMPARE(int(shown.format()), shownFormat);
    // When no conversion was needed, the shown image must point at the picture's own pixel memory.
    if (shownFormat == format)
        QCOMPARE(shown.constBits(), image.constBits());

    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.frame));
    h.frame.setImage(shown);
    // The viewer keeps the very image it is given, not a converted copy.
    QCOMPARE(h.frame.imageViewer()->currentImage().constBits(), shown.constBits());
    // The grab of the unconverted image must match, pixel for pixel, a grab of the same picture
    // converted to 32-bit.
    const QImage drawn = h.frame.imageViewer()->grab().toImage();
    h.frame.setImage(image.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(h.frame.imageViewer()->grab().toImage(), drawn);
}

QTEST_MAIN(TestIQImageFrame)
#include "tst_iqimageframe.moc"
