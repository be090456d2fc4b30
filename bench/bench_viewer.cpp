// How long the viewer holds the GUI thread: showing a 24-megapixel photo fitted, each zoom
// step, each pan step, each drag-zoom move, and each frame of a 480 x 270 animation, every
// one measured up to the end of its synchronous repaint. Then a scripted session runs
// through the event loop while a 1 ms watchdog records the longest stall.
//
//   bench_viewer [--gif FILE] [--width W --height H] [--rounds N]
//
// Run it under the platform to measure: offscreen (QT_QPA_PLATFORM=offscreen) or a real
// X server (xvfb-run -a -s "-screen 0 1366x768x24").
#include "bench/benchphoto.h"
#include "browser/graphicsimageviewer.h"
#include "browser/imageviewerwidget.h"
#include "pipeline/qmovieproxy.h"
#include "pipeline/qstdmovie.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Frames held in memory, each converted to a pixmap when reached, as the movie reader does.
class MemoryMovie : public QMovieProxy
{
public:
    // Frame i has a hue of 15·i degrees and a white circle that moves rightwards. With 24 frames
    // of width 480, frame 12 centres it at 20 + 12·440/24 = 240. At least one frame is needed,
    // because first() is used for the initial pixmap.
    MemoryMovie(QSize size, int count, int delay)
        : delay(delay)
    {
        for (int i = 0; i < count; ++i) {
            QImage frame(size, QImage::Format_ARGB32_Premultiplied);
            frame.fill(QColor::fromHsv((i * 15) % 360, 160, 200));
            QPainter painter(&frame);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPoint(20 + i * (size.width() - 40) / count, size.height() / 2),
                                30, 30);
            frames.append(frame);
        }
        pixmap = QPixmap::fromImage(frames.first());
    }
    QRect frameRect() const override { return frames.first().rect(); }
    QImage currentImage() const override { return frames.at(current); }
    QPixmap currentPixmap() const override { return pixmap; }
    // Each successful jump converts the frame to a pixmap, so that conversion is part of every
    // timed frame. An index out of range returns false and leaves the current frame unchanged.
    bool jumpToFrame(int n) override
    {
        if (n < 0 || n >= frames.size())
            return false;
        current = n;
        pixmap = QPixmap::fromImage(frames.at(current));
        return true;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return delay; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return int(frames.size()); }
    bool isValid() const override { return true; }
    // On the last frame the jump fails rather than wrapping to frame 0.
    bool jumpToNextFrame() override { return jumpToFrame(current + 1); }
    QString lastErrorString() const override { return QString(); }

private:
    QList<QImage> frames;
    QPixmap pixmap;
    int current = 0;
    int delay;
};

