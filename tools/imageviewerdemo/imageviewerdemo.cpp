// A developer's tool, not part of the program: opens one file in ImageViewerWidget so the
// viewer can be looked at and driven by hand (or by its options, for screenshots).
//
//   imageviewerdemo FILE [--original | --fit-width | --zoom SCALE] [--zoom-in N]
//                        [--cursor X,Y] [--scroll DX,DY] [--frame N] [--quit-after MS]
//
// Keys: F fit window, W fit width, 1 original size, +/- zoom, arrows smooth scroll,
// Space play/pause, , and . step frames, L lock zoom, Q quit.
#include "browser/graphicsimageviewer.h"
#include "browser/imageviewerwidget.h"
#include "pipeline/qstdmovie.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Gives the status-bar wording for each fit mode; a value outside the four listed cases falls
// through the switch and yields an empty string, which leaves the status line ending in blanks.
QString fitModeName(ImageFitMode mode)
{
    switch (mode) {
    case FitToWindow:
        return QStringLiteral("fit window");
    case FitToWidth:
        return QStringLiteral("fit width");
    case OriginalSize:
        return QStringLiteral("original size");
    case FreeZoom:
        return QStringLiteral("free zoom");
    }
    return QString();
}

QPoint parsePoint(const QString &text, bool *ok)
{
    // Splits on commas only, so "12,34" gives (12, 34) with ok true. "12" gives one part, and
    // "1,2,3" gives three, and both set ok false. parts.value(1) returns an empty string when the
    // part is missing, so its toInt fails instead of reading past the list. An unset option
    // arrives here as an empty string and also ends with ok false.
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const QPoint p(parts.value(0).toInt(&okX), parts.value(1).toInt(&okY));
    *ok = parts.size() == 2 && okX && okY;
    return p;
}

class DemoWindow : public QMainWindow
{
public:
    explicit DemoWindow(const QString &path)
        : path(path)
    {
        // The viewer sits above a button bar in one margin-less column, and it takes all spare
        // height through stretch 1.
        auto *central = new QWidget;
        auto *column = new QVBoxLayout(central);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        viewer = new ImageViewerWidget;
        viewer->setExpandImage(false);
        column->addWidget(viewer, 1);

        auto *bar = new QHBoxLayout;
        bar->setContentsMargins(6, 4, 6, 4);
        // Each button runs the same viewer call as its key shortcut further down, except "-" and
        // "+", which use the plain zoom slots rather than the cursor-anchored zoom signals.
        const QList<std::pair<QString, std::function<void()>>> buttons = {
            {QStringLiteral("Fit"), [this] { viewer->setFitMode(FitToWindow); }},
            {QStringLiteral("Width"), [this] { viewer->setFitMode(FitToWidth); }},
            {QStringLiteral("1:1"), [this] { viewer->setFitMode(OriginalSize); }},
            {QStringLiteral("-"), [this] { viewer->slotZoomOut(); }},
            {QStringLiteral("+"), [this] { viewer->slotZoomIn(); }},
            {QStringLiteral("<"), [this] { viewer->frameStepBack(); }},
            {QStringLiteral("Play/Pause"), [this] { viewer->pauseResumePlayback(); }},
            {QStringLiteral(">"), [this] { viewer->frameStep(); }},
        };
        for (const auto &[text, action] : buttons) {
            auto *button = new QPushButton(text);
            // With no focus, a button can never hold the keyboard, so Space reaches the play/pause
            // shortcut instead of clicking whichever button was last pressed.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, action);
            bar->addWidget(button);
        }
        status = new QLabel;
        status->setStyleSheet(QStringLiteral("color: #ddd; font: 13px monospace;"));
        // The label takes the stretch so the buttons keep their natural width on the left.
        bar->addWidget(status, 1);
        column->addLayout(bar);
        central->setStyleSheet(QStringLiteral("background: #2b2b2b;"));
        setCentralWidget(central);

        // Key_Equal is bound as well as Key_Plus so zooming in works without Shift on layouts
        // where + shares the = key.
        const QList<std::pair<QKeySequence, std::function<void()>>> keys = {
            {Qt::Key_F, [this] { viewer->setFitMode(FitToWindow); }},
            {Qt::Key_W, [this] { viewer->setFitMode(FitToWidth); }},
            {Qt::Key_1, [this] { viewer->setFitMode(OriginalSize); }},
            {Qt::Key_Plus, [this] { emit viewer->zoomInCursor(); }},
            {Qt::Key_Equal, [this] { emit viewer->zoomInCursor(); }},
            {Qt::Key_Minus, [this] { emit viewer->zoomOutCursor(); }},
            {Qt::Key_Up, [this] { emit viewer->scrollUp(); }},
            {Qt::Key_Down, [this] { emit viewer->scrollDown(); }},
            {Qt::Key_Left, [this] { emit viewer->scrollLeft(); }},
            {Qt::Key_Right, [this] { emit viewer->scrollRight(); }},
            {Qt::Key_Space, [this] { viewer->pauseResumePlayback(); }},
            {Qt::Key_Comma, [this] { viewer->frameStepBack(); }},
            {Qt::Key_Period, [this] { viewer->frameStep(); }},
            {Qt::Key_L, [this] { emit viewer->toggleLockZoom(); }},
            {Qt::Key_Q, [this] { close(); }},
        };
        for (const auto &[key, action] : keys) {
            auto *shortcut = new QAction(this);
            shortcut->setShortcut(key);
            // Application context lets every shortcut fire whichever child widget has focus,
            // including the viewer itself.
            shortcut->setShortcutContext(Qt::ApplicationShortcut);
            connect(shortcut, &QAction::triggered, this, action);
            addAction(shortcut);
        }

        // The viewer's signals keep the status label current: scale and frame changes and pause
        // state redraw it, while the frame count is only stored and shows on the next redraw.
        connect(viewer, &ImageViewerWidget::scaleChanged, this, [this] { updateStatus(); });
        connect(viewer, &ImageViewerWidget::frameChanged, this, [this](int frame, const QImage &) {
            currentFrame = frame;
            updateStatus();
        });
        connect(viewer, &ImageViewerWidget::durationChanged, this, [this](int, int count) {
            // Only the second argument, the frame count, is kept; updateStatus shows frame
            // information only when this exceeds one.
            frames = count;
        });
        connect(viewer, &ImageViewerWidget::animationPaused, this, [this](bool isPaused) {
            paused = isPaused;
            updateStatus();
        });
        setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - viewer demo"));
    }

