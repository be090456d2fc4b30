// Pictures of extreme shapes and damaged animations through every screen
// that reads or scales them: the file-facts preview, the viewer's halved
// copies, the browser's and the editing screen's thumbnails and the editing
// screen's read. Nothing may crash (run it under scripts/sanitize.sh too),
// and every run must end: a frame the file counts but never gives, or one
// placed far past the screen, must not keep a decode going, nor keep the
// program from ending once its preview is closed.
#include <QApplication>
#include <QGridLayout>
#include <QImageWriter>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gif_lib.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "browser/fileinfoframe.h"
#include "browser/imageviewerwidget.h"
#include "browser/iqimagefileitem.h"
#include "browser/viewerpixmapitem.h"
#include "browser/viewerplaybackcontroller.h"
#include "codecs/iqimagereaderlimit.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qprefetchingmovie.h"
#include "pipeline/qscaledwebpmovie.h"
#include "pipeline/qstdmovie.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/webpmux.h"

namespace {

// Far longer than any of these files takes on a crowded machine under the
// sanitizers (the longest row reads a 76-megapixel BMP six times): a run
// past it went round for ever.
constexpr int kWatchdogMs = 300000;

QByteArray noiseBytes(qsizetype count, quint32 seed)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes)
        byte = char(random.generate());
    return bytes;
}

// A 4-bit BMP of sixteen colours whose rows are noise; fileBytes, when
// given, cuts the file there (the rest of the rows missing).
QByteArray bmp4(int width, int height, qsizetype fileBytes = 0)
{
    const qsizetype rowBytes = ((qint64(width) * 4 + 31) / 32) * 4;
    const qsizetype dataOffset = 14 + 40 + 16 * 4;
    const qsizetype whole = dataOffset + rowBytes * height;
    QByteArray bmp = "BM" + le32(quint32(whole)) + le32(0) + le32(quint32(dataOffset));
    bmp += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(4) + le32(0)
        + le32(quint32(rowBytes * height)) + le32(2835) + le32(2835) + le32(16) + le32(0);
    for (int i = 0; i < 16; ++i)
        bmp += QByteArray(1, char(i * 16)) + char(255 - i * 16) + char((i * 97) % 256) + '\0';
    const qsizetype size = fileBytes > 0 ? fileBytes : whole;
    return bmp + noiseBytes(size - dataOffset, quint32(width) * 31 + quint32(height));
}

// A TIFF of 8-bit grey whose one deflated strip of noise stands for a
// picture of any size (the others missing).
bool writeTiff(const QString& path, quint32 width, quint32 height)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    const quint32 rows = std::max<quint32>(1, 65536 / width);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rows);
    QByteArray strip = qCompress(noiseBytes(qsizetype(std::min<quint32>(rows, height)) * width, width)).mid(4);
    const bool written = TIFFWriteRawStrip(tiff, 0, strip.data(), strip.size()) == strip.size();
    TIFFClose(tiff);
    return written;
}

// A PNG of grey noise as Qt writes it.
bool writePng(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_Grayscale8);
    const QByteArray noise = noiseBytes(qsizetype(size.width()) * size.height(), 7);
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), noise.constData() + qsizetype(y) * size.width(), size_t(size.width()));
    return QImageWriter(path, "png").write(image);
}

// A PNG whose header declares the size, with one short row of data: a
// picture at the reading limit without its bytes.
QByteArray pngHeader(quint32 width, quint32 height)
{
    using pngchunks::chunk;
    QByteArray ihdr(13, 0);
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6; // RGBA
    const QByteArray row = '\0' + noiseBytes(64, 3);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", qCompress(row).mid(4))
        + chunk("IEND", QByteArray());
}

// An animated GIF of noise frames, each placed at its rectangle on the screen.
bool writeGif(const QString& path, const QSize& screen, const QList<QRect>& frames)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {GifByteType(i), GifByteType(255 - i), GifByteType((i * 53) % 256)};
    ColorMapObject* map = GifMakeMapObject(256, colours);
    bool ok = EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, 0, map) == GIF_OK;
    const unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK
        && EGifPutExtensionTrailer(gif) == GIF_OK;
    for (int f = 0; ok && f < frames.size(); ++f) {
        const QRect rect = frames.at(f);
        GraphicsControlBlock control{};
        control.DelayTime = 4;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
            && EGifPutImageDesc(gif, rect.x(), rect.y(), rect.width(), rect.height(), false, nullptr) == GIF_OK;
        QByteArray line = noiseBytes(rect.width(), quint32(f));
        for (int y = 0; ok && y < rect.height(); ++y) {
            line[y % line.size()] = char(y + f);
            ok = EGifPutLine(gif, reinterpret_cast<GifPixelType*>(line.data()), rect.width()) == GIF_OK;
        }
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok;
}

