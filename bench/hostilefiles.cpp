// Small files with huge costs, and the measurements made on them: a
// 23 100 x 23 100 PNG of under 2 MB, an animated VovU of tiny frames on a
// 16 383 x 16 383 canvas, and a GIF of 2 000 one-pixel frames on a
// 4 000 x 4 000 canvas. A measuring tool for developers, not part of the
// program; run each step under /usr/bin/time -v for the peak memory.
//
//   hostilefiles make DIR                 writes huge.png, canvas.webp, canvas7.webp, canvas8.webp, frames.gif
//   hostilefiles make-hostile DIR         writes ztxt.png, iccp.png, cmykscans.jpg, scans.jpg
//   hostilefiles make-composed DIR        writes every payload in every carrier of the tests'
//                                         generator, within its bound and just past it
//   hostilefiles make-large DIR           writes long.bmp (2 478 bytes saying 73 x 1 048 576) and
//                                         photo24.jpg (6 000 x 4 000)
//   hostilefiles make-canvas FILE SIDE FRAMES  an animation of FRAMES tiny frames on a SIDE² canvas,
//                                         a GIF or a VovU by FILE's suffix
//   hostilefiles make-carriers DIR        writes the same payloads in other carriers: texts in a
//                                         PNG inside an ICO and an ICNS, picture data past the
//                                         last row, scans behind a stray byte, texts with wrong
//                                         sums, crowds of 8 PNGs and JPEGs, a 30 MB profile
//   hostilefiles make-weighing DIR        writes texts before and after the picture data, texts
//                                         with wrong checksums, profiles, picture data far past
//                                         the rows, camera data, JPEGs of many scans or a huge size
//   hostilefiles make-budget DIR          writes the carriers read again and again or worked at
//                                         past their picture: tags naming one blob, camera data
//                                         of entries naming one blob, camera previews of many
//                                         scans, a TIFF of a million strips
//   hostilefiles thumb FILE               the editing screen's and the browser's thumbnails
//   hostilefiles edit FILE [SECONDS]      opens the file in the editing screen; plays it SECONDS
//                                         and reports the worst input lag and the frames shown;
//                                         RESIZE=width previews a resize to that width and a border
//   hostilefiles leave FILE SECONDS switch|close  plays SECONDS in the editing screen, then
//                                         opens another file (or closes the screen) and reports
//                                         how long that held the GUI thread
//   hostilefiles thumb-reader FILE        the thumbnail as Qt's reader makes it (the old way)
//   hostilefiles facts FILE SECONDS       the file-facts panel takes the file; reports how long
//                                         setFile held the GUI thread, the worst input lag,
//                                         the size row and the reason shown over the preview
//   hostilefiles grid FILE SECONDS        the browser's thumbnail grid takes the file; the worst
//                                         input lag until its thumbnail is in, and its tool tip
//   hostilefiles open FILE SECONDS        the editing screen opens the file; the worst input lag
//                                         while it reads, and what its canvas and thumbnail say
//   hostilefiles strip DIR [COUNT] [SECONDS]  COUNT small JPEGs (written into DIR once) handed to
//                                         the editing screen at once; the worst input lag until
//                                         every thumbnail is in; SHOT=path.png SHOT_MS=ms saves the
//                                         screen that long after
//   hostilefiles toggle FILE [ROUNDS] [WIDTH]  the before/after button and rotate clicks on FILE in
//                                         the editing screen with its resize to WIDTH (333; 0 off)
//                                         on; the worst input lag of each and the peak memory
//   hostilefiles preview FILE SECONDS     plays the browser's preview, reports the worst input lag
//   hostilefiles preview-plain FILE SECONDS  the same with the movie reader in a viewer (the old way)
//   hostilefiles batch FILE FORMAT [MS] [STEPS]  batch-converts to FORMAT (4 GIF, 5 VovU, 1 PNG);
//                                         stops after MS
//   hostilefiles export FILE FORMAT [MS] [MODE] [STEPS]  exports one animation (mode 2) or
//                                         every frame as a file (mode 1); stops after MS
//   hostilefiles export-still FILE FORMAT [MS] [STEPS] [again]  exports a still as the editing
//                                         screen does (its picture read first); stops MS after
//                                         the export starts; "again" then exports it once more at once
//   hostilefiles forecast FORMAT SHOT FILE...  the batch dialog over the files, to FORMAT (JPG,
//                                         WEBP, ...); how long setFiles held the GUI thread, when
//                                         the forecast was whole, the worst input lag and each row;
//                                         SHOT (or -) a picture of the dialog once it is whole;
//                                         SWITCH=ms in the environment changes the format that often
//                                         while the forecast runs (reads slowed: see slowreads.c);
//                                         STYLE=1 puts the program's style sheet on, whose images
//                                         the GUI thread reads through Qt's image readers
//   hostilefiles step FILE [CLICKS]       the editing screen shows the animation FILE paused; CLICKS
//                                         (3) clicks on the previous frame, then as many seeks to
//                                         the middle and the start: for each, the worst input lag,
//                                         the longest futex wait of the GUI thread and when the
//                                         frame was shown
//   hostilefiles batch-lag DIR [COUNT] [SIDE]  COUNT photos of SIDE x SIDE*3/4 (2400, 640; written
//                                         once into DIR) batch-converted behind the progress
//                                         dialog: the worst input lag and the GUI thread's
//                                         longest futex wait, with the lock's address
//   hostilefiles lock-wait FILE...         the batch dialog's forecast of the files (60 s at most)
//                                         while the GUI thread reads a style image through Qt's
//                                         image readers every 10 ms, as the style sheet does: the
//                                         longest such read, all of it waiting for the lock the
//                                         readers pick their handler under (reads slowed: see
//                                         slowreads.c)
//   Every step ends with the bytes its reads delivered against FILE's size: a reader
//   that takes the same bytes again and again shows there.
//   QM=path/to/language_xx.qm in the environment shows the program's texts in that language;
//   SHOT=path.png saves a picture of the file-facts panel (facts).
//   STEPS (all optional, comma-separated): 2 turns right, resize halves, border, text

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QtEndian>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItem>
#include <QSignalSpy>
#include <QTest>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "bench/benchphoto.h"
#include "browser/fileinfoframe.h"
#include "browser/graphicsimageviewer.h"
#include "browser/imageviewerwidget.h"
#include "browser/iqimagefileitem.h"
#include "browser/iqthumbsviewer.h"
#include "codecs/iqimagereaderlimit.h"
#include "core/iqheapsettings.h"
#include "dialogs/iqbatchconversion.h"
#include "dialogs/iqbatchdialog.h"
#include "editing/iqeditingframe.h"
#include "panels/convertmodule.h"
#include "panels/iqbatchoptionframe.h"
#include "panels/iqrotateframe.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqexportoptions.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qstdmovie.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/processio.h"
#include "widgets/qcanvasmessage.h"

