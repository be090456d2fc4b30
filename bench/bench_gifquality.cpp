// GIF quality and size against ImageMagick: encodes the same 100 frames of
// 480x270 with our GIF writer and with `convert`, reads both files back with
// Qt's GIF reader and reports PSNR against the source frames, file size and
// encoding time. Usage: bench_gifquality [frames] [quality] [ours]
// ("ours" leaves ImageMagick out, for timing our encoder alone)

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

#include "bench/writerframes.h"
#include "pipeline/iqgifskisavinghelper.h"

namespace {

// Compares only colour, because both frames are converted to RGB32 first, which drops any alpha.
// Frames of different sizes score 0 dB, so they show up as the worst frame.
double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i) {
            const double dr = qRed(p[i]) - qRed(q[i]);
            const double dg = qGreen(p[i]) - qGreen(q[i]);
            const double db = qBlue(p[i]) - qBlue(q[i]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The squared error is averaged over every channel sample, width × height × 3. For example, an
    // MSE of 1 gives 10·log10(65025) ≈ 48.13 dB.
    const double mse = sum / (double(x.width()) * x.height() * 3);
    // Identical frames would give an infinite value from log10, so they are reported as 99 dB.
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Reads the written file back frame by frame with one reader, in the same order as the source. It
// stops at the first frame that fails to decode, so the printed count can be lower than the number
// of source frames.
void report(const char* name, const QString& path, const QList<QImage>& source, qint64 ms)
{
    QImageReader reader(path);
    double total = 0;
    // Starts high so that the first real PSNR replaces it. With no frames read, 0 is printed
    // instead.
    double worst = 1e9;
    int count = 0;
    for (const QImage& frame : source) {
        const QImage back = reader.read();
        if (back.isNull())
            break;
        const double value = psnr(frame, back);
        total += value;
        worst = qMin(worst, value);
        ++count;
    }
    std::printf("%-12s frames %3d  mean PSNR %6.2f dB  worst %6.2f dB  size %9lld bytes  time %6lld ms\n",
                name, count, count ? total / count : 0.0, count ? worst : 0.0,
                QFileInfo(path).size(), ms);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // At least one frame is made. The quality argument is passed to the writer as given.
    const int frameCount = argc > 1 ? qMax(1, atoi(argv[1])) : 100;
    const int quality = argc > 2 ? atoi(argv[2]) : 100;
    QTemporaryDir dir;
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i)
        frames << writerFrame(480, 270, i, frameCount);

    const QString ours = dir.filePath(QStringLiteral("ours.gif"));
    QElapsedTimer timer;
    // The timer covers only our encoding. Frame generation happens earlier, and timer.elapsed() is
    // evaluated as an argument before report() decodes the file.
    timer.start();
    IQGifSkiSavingHelper writer;
    writer.begin(480, 270, ours, quality);
    for (const QImage& frame : frames)
        writer.addFrame(frame, 40);
    if (!writer.finish()) {
        std::fprintf(stderr, "our GIF writer failed\n");
        return 1;
    }
    report("ours", ours, frames, timer.elapsed());

    // A third argument "ours" ends the run here, before any PNG files are written.
    if (argc > 3 && QByteArray(argv[3]) == "ours")
        return 0;
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        std::printf("ImageMagick's convert is not installed: no comparison\n");
        return 0;
    }
    QStringList arguments{QStringLiteral("-delay"), QStringLiteral("4"), QStringLiteral("-loop"),
                          QStringLiteral("0")};
    for (int i = 0; i < frames.size(); ++i) {
        // Zero-padded names such as frame_0007.png. The frames reach convert in argument order.
        const QString png = dir.filePath(QStringLiteral("frame_%1.png").arg(i, 4, 10, QLatin1Char('0')));
        frames[i].save(png);
        arguments << png;
    }
    const QString theirs = dir.filePath(QStringLiteral("imagemagick.gif"));
    arguments << theirs;
    // Restarted after the PNGs are written. ImageMagick's time therefore includes starting the
    // process and reading those PNGs, but not writing them.
    timer.restart();
    QProcess process;
    process.start(convert, arguments);
    // Waits with no timeout. A process that fails to start, crashes or exits with a non-zero code
    // all end the run with status 1.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "convert failed\n");
        return 1;
    }
    report("ImageMagick", theirs, frames, timer.elapsed());
    return 0;
}