// Where each image descriptor (its ',') and the block that ends its data lie.
struct GifFrame
{
    qsizetype start = 0; // the graphic control extension before it, or the descriptor
    qsizetype descriptor = 0;
    qsizetype end = 0; // past the frame's last data block
};

QList<GifFrame> gifFrames(const QByteArray& gif)
{
    QList<GifFrame> frames;
    if (gif.size() < 13)
        return frames;
    qsizetype at = 13;
    const uchar flags = uchar(gif.at(10));
    if (flags & 0x80)
        at += 3 * (2 << (flags & 7));
    qsizetype control = -1;
    auto skipBlocks = [&gif](qsizetype p) {
        while (p < gif.size() && gif.at(p) != 0)
            p += 1 + uchar(gif.at(p));
        return p + 1;
    };
    while (at < gif.size()) {
        const uchar introducer = uchar(gif.at(at));
        if (introducer == 0x21 && at + 1 < gif.size()) {
            if (uchar(gif.at(at + 1)) == 0xF9)
                control = at;
            at = skipBlocks(at + 2);
        } else if (introducer == 0x2C && at + 10 <= gif.size()) {
            GifFrame frame;
            frame.start = control >= 0 ? control : at;
            frame.descriptor = at;
            const uchar local = uchar(gif.at(at + 9));
            qsizetype data = at + 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0) + 1;
            frame.end = skipBlocks(data);
            frames.append(frame);
            control = -1;
            at = frame.end;
        } else {
            break;
        }
    }
    return frames;
}

QByteArray withFrameRect(QByteArray gif, int frame, const QRect& rect)
{
    const qsizetype at = gifFrames(gif).value(frame).descriptor;
    if (at <= 0)
        return QByteArray();
    qToLittleEndian(quint16(rect.x()), gif.data() + at + 1);
    qToLittleEndian(quint16(rect.y()), gif.data() + at + 3);
    qToLittleEndian(quint16(rect.width()), gif.data() + at + 5);
    qToLittleEndian(quint16(rect.height()), gif.data() + at + 7);
    return gif;
}

// An animated VovU of noise frames on a canvas, as libwebp's mux writes it.
bool writeWebp(const QString& path, const QSize& canvas, int frames)
{
    WebPMux* mux = WebPMuxNew();
    bool ok = WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height()) == WEBP_MUX_OK;
    WebPMuxAnimParams params{0xFF000000u, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (int i = 0; ok && i < frames; ++i) {
        QImage tile(canvas, QImage::Format_ARGB32);
        const QByteArray noise = noiseBytes(tile.sizeInBytes(), quint32(i + 11));
        memcpy(tile.bits(), noise.constData(), size_t(noise.size()));
        uint8_t* data = nullptr;
        const size_t size = WebPEncodeBGRA(tile.constBits(), tile.width(), tile.height(),
                                           int(tile.bytesPerLine()), 60, &data);
        WebPMuxFrameInfo frame{};
        frame.bitstream = {data, size};
        frame.duration = 40;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(data);
    }
    return writeAssembledMux(mux, path, ok);
}

// Each ANMF chunk of a VovU: where it starts and its whole length.
QList<QPair<qsizetype, qsizetype>> webpFrames(const QByteArray& webp)
{
    QList<QPair<qsizetype, qsizetype>> frames;
    qsizetype at = 12;
    while (at + 8 <= webp.size()) {
        const quint32 size = qFromLittleEndian<quint32>(webp.constData() + at + 4);
        const qsizetype whole = 8 + qsizetype(size) + (size & 1);
        if (webp.mid(at, 4) == "ANMF")
            frames.append({at, whole});
        at += whole;
    }
    return frames;
}

QByteArray withRiffSize(QByteArray webp)
{
    qToLittleEndian(quint32(webp.size() - 8), webp.data() + 4);
    return webp;
}

