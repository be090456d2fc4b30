// Writer throughput: a 100-frame 480x270 animation to GIF and animated VovU,
// and a 12-megapixel still to each output format. Reports time per frame or
// image (the benchmark's own time column) and the output size.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/writerframes.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"

namespace {

// Sets both the frame count and the divisor for items processed and bytes per frame.
constexpr int kFrames = 100;

const QList<QImage>& animationFrames()
{
    // A static local is built once, on first use, so frame generation is never inside a timed
    // loop.
    static const QList<QImage> frames = [] {
        QList<QImage> list;
        for (int i = 0; i < kFrames; ++i)
            list << writerFrame(480, 270, i, kFrames);
        return list;
    }();
    return frames;
}

const QImage& still()
{
    // 4000 x 3000 is 12 000 000 pixels.
    static const QImage image = writerFrame(4000, 3000, 7, 10);
    return image;
}

QTemporaryDir& folder()
{
    // One folder for the whole process; each benchmark overwrites its own fixed file name in it.
    static QTemporaryDir dir;
    return dir;
}

void reportSize(benchmark::State& state, const QString& path, int frames)
{
    // Reads the file the last iteration left behind.
    const double bytes = double(QFileInfo(path).size());
    state.counters["bytes"] = bytes;
    // Stills pass 1 frame, so this equals bytes there.
    state.counters["bytes_per_frame"] = bytes / frames;
}

void BM_AnimatedGif(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("anim.gif"));
    const QList<QImage>& frames = animationFrames();
    for (auto _ : state) {
        // The writer is made inside the loop, so its setup and teardown are timed too.
        IQGifSkiSavingHelper writer;
        // state.range(0) is the registered Arg, 100 or 60.
        writer.begin(480, 270, path, int(state.range(0)));
        for (const QImage& frame : frames)
            writer.addFrame(frame, 40);
        if (!writer.finish())
            state.SkipWithError("GIF writer failed");
    }
    // Lets the library report frames per second.
    state.SetItemsProcessed(state.iterations() * kFrames);
    reportSize(state, path, kFrames);
}
// UseRealTime times wall clock rather than the main thread's processor time.
BENCHMARK(BM_AnimatedGif)->Arg(100)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnimatedVovU(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("anim.webp"));
    const QList<QImage>& frames = animationFrames();
    for (auto _ : state) {
        IQWebpSavingHelper writer;
        writer.begin(480, 270, path);
        for (const QImage& frame : frames)
            writer.addFrame(frame, 40, false, int(state.range(0)));
        if (!writer.finish())
            state.SkipWithError("VovU writer failed");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    reportSize(state, path, kFrames);
}
BENCHMARK(BM_AnimatedVovU)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Still(benchmark::State& state)
{
    // Indexed by the first Arg; 0 is jpg and 5 is webp, matching the Args lists below.
    static const char* const suffixes[] = {"jpg", "png", "bmp", "tif", "gif", "webp"};
    const QString suffix = QString::fromLatin1(suffixes[state.range(0)]);
    // For example, {3, 1} gives the label "tif compressed/lossless".
    state.SetLabel(suffix.toStdString() + (state.range(1) ? " compressed/lossless" : ""));
    const QString path = folder().filePath(QStringLiteral("still.") + suffix);
    const QImage& image = still();
    for (auto _ : state) {
        bool ok = false;
        if (suffix == QLatin1String("tif")) {
            ok = IQTiffSavingHelper::saveTiff(image, path, state.range(1) != 0);
        } else if (suffix == QLatin1String("gif")) {
            ok = IQGifSkiSavingHelper::saveGif(image, path, 100);
        } else {
            IQImageSavingHelper writer;
            // The second Arg picks quality, so {5, 1} writes webp at 100 and {5, 0} at 90.
            writer.quality = state.range(1) ? 100 : 90;
            ok = writer.save(image, path);
        }
        if (!ok)
            state.SkipWithError("writer failed");
    }
    reportSize(state, path, 1);
}
BENCHMARK(BM_Still)
    ->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({3, 1})
    ->Args({4, 0})->Args({5, 0})->Args({5, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication takes argc by reference, so it is made before benchmark::Initialize, which
    // parses the arguments left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
