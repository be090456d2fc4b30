// The editing screen's live preview on a 24-megapixel photo: for each kind of
// settings change, the time from the change to the updated picture on screen
// (render, hand-over to the viewer and the repaint that follows), for changes
// one right after another and for changes from rest; and the longest stall of
// the event loop while the image stamp's opacity slider is dragged for two
// seconds; and the first change after a photo is shown.
//
//   bench_editingpreview [--width W --height H] [--rounds N] [--alpha]
//
// Run it under the platform to measure: offscreen (QT_QPA_PLATFORM=offscreen)
// or a real X server (xvfb-run -a -s "-screen 0 1366x768x24").
#include "bench/benchphoto.h"
#include "browser/imageviewerwidget.h"
#include "editing/iqeditingframe.h"
#include "panels/convertmodule.h"
#include "panels/iqbatchoptionframe.h"
#include "pipeline/iqrtconvertengine.h"
#include "widgets/qcontinuesslider.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Stats
{
    double median = 0;
    double max = 0;
};

Stats stats(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// Resident memory of this process in kB, 0 when unknown.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCommandLineParser parser;
    parser.addOptions({{"width", "photo width", "W", "6000"},
                       {"height", "photo height", "H", "4000"},
                       {"rounds", "changes per stage", "N", "7"},
                       {"alpha", "a PNG with an alpha channel in place of the JPEG"}});
    parser.process(app);
    const int width = parser.value("width").toInt();
    const int height = parser.value("height").toInt();
    const int rounds = std::max(1, parser.value("rounds").toInt());

    QTemporaryDir dir;
    const bool alpha = parser.isSet("alpha");
    const QString path = dir.filePath(alpha ? "photo.png" : "photo.jpg");
    if (alpha) {
        QImage translucent = makePhoto(width, height).convertToFormat(QImage::Format_ARGB32);
        translucent.setPixel(0, 0, qRgba(0, 0, 0, 0));
        translucent.save(path, "PNG", 100);
    } else {
        makePhoto(width, height).save(path, "JPEG", 92);
    }

    IQEditingFrame frame;
    frame.resize(1366, 768);
    frame.show();
    QApplication::processEvents();
    // Every change counts as far apart: the gate would otherwise defer them.
    qint64 fakeNow = 0;
    frame.setClock([&fakeNow] { return fakeNow += 1000; });

    QElapsedTimer timer;
    timer.start();
    frame.loadFiles({path}, 0);
    QApplication::processEvents();
    std::printf("photo %d x %d: read and first picture %.0f ms\n", width, height, timer.nsecsElapsed() / 1e6);

    IQConvertSettings* s = frame.convertSettings();
    QImage stamp(800, 600, QImage::Format_ARGB32);
    stamp.fill(QColor(255, 255, 255, 200));
    QPainter(&stamp).fillRect(100, 100, 600, 400, QColor(30, 120, 220));
    s->textFont.setPixelSize(40);

    struct Stage
    {
        const char* name;
        ConvertModule::ModuleType module;
        std::function<void(int)> change;
    };
    const std::vector<Stage> stages = {
        {"resize", ConvertModule::Resize, [s](int i) { s->resizeMode = 0; s->resizeWidth = 3000 + 100 * (i % 3); }},
        {"rotate", ConvertModule::Rotate, [s](int i) { s->rotateMode = i % 2 ? 2 : 0; }},
        {"mirror", ConvertModule::Flip, [s](int i) { s->rotateMode = 0; s->flipHorizontal = i % 2; }},
        {"border", ConvertModule::Border, [s](int i) { s->borderWidth = 10 + 10 * (i % 3); }},
        {"text stamp", ConvertModule::Text, [s](int i) { s->text = QStringLiteral("Pelvora %1").arg(i); }},
        {"image stamp", ConvertModule::Image,
         [s, stamp](int i) { s->stampImage = stamp; s->stampOpacity = 255 - 20 * (i % 5); }},
    };

    // The engine alone, on the same photo and the same changes.
    const QImage photo = alpha ? makePhoto(width, height).convertToFormat(QImage::Format_ARGB32)
                               : makePhoto(width, height);
    std::printf("%-12s %21s %21s %10s\n", "", "one after another", "each from rest", "engine");
    std::printf("%-12s %10s %10s %10s %10s %10s   (change to repainted picture)\n", "stage", "median",
                "max", "median", "max", "median");
    // A change right after the last one, or after the viewer has come to rest
    // (its halved copies made, the memory of earlier renders released).
    const auto measure = [&](const Stage& stage, int restMs) {
        std::vector<double> times;
        for (int i = 0; i < rounds + 1; ++i) {
            if (restMs > 0) {
                QElapsedTimer rest;
                rest.start();
                while (rest.elapsed() < restMs)
                    QApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            stage.change(i);
            timer.restart();
            emit frame.optionPanel()->settingsChanged(stage.module);
            frame.imageViewer()->repaint();
            QApplication::processEvents();
            if (i > 0) // the first one fills the caches
                times.push_back(timer.nsecsElapsed() / 1e6);
        }
        return stats(times);
    };
    for (const Stage& stage : stages) {
        // Resize stays off for the stages after it, so each measures on the full photo.
        s->resizeWidth = 0;
        s->flipHorizontal = false;
        const Stats quick = measure(stage, 0);
        const Stats rested = measure(stage, 400);
        IQConvertSettings copy = *s;
        IQRTConvertEngine engine(&copy);
        engine.setSourceImage(photo);
        engine.render(IQRTConvertEngine::AllStages);
        std::vector<double> engineTimes;
        for (int i = 1; i < rounds + 1; ++i) {
            copy = *s;
            timer.restart();
            engine.render(IQEditingFrame::renderStageFor(stage.module));
            engineTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-12s %7.1f ms %7.1f ms %7.1f ms %7.1f ms %7.1f ms\n", stage.name, quick.median,
                    quick.max, rested.median, rested.max, stats(engineTimes).median);
    }

    // Drag the opacity slider back and forth for two seconds at 60 moves a
    // second, as a hand does, while a 1 ms watchdog measures the gaps.
    s->resizeWidth = 0;
    s->rotateMode = 0;
    s->stampImage = stamp;
    auto* slider = frame.optionPanel()->findChild<QContinuesSlider*>(QStringLiteral("opacitySlider"));
    if (!slider) {
        std::printf("opacity slider not found\n");
        return 1;
    }
    qint64 lastTick = -1;
    double longestStall = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer watchdog;
    watchdog.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            longestStall = std::max(longestStall, (now - lastTick) / 1e6);
        lastTick = now;
    });
    int moves = 0;
    QTimer hand;
    hand.setTimerType(Qt::PreciseTimer);
    QObject::connect(&hand, &QTimer::timeout, [&] {
        const int v = 255 - std::abs((moves * 6) % 510 - 255);
        slider->setValue(v);
        ++moves;
    });
    watchdog.start(1);
    hand.start(16);
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    hand.stop();
    watchdog.stop();
    std::printf("opacity drag 2 s: %d moves, longest event-loop stall %.1f ms\n", moves, longestStall);

    // The first change after the photo is shown: the screen left and the
    // photo read anew (so nothing of earlier renders is kept), the event loop
    // runs for a click's delay, then the photo is turned. The longest stall
    // of the event loop is taken from the photo on screen to the turned one.
    {
        *s = IQConvertSettings();
        std::vector<double> times;
        double stall = 0;
        long restKb = 0;
        for (int i = 0; i < rounds; ++i) {
            s->rotateMode = 0;
            frame.finish();
            QApplication::processEvents();
            frame.loadFiles({path}, 0);
            QApplication::processEvents();
            QElapsedTimer gaps;
            gaps.start();
            qint64 last = 0;
            const auto runFor = [&](int ms) {
                QElapsedTimer wait;
                wait.start();
                while (wait.elapsed() < ms) {
                    QApplication::processEvents(QEventLoop::AllEvents, 1);
                    const qint64 now = gaps.nsecsElapsed();
                    stall = std::max(stall, (now - last) / 1e6);
                    last = now;
                }
            };
            runFor(200);
            s->rotateMode = 2;
            timer.restart();
            emit frame.optionPanel()->settingsChanged(ConvertModule::Rotate);
            frame.imageViewer()->repaint();
            QApplication::processEvents();
            times.push_back(timer.nsecsElapsed() / 1e6);
            last = gaps.nsecsElapsed();
            // At rest again: the viewer's copies made, the memory kept for reuse held.
            runFor(600);
            restKb = std::max(restKb, residentKb());
        }
        const Stats first = stats(times);
        std::printf("%-12s %7.1f ms %7.1f ms   (first change after the photo is shown; longest stall %.1f ms, "
                    "resident at rest %ld MB)\n",
                    "first change", first.median, first.max, stall, restKb / 1024);
    }
    return 0;
}