// Ends the process with the row's name when the row has not ended in
// time: a decode that goes round for ever would otherwise hold the test, and
// the program, until something kills them.
class RowWatchdog
{
public:
    RowWatchdog()
        : row(QTest::currentDataTag())
        , watcher([this] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!changed.wait_for(lock, std::chrono::milliseconds(kWatchdogMs), [this] { return ended; })) {
                fprintf(stderr, "FAIL! : row \"%s\" did not end\n", row.constData());
                fflush(stderr);
                std::abort();
            }
        })
    {
    }
    ~RowWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ended = true;
        }
        changed.notify_all();
        watcher.join();
    }

private:
    QByteArray row;
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    std::thread watcher;
};

} // namespace

class TestExtremePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stills_data();
    void stills();
    void animations_data();
    void animations();

private:
    QTemporaryDir dir;
};

void TestExtremePictures::initTestCase()
{
    QVERIFY(dir.isValid());
    applyImageReaderLimit();
}

void TestExtremePictures::stills_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withinLimit");

    // What stands for the reading limit: the largest 32-bit picture it takes.
    const qint64 limitPixels = qint64(IQImageReaderAllocationLimit) * 1024 * 1024 / 4;
    const int limitSide = int(std::sqrt(double(limitPixels)));

    auto file = [this](const QString& name, const QByteArray& bytes) {
        return writeFileIn(dir, name, bytes);
    };
    // The reported file: 2 478 bytes whose height field says 1 048 576.
    QTest::newRow("4-bit BMP 73 x 1 048 576, cut") << file("cut.bmp", bmp4(73, 1048576, 2478)) << true;
    QTest::newRow("4-bit BMP 73 x 524 288, whole") << file("long.bmp", bmp4(73, 524288)) << true;
    QTest::newRow("4-bit BMP 1 x 1 000 000") << file("tall.bmp", bmp4(1, 1000000)) << true;
    QTest::newRow("4-bit BMP 1 000 000 x 1") << file("wide.bmp", bmp4(1000000, 1)) << true;
    // Qt holds a 4-bit BMP in a byte a pixel.
    QTest::newRow("4-bit BMP past the limit, cut")
        << file("past.bmp", bmp4(2 * limitSide + 4, 2 * limitSide + 4, 4096)) << false;

    const QString tall = dir.filePath("tall.png");
    const QString wide = dir.filePath("wide.png");
    QVERIFY(writePng(tall, QSize(1, 1000000)) && writePng(wide, QSize(1000000, 1)));
    QTest::newRow("PNG 1 x 1 000 000") << tall << true;
    QTest::newRow("PNG 1 000 000 x 1") << wide << true;
    QTest::newRow("PNG 73 x 1 048 576, cut") << file("cut.png", pngHeader(73, 1048576)) << true;
    QTest::newRow("PNG just within the limit, cut")
        << file("within.png", pngHeader(quint32(limitSide), quint32(limitSide))) << true;
    QTest::newRow("PNG just past the limit, cut")
        << file("pastlimit.png", pngHeader(quint32(limitSide + 1), quint32(limitSide + 1))) << false;

    for (const auto& [name, size] : {std::pair{"1 x 1 000 000", QSize(1, 1000000)},
                                     std::pair{"1 000 000 x 1", QSize(1000000, 1)},
                                     std::pair{"73 x 1 048 576", QSize(73, 1048576)}}) {
        const QString path = dir.filePath(QStringLiteral("%1x%2.tif").arg(size.width()).arg(size.height()));
        QVERIFY(writeTiff(path, quint32(size.width()), quint32(size.height())));
        QTest::newRow(qPrintable(QStringLiteral("grey TIFF %1, one strip").arg(name))) << path << true;
    }
    // Grey: a quarter of the limit's bytes per pixel of Qt's 32-bit picture.
    const QString pastTiff = dir.filePath("past.tif");
    QVERIFY(writeTiff(pastTiff, quint32(2 * limitSide + 4), quint32(2 * limitSide + 4)));
    QTest::newRow("grey TIFF past the limit, one strip") << pastTiff << false;

    const QString tallGif = dir.filePath("tall.gif");
    const QString wideGif = dir.filePath("wide.gif");
    QVERIFY(writeGif(tallGif, QSize(1, 65535), {QRect(0, 0, 1, 65535)}));
    QVERIFY(writeGif(wideGif, QSize(65535, 1), {QRect(0, 0, 65535, 1)}));
    QTest::newRow("GIF 1 x 65 535") << tallGif << true;
    QTest::newRow("GIF 65 535 x 1") << wideGif << true;
    const QString screenGif = dir.filePath("screen.gif");
    QVERIFY(writeGif(screenGif, QSize(65535, 65535), {QRect(0, 0, 16, 16)}));
    QTest::newRow("GIF of a 65 535 x 65 535 screen") << screenGif << false;
}