    // Reads the file and hands it to the viewer; false with a message on failure.
    bool open(QString *error)
    {
        // A limit of 0 turns off Qt's image allocation cap, so very large files can be decoded
        // instead of being refused.
        QImageReader::setAllocationLimit(0);
        QImageReader probe(path);
        // imageCount() can be 0 when the reader cannot tell the count, so testing != 1 sends such
        // files to the movie path too. If the movie fails to open or the viewer rejects it, the
        // code falls through and decodes a still image.
        if (probe.supportsAnimation() && probe.imageCount() != 1) {
            auto movie = std::make_unique<QStdMovie>();
            if (movie->open(path, probe.format()) && viewer->showAnimation(std::move(movie))) {
                updateStatus();
                return true;
            }
        }
        // A second reader is used for the still image, with EXIF orientation applied through
        // auto-transform.
        QImageReader reader(path);
        reader.setAutoTransform(true);
        QElapsedTimer clock;
        clock.start();
        const QImage image = reader.read();
        if (image.isNull()) {
            *error = reader.errorString();
            return false;
        }
        // The elapsed time is taken before restarting, so the log shows decode time and showImage
        // time separately, e.g. "read 120 ms, shown in 8 ms (4000x3000)".
        const qint64 readMs = clock.elapsed();
        clock.restart();
        viewer->showImage(image);
        qInfo("read %lld ms, shown in %lld ms (%dx%d)", readMs, qint64(clock.elapsed()),
              image.width(), image.height());
        imageSize = image.size();
        updateStatus();
        return true;
    }

    // Builds the text from the viewer's own source size, scale and mode rather than from this
    // window's fields. A scale of 0.25 prints "25.0 %", giving for example "a.jpg  4000x3000  25.0
    // %  fit window".
    void updateStatus()
    {
        GraphicsImageViewer *v = viewer->imageViewer();
        QString text = QStringLiteral("%1  %2x%3  %4 %  %5")
                           .arg(QFileInfo(path).fileName())
                           .arg(v->sourceSize().width())
                           .arg(v->sourceSize().height())
                           .arg(v->currentScale() * 100, 0, 'f', 1)
                           .arg(fitModeName(v->fitMode()));
        // Frames are shown 1-based, so currentFrame 0 of 12 reads "frame 1/12 playing".
        if (frames > 1)
            text += QStringLiteral("  frame %1/%2 %3")
                        .arg(currentFrame + 1)
                        .arg(frames)
                        .arg(paused ? QStringLiteral("paused") : QStringLiteral("playing"));
        status->setText(text);
    }