namespace {

QTextStream out(stdout);

void put32be(std::vector<unsigned char>& b, quint32 v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(QFile& file, const char* type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> b;
    put32be(b, quint32(data.size()));
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (!data.empty()) // a null buffer would restart the checksum
        crc = crc32(crc, data.data(), uInt(data.size()));
    put32be(b, quint32(crc));
    file.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
}

// RGB, grey with a darker band every 1 000 rows: deflate folds it to under 2 MB.
bool writeHugePng(const QString& path, int side)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<unsigned char> header;
    put32be(header, quint32(side));
    put32be(header, quint32(side));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(file, "IHDR", header);
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> row(size_t(side) * 3 + 1), band(row.size()), buffer(1 << 20);
    std::fill(row.begin() + 1, row.end(), 0xA0);
    std::fill(band.begin() + 1, band.end(), 0x40);
    row[0] = band[0] = 0;
    for (int y = 0; y <= side; ++y) {
        const bool last = y == side;
        std::vector<unsigned char>& line = y % 1000 < 20 ? band : row;
        z.next_in = last ? nullptr : line.data();
        z.avail_in = last ? 0 : uInt(line.size());
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            const size_t have = buffer.size() - z.avail_out;
            if (have)
                chunk(file, "IDAT", std::vector<unsigned char>(buffer.begin(), buffer.begin() + long(have)));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(file, "IEND", {});
    return true;
}

// Frames of 32 x 32 noise wandering over a huge, otherwise empty canvas.
bool writeHugeCanvasWebp(const QString& path, int side, int frames)
{
    WebPMux* mux = WebPMuxNew();
    std::mt19937 random(7);
    bool ok = WebPMuxSetCanvasSize(mux, side, side) == WEBP_MUX_OK;
    WebPMuxAnimParams params{0xFF000000u, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (int i = 0; ok && i < frames; ++i) {
        QImage tile(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                tile.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        uint8_t* data = nullptr;
        const size_t size = WebPEncodeBGRA(tile.constBits(), 32, 32, int(tile.bytesPerLine()), 50, &data);
        WebPMuxFrameInfo frame{};
        frame.bitstream = {data, size};
        frame.x_offset = (i * 64) % (side - 64);
        frame.y_offset = (i * 4096 / 7 * 2) % (side - 64);
        frame.duration = 50;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(data);
    }
    WebPData assembled;
    WebPDataInit(&assembled);
    ok = ok && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
    QFile file(path);
    ok = ok && file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(assembled.bytes), qint64(assembled.size)) == qint64(assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return ok;
}

// One-pixel frames on a big canvas: a few bytes per frame.
bool writeManyFramesGif(const QString& path, int side, int frames)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    bool ok = EGifPutScreenDesc(gif, side, side, 2, 0, map) == GIF_OK;
    for (int i = 0; ok && i < frames; ++i) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = 2;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        GifPixelType pixel = GifPixelType(1 + i % 3);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK
            && EGifPutImageDesc(gif, i % side, (i * 7) % side, 1, 1, false, nullptr) == GIF_OK
            && EGifPutLine(gif, &pixel, 1) == GIF_OK;
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return ok;
}


// A zlib stream of count zero bytes, deflated as tightly as zlib can.
std::vector<unsigned char> deflatedZeros(qint64 count)
{
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> zeros(1 << 20, 0), buffer(1 << 20), stream;
    for (qint64 left = count;;) {
        const qint64 piece = qMin<qint64>(left, qint64(zeros.size()));
        left -= piece;
        z.next_in = zeros.data();
        z.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            stream.insert(stream.end(), buffer.begin(), buffer.end() - long(z.avail_out));
        } while (z.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&z);
    return stream;
}

// A 16 x 16 grey PNG with chunks of the given kind before its picture, each
// name, zero, method and the stream given.
bool writeMetadataPng(const QString& path, const char* kind, int count, const std::vector<unsigned char>& stream)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<unsigned char> header;
    put32be(header, 16);
    put32be(header, 16);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    chunk(file, "IHDR", header);
    std::vector<unsigned char> body = {'n', 'o', 't', 'e', 0, 0};
    body.insert(body.end(), stream.begin(), stream.end());
    for (int i = 0; i < count; ++i)
        chunk(file, kind, body);
    const std::vector<unsigned char> rows(16 * 17, 0);
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), uLong(rows.size()));
    packed.resize(packedSize);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});
    return true;
}

// A colour profile whose header claims more bytes than its stream gives:
// every reader unpacks all of it before it finds the profile short.
std::vector<unsigned char> shortProfileStream(qint64 zeros)
{
    std::vector<unsigned char> profile(132, 0);
    const quint32 claimed = quint32(zeros + zeros / 8);
    for (int i = 0; i < 4; ++i)
        profile[size_t(i)] = static_cast<unsigned char>(claimed >> (24 - 8 * i));
    std::memcpy(profile.data() + 12, "mntrRGB XYZ ", 12);
    std::memcpy(profile.data() + 36, "acsp", 4);
    profile[8] = 2;
    profile[9] = 0x10;
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> zeroBlock(1 << 20, 0), buffer(1 << 20), stream;
    qint64 left = zeros;
    bool first = true;
    for (;;) {
        std::vector<unsigned char>& in = first ? profile : zeroBlock;
        const qint64 piece = first ? qint64(profile.size()) : qMin<qint64>(left, qint64(zeroBlock.size()));
        if (!first)
            left -= piece;
        first = false;
        z.next_in = in.data();
        z.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            stream.insert(stream.end(), buffer.begin(), buffer.end() - long(z.avail_out));
        } while (z.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&z);
    return stream;
}

using hostile::jpegMarker;
using hostile::manyScansJpeg;

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Small files whose metadata or scans cost what their pictures do not.
int makeHostile(const QString& dir)
{
    // 100 texts of 7.7 KB, every one unpacking to 7.9 MB, just within what
    // libpng unpacks of one; 300 profiles of 4.3 KB, every one unpacking to 4.4 MB.
    const std::vector<unsigned char> text = deflatedZeros(7900 * 1000);
    const bool ok = writeMetadataPng(dir + "/ztxt.png", "zTXt", 100, text)
        && writeMetadataPng(dir + "/iccp.png", "iCCP", 300, shortProfileStream(qint64(4400) * 1024))
        && writeBytes(dir + "/cmykscans.jpg", manyScansJpeg(8000, 3000, 4))
        && writeBytes(dir + "/scans.jpg", manyScansJpeg(8000, 1096, 1));
    for (const char* name : {"ztxt.png", "iccp.png", "cmykscans.jpg", "scans.jpg"})
        out << name << ": " << QFileInfo(dir + "/" + name).size() << " bytes\n";
    return ok ? 0 : 1;
}

// A zlib stream of count bytes that are not zeros: libpng cuts a text at
// its first zero byte, so zeros would cost a reader nothing. A phrase over
// and over, deflated as tightly as zlib can.
std::vector<unsigned char> deflatedText(qint64 count)
{
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> phrase(1 << 20), buffer(1 << 20), stream;
    for (size_t i = 0; i < phrase.size(); ++i)
        phrase[i] = static_cast<unsigned char>('a' + (i * 7 + i / 26) % 26);
    for (qint64 left = count;;) {
        const qint64 piece = qMin<qint64>(left, qint64(phrase.size()));
        left -= piece;
        z.next_in = phrase.data();
        z.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            stream.insert(stream.end(), buffer.begin(), buffer.end() - long(z.avail_out));
        } while (z.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&z);
    return stream;
}

// A 16 x 16 grey PNG with chunks of one kind before its picture data and
// after them, each of the given body; with brokenChecksums, every such
// chunk's checksum is wrong. The picture data are rows and then, when
// extraZeros, that many more zero bytes in the same stream.
bool writeChunksPng(const QString& path, const char* kind, int before, int after,
                    const std::vector<unsigned char>& body, bool brokenChecksums = false, qint64 extraZeros = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<unsigned char> header;
    put32be(header, 16);
    put32be(header, 16);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    chunk(file, "IHDR", header);
    const auto chunks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!brokenChecksums) {
                chunk(file, kind, body);
                continue;
            }
            std::vector<unsigned char> b;
            put32be(b, quint32(body.size()));
            b.insert(b.end(), kind, kind + 4);
            b.insert(b.end(), body.begin(), body.end());
            put32be(b, 0x12345678u);
            file.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
        }
    };
    chunks(before);
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> rows(16 * 17, 0), zeros(1 << 20, 0), buffer(1 << 20);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = i % 17 == 0 ? 0 : static_cast<unsigned char>(i * 5);
    for (qint64 left = extraZeros, first = 1;; first = 0) {
        std::vector<unsigned char>& in = first ? rows : zeros;
        const qint64 piece = first ? qint64(rows.size()) : qMin<qint64>(left, qint64(zeros.size()));
        if (!first)
            left -= piece;
        z.next_in = in.data();
        z.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            const size_t have = buffer.size() - z.avail_out;
            if (have)
                chunk(file, "IDAT", std::vector<unsigned char>(buffer.begin(), buffer.begin() + long(have)));
        } while (z.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&z);
    chunks(after);
    chunk(file, "IEND", {});
    return true;
}

// The text chunks' bodies: name, zero, and for a zTXt the method and the
// stream; for an iTXt the flag, the method, no language, no translated
// keyword, then the stream.
std::vector<unsigned char> textBody(const char* kind, const std::vector<unsigned char>& stream)
{
    std::vector<unsigned char> body = {'n', 'o', 't', 'e', 0};
    if (std::strcmp(kind, "iTXt") == 0)
        body.insert(body.end(), {1, 0, 0, 0});
    else
        body.push_back(0);
    body.insert(body.end(), stream.begin(), stream.end());
    return body;
}

// A camera-data chunk of size bytes: a big-endian header, then bytes that
// are not zeros.
std::vector<unsigned char> exifBody(qint64 size)
{
    std::vector<unsigned char> body(static_cast<size_t>(size));
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<unsigned char>(1 + i % 251);
    body[0] = body[1] = 'M';
    return body;
}

// A small grey baseline JPEG whose frame header declares side x side.
QByteArray claimingBaselineJpeg(int side)
{
    QImage picture(64, 64, QImage::Format_Grayscale8);
    for (int y = 0; y < 64; ++y)
        std::memset(picture.scanLine(y), (y / 8) * 30, 64);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "jpeg"))
        return QByteArray();
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    if (frame < 0)
        return QByteArray();
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = char(side >> 8);
        bytes[at + 1] = char(side & 0xff);
    }
    return bytes;
}

