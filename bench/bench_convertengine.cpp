// What the conversion engine costs on a 12-megapixel photo, whole and stage by
// stage. Run: build/bench/bench_convertengine (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "pipeline/iqconvertengine.h"
#include "pipeline/iqrtconvertengine.h"

namespace {

// Smooth gradients with a little grain, like a camera picture.
QImage makePhoto(int w, int h)
{
    // The image starts with undefined pixels, but the first fillRect covers the whole rectangle,
    // so every pixel is painted before the grain pass reads it.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(0.6, QColor(220, 200, 160));
    sky.setColorAt(1, QColor(60, 90, 40));
    p.fillRect(image.rect(), sky);
    // The sun's colours fade to zero alpha at the edge, so it blends into the sky around a point
    // 70 % across and 30 % down, with a radius of a quarter of the height.
    QRadialGradient sun(w * 0.7, h * 0.3, h * 0.25);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(image.rect(), sun);
    // The painter is ended before the loop rewrites pixels through scanLine, so its painting is
    // finished on the same pixels.
    p.end();
    // A fixed seed gives every run the same grain, so timings compare from one run to the next.
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // bounded(13) yields 0 to 12, so n runs from -6 to +6; the same offset goes on all
            // three channels and is clamped, e.g. red 252 + 6 = 258 becomes 255.
            const int n = int(random.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

// Built on the first call and kept for the whole process; main calls it before any benchmark, so
// building the 12-megapixel picture is in no timing.
const QImage& photo()
{
    static const QImage image = makePhoto(4000, 3000);
    return image;
}

// The photo already at the typical output size, for the overlay stages alone.
const QImage& photo1600()
{
    // 4000 x 3000 and 1600 x 1200 are both 4:3, so ignoring the aspect ratio distorts nothing.
    static const QImage image =
        photo().scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage makeLogo()
{
    // Transparent except for the rounded rectangle, inset by 4 pixels and nearly opaque white, so
    // only that shape reaches the picture.
    QImage logo(400, 200, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 250, 250, 220));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(logo.rect().adjusted(4, 4, -4, -4), 30, 30);
    return logo;
}

// Every stage switch set here is off; each benchmark starts from this and turns on only the stages
// it times.
IQConvertSettings nothing()
{
    IQConvertSettings s;
    s.resizeEnabled = false;
    s.rotateEnabled = false;
    s.borderEnabled = false;
    s.textEnabled = false;
    s.stampEnabled = false;
    return s;
}

void enableResize(IQConvertSettings& s)
{
    s.resizeEnabled = true;
    s.resizeMode = 0;
    s.resizeWidth = 1600;
}

void enableBorder(IQConvertSettings& s)
{
    s.borderEnabled = true;
    s.borderWidth = 12;
    s.borderColor = QColor(255, 255, 255, 200);
}

void enableText(IQConvertSettings& s)
{
    s.textEnabled = true;
    s.text = QStringLiteral("\u00A9 2026 Pelvora");
    s.textScale = 0.3;
    s.textPosition = 4;
    s.textColor = QColor(255, 255, 255, 180);
}

void enableStamp(IQConvertSettings& s)
{
    s.stampEnabled = true;
    s.stampImage = makeLogo();
    s.stampScaleMode = 0;
    s.stampScale = 10;
    s.stampOpacity = 200;
    s.stampPosition = 0;
}

// Resize, border, text and stamp together; rotation stays off.
IQConvertSettings typical()
{
    IQConvertSettings s = nothing();
    enableResize(s);
    enableBorder(s);
    enableText(s);
    enableStamp(s);
    return s;
}

// The settings are taken by value, so the engine's pointer to s stays valid for the whole loop and
// the caller's copy cannot change under it.
void runConvert(benchmark::State& state, IQConvertSettings s, const QImage& source)
{
    // One engine for all runs, as in a batch: the stamp is prepared once.
    IQConvertEngine engine(&s);
    for (auto _ : state) {
        QImage out = engine.convert(source);
        // Using the pixels keeps the compiler from dropping a convert call whose result is
        // otherwise unused.
        benchmark::DoNotOptimize(out.constBits());
    }
    // The counter multiplies the megapixels per iteration by the iteration count and divides by
    // the time; for the 4000 x 3000 photo that is 12 megapixels per iteration.
    state.counters["MP/s"] = benchmark::Counter(
        double(source.width()) * source.height() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// range(0) is the Arg given at registration: 0 picks the 1600 x 1200 picture, any other value the
// 4000 x 3000 photo.
const QImage& sourceFor(const benchmark::State& state)
{
    return state.range(0) ? photo() : photo1600();
}

void BM_ConvertTypical(benchmark::State& state)
{
    runConvert(state, typical(), photo());
}

// The typical chain with rotation mode 2 and a horizontal mirror added.
void BM_ConvertTypicalTurned(benchmark::State& state)
{
    IQConvertSettings s = typical();
    s.rotateEnabled = true;
    s.rotateMode = 2;
    s.flipHorizontal = true;
    runConvert(state, s, photo());
}

void BM_ConvertFreshEngine(benchmark::State& state)
{
    // The export and read workers make an engine per image: the stamp is
    // prepared every time.
    IQConvertSettings s = typical();
    // A new engine every iteration, so whatever it prepares on construction is in each timing;
    // unlike runConvert, no MP/s counter is set.
    for (auto _ : state) {
        IQConvertEngine engine(&s);
        QImage out = engine.convert(photo());
        benchmark::DoNotOptimize(out.constBits());
    }
}

void BM_StageResize(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    enableResize(s);
    runConvert(state, s, photo());
}

void BM_StageTurnAndMirror(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    s.rotateEnabled = true;
    s.rotateMode = 2;
    s.flipHorizontal = true;
    runConvert(state, s, sourceFor(state));
}

// As the batch and export workers turn: with a stop check that never says yes.
void BM_StageTurnAndMirrorStoppable(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    s.rotateEnabled = true;
    s.rotateMode = 2;
    s.flipHorizontal = true;
    IQConvertEngine engine(&s);
    // The check always returns false, so any time beyond BM_StageTurnAndMirror is the cost of
    // asking it.
    engine.setStopCheck([] { return false; });
    const QImage& source = sourceFor(state);
    for (auto _ : state) {
        QImage out = engine.convert(source);
        benchmark::DoNotOptimize(out.constBits());
    }
}

void BM_StageBorder(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    enableBorder(s);
    runConvert(state, s, sourceFor(state));
}

void BM_StageText(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    enableText(s);
    runConvert(state, s, sourceFor(state));
}

void BM_StageStamp(benchmark::State& state)
{
    IQConvertSettings s = nothing();
    enableStamp(s);
    runConvert(state, s, sourceFor(state));
}

// The copy convert() makes before painting on an unchanged picture.
void BM_StageCopy(benchmark::State& state)
{
    const QImage& source = sourceFor(state);
    for (auto _ : state) {
        // copy() makes a deep copy; a plain assignment would only share the pixel data.
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_PreviewOverlayOnly(benchmark::State& state)
{
    IQConvertSettings s = typical();
    IQRTConvertEngine engine(&s);
    engine.setSourceImage(photo());
    // One render with another argument runs before the timing, so the loop measures renders that
    // follow it rather than the first.
    engine.render(30);
    for (auto _ : state) {
        QImage out = engine.render(16);
        benchmark::DoNotOptimize(out.constBits());
    }
}

void BM_PreviewFull(benchmark::State& state)
{
    IQConvertSettings s = typical();
    IQRTConvertEngine engine(&s);
    engine.setSourceImage(photo());
    // Nothing is rendered before the loop here, and every iteration renders with argument 2.
    for (auto _ : state) {
        QImage out = engine.render(2);
        benchmark::DoNotOptimize(out.constBits());
    }
}

} // namespace

// UseRealTime reports wall time instead of this thread's processor time and picks the iteration
// count by it.
BENCHMARK(BM_ConvertTypical)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertTypicalTurned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertFreshEngine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageResize)->Unit(benchmark::kMillisecond)->UseRealTime();
// Argument 0: on the 1600 x 1200 output; 1: on the 4000 x 3000 photo.
BENCHMARK(BM_StageTurnAndMirror)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageTurnAndMirrorStoppable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageBorder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageStamp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewOverlayOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewFull)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Set only when unset, so a platform chosen in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fixed family and pixel size, so the text stage draws the same glyphs from run to run on a
    // machine that has the font.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    // Builds both pictures now, before any benchmark timing starts.
    photo();
    photo1600();
    benchmark::Initialize(&argc, argv);
    // True when arguments the library did not recognise remain; the program then ends with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