    // Public so the scripted steps in main can drive the viewer directly.
    ImageViewerWidget *viewer = nullptr;

private:
    QString path;
    QLabel *status = nullptr;
    QSize imageSize;
    int frames = 0;
    int currentFrame = 0;
    // Starts as paused until the viewer reports otherwise through animationPaused.
    bool paused = true;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Image or animation."));
    const QCommandLineOption original(QStringLiteral("original"), QStringLiteral("Original size."));
    const QCommandLineOption fitWidth(QStringLiteral("fit-width"), QStringLiteral("Fit width."));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Zoom to a scale."),
                                  QStringLiteral("scale"));
    const QCommandLineOption zoomIn(QStringLiteral("zoom-in"),
                                    QStringLiteral("Zoom in N steps about the cursor."),
                                    QStringLiteral("n"));
    const QCommandLineOption cursor(QStringLiteral("cursor"),
                                    QStringLiteral("Put the pointer at X,Y of the viewer."),
                                    QStringLiteral("x,y"));
    const QCommandLineOption scroll(QStringLiteral("scroll"),
                                    QStringLiteral("Pan by DX,DY pixels."),
                                    QStringLiteral("dx,dy"));
    const QCommandLineOption frame(QStringLiteral("frame"),
                                   QStringLiteral("Stop an animation on frame N."),
                                   QStringLiteral("n"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Quit after MS milliseconds."),
                                       QStringLiteral("ms"));
    parser.addOptions({original, fitWidth, zoom, zoomIn, cursor, scroll, frame, quitAfter});
    parser.process(app);
    // showHelp prints usage and exits the process with code 1, so the code below always has
    // exactly one file.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    DemoWindow window(parser.positionalArguments().constFirst());
    const QRect screen = window.screen()->availableGeometry();
    // Fills the screen's available area less 20 px on each side.
    window.setGeometry(screen.adjusted(20, 20, -20, -20));
    window.show();
    QString error;
    // The window is shown before opening so the viewer already has a size when the image arrives;
    // a failed read exits with code 2 before the event loop starts.
    if (!window.open(&error)) {
        qCritical("cannot open %s: %s", qPrintable(parser.positionalArguments().constFirst()),
                  qPrintable(error));
        return 2;
    }

    // The scripted steps run once the window is on screen and laid out.
    QTimer::singleShot(200, &window, [&] {
        bool ok = false;
        const QPoint p = parsePoint(parser.value(cursor), &ok);
        if (ok)
            QCursor::setPos(window.viewer->imageViewer()->viewport()->mapToGlobal(p));
    });
    // Both lambdas capture parser and window by reference, which is valid because both live in
    // main until exec returns. The steps run in a fixed order: fit mode, then --zoom overriding
    // it, then the cursor zoom steps, the pan and the seek. Given both --original and --fit-width,
    // fit width wins because it is applied last.
    QTimer::singleShot(500, &window, [&] {
        ImageViewerWidget *viewer = window.viewer;
        GraphicsImageViewer *v = viewer->imageViewer();
        bool ok = false;
        if (parser.isSet(original))
            viewer->setFitMode(OriginalSize);
        if (parser.isSet(fitWidth))
            viewer->setFitMode(FitToWidth);
        if (parser.isSet(zoom))
            viewer->slotZoom(parser.value(zoom).toDouble());
        // An unset --zoom-in reads as an empty string whose toInt is 0, so the loop does not run.
        for (int i = 0; i < parser.value(zoomIn).toInt(); ++i)
            emit viewer->zoomInCursor();
        if (parser.isSet(scroll)) {
            const QPoint d = parsePoint(parser.value(scroll), &ok);
            if (ok)
                v->scrollByPixels(d.x(), d.y());
        }
        if (parser.isSet(frame))
            viewer->seek(parser.value(frame).toInt());
        // Refreshes the label by hand, since not every step above is bound to report a change
        // through a signal.
        window.updateStatus();
    });
    // The quit timer is owned by the application, so it fires however the window state turns out.
    if (parser.isSet(quitAfter))
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QApplication::quit);
    return app.exec();
}