// The files the weighing of texts, profiles, picture data and scans is
// measured on.
int makeWeighing(const QString& dir)
{
    const std::vector<unsigned char> text = deflatedText(7900 * 1000);
    const std::vector<unsigned char> ztxt = textBody("zTXt", text);
    const std::vector<unsigned char> itxt = textBody("iTXt", text);
    bool ok = writeChunksPng(dir + "/ztxt-after-90.png", "zTXt", 0, 90, ztxt)
        && writeChunksPng(dir + "/ztxt-after-300.png", "zTXt", 0, 300, ztxt)
        && writeChunksPng(dir + "/itxt-after-90.png", "iTXt", 0, 90, itxt)
        && writeChunksPng(dir + "/itxt-after-300.png", "iTXt", 0, 300, itxt)
        && writeChunksPng(dir + "/ztxt-before-60.png", "zTXt", 60, 0, ztxt)
        && writeChunksPng(dir + "/ztxt-before-90.png", "zTXt", 90, 0, ztxt)
        && writeChunksPng(dir + "/ztxt-within.png", "zTXt", 4, 4, ztxt)
        && writeChunksPng(dir + "/ztxt-badcrc.png", "zTXt", 45, 45, ztxt, true)
        && writeMetadataPng(dir + "/iccp-300.png", "iCCP", 300, shortProfileStream(qint64(4400) * 1024))
        && writeChunksPng(dir + "/idat-2g.png", "tEXt", 0, 0, {}, false, qint64(2) * 1000 * 1000 * 1000)
        && writeChunksPng(dir + "/exif-64m.png", "eXIf", 1, 0, exifBody(qint64(64) * 1000 * 1000))
        && writeBytes(dir + "/scans-499.jpg", manyScansJpeg(8000, 499, 1))
        && writeBytes(dir + "/scans-500.jpg", manyScansJpeg(8000, 500, 1))
        && writeBytes(dir + "/scans-32.jpg", manyScansJpeg(8000, 32, 1))
        && writeBytes(dir + "/cmykscans-499.jpg", manyScansJpeg(8000, 499, 4))
        && writeBytes(dir + "/cmykscans-32.jpg", manyScansJpeg(8000, 32, 4))
        && writeBytes(dir + "/huge-65500.jpg", manyScansJpeg(65500, 2, 1))
        && writeBytes(dir + "/huge-65500-baseline.jpg", claimingBaselineJpeg(65500));
    for (const char* name : {"ztxt-after-90.png", "ztxt-after-300.png", "itxt-after-90.png", "itxt-after-300.png",
                             "ztxt-before-60.png", "ztxt-before-90.png", "ztxt-within.png", "ztxt-badcrc.png",
                             "iccp-300.png", "idat-2g.png", "exif-64m.png", "scans-499.jpg", "scans-500.jpg",
                             "scans-32.jpg", "cmykscans-499.jpg", "cmykscans-32.jpg", "huge-65500.jpg",
                             "huge-65500-baseline.jpg"})
        out << name << ": " << QFileInfo(dir + "/" + name).size() << " bytes\n";
    return ok ? 0 : 1;
}

// Every arrangement of the tests' generator, within its bound and just
// past it, named payload-level-carrier.
int makeComposed(const QString& dir)
{
    bool ok = true;
    QList<QPair<QString, QStringList>> all = hostile::arrangements();
    all += hostile::streamArrangements();
    for (const auto& [payload, carriers] : all)
        for (const bool past : {false, true})
            for (const QString& carrier : carriers) {
                const hostile::Composed made = hostile::compose(payload, past, carrier);
                const QString name = QString("%1-%2-%3.%4")
                                         .arg(QString(payload).replace(' ', '-'), past ? "past" : "within", carrier,
                                              made.suffix);
                ok = writeBytes(dir + "/" + name, made.bytes) && ok;
                out << name << ": " << made.bytes.size() << " bytes\n";
            }
    return ok ? 0 : 1;
}

// The generator's carriers of bytes read again and again, by name.
int makeBudget(const QString& dir)
{
    bool ok = true;
    for (const QString& carrier : hostile::budgetCarriers()) {
        const hostile::BudgetCarrier made = hostile::composeBudget(carrier);
        const QString name = QString(carrier).replace(' ', '-') + "." + made.suffix;
        ok = writeBytes(dir + "/" + name, made.bytes) && ok;
        out << name << ": " << made.bytes.size() << " bytes\n";
    }
    return ok ? 0 : 1;
}

// Bytes the process's reads delivered, from the disk or its cache.
qint64 bytesDelivered()
{
    return processIoCount("rchar");
}

// A PNG chunk in memory.
QByteArray pngChunk(const char* type, const QByteArray& body)
{
    QByteArray bytes(4, 0);
    qToBigEndian(quint32(body.size()), bytes.data());
    bytes += QByteArray(type, 4) + body;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()));
    QByteArray sum(4, 0);
    qToBigEndian(quint32(crc), sum.data());
    return bytes + sum;
}

// A zlib stream of rows followed by zeros zero bytes, made in no time
// however many: after a full flush deflate packs each equal piece the same.
QByteArray rowsThenZeros(const QByteArray& rows, qint64 zeros)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray buffer(8 << 20, Qt::Uninitialized);
    const auto pack = [&](const QByteArray& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        QByteArray packed;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            packed += buffer.left(buffer.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
        return packed;
    };
    QByteArray stream("\x78\xda", 2);
    stream += pack(rows, Z_FULL_FLUSH);
    const qint64 piece = 64 << 20;
    const QByteArray whole = zeros >= piece ? pack(QByteArray(piece, 0), Z_FULL_FLUSH) : QByteArray();
    for (qint64 n = 0; n < zeros / piece; ++n)
        stream += whole;
    stream += pack(QByteArray(zeros % piece, 0), Z_FINISH);
    deflateEnd(&z);
    // Adler-32 of zeros: the first sum stays, the second grows by it each byte.
    const uLong rowsSum = adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()));
    const uLong zerosSum = (uLong((zeros % 65521)) << 16) | 1u;
    QByteArray sum(4, 0);
    qToBigEndian(quint32(adler32_combine64(rowsSum, zerosSum, zeros)), sum.data());
    return stream + sum;
}

// A side x side PNG, grey or (palette) of four colours, with the chunks
// given before its picture data and after them, and tail zero bytes after
// its last row in the same stream, in chunks of 1 MB.
QByteArray carrierPng(int side, bool palette, const QList<QByteArray>& before, const QList<QByteArray>& after,
                      qint64 tail = 0)
{
    QByteArray header(13, 0);
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8;
    header[9] = palette ? 3 : 0;
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header);
    if (palette)
        bytes += pngChunk("PLTE", QByteArray("\xc8\x1e\x1e\x1e\xc8\x1e\x1e\x1e\xc8\xff\xff\xff", 12));
    for (const QByteArray& chunk : before)
        bytes += chunk;
    QByteArray rows;
    for (int y = 0; y < side; ++y) {
        rows += char(0);
        for (int x = 0; x < side; ++x)
            rows += char(palette ? (x / 4 + y / 4) % 4 : (x * 13 + y * 7) & 0xff);
    }
    const QByteArray stream = rowsThenZeros(rows, tail);
    for (qsizetype at = 0; at < stream.size(); at += 1 << 20)
        bytes += pngChunk("IDAT", stream.mid(at, 1 << 20));
    for (const QByteArray& chunk : after)
        bytes += chunk;
    return bytes + pngChunk("IEND", QByteArray());
}

// An ICO of one entry holding the PNG.
QByteArray icoOf(const QByteArray& png, int side)
{
    QByteArray bytes("\0\0\1\0\1\0", 6);
    QByteArray entry(16, 0);
    entry[0] = char(side >= 256 ? 0 : side);
    entry[1] = char(side >= 256 ? 0 : side);
    qToLittleEndian(quint16(1), entry.data() + 4);
    qToLittleEndian(quint16(32), entry.data() + 6);
    qToLittleEndian(quint32(png.size()), entry.data() + 8);
    qToLittleEndian(quint32(22), entry.data() + 12);
    return bytes + entry + png;
}

// An ICNS of one 256 x 256 PNG entry.
QByteArray icnsOf(const QByteArray& png)
{
    QByteArray entry("ic08", 4);
    QByteArray length(4, 0);
    qToBigEndian(quint32(png.size() + 8), length.data());
    entry += length + png;
    qToBigEndian(quint32(entry.size() + 8), length.data());
    return QByteArray("icns", 4) + length + entry;
}