// Every screen reads and scales each file; what is within the limit gives
// a picture of at least a pixel a side within its box.
void TestExtremePictures::stills()
{
    QFETCH(QString, path);
    QFETCH(bool, withinLimit);
    const RowWatchdog watchdog;
    const QSize box(240, 240);

    const QImage editing = IQImageThumbThread::read(path, box, nullptr);
    if (!withinLimit)
        QVERIFY(editing.isNull());
    if (!editing.isNull())
        QVERIFY(editing.width() <= box.width() && editing.height() <= box.height());
    QVERIFY(!IQImageThumbThread::thumbnailOf(path, box).icon.isNull());

    const QImage browser = IQImageFileItem(path).scaledImage(QSize(160, 160));
    if (!browser.isNull())
        QVERIFY(browser.width() <= 160 && browser.height() <= 160);

    IQImageFile imageFile(path);
    QString refusal;
    const QImage preview = IQImageReadThread::readStillPreview(&imageFile, QSize(260, 160), QSize(260, 160), &refusal);
    if (!withinLimit)
        QVERIFY(preview.isNull());

    // The editing screen reads it whole and shows it with halved copies.
    {
        IQImageFile edited(path);
        const IQImageReadThread::Read read = IQImageReadThread::readFile(&edited, IQConvertSettings(), false);
        delete read.movie;
        if (!withinLimit)
            QVERIFY(read.image.isNull());
        if (!read.image.isNull()) {
            const QList<QImage> levels = ViewerPixmapItem::makeLevels(read.image, 32, [] { return false; });
            QSize expected = read.image.size();
            for (const QImage& level : levels) {
                expected = QSize(expected.width() / 2, expected.height() / 2);
                QCOMPARE(level.size(), expected);
            }
        }
    }

    // The facts panel, as a user opens the file and closes the panel.
    {
        FileInfoFrame panel;
        panel.show();
        QSignalSpy shown(&panel, &FileInfoFrame::fileShown);
        panel.setFile(path);
        QVERIFY(shown.wait(kWatchdogMs));
        // Its halved copies are made on the pool: let them come.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

void TestExtremePictures::animations_data()
{
    QTest::addColumn<QString>("path");

    const QSize screen(65, 52);
    const QList<QRect> frames(4, QRect(QPoint(0, 0), screen));
    const QString base = dir.filePath("base.gif");
    QVERIFY(writeGif(base, screen, frames));
    const QByteArray gif = readFile(base);
    const QList<GifFrame> at = gifFrames(gif);
    QCOMPARE(at.size(), 4);
    auto add = [this](const char* row, const QByteArray& bytes, const char* suffix = ".gif") {
        QVERIFY(!bytes.isEmpty());
        static int n = 0;
        QTest::newRow(row) << writeFileIn(dir, QStringLiteral("anim%1%2").arg(++n).arg(QLatin1String(suffix)), bytes);
    };

    add("GIF whole", gif);
    // The reported file: its second frame far past a 65 x 52 screen.
    const QRect far(2305, 43024, 1024, 13338);
    add("GIF frame far past the screen", withFrameRect(gif, 1, far));
    add("GIF frame far past the screen, cut in its data", withFrameRect(gif, 1, far).left(at[1].descriptor + 40));
    add("GIF frame of 65 535 x 65 535", withFrameRect(gif, 2, QRect(0, 0, 65535, 65535)));
    add("GIF frame just past the right edge", withFrameRect(gif, 3, QRect(64, 0, 65, 52)));
    for (int f = 1; f < 4; ++f) {
        add(qPrintable(QStringLiteral("GIF cut in frame %1's header").arg(f)), gif.left(at[f].descriptor + 5));
        add(qPrintable(QStringLiteral("GIF cut at frame %1's data").arg(f)), gif.left(at[f].descriptor + 12));
        add(qPrintable(QStringLiteral("GIF cut half-way through frame %1").arg(f)),
            gif.left((at[f].descriptor + at[f].end) / 2));
    }
    add("GIF without its trailer", gif.left(gif.size() - 1));
    add("GIF frame duplicated",
        gif.left(at[3].end) + gif.mid(at[1].start, at[1].end - at[1].start) + gif.mid(at[3].end));
    add("GIF frame duplicated, the copy cut",
        gif.left(at[3].end) + gif.mid(at[1].start, (at[1].end - at[1].start) / 2));
    // Bytes of the frames' data changed, which Qt's reader takes in its own ways.
    QRandomGenerator random(52);
    for (int k = 0; k < 6; ++k) {
        QByteArray changed = gif;
        for (int i = 0; i < 3; ++i)
            changed[at[1].descriptor + 10 + random.bounded(int(gif.size() - at[1].descriptor - 11))] = char(random.generate());
        add(qPrintable(QStringLiteral("GIF far frame, data changed %1").arg(k)), withFrameRect(changed, 1, far));
    }

    const QString webpBase = dir.filePath("base.webp");
    QVERIFY(writeWebp(webpBase, screen, 3));
    const QByteArray webp = readFile(webpBase);
    const auto chunks = webpFrames(webp);
    QCOMPARE(chunks.size(), 3);
    add("VovU whole", webp, ".webp");
    for (int f = 1; f < 3; ++f) {
        add(qPrintable(QStringLiteral("VovU cut in frame %1's header").arg(f)), webp.left(chunks[f].first + 12), ".webp");
        add(qPrintable(QStringLiteral("VovU cut half-way through frame %1").arg(f)),
            webp.left(chunks[f].first + chunks[f].second / 2), ".webp");
        add(qPrintable(QStringLiteral("VovU cut half-way through frame %1, its size mended").arg(f)),
            withRiffSize(webp.left(chunks[f].first + chunks[f].second / 2)), ".webp");
    }
    QByteArray farWebp = webp;
    // ANMF offsets are 24-bit halves: the second frame far past the canvas.
    qToLittleEndian(quint16(0xffff), farWebp.data() + chunks[1].first + 8);
    qToLittleEndian(quint16(0xffff), farWebp.data() + chunks[1].first + 11);
    add("VovU frame far past the canvas", farWebp, ".webp");
    add("VovU frame duplicated",
        withRiffSize(webp + webp.mid(chunks[1].first, chunks[1].second)), ".webp");
}

// Each file through the preview's prefetching movie, played frame after
// frame as the viewer does; through the editing screen's read and a seek
// to its last frame; and through the facts panel, closed at once. Every
// run ends, and nothing is left decoding once the players are let go.
void TestExtremePictures::animations()
{
    QFETCH(QString, path);
    const RowWatchdog watchdog;
    const QSize box(260, 160);
    const QByteArray format = path.endsWith(QLatin1String(".gif")) ? "gif" : "webp";

    {
        std::unique_ptr<QMovieProxy> source;
        auto scaled = std::make_unique<QScaledWebpMovie>();
        if (scaled->open(path, box)) {
            source = std::move(scaled);
        } else {
            auto plain = std::make_unique<QStdMovie>();
            if (plain->open(path, format))
                source = std::move(plain);
        }
        if (source) {
            QPrefetchingMovie movie(std::move(source), box);
            const int frames = movie.frameCount();
            for (int step = 0; movie.isValid() && step < 2 * frames; ++step) {
                QTRY_VERIFY_WITH_TIMEOUT(movie.nextFrameReady(), kWatchdogMs);
                if (!movie.jumpToNextFrame())
                    break;
                QVERIFY(!movie.currentImage().isNull());
                QVERIFY(movie.currentImage().width() <= box.width() && movie.currentImage().height() <= box.height());
            }
        }
    }

    {
        IQImageFile edited(path);
        const IQImageReadThread::Read read = IQImageReadThread::readFile(&edited, IQConvertSettings(), false);
        if (read.movie) {
            ViewerPlaybackController playback([](const QPixmap&) {}, nullptr);
            playback.take(std::unique_ptr<QMovieProxy>(read.movie));
            playback.showFrame(playback.frameCount() - 1);
        }
    }

    {
        FileInfoFrame panel;
        panel.show();
        QSignalSpy shown(&panel, &FileInfoFrame::fileShown);
        panel.setFile(path);
        QVERIFY(shown.wait(kWatchdogMs));
    }
    // What the closed players left decoding ends, so the program can end.
    QPrefetchingMovie::waitForLeftovers();
}

QTEST_MAIN(TestExtremePictures)
#include "tst_extremepictures.moc"