// An even number of samples takes the upper of the two middle values. An empty set reports 0 for
// both the median and the max.
struct Stats
{
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[s.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

double timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

void report(const char *what, const Stats &s)
{
    std::printf("%-44s median %8.2f ms   max %8.2f ms   (%zu runs)\n", what, s.median(), s.max(),
                s.ms.size());
    std::fflush(stdout);
}

// Sends the event straight to the viewport, so the handler runs synchronously inside the caller's
// timed() rather than from the event queue.
void mouse(GraphicsImageViewer *v, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(v->viewport()->mapToGlobal(pos)),
                      button, buttons, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &event);
}

// Runs the next frame at once instead of waiting for its delay.
void nextFrame(GraphicsImageViewer *v)
{
    // Called by name, so onAnimationTimer must be a slot or invokable. On an object in the same
    // thread the default connection calls it directly, before invokeMethod returns.
    QMetaObject::invokeMethod(v, "onAnimationTimer");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption gif(QStringLiteral("gif"), QStringLiteral("An animated file to play too."),
                                 QStringLiteral("file"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Photo width."),
                                   QStringLiteral("px"), QStringLiteral("6000"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Photo height."),
                                    QStringLiteral("px"), QStringLiteral("4000"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Repetitions."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    parser.addOptions({gif, width, height, rounds});
    parser.process(app);
    // Repetitions are at least 1, whatever is passed.
    const int n = std::max(1, parser.value(rounds).toInt());

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new ImageViewerWidget;
    widget->setExpandImage(false);
    layout->addWidget(widget);
    const QSize screen = window.screen()->size();
    // The window is 1366 × 768, or smaller on a smaller screen.
    window.resize(std::min(1366, screen.width()), std::min(768, screen.height()));
    window.show();
    // About 100 ms of event processing lets the window get mapped and laid out before anything is
    // measured.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    GraphicsImageViewer *v = widget->imageViewer();
    QWidget *port = v->viewport();
    // repaint() paints synchronously, unlike update(), so every timed step includes its paint.
    auto repaint = [port] { port->repaint(); };
    std::printf("platform %s, viewport %dx%d, device-pixel ratio %g\n",
                qPrintable(QGuiApplication::platformName()), port->width(), port->height(),
                v->devicePixelRatioF());

    QElapsedTimer clock;
    clock.start();
    const QImage photo = makePhoto(parser.value(width).toInt(), parser.value(height).toInt());
    std::printf("photo %dx%d (%.1f megapixels) made in %lld ms\n\n", photo.width(),
                photo.height(), photo.width() * photo.height() / 1e6, qint64(clock.elapsed()));

    // --- Showing the photo fitted ------------------------------------------------------
    Stats convert, show, firstPaint, repaintFit;
    for (int i = 0; i < n; ++i) {
        // Each round starts with no image shown, and pending events are processed before timing
        // begins.
        widget->closeImage();
        QCoreApplication::processEvents();
        // The conversion is timed alone and its result discarded, so it can be compared with
        // showImage(), which includes it.
        convert.add(timed([&] { QPixmap::fromImage(photo); }));
        show.add(timed([&] { widget->showImage(photo); }));
        // The first paint after showing is paired with a repeat of the same view, to separate
        // one-time work from steady painting.
        firstPaint.add(timed(repaint));
        repaintFit.add(timed(repaint));
    }
    std::printf("fit scale %.4f\n", v->currentScale());
    report("QPixmap::fromImage of the photo", convert);
    report("showImage(QImage), fitted (incl. convert)", show);
    report("first paint after showing", firstPaint);
    report("repaint, fitted", repaintFit);

    // --- Zoom steps ----------------------------------------------------------------------
    Stats zoomInSteps, zoomOutSteps;
    for (int i = 0; i < n; ++i) {
        widget->setFitMode(FitToWindow);
        repaint();
        while (v->currentScale() < v->maxScale())
            zoomInSteps.add(timed([&] { widget->slotZoomIn(); repaint(); }));
        while (v->currentScale() > v->minScale())
            zoomOutSteps.add(timed([&] { widget->slotZoomOut(); repaint(); }));
    }
    report("zoom-in step + repaint (fit to 10x)", zoomInSteps);
    report("zoom-out step + repaint (10x to fit)", zoomOutSteps);
    widget->setFitMode(FitToWindow);
    repaint();
    // Each fixed zoom level is repainted 3·n times without changing the view.
    for (double scale : {0.25, 0.5, 1.0, 2.0, 4.0}) {
        Stats s;
        widget->slotZoom(scale);
        for (int i = 0; i < 3 * n; ++i)
            s.add(timed(repaint));
        const QString label = QStringLiteral("repaint at scale %1").arg(scale);
        report(qPrintable(label), s);
    }

    // --- Panning and drag-zoom -----------------------------------------------------------
    for (double scale : {1.0, 4.0}) {
        widget->slotZoom(scale);
        repaint();
        Stats pan;
        for (int i = 0; i < 20 * n; ++i) {
            // The direction flips every ten steps: steps 0–9 move right, 10–19 left, and so on.
            // Every step also moves 25 px down.
            const int dx = (i / 10) % 2 ? -40 : 40;
            pan.add(timed([&] { v->scrollByPixels(dx, 25); repaint(); }));
        }
        const QString label = QStringLiteral("pan 40 px + repaint at scale %1").arg(scale);
        report(qPrintable(label), pan);
    }
    {
        widget->setFitMode(FitToWindow);
        repaint();
        Stats drag;
        const QPoint press(port->width() / 2, port->height() / 2);
        // The right button is held through 60 moves of 5 px upwards, 300 px in all. It is released
        // at the last move's position.
        mouse(v, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
        for (int i = 1; i <= 60; ++i) {
            const QPoint p = press + QPoint(0, -5 * i);
            drag.add(timed([&] {
                mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::RightButton);
                repaint();
            }));
        }
        mouse(v, QEvent::MouseButtonRelease, press + QPoint(0, -300), Qt::RightButton,
              Qt::NoButton);
        std::printf("drag-zoom reached scale %.3f\n", v->currentScale());
        report("right-drag zoom move (5 px) + repaint", drag);
    }

    // --- Animation frames ----------------------------------------------------------------
    auto playFrames = [&](std::unique_ptr<QMovieProxy> source, const char *label, double zoom) {
        if (!widget->showAnimation(std::move(source))) {
            std::printf("%s: not playable\n", label);
            return;
        }
        widget->stopPlayback();
        if (zoom > 0)
            widget->slotZoom(zoom);
        repaint();
        Stats frames;
        for (int i = 0; i < 100 * n; ++i)
            frames.add(timed([&] { nextFrame(v); repaint(); }));
        // The scale is printed as a whole percentage; for example, 2.5 prints as "250 %".
        const QString text = QStringLiteral("%1 at %2 %").arg(QLatin1String(label))
                                 .arg(v->currentScale() * 100, 0, 'f', 0);
        report(qPrintable(text), frames);
    };
    playFrames(std::make_unique<MemoryMovie>(QSize(480, 270), 24, 40),
               "frame 480x270 (in memory) + repaint", 0);
    playFrames(std::make_unique<MemoryMovie>(QSize(480, 270), 24, 40),
               "frame 480x270 (in memory) + repaint", 2.5);
    if (parser.isSet(gif)) {
        // The reader is used only to learn the file's format name, which is passed to open().
        QImageReader probe(parser.value(gif));
        auto movie = std::make_unique<QStdMovie>();
        if (movie->open(parser.value(gif), probe.format())) {
            std::printf("%s: %dx%d, %d frames\n", qPrintable(parser.value(gif)),
                        movie->frameRect().width(), movie->frameRect().height(),
                        movie->frameCount());
            playFrames(std::move(movie), "frame of the file (decode) + repaint", 0);
        }
    }

    // --- A session through the event loop, watched for stalls -----------------------------
    double longest = 0;
    QString longestAt = QStringLiteral("-");
    QString phase;
    QElapsedTimer gap;
    gap.start();
    QTimer watchdog;
    watchdog.setTimerType(Qt::PreciseTimer);
    // Each tick records the time since the previous tick and then restarts the clock. With a 1 ms
    // interval, a longer gap is time the event loop was busy, and it is charged to the phase
    // current at that tick.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        const double ms = gap.nsecsElapsed() / 1e6;
        if (ms > longest) {
            longest = ms;
            longestAt = phase;
        }
        gap.restart();
    });
    // Keeps the event loop running for the given time, in slices of at most 5 ms.
    auto runFor = [&](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    // The phase is set before the work, so stalls the work causes are charged to it. The 40 ms
    // that follow let deferred repaints and timers run under the same name.
    auto step = [&](const QString &name, const std::function<void()> &work) {
        phase = name;
        work();
        runFor(40);
    };
    watchdog.start(1);
    // Restarted so that setup time before the watchdog starts is not counted as a stall.
    gap.restart();
    runFor(100);
    step(QStringLiteral("show photo"), [&] { widget->showImage(photo); });
    for (int i = 0; i < 12; ++i)
        step(QStringLiteral("zoom in"), [&] { widget->slotZoomIn(); });
    for (int i = 0; i < 6; ++i)
        step(QStringLiteral("smooth scroll"), [&] { emit widget->scrollDown(); });
    for (int i = 0; i < 12; ++i)
        step(QStringLiteral("zoom out"), [&] { widget->slotZoomOut(); });
    step(QStringLiteral("original size"), [&] { widget->setFitMode(OriginalSize); });
    step(QStringLiteral("fit window"), [&] { widget->setFitMode(FitToWindow); });
    step(QStringLiteral("show animation"), [&] {
        widget->showAnimation(std::make_unique<MemoryMovie>(QSize(480, 270), 24, 40));
    });
    int shown = 0;
    // Connected after the animation is shown, so only frames shown during the two-second playing
    // phase are counted.
    QObject::connect(widget, &ImageViewerWidget::frameChanged, [&] { ++shown; });
    phase = QStringLiteral("playing");
    runFor(2000);
    watchdog.stop();
    // At 40 ms a frame, two seconds allow at most about 50 frames.
    std::printf("\nplayback at 40 ms a frame: %d frames in 2 s\n", shown);
    std::printf("longest event-loop stall in the session: %.1f ms (during %s)\n", longest,
                qPrintable(longestAt));
    return 0;
}