// A WebP of 64 x 64 carrying an ICC profile of about bytes: sRGB's own,
// padded past its tags.
QByteArray webpWithProfile(qint64 bytes)
{
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    profile += QByteArray(bytes - profile.size(), 0);
    qToBigEndian(quint32(profile.size()), profile.data());
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 4 == 3 ? 255 : uint8_t(i * 3);
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeRGBA(rgba.data(), 64, 64, 64 * 4, 90, &encoded);
    WebPData image{encoded, size};
    WebPData icc{reinterpret_cast<const uint8_t*>(profile.constData()), size_t(profile.size())};
    WebPMux* mux = WebPMuxNew();
    WebPMuxSetImage(mux, &image, 1);
    WebPMuxSetChunk(mux, "ICCP", &icc, 1);
    WebPData assembled{};
    WebPMuxAssemble(mux, &assembled);
    const QByteArray file(reinterpret_cast<const char*>(assembled.bytes), qsizetype(assembled.size));
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    WebPFree(encoded);
    return file;
}

// A JPEG of 64 x 64 with count comments of 64 KB each after its start.
QByteArray jpegWithComments(int count)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "jpeg"))
        return QByteArray();
    QByteArray comment(65533, Qt::Uninitialized);
    for (qsizetype i = 0; i < comment.size(); ++i)
        comment[i] = char('a' + (i * 7 + i / 26) % 26);
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += jpegMarker(0xfe, comment);
    return bytes.left(2) + comments + bytes.mid(2);
}

QByteArray asBytes(const std::vector<unsigned char>& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// The same payloads in other carriers and arrangements, each in a folder of
// its own for the batch: texts in a PNG inside an ICO and an ICNS, a tail
// past the last row of a PNG inside an ICO and of a palette PNG, scans
// behind a stray byte, texts with wrong sums, crowds of 8, a large profile.
int makeCarriers(const QString& dir)
{
    const QByteArray text = pngChunk("zTXt", asBytes(textBody("zTXt", deflatedText(7900 * 1000))));
    QByteArray damagedStream = asBytes(deflatedText(7900 * 1000));
    damagedStream[damagedStream.size() - 1] = char(damagedStream.at(damagedStream.size() - 1) ^ 0x5a);
    const QByteArray damaged = pngChunk("zTXt", asBytes(textBody("zTXt", std::vector<unsigned char>(
                                                                               damagedStream.begin(), damagedStream.end()))));
    const qint64 tail = qint64(8) * 1024 * 1024 * 1024;
    const QList<QPair<QString, QByteArray>> files = {
        {"icns-texts/texts.icns", icnsOf(carrierPng(256, false, QList<QByteArray>(100, text), {}))},
        {"ico-texts/texts.ico", icoOf(carrierPng(16, false, QList<QByteArray>(100, text), {}), 16)},
        {"ico-tail/tail.ico", icoOf(carrierPng(16, false, {}, {}, tail), 16)},
        {"stray/stray.jpg", QByteArray("\xff\xd8\x00", 3) + manyScansJpeg(8000, 3000, 4).mid(2)},
        {"damaged/damaged.png", carrierPng(16, false, {}, QList<QByteArray>(1200, damaged))},
        {"palette-tail/tail.png", carrierPng(16, true, {}, {}, tail)},
        {"profile/profile.webp", webpWithProfile(30 * 1000 * 1000)},
    };
    bool ok = true;
    for (const auto& [name, bytes] : files) {
        ok = ok && QDir().mkpath(QFileInfo(dir + "/" + name).path()) && writeBytes(dir + "/" + name, bytes);
        out << name << ": " << bytes.size() << " bytes\n";
    }
    QDir().mkpath(dir + "/crowd-png");
    QDir().mkpath(dir + "/crowd-jpeg");
    const QByteArray texts = carrierPng(16, false, QList<QByteArray>(7, text), {});
    const QByteArray comments = jpegWithComments(300);
    for (int i = 0; i < 8; ++i) {
        ok = ok && writeBytes(dir + QString("/crowd-png/%1.png").arg(i), texts)
            && writeBytes(dir + QString("/crowd-jpeg/%1.jpg").arg(i), comments);
    }
    out << "crowd-png: 8 x " << texts.size() << " bytes\ncrowd-jpeg: 8 x " << comments.size() << " bytes\n";
    return ok ? 0 : 1;
}

int make(const QString& dir)
{
    // canvas8.webp stays just within the animation bound, so it is converted:
    // for the stop within long frames.
    // canvas7.webp is a real 268-megapixel picture of 7 frames: within the bound too.
    const bool ok = writeHugePng(dir + "/huge.png", 23100) && writeHugeCanvasWebp(dir + "/canvas.webp", 16383, 300)
        && writeHugeCanvasWebp(dir + "/canvas7.webp", 16383, 7) && writeHugeCanvasWebp(dir + "/canvas8.webp", 16383, 8)
        && writeManyFramesGif(dir + "/frames.gif", 4000, 2000);
    for (const char* name : {"huge.png", "canvas.webp", "canvas7.webp", "canvas8.webp", "frames.gif"})
        out << name << ": " << QFileInfo(dir + "/" + name).size() << " bytes\n";
    return ok ? 0 : 1;
}

// The long BMP as reported, 2 478 bytes whose 4-bit picture says 73 x 1 048 576
// (the rows past the file's end missing), and a 24-megapixel photo.
int makeLarge(const QString& dir)
{
    const int width = 73, height = 1048576;
    const qint64 rowBytes = ((qint64(width) * 4 + 31) / 32) * 4;
    const qint64 dataOffset = 14 + 40 + 16 * 4;
    QByteArray bmp = "BM" + hostile::le32(quint32(dataOffset + rowBytes * height)) + hostile::le32(0)
        + hostile::le32(quint32(dataOffset));
    bmp += hostile::le32(40) + hostile::le32(width) + hostile::le32(height) + hostile::le16(1) + hostile::le16(4)
        + hostile::le32(0) + hostile::le32(quint32(rowBytes * height)) + hostile::le32(2835) + hostile::le32(2835)
        + hostile::le32(16) + hostile::le32(0);
    for (int i = 0; i < 16; ++i)
        bmp += QByteArray(1, char(i * 16)) + char(255 - i * 16) + char((i * 97) % 256) + '\0';
    bmp += hostile::letters(2478 - bmp.size());
    const bool ok = writeBytes(dir + "/long.bmp", bmp) && makePhoto(6000, 4000).save(dir + "/photo24.jpg", "JPEG", 92);
    for (const char* name : {"long.bmp", "photo24.jpg"})
        out << name << ": " << QFileInfo(dir + "/" + name).size() << " bytes\n";
    return ok ? 0 : 1;
}

int makeCanvas(const QString& path, int side, int frames)
{
    const bool ok = path.endsWith(QLatin1String(".gif")) ? writeManyFramesGif(path, side, frames)
                                                         : writeHugeCanvasWebp(path, side, frames);
    out << path << ": " << QFileInfo(path).size() << " bytes\n";
    return ok ? 0 : 1;
}

int thumb(const QString& file)
{
    QElapsedTimer clock;
    clock.start();
    IQImageThumbThread job(file, 0, QSize(240, 240));
    QSize original;
    const QImage editing = job.readImage(file, QSize(240, 240), &original);
    out << "editing-screen thumbnail " << editing.width() << "x" << editing.height() << " in " << clock.restart()
        << " ms\n";
    const QImage browser = IQImageFileItem(file).scaledImage(QSize(160, 160));
    out << "browser thumbnail " << browser.width() << "x" << browser.height() << " in " << clock.elapsed() << " ms\n";
    return editing.isNull() || browser.isNull() ? 1 : 0;
}

// What the thumbnail jobs did before: Qt's reader with a scaled size, which
// the VovU reader meets by decoding the whole canvas and shrinking it.
int thumbThroughReader(const QString& file)
{
    QElapsedTimer clock;
    clock.start();
    QImageReader reader(file);
    reader.setScaledSize(reader.size().scaled(QSize(240, 240), Qt::KeepAspectRatio));
    const QImage image = reader.read();
    out << "reader thumbnail " << image.width() << "x" << image.height() << " in " << clock.elapsed() << " ms\n";
    return image.isNull() ? 1 : 0;
}

// Processor time the calling thread has used, in ms.
qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The worst delay of a 10 ms timer over the given time: what a key press or a
// click would wait for; also how many delays were over 50 ms. On a busy
// machine much of a delay is waiting for a processor, so the most processor
// time the GUI thread itself used within one delay is given as well. On a
// virtual machine that reports no stolen time, time the host held the
// processor counts there too: a sampling profiler tells the program's own.
QString worstInputLag(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0, lastCpu = threadCpuMs(), worstBusy = 0, worstBusyAt = 0;
    int stalls = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = threadCpuMs();
        worst = qMax(worst, now - last - 10);
        if (cpu - lastCpu > worstBusy) {
            worstBusy = cpu - lastCpu;
            worstBusyAt = now;
        }
        stalls += now - last - 10 > 50 ? 1 : 0;
        last = now;
        lastCpu = cpu;
    });
    tick.start(10);
    QTest::qWait(seconds * 1000);
    return QStringLiteral("%1 ms (%2 over 50 ms; GUI thread busy at most %3 ms of one delay, at %4 ms)")
        .arg(worst)
        .arg(stalls)
        .arg(worstBusy)
        .arg(worstBusyAt);
}

// The calling thread's time on a processor and waiting in the run queue, in
// ms (the kernel's schedstat): whatever else of a delay it spent asleep,
// waiting for a lock, a disk or the timer.
QPair<qint64, qint64> threadSchedMs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {0, 0};
    const QList<QByteArray> fields = stat.readAll().split(' ');
    if (fields.size() < 2)
        return {0, 0};
    return {fields[0].toLongLong() / 1000000, fields[1].toLongLong() / 1000000};
}

// The worst delay of a 10 ms timer from its start until report: what a key
// press or a click would wait for while something else goes on. A loaded
// machine delays the GUI thread by keeping it from a processor; the worst
// time it slept within one delay past the timer's own 10 ms is what it
// waited for besides (a lock, a read).
class LagProbe
{
public:
    LagProbe()
    {
        clock.start();
        lastSched = threadSchedMs();
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            const QPair<qint64, qint64> sched = threadSchedMs();
            worst = qMax(worst, now - last - 10);
            stalls += now - last - 10 > 50 ? 1 : 0;
            const qint64 ran = sched.first - lastSched.first;
            const qint64 asleep = (now - last) - ran - (sched.second - lastSched.second);
            worstAsleep = qMax(worstAsleep, asleep - 10);
            worstBusy = qMax(worstBusy, ran);
            last = now;
            lastSched = sched;
        });
        tick.start(10);
    }
    QString report()
    {
        // A stall still going on counts up to now.
        worst = qMax(worst, clock.elapsed() - last - 10);
        const QPair<qint64, qint64> sched = threadSchedMs();
        worstBusy = qMax(worstBusy, sched.first - lastSched.first);
        return QStringLiteral("%1 ms (%2 over 50 ms; the GUI thread ran at most %4 ms of one delay and "
                              "waited besides at most %3 ms)")
            .arg(worst)
            .arg(stalls)
            .arg(worstAsleep)
            .arg(worstBusy);
    }
    // The most processor time the GUI thread used within one delay: its own
    // work, whatever the machine's load added by keeping it waiting.
    qint64 busy() const { return worstBusy; }

private:
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 worst = 0;
    qint64 worstAsleep = 0;
    qint64 worstBusy = 0;
    QPair<qint64, qint64> lastSched;
    int stalls = 0;
};

// Samples every 2 ms, from a thread of its own, what the thread that made it
// (the GUI thread) is blocked in: the longest stretch it spent in one futex
// wait, and the futex's address with what holds that address (a library's
// own data, such as the C library's heap lock, or a lock in the heap).
class FutexWatch
{
public:
    FutexWatch()
        : path(QStringLiteral("/proc/self/task/%1/syscall").arg(long(::syscall(SYS_gettid))).toStdString())
    {
        sampler = std::thread([this] { sample(); });
    }
    ~FutexWatch() { finish(); }
    void finish()
    {
        running = false;
        if (sampler.joinable())
            sampler.join();
    }
    QString report()
    {
        finish();
        QString where = QStringLiteral("no futex wait");
        if (worstAddress) {
            Dl_info info{};
            const bool named = dladdr(reinterpret_cast<void*>(worstAddress), &info) != 0 && info.dli_fname;
            where = QStringLiteral("futex 0x%1 (%2%3)")
                        .arg(worstAddress, 0, 16)
                        .arg(named ? QStringLiteral("%1 at 0x%2")
                                         .arg(QString::fromLocal8Bit(info.dli_fname))
                                         .arg(worstAddress - quintptr(info.dli_fbase), 0, 16)
                                   : QStringLiteral("the heap"))
                        .arg(named && info.dli_sname ? QStringLiteral(", near ") + QString::fromLatin1(info.dli_sname)
                                                    : QString());
        }
        return QStringLiteral("longest futex wait of the GUI thread %1 ms, %2 ms in, on %3; longest "
                              "uninterruptible sleep (a kernel lock, a page in) %4 ms")
            .arg(worstMs)
            .arg(worstAt)
            .arg(where)
            .arg(worstBlockedMs);
    }

private:
    void sample()
    {
        QElapsedTimer clock;
        clock.start();
        quintptr address = 0;
        qint64 since = 0;
        while (running) {
            std::FILE* file = std::fopen(path.c_str(), "r");
            char line[256] = {};
            if (file) {
                if (!std::fgets(line, sizeof line, file))
                    line[0] = 0;
                std::fclose(file);
            }
            long number = -1;
            unsigned long long first = 0;
            const bool inFutex = std::sscanf(line, "%ld 0x%llx", &number, &first) == 2 && number == SYS_futex;
            const qint64 now = clock.elapsed();
            if (inFutex && quintptr(first) == address) {
                if (now - since > worstMs) {
                    worstMs = now - since;
                    worstAddress = address;
                    worstAt = since;
                }
            } else {
                address = inFutex ? quintptr(first) : 0;
                since = now;
            }
            // Field 3 of stat: D while asleep on something the kernel does not let a signal break.
            char state = 0;
            if (std::FILE* stat = std::fopen(statPath.c_str(), "r")) {
                char text[512] = {};
                if (std::fgets(text, sizeof text, stat)) {
                    if (const char* close = std::strrchr(text, ')'); close && close[1] == ' ')
                        state = close[2];
                }
                std::fclose(stat);
            }
            if (state == 'D') {
                worstBlockedMs = qMax(worstBlockedMs, now - blockedSince);
            } else {
                blockedSince = now;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string path;
    std::string statPath = path.substr(0, path.size() - 7) + "stat";
    std::thread sampler;
    std::atomic<bool> running{true};
    qint64 worstMs = 0;
    quintptr worstAddress = 0;
    qint64 worstAt = 0;
    qint64 worstBlockedMs = 0;
    qint64 blockedSince = 0;
};

// Waits up to seconds for done, with the event loop running.
template<typename Done>
bool waitFor(Done done, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000)
        QTest::qWait(20);
    return done();
}

int facts(const QString& file, int seconds)
{
    FileInfoFrame info;
    info.resize(320, 700);
    info.show();
    QTest::qWait(200);
    LagProbe probe;
    QElapsedTimer clock;
    clock.start();
    info.setFile(file);
    out << "setFile returned after " << clock.elapsed() << " ms\n";
    // The size row, found by its text ("W x H pixels") once it is there.
    const QRegularExpression sizeRow(QStringLiteral("^\\d+ x \\d+ "));
    QString size;
    const bool arrived = waitFor(
        [&] {
            for (QLabel* label : info.findChildren<QLabel*>()) {
                if (sizeRow.match(label->text()).hasMatch()) {
                    size = label->text();
                    return true;
                }
            }
            return false;
        },
        seconds);
    out << "size row " << (arrived ? size : QStringLiteral("not arrived")) << " after " << clock.elapsed() << " ms\n";
    QTest::qWait(qMax(0, seconds * 1000 - int(clock.elapsed())));
    if (qEnvironmentVariableIsSet("SHOT"))
        info.grab().save(qEnvironmentVariable("SHOT"));
    const auto* message = info.findChild<QCanvasMessage*>();
    out << "preview says: " << (message && message->isVisibleTo(&info) ? message->text() : QStringLiteral("-"))
        << "\nworst input lag " << probe.report() << "\n";
    return 0;
}

int grid(const QString& file, int seconds)
{
    IQThumbsViewer grid;
    grid.setErrorIcon(QStringLiteral(":/gx/icon/icon_loading_error.png"));
    grid.resize(600, 400);
    grid.show();
    QTest::qWait(200);
    LagProbe probe;
    QElapsedTimer clock;
    clock.start();
    grid.addItems({std::make_shared<IQImageFileItem>(file)});
    out << "addItems returned after " << clock.elapsed() << " ms\n";
    const QStandardItem* row = grid.standardItem(0);
    const bool loaded = waitFor([&] { return row->data(ThumbLoadedRole).toBool(); }, seconds);
    out << "thumbnail " << (loaded ? "in" : "not in") << " after " << clock.elapsed() << " ms; tool tip: "
        << row->toolTip().replace(QLatin1Char('\n'), QLatin1String(" / ")) << "\nworst input lag "
        << probe.report() << "\n";
    return 0;
}

int forecast(const QString& format, const QString& shot, const QStringList& files)
{
    if (qEnvironmentVariableIntValue("STYLE") > 0) {
        QFile sheet(QStringLiteral(":/qss/psblack.css"));
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance());
    dialog.findChild<QComboBox*>(QStringLiteral("formatComboBox"))->setCurrentText(format);
    dialog.show();
    QTest::qWait(200);
    LagProbe probe;
    QElapsedTimer clock;
    clock.start();
    dialog.setFiles(files);
    out << "setFiles returned after " << clock.elapsed() << " ms\n";
    // The user picks other formats while the rows come.
    auto* formats = dialog.findChild<QComboBox*>(QStringLiteral("formatComboBox"));
    QTimer switching;
    QObject::connect(&switching, &QTimer::timeout, [&] {
        if (dialog.isForecasting())
            formats->setCurrentIndex((formats->currentIndex() + 1) % formats->count());
    });
    if (qEnvironmentVariableIntValue("SWITCH") > 0)
        switching.start(qEnvironmentVariableIntValue("SWITCH"));
    // A plain event loop, as the dialog's own exec() runs.
    QEventLoop loop;
    QObject::connect(&dialog, &IQBatchDialog::forecastShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (dialog.isForecasting())
        loop.exec();
    out << "forecast " << (dialog.isForecasting() ? "not whole" : "whole") << " after " << clock.elapsed() << " ms\n";
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    out << "worst input lag " << probe.report() << "\n";
    const QAbstractItemModel* model = dialog.findChild<QTableView*>(QStringLiteral("tableView"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString() << " | " << model->index(row, 2).data().toString() << "\n";
    if (shot != QLatin1String("-"))
        dialog.grab().save(shot);
    return 0;
}

int lockWait(const QStringList& files)
{
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance());
    dialog.show();
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    dialog.setFiles(files);
    qint64 worst = 0;
    int reads = 0, over20 = 0, over50 = 0;
    QTimer reading;
    QObject::connect(&reading, &QTimer::timeout, [&] {
        QElapsedTimer one;
        one.start();
        QImageReader reader(QStringLiteral(":/qss/psblack/checkbox_checked.png"));
        if (reader.read().isNull())
            return;
        const qint64 ms = one.elapsed();
        worst = qMax(worst, ms);
        ++reads;
        over20 += ms > 20 ? 1 : 0;
        over50 += ms > 50 ? 1 : 0;
    });
    reading.start(10);
    QEventLoop loop;
    QObject::connect(&dialog, &IQBatchDialog::forecastShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (dialog.isForecasting())
        loop.exec();
    out << "forecast " << (dialog.isForecasting() ? "not whole" : "whole") << " after " << clock.elapsed() << " ms; "
        << reads << " style image reads on the GUI thread, the longest " << worst << " ms (" << over20
        << " over 20 ms, " << over50 << " over 50 ms)\n";
    return 0;
}

int open(const QString& file, int seconds)
{
    IQEditingFrame frame;
    frame.resize(1200, 800);
    frame.show();
    QTest::qWait(200);
    LagProbe probe;
    QElapsedTimer clock;
    clock.start();
    QSignalSpy changed(&frame, &IQEditingFrame::imageChanged);
    frame.loadFiles({file}, 0);
    if (changed.isEmpty())
        changed.wait(seconds * 1000);
    out << "read finished after " << clock.elapsed() << " ms; canvas says: "
        << (frame.canvasMessageText().isEmpty() ? QStringLiteral("-") : frame.canvasMessageText()) << "\n";
    auto* strip = frame.findChild<QListWidget*>("fileListWidget");
    waitFor([&] { return strip->item(0)->toolTip().contains(QLatin1Char('\n')); }, seconds);
    out << "thumbnail tool tip: " << strip->item(0)->toolTip().replace(QLatin1Char('\n'), QLatin1String(" / "))
        << "\nworst input lag " << probe.report() << "\n";
    changed.clear();
    return 0;
}

// Resident memory of this process and its peak since the last reset, in MB.
QPair<qint64, qint64> residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {0, 0};
    qint64 now = 0, peak = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1 && fields[0] == "VmRSS:")
            now = fields[1].toLongLong() / 1024;
        if (fields.size() > 1 && fields[0] == "VmHWM:")
            peak = fields[1].toLongLong() / 1024;
    }
    return {now, peak};
}

void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// COUNT photos of 320 x 240 (written once into DIR) handed to the editing
// screen at once, as the browser's Convert All Images does: how long
// loadFiles held the GUI thread, when every thumbnail was in, the worst
// input lag and the GUI thread's longest busy stretch meanwhile.
int stripFiles(const QString& dirPath, int count, int seconds)
{
    QDir dir(dirPath);
    dir.mkpath(QStringLiteral("."));
    const QImage photo = makePhoto(320, 240);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path) && !photo.save(path, "JPEG", 85))
            return 1;
        files.append(path);
    }
    IQEditingFrame frame;
    frame.resize(1366, 768);
    frame.show();
    QTest::qWait(300);
    LagProbe probe;
    QElapsedTimer clock;
    clock.start();
    // SHOT=path.png: the whole screen SHOT_MS after the files were handed over.
    QTimer shot;
    shot.setSingleShot(true);
    QObject::connect(&shot, &QTimer::timeout, [] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("SHOT"));
    });
    if (qEnvironmentVariableIsSet("SHOT"))
        shot.start(qEnvironmentVariableIntValue("SHOT_MS"));
    frame.loadFiles(files, 0);
    out << count << " files: loadFiles returned after " << clock.elapsed() << " ms\n";
    auto* list = frame.findChild<QListWidget*>(QStringLiteral("fileListWidget"));
    // Thumbnails come about in strip order; a row is in once its tool tip gives the size.
    int in = 0;
    waitFor(
        [&] {
            while (in < list->count() && list->item(in)->toolTip().contains(QLatin1Char('\n')))
                ++in;
            return in == list->count();
        },
        seconds);
    out << in << " thumbnails in after " << clock.elapsed() << " ms\nworst input lag " << probe.report() << "\n";
    // The picture of the screen is taken even when the thumbnails were quicker.
    if (shot.isActive())
        QTest::qWait(int(shot.remainingTime()) + 200);
    return in == count ? 0 : 1;
}

// The before/after button held and let go, and the rotation switched between
// right and none, on FILE shown in the editing screen with its resize to
// `width` on (off for 0): for each, the worst input lag and the GUI thread's longest
// busy stretch until the new picture is shown, and the peak memory over what
// the screen held with the picture read once.
int toggle(const QString& file, int rounds, int width)
{
    IQEditingFrame frame;
    frame.resize(1366, 768);
    frame.show();
    QTest::qWait(300);
    QSignalSpy changed(&frame, &IQEditingFrame::imageChanged);
    frame.loadFiles({file}, 0);
    if (changed.isEmpty())
        changed.wait(120000);
    if (changed.isEmpty() || frame.image().isNull()) {
        out << "not shown\n";
        return 1;
    }
    changed.clear();
    const QImage read = frame.image();
    const qint64 pictureMb = read.sizeInBytes() / (1024 * 1024);
    IQConvertSettings* s = frame.convertSettings();
    s->resizeEnabled = width > 0;
    s->resizeMode = 0;
    s->resizeWidth = width;
    s->rotateEnabled = true;
    frame.optionPanel()->setSettings(s);
    emit frame.optionPanel()->settingsChanged(ConvertModule::Resize);
    // Shown picture: the one the render of the resize put there, once it is there.
    const auto shownAfter = [&](qint64 before, int ms) {
        QElapsedTimer wait;
        wait.start();
        while (frame.image().cacheKey() == before && wait.elapsed() < ms)
            QTest::qWait(10);
        return frame.image().cacheKey() != before;
    };
    shownAfter(read.cacheKey(), 20000);
    QTest::qWait(1500);
    const qint64 restMb = residentMb().first;
    out << "picture " << read.width() << " x " << read.height() << ", " << pictureMb << " MB as read; resident "
        << restMb << " MB with it shown\n";
    resetPeakResident();

    auto* before = frame.findChild<QToolButton*>(QStringLiteral("baButn"));
    auto* rotate = frame.optionPanel()->findChild<IQRotateFrame*>();
    auto* right = rotate ? rotate->findChild<QRadioButton*>(QStringLiteral("radioButton_3")) : nullptr;
    auto* none = rotate ? rotate->findChild<QRadioButton*>(QStringLiteral("radioButton_1")) : nullptr;
    if (!before || !right || !none)
        return 1;
    for (int i = 0; i < rounds; ++i) {
        {
            LagProbe probe;
            QElapsedTimer clock;
            clock.start();
            QTest::mousePress(before, Qt::LeftButton);
            QTest::qWait(400);
            const qint64 original = frame.image().cacheKey();
            QTest::mouseRelease(before, Qt::LeftButton);
            const bool shown = shownAfter(original, 20000);
            const qint64 ms = clock.elapsed();
            QTest::qWait(300);
            out << "before/after: converted " << (shown ? "shown" : "not shown") << " after " << ms
                << " ms; worst input lag " << probe.report() << "\n";
        }
        QTest::qWait(400);
        {
            LagProbe probe;
            QElapsedTimer clock;
            clock.start();
            const qint64 shownKey = frame.image().cacheKey();
            (i % 2 ? none : right)->click();
            const bool shown = shownAfter(shownKey, 20000);
            const qint64 ms = clock.elapsed();
            QTest::qWait(300);
            out << "rotate " << (i % 2 ? "none" : "right") << ": " << (shown ? "shown" : "not shown") << " after "
                << ms << " ms; worst input lag " << probe.report() << "\n";
        }
        QTest::qWait(400);
    }
    const QPair<qint64, qint64> memory = residentMb();
    out << "resident " << memory.first << " MB, peak " << memory.second << " MB: " << (memory.second - restMb)
        << " MB over the resident with the picture shown (the picture as read: " << pictureMb << " MB)\n";
    return 0;
}

// Counts frames without keeping them: a spy would hold every frame shown.
struct FrameCounter
{
    explicit FrameCounter(GraphicsImageViewer* viewer)
    {
        QObject::connect(viewer, &GraphicsImageViewer::frameChanged, viewer, [this] { ++count; });
    }
    int count = 0;
};

int edit(const QString& file, int playSeconds)
{
    IQEditingFrame frame;
    frame.resize(1200, 800);
    frame.show();
    QSignalSpy changed(&frame, &IQEditingFrame::imageChanged);
    QElapsedTimer clock;
    clock.start();
    frame.loadFiles({file}, 0);
    if (changed.isEmpty()) // the read may finish inside loadFiles
        changed.wait(120000);
    const bool shown = !changed.isEmpty();
    const QSize size = shown ? changed.first().first().value<QImage>().size() : QSize();
    changed.clear(); // the screen's own copies are what counts
    out << "shown " << size.width() << "x" << size.height() << " after " << clock.elapsed() << " ms\n";
    // RESIZE=width: the resize to that width and a border on, as a user previewing the frames would.
    if (const int width = qEnvironmentVariableIntValue("RESIZE"); width > 0) {
        IQConvertSettings* s = frame.convertSettings();
        s->resizeEnabled = true;
        s->resizeMode = 0;
        s->resizeWidth = width;
        s->borderEnabled = true;
        s->borderWidth = 4;
        frame.optionPanel()->setSettings(s);
        emit frame.optionPanel()->settingsChanged(ConvertModule::Resize);
    }
    if (playSeconds > 0) {
        FrameCounter frames(frame.findChild<GraphicsImageViewer*>());
        out << "worst input lag " << worstInputLag(playSeconds) << ", " << frames.count << " frames shown, the last "
            << frame.imageViewer()->currentImage().width() << "x" << frame.imageViewer()->currentImage().height()
            << "\n";
        return shown ? 0 : 1;
    }
    // Let the thumbnail and any preview finish before the peak is read.
    QTest::qWait(3000);
    return shown ? 0 : 1;
}

// Clicks on the paused animation FILE in the editing screen: the previous
// frame CLICKS times, then as many seeks, to the middle frame and to the
// first in turn. Each waits until the screen shows the frame asked for.
int step(const QString& file, int clicks)
{
    IQEditingFrame frame;
    frame.resize(1200, 800);
    frame.show();
    QSignalSpy changed(&frame, &IQEditingFrame::imageChanged);
    frame.loadFiles({file}, 0);
    if (changed.isEmpty())
        changed.wait(600000);
    auto* viewer = frame.findChild<GraphicsImageViewer*>();
    auto* pause = frame.findChild<QPushButton*>(QStringLiteral("pauseButton"));
    auto* previous = frame.findChild<QPushButton*>(QStringLiteral("prevFrameButton"));
    auto* position = frame.findChild<QLabel*>(QStringLiteral("positionLabel"));
    auto* widget = frame.imageViewer();
    if (changed.isEmpty() || !viewer || !pause || !previous || !position || !widget)
        return 1;
    int shownFrame = -1;
    QObject::connect(viewer, &GraphicsImageViewer::frameChanged, viewer, [&](int number) { shownFrame = number; });
    waitFor([&] { return shownFrame >= 0; }, 600);
    pause->click();
    // Let the frame decoded ahead come in, so the clicks start from rest.
    QTest::qWait(3000);
    auto* seekBar = frame.findChild<QSlider*>(QStringLiteral("seekBar"));
    const int frames = seekBar ? seekBar->maximum() + 1 : 1;
    out << file << ": " << widget->currentImage().width() << "x" << widget->currentImage().height()
        << ", paused at frame " << shownFrame + 1 << "\n";
    for (int click = 0; click < 2 * clicks; ++click) {
        const bool seek = click >= clicks;
        const int from = shownFrame;
        const int wanted = seek ? ((click - clicks) % 2 == 0 ? frames / 2 : 0) : (from > 0 ? from - 1 : frames - 1);
        LagProbe probe;
        FutexWatch futex;
        QElapsedTimer clock;
        clock.start();
        if (seek)
            widget->seek(wanted);
        else
            previous->click();
        const qint64 returned = clock.elapsed();
        waitFor([&] { return shownFrame == wanted; }, 600);
        const qint64 shown = clock.elapsed();
        // What the GUI thread did in the second after the frame came.
        QTest::qWait(1000);
        out << (seek ? "seek" : "previous") << " " << from + 1 << " -> " << wanted + 1 << ": returned after "
            << returned << " ms, shown " << (shownFrame == wanted ? "after " : "NOT after ") << shown
            << " ms; worst input lag " << probe.report() << "; " << futex.report() << "\n";
    }
    return 0;
}

// COUNT photos batch-converted to JPEG behind the progress dialog, as the
// editing screen's Convert does: the worst input lag and the GUI thread's
// longest futex wait meanwhile.
int batchLag(const QString& dirPath, int count, int side)
{
    QDir dir(dirPath);
    dir.mkpath(QStringLiteral("."));
    const QImage photo = makePhoto(side, side * 3 / 4);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("batch%1_%2.jpg").arg(side).arg(i, 5, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path) && !photo.save(path, "JPEG", 85))
            return 1;
        files.append(path);
    }
    QTemporaryDir output;
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = 0;
    options->quality = 90;
    options->overwrite = true;
    options->outputFolder = output.path();
    IQConvertSettings settings;
    settings.renameEnabled = false;
    settings.resizeEnabled = true;
    settings.resizeMode = 2;
    settings.resizePercent = 50;
    QWidget window;
    window.resize(800, 600);
    window.show();
    QTest::qWait(300);
    LagProbe probe;
    FutexWatch futex;
    QElapsedTimer clock;
    clock.start();
    const IQBatchConversion::Outcome outcome = IQBatchConversion::run(
        &window, QStringLiteral("Convert"), QStringLiteral("Cancel"), files, settings, *options);
    out << count << " photos of " << side << "x" << side * 3 / 4 << ": " << outcome.written.size()
        << " written after " << clock.elapsed() << " ms; worst input lag " << probe.report() << "; "
        << futex.report() << "\n";
    return int(outcome.written.size()) == count ? 0 : 1;
}

// Leaving a huge animation while its next frame is decoding: how long the
// switch to another file (or the close) held the GUI thread, measured as the
// call's own time and as the worst input lag around it.
int leave(const QString& file, int playSeconds, const QString& how)
{
    QTemporaryDir dir;
    const QString other = dir.filePath("other.png");
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    if (!small.save(other))
        return 1;
    auto frame = std::make_unique<IQEditingFrame>();
    frame->resize(1200, 800);
    frame->show();
    QSignalSpy changed(frame.get(), &IQEditingFrame::imageChanged);
    frame->loadFiles({file, other}, 0);
    if (changed.isEmpty())
        changed.wait(120000);
    if (changed.isEmpty())
        return 1;
    changed.clear();
    QTest::qWait(playSeconds * 1000);
    qint64 held = -1;
    QTimer::singleShot(500, [&] {
        QElapsedTimer clock;
        clock.start();
        if (how == "close")
            frame.reset();
        else
            frame->findChild<QListWidget*>("fileListWidget")->setCurrentRow(1);
        held = clock.elapsed();
    });
    const QString lag = worstInputLag(4);
    out << how << " returned after " << held << " ms; worst input lag around it " << lag << "\n";
    if (frame) {
        QElapsedTimer clock;
        clock.start();
        frame.reset();
        out << "closing after that held the GUI thread " << clock.elapsed() << " ms\n";
    }
    return 0;
}

// The worst delay of a 10 ms timer while the preview plays: what a key press
// or a click would wait for.
int preview(const QString& file, int seconds, bool plain)
{
    // plain: the movie reader played straight in a viewer, as the preview did before.
    FileInfoFrame info;
    ImageViewerWidget viewer;
    QWidget& shown = plain ? static_cast<QWidget&>(viewer) : info;
    shown.resize(320, 700);
    shown.show();
    QElapsedTimer clock;
    clock.start();
    if (plain) {
        IQImageFile document(file);
        auto movie = std::make_unique<QStdMovie>();
        movie->open(file, document.formatName().toUtf8());
        viewer.showAnimation(std::move(movie));
    } else {
        info.setFile(file);
    }
    out << "setFile returned after " << clock.elapsed() << " ms\n";
    FrameCounter frames(shown.findChild<GraphicsImageViewer*>());
    out << "worst input lag " << worstInputLag(seconds) << ", " << frames.count << " frames shown\n";
    return 0;
}

// The settings a run converts with, from a comma-separated list: a number
// turns the picture (0 none, 1 left, 2 right, 3 half turn) so the engine works
// on the whole picture; "resize" halves it, "border" and "text" paint on it.
IQConvertSettings runSettings(const QString& steps)
{
    IQConvertSettings settings;
    for (const QString& step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("resize")) {
            settings.resizeEnabled = true;
            settings.resizeMode = 2;
            settings.resizePercent = 50;
        } else if (step == QLatin1String("border")) {
            settings.borderEnabled = true;
            settings.borderWidth = 64;
            settings.borderColor = QColor(255, 0, 0, 128);
        } else if (step == QLatin1String("text")) {
            settings.textEnabled = true;
            settings.text = QStringLiteral("hostile");
        } else {
            settings.rotateMode = step.toInt();
        }
    }
    return settings;
}

// Starts a worker, stops it after stopAfter ms (none when negative), waits
// for its end and says how long it went on after the stop.
template <class Worker>
void runAndStop(Worker* worker, int stopAfter, const char* what)
{
    QSignalSpy finished(worker, &QThread::finished);
    QElapsedTimer clock;
    clock.start();
    worker->start();
    qint64 stoppedAt = -1;
    if (stopAfter >= 0) {
        QTest::qWait(stopAfter);
        stoppedAt = clock.elapsed();
        worker->stop();
    }
    if (finished.isEmpty()) // a run that ends before the stop has already said so
        finished.wait(3600000);
    out << what << " finished after " << clock.elapsed() << " ms";
    if (stoppedAt >= 0)
        out << " (" << clock.elapsed() - stoppedAt << " ms after the stop)";
}

// Runs an export, stops it after stopAfter ms (none when negative) and says
// how long it went on after the stop.
int runExport(IQExportThread* worker, int stopAfter)
{
    QSignalSpy saved(worker, &IQExportThread::saveFinished);
    runAndStop(worker, stopAfter, "export");
    out << ", success " << (!saved.isEmpty() && saved.first().at(2).toBool()) << "\n";
    delete worker;
    return 0;
}

int batch(const QString& file, int format, int stopAfter, const QString& steps)
{
    QTemporaryDir output;
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = format;
    options->outputFolder = output.path();
    IQConvertSettings settings = runSettings(steps);
    auto* worker = new IQConvertThread({file}, &settings, options);
    QSignalSpy failed(worker, &IQConvertThread::convertFailed);
    runAndStop(worker, stopAfter, "batch");
    out << "\n";
    for (const QList<QVariant>& f : failed)
        out << "failed: " << f.at(2).toString() << "\n";
    delete worker;
    return 0;
}

int exportAnimation(const QString& file, int format, int stopAfter, int mode, const QString& steps)
{
    QTemporaryDir output;
    IQImageFile document(file);
    IQExportOptions options;
    options.format = format;
    options.outputFolder = output.path();
    options.fileName = "out";
    options.exportMode = mode;
    IQConvertSettings settings = runSettings(steps);
    auto* worker = new IQExportThread(&document, &settings, QImage(), options);
    return runExport(worker, stopAfter);
}

// The editing screen hands the export its picture already read.
int exportStill(const QString& file, int format, int stopAfter, const QString& steps, bool again)
{
    QTemporaryDir output;
    IQImageFile document(file);
    applyImageReaderLimit();
    QImageReader reader(file);
    const QImage picture = reader.read();
    IQExportOptions options;
    options.format = format;
    options.outputFolder = output.path();
    options.fileName = "out";
    IQConvertSettings settings = runSettings(steps);
    auto* worker = new IQExportThread(&document, &settings, picture, options);
    runExport(worker, stopAfter);
    // At once, as a user would after a stop: what the stopped export left
    // behind still runs beside this one.
    if (again)
        runExport(new IQExportThread(&document, &settings, picture, options), -1);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The heap as the program sets it.
    IQHeapSettings::apply();
    QApplication app(argc, argv);
    // The program's texts in one language, for pictures: QM=path/to/language_de.qm.
    QTranslator texts;
    if (qEnvironmentVariableIsSet("QM") && texts.load(qEnvironmentVariable("QM")))
        QCoreApplication::installTranslator(&texts);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const QString target = args.value(2);
    int result = 2;
    if (command == "make")
        result = make(target);
    else if (command == "make-composed")
        result = makeComposed(target);
    else if (command == "make-hostile")
        result = makeHostile(target);
    else if (command == "make-large")
        result = makeLarge(target);
    else if (command == "make-canvas")
        result = makeCanvas(target, args.value(3, "16383").toInt(), args.value(4, "7").toInt());
    else if (command == "make-weighing")
        result = makeWeighing(target);
    else if (command == "make-carriers")
        result = makeCarriers(target);
    else if (command == "make-budget")
        result = makeBudget(target);
    else if (command == "thumb")
        result = thumb(target);
    else if (command == "edit")
        result = edit(target, args.value(3, "0").toInt());
    else if (command == "leave")
        result = leave(target, args.value(3, "10").toInt(), args.value(4, "switch"));
    else if (command == "preview" || command == "preview-plain")
        result = preview(target, args.value(3, "5").toInt(), command == "preview-plain");
    else if (command == "facts")
        result = facts(target, args.value(3, "5").toInt());
    else if (command == "grid")
        result = grid(target, args.value(3, "5").toInt());
    else if (command == "strip")
        result = stripFiles(target, args.value(3, "2400").toInt(), args.value(4, "120").toInt());
    else if (command == "toggle")
        result = toggle(target, args.value(3, "3").toInt(), args.value(4, "333").toInt());
    else if (command == "open")
        result = open(target, args.value(3, "10").toInt());
    else if (command == "forecast")
        result = forecast(target, args.value(3), args.mid(4));
    else if (command == "step")
        result = step(target, args.value(3, "3").toInt());
    else if (command == "batch-lag")
        result = batchLag(target, args.value(3, "2400").toInt(), args.value(4, "640").toInt());
    else if (command == "lock-wait")
        result = lockWait(args.mid(2));
    else if (command == "thumb-reader")
        result = thumbThroughReader(target);
    else if (command == "batch")
        result = batch(target, args.value(3, "4").toInt(), args.value(4, "-1").toInt(), args.value(5));
    else if (command == "export")
        result = exportAnimation(target, args.value(3, "4").toInt(), args.value(4, "-1").toInt(),
                                 args.value(5, "2").toInt(), args.value(6));
    else if (command == "export-still")
        result = exportStill(target, args.value(3, "0").toInt(), args.value(4, "-1").toInt(), args.value(5),
                             args.value(6) == QLatin1String("again"));
    else
        fprintf(stderr,
                "usage: hostilefiles make|make-composed|make-hostile|make-weighing|make-carriers|make-budget|make-canvas|thumb|edit|leave|preview|batch|export|export-still|forecast|lock-wait ...\n"
                "  batch FILE FORMAT [STOP_MS] [STEPS], export FILE FORMAT [STOP_MS] [MODE] [STEPS],\n"
                "  export-still FILE FORMAT [STOP_MS] [STEPS]; STEPS: a list of 2 (turn right),\n"
                "  resize (to half), border, text, e.g. 2,resize\n");
    if (!command.startsWith("make") && QFileInfo(target).isFile())
        out << "delivered " << bytesDelivered() << " bytes of a file of " << QFileInfo(target).size() << "\n";
    out.flush();
    return result;
}
