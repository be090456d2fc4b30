/*
 * Runs IQConvertThread over real files in temporary folders and checks what it leaves in the
 * output folder and what it signals. The tests cover output names and numbering, frames written as
 * stills or kept as animations, damaged and failed sources, stops at each stage, memory-budget
 * accounting and the size limits of output formats. Most tests build their sources with the
 * writers in the unnamed namespace or the shared fixtures, set the IQBatchOptions singleton that
 * init() resets, and either call run() in the test's thread or start() and wait().
 * numberedOutputs, verifyKeptWhole and reportedNames turn the folder and the signal spies into
 * lists the tests compare. slowFolder keeps costly sources across rows and tests.
 */
#include <QColorSpace>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "codecs/iqjpegshrinkingreader.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqmemorybudget.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/outputchecks.h"
#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/stopmargin.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/tiffalpha.h"
#include "tests/testsupport/waitbound.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>


namespace {

// The list is sorted by name and leaves out hidden files, so a worker's hidden temporary does not
// show here. everyFileIn is the listing that includes them.
QStringList outputNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

// An Adam7-interlaced 8-bit RGB PNG, which Qt does not write.
bool writeInterlacedPng(const QString& path, const QImage& image)
{
    // The image is converted to 8-bit RGB first, so each scanline matches the three-sample rows
    // the IHDR below declares. The row pointers point into rgb, which stays alive until the write
    // ends.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows.push_back(const_cast<png_bytep>(rgb.constScanLine(y)));
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors with a longjmp back to this point. Here the structs and the file are
    // released and false is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failed fclose also counts as failure, because buffered bytes may not have reached the
    // file.
    return std::fclose(file) == 0;
}

// A JPEG of one CMYK colour, which Qt does not write.
bool writeCmykJpeg(const QString& path, const QSize& size)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(size.width());
    jpeg.image_height = JDIMENSION(size.height());
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    // One row of the same four CMYK samples per pixel is built once and handed over for every
    // scanline, so the whole picture is a single colour.
    std::vector<JSAMPLE> row;
    for (int x = 0; x < size.width(); ++x)
        row.insert(row.end(), {JSAMPLE(40), JSAMPLE(200), JSAMPLE(220), JSAMPLE(10)});
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return std::fclose(file) == 0;
}

// A still (not animated) lossless VovU file.
bool writeStillWebp(const QString& path, const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    uint8_t* data = nullptr;
    // The encoder allocates the output and returns its size, or 0 on failure. WebPFree releases
    // the buffer whether or not the file was written.
    const size_t size = WebPEncodeLosslessBGRA(argb.constBits(), argb.width(), argb.height(),
                                               int(argb.bytesPerLine()), &data);
    const bool ok = size > 0 && fixtures::writeBytes(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    WebPFree(data);
    return ok;
}

// One source per way the batch reads a file.
struct BatchSource
{
    // The file name inside the source folder, as writeEveryKindOfSource wrote it.
    QString name;
    // 0 for a file the batch reports as failed.
    int frames = 1;
    // The expected size of the picture as it stands upright; empty for a source the batch reports
    // as failed.
    QSize size;
};

// Every source of every kind is 64 x 48. kSide also sizes the one-picture memory budgets: 64 * 64
// * 4 = 16 384 bytes.
constexpr int kSide = 64;
const QSize kSourceSize(kSide, 48);

// Small files of every kind in folder, in the order they are listed.
QList<BatchSource> writeEveryKindOfSource(const QString& folder)
{
    // Builds a path inside folder from a C string name.
    const auto at = [&folder](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    const QImage picture = fixtures::photoLike(kSourceSize);
    QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    QImageWriter progressive(at("progressive.jpg"), "jpeg");
    progressive.setProgressiveScanWrite(true);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    // The chain stops at the first writer that fails, and the empty list returned then fails the
    // callers' isEmpty checks. Files are written in one order and listed in another: the list
    // below is the order the batch is given, with readable and unreadable sources mixed.
    const bool written = fixtures::writeMultiPageTiff(at("plain-tiff.tif"), {Qt::red}, kSourceSize)
        && picture.convertToFormat(QImage::Format_RGBA64).save(at("deep-tiff.tif"))
        && picture.convertToFormat(QImage::Format_RGBX64).save(at("deep-opaque-tiff.tif"))
        && picture.convertToFormat(QImage::Format_RGBX64).save(at("deep-opaque-png.png"))
        && picture.save(at("plain-png.png")) && picture.convertToFormat(QImage::Format_RGBA64).save(at("deep-png.png"))
        && writeInterlacedPng(at("interlaced.png"), picture) && palette.save(at("palette.png"))
        && picture.save(at("baseline.jpg"), "JPEG", 90) && progressive.write(picture)
        && writeCmykJpeg(at("cmyk.jpg"), kSourceSize) && fixtures::writeJpegWithOrientation(at("turned.jpg"), picture, 6)
        && writeStillWebp(at("still-vovu.webp"), picture)
        && fixtures::writeAnimatedWebp(at("anim-vovu.webp"), colours, kSourceSize)
        && fixtures::writeGif(at("still-gif.gif"), {Qt::red}, kSourceSize)
        && fixtures::writeGif(at("anim-gif.gif"), colours, kSourceSize)
        && fixtures::writeBytes(at("text.jpg"), "Not a picture, only a note.\n") && fixtures::writeUndecodable(at("broken.jpg"))
        && fixtures::writeSparseGif(at("huge-anim.gif"), QSize(16000, 16000), 9);
    if (!written)
        return {};
    // Frame counts match the fixtures: both animations were written from three colours. text.jpg,
    // broken.jpg and the 16000 x 16000 sparse GIF are the sources with 0 frames. turned.jpg
    // carries orientation 6 and is expected upright, with its sides swapped.
    return {{"plain-tiff.tif", 1, kSourceSize}, {"deep-tiff.tif", 1, kSourceSize}, {"plain-png.png", 1, kSourceSize},
            {"text.jpg", 0, {}}, {"deep-png.png", 1, kSourceSize}, {"interlaced.png", 1, kSourceSize},
            {"palette.png", 1, kSourceSize}, {"anim-gif.gif", 3, kSourceSize}, {"broken.jpg", 0, {}},
            {"baseline.jpg", 1, kSourceSize}, {"progressive.jpg", 1, kSourceSize}, {"cmyk.jpg", 1, kSourceSize},
            {"huge-anim.gif", 0, {}}, {"turned.jpg", 1, kSourceSize.transposed()}, {"still-vovu.webp", 1, kSourceSize},
            {"anim-vovu.webp", 3, kSourceSize}, {"still-gif.gif", 1, kSourceSize},
            {"deep-opaque-tiff.tif", 1, kSourceSize}, {"deep-opaque-png.png", 1, kSourceSize}};
}

// The files a batch to this format writes for the source: one, or one per
// frame when an animation goes to a still format.
QStringList outputsOf(const BatchSource& source, int format)
{
    // completeBaseName keeps everything before the last dot, so plain-tiff.tif gives plain-tiff.
    const QString base = QFileInfo(source.name).completeBaseName();
    const QString extension = formatSuffix(format);
    // Formats 4 and 5 keep an animation as one file; any other format splits it into one file per
    // frame. A source with 0 frames falls through to the loop, which runs no times, so no output
    // is expected for it. Example: anim-gif.gif, 3 frames, to format 1 gives anim-gif_1.png,
    // anim-gif_2.png and anim-gif_3.png.
    if (source.frames == 1 || (source.frames > 1 && (format == 4 || format == 5)))
        return {base + QLatin1Char('.') + extension};
    QStringList names;
    for (int k = 1; k <= source.frames; ++k)
        names << QString("%1_%2.%3").arg(base).arg(k).arg(extension);
    return names;
}

// Hidden temporaries and half-written files included.
QStringList everyFileIn(const QString& folder)
{
    // QDir::Hidden and QDir::System also list dot files and special entries, so nothing the worker
    // leaves behind escapes the comparison.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The files a batch with the new name "pic" numbered from 1 writes for each
// source to PNG: unreadable sources take no number.
QList<QStringList> numberedOutputs(const QList<BatchSource>& sources)
{
    // Example: plain-tiff.tif (1 frame), text.jpg (0) and anim-gif.gif (3) give {pic_1.png}, {}
    // and {pic_2_1.png, pic_2_2.png, pic_2_3.png}. The failed source gets an empty list and does
    // not move the number on. The extension is always png.
    QList<QStringList> outputs;
    int number = 1;
    for (const BatchSource& item : sources) {
        QStringList names;
        const QString stem = QString("pic_%1").arg(number);
        for (int k = 1; k <= item.frames; ++k)
            names << (item.frames == 1 ? stem : QString("%1_%2").arg(stem).arg(k)) + ".png";
        number += item.frames ? 1 : 0;
        outputs << names;
    }
    return outputs;
}

// What folder holds after a stop: of each source, its outputs from the
// first on (all of them, some of its frames written as stills, or none),
// under the numbered names it was given, each complete at its size, at least
// every output of the first atLeast sources; nothing else, no hidden file.
void verifyKeptWhole(const QList<BatchSource>& sources, const QString& folder, int atLeast)
{
    // Each source's expected names come from numberedOutputs, so the folder is judged against the
    // numbering the batch was meant to hand out.
    const QList<QStringList> outputs = numberedOutputs(sources);
    const QStringList left = everyFileIn(folder);
    QStringList expected;
    for (int i = 0; i < sources.size(); ++i) {
        int kept = 0;
        // Counts how many of the source's outputs are present from the first one on, stopping at
        // the first gap. A later frame present without an earlier one is left out of expected, so
        // the final compare fails.
        while (kept < outputs[i].size() && left.contains(outputs[i][kept]))
            ++kept;
        // Sources before atLeast must be whole. Later ones may stop anywhere among their frames,
        // down to none at all.
        QVERIFY2(i >= atLeast || kept == outputs[i].size(), qPrintable(QString("source %1: %2").arg(i).arg(left.join(' '))));
        for (int k = 0; k < kept; ++k) {
            expected << outputs[i][k];
            QImageReader written(folder + QLatin1Char('/') + outputs[i][k]);
            // Auto-transform makes the size read the upright size that BatchSource.size records.
            written.setAutoTransform(true);
            QCOMPARE(written.read().size(), sources[i].size);
        }
    }
    expected.sort();
    // Equality rules out any extra file, including hidden temporaries, since everyFileIn lists
    // those too.
    QCOMPARE(left, expected);
}

// The files the worker reported written, by name, sorted; its signals come in list order.
QStringList reportedNames(const QSignalSpy& written)
{
    QStringList names;
    int last = -1;
    for (const QList<QVariant>& signal : written) {
        // Argument 0 is the source index and must rise strictly. A repeat or a step back returns a
        // one-entry sentinel that no folder listing equals, so the caller's compare fails with a
        // readable message. Argument 2 holds the written paths.
        if (signal[0].toInt() <= last)
            return {"out of order"};
        last = signal[0].toInt();
        for (const QString& path : signal[2].toStringList())
            names << QFileInfo(path).fileName();
    }
    names.sort();
    return names;
}

// A multi-page TIFF of these pictures as 8-bit RGB, each page tagged with
// the profile when one is given.
bool writeTiffPages(const QString& path, const QList<QImage>& pages, const QByteArray& profile = {})
{
    // Each page is written as its own directory: its fields are set afresh, its rows are written
    // one scanline at a time, and TIFFWriteDirectory closes it before the next page begins.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (int page = 0; ok && page < pages.size(); ++page) {
        const QImage rgb = pages[page].convertToFormat(QImage::Format_RGB888);
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        // The page number and the page total are set together, because the tag holds both.
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(pages.size()));
        // When a profile is given, the same profile bytes go on every page.
        if (!profile.isEmpty())
            TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData());
        for (int y = 0; ok && y < rgb.height(); ++y)
            ok = TIFFWriteScanline(tiff, const_cast<uchar*>(rgb.constScanLine(y)), uint32_t(y), 0) == 1;
        // A failed row or directory ends the loop with ok false. TIFFClose still runs before
        // returning.
        ok = ok && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

// The one temporary name a file is written under: hidden, its own name, the writer's process and a tag.
bool isTemporaryOf(const QString& name, const QString& target)
{
    static const QRegularExpression tail(QStringLiteral("^\\.(\\d+)-[A-Za-z0-9]{6}\\.vovu-tmp$"));
    const QString prefix = QLatin1Char('.') + target;
    if (!name.startsWith(prefix))
        return false;
    // Example: for target pic_1.png, the name .pic_1.png.4321-aB3dE9.vovu-tmp matches when 4321 is
    // this process's id. A tag of any other length does not match.
    const QRegularExpressionMatch match = tail.match(name.mid(prefix.size()));
    // The id is compared as a number, so only a temporary written by this test's own process is
    // accepted; a leftover named for another process is not.
    return match.hasMatch() && match.captured(1).toLongLong() == QCoreApplication::applicationPid();
}

// Frames of random pixels, which take a while to compress.
bool writeNoisyGif(const QString& path, int frames, const QSize& size)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    // A fixed seed makes the file the same on every run. Random pixels over a random 256-colour
    // map leave the GIF compression little to gain, which keeps the encoder busy.
    QRandomGenerator random(5);
    std::vector<GifColorType> colors(256);
    for (GifColorType& color : colors)
        color = {GifByteType(random.bounded(256)), GifByteType(random.bounded(256)), GifByteType(random.bounded(256))};
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    // There is one global 256-colour map at 8 bits of colour resolution, and each frame covers the
    // whole screen with no local map of its own.
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    std::vector<GifPixelType> row(size_t(size.width()));
    for (int i = 0; ok && i < frames; ++i) {
        ok = EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y) {
            for (GifPixelType& pixel : row)
                pixel = GifPixelType(random.bounded(256));
            ok = EGifPutLine(gif, row.data(), size.width()) == GIF_OK;
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return ok;
}

// A GIF of 100 busy frames: its encoders spend most of a frame's time on them.
bool writeLongGif(const QString& path, int frames)
{
    IQGifSkiSavingHelper writer;
    const QSize size(480, 360);
    // begin() takes the canvas size, the output path and 50; frames follow, and finish() completes
    // the file. Any step that fails returns false.
    if (!writer.begin(size.width(), size.height(), path, 50))
        return false;
    const QImage photo = fixtures::photoLike(size);
    // Each frame is the photo turned by 0, 90, 180 or 270 degrees in turn. The quarter turns come
    // out 360 x 480 and are scaled back to 480 x 360, so every frame matches the size given to
    // begin() and differs from the one before it.
    for (int i = 0; i < frames; ++i)
        if (!writer.addFrame(photo.transformed(QTransform().rotate(90.0 * (i % 4))).scaled(size, Qt::IgnoreAspectRatio),
                             10))
            return false;
    return writer.finish();
}

} // namespace

class TestIQConvertThread : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so any standard path used during a run
    // stays away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void naming_data();
    void naming();
    void framesAsStills_data();
    void framesAsStills();
    void animations_data();
    void animations();
    void gifOntoItselfKeepsEveryFrame();
    void orientationApplied();
    void settingsApplied();
    void stopDuringThirdOfFive();
    void stoppedSourceLeavesNothing_data();
    void stoppedSourceLeavesNothing();
    void stopAmongFramesKeepsThoseBefore_data();
    void stopAmongFramesKeepsThoseBefore();
    void stopKeepsFinishedSources_data();
    void stopKeepsFinishedSources();
    void stopAmongStillFramesKeepsThoseWritten_data();
    void stopAmongStillFramesKeepsThoseWritten();
    void jpegCopiedIntoTiff_data();
    void jpegCopiedIntoTiff();
    void damagedSourceTakesAWholeShare_data();
    void damagedSourceTakesAWholeShare();
    void damagedSourcesSideBySideEnd_data();
    void damagedSourcesSideBySideEnd();
    void missingRowsAreDamage_data();
    void missingRowsAreDamage();
    void stillVovuStaysWithinTheBudget_data();
    void stillVovuStaysWithinTheBudget();
    void stopDuringRowCopyLeavesNothing();
    void jpegDecodeSize_data();
    void jpegDecodeSize();
    void scaledDecodeMatchesFullDecode_data();
    void scaledDecodeMatchesFullDecode();
    void sixteenBitsWhereTheOutputKeepsThem_data();
    void sixteenBitsWhereTheOutputKeepsThem();
    void manySourcesKeepTheirOrder();
    void overwriteKeepsBatchFiles();
    void sourceOntoItselfReplaced();
    void failuresGiveTheirReason();
    void linkedPathsKeepSources_data();
    void linkedPathsKeepSources();
    void separatorsInNamesRefused_data();
    void separatorsInNamesRefused();
    void startNumberNearLimitClamped();
    void tiffKeepsAlpha_data();
    void tiffKeepsAlpha();
    void fullDiskKeepsTheSource_data();
    void specialFileRefusedWithReason_data();
    void specialFileRefusedWithReason();
    void fullDiskKeepsTheSource();
    void emptyListOnlyFinishes();
    void formatWithoutWriterReportsEverySource();
    void workerOwnsItsCopies();
    void engineHandedInIsTakenOver();
    void startedAsThread();
    void everyBatchEnds_data();
    void everyBatchEnds();
    void stopEndsTheBatch_data();
    void stopEndsTheBatch();
    void icoConvertsAsAnyFile_data();
    void icoConvertsAsAnyFile();
    void cutGifListedAsDamaged_data();
    void cutGifListedAsDamaged();
    void thinStripKeepsARow_data();
    void thinStripKeepsARow();
    void vovuPastItsSideRefused_data();
    void vovuPastItsSideRefused();
    void pastTheFormatsSideRefusedFromTheHeader();
    void vovuKeepsTheProfile_data();
    void vovuKeepsTheProfile();

private:
    // The process-wide object from IQBatchOptions::instance(). init() resets it before each test,
    // so a value one test sets never reaches the next.
    IQBatchOptions* options = nullptr;
    // source holds a test's inputs and output its results, and init() empties both. slowFolder is
    // never emptied, so the sources that take long to make are written once and reused by every
    // row that asks for them.
    QTemporaryDir source;
    QTemporaryDir output;
    QTemporaryDir slowFolder;
};

void TestIQConvertThread::init()
{
    // Format 0 writes JPEG, as the naming rows show with their .jpg names, and overwrite starts
    // off. A test that wants anything else sets it after init.
    options = IQBatchOptions::instance();
    options->reset();
    options->outputFolder = output.path();
    options->format = 0;
    options->overwrite = false;
    removeFilesIn(output.path());
    removeFilesIn(source.path());
}

void TestIQConvertThread::naming_data()
{
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected"); // every file in the output folder afterwards

    // With rename off, the prefix, new name and start are ignored: the outputs keep the source
    // base names, a and c, as .jpg.
    QTest::newRow("rename off") << false << "web_" << "x" << 5 << false << QStringList()
                                << QStringList{"a.jpg", "c.jpg"};
    QTest::newRow("prefix, own names") << true << "web_" << QString() << 1 << false << QStringList()
                                       << QStringList{"web_a.jpg", "web_c.jpg"};
    // The unreadable middle source does not take a number.
    QTest::newRow("new name from 5") << true << QString() << "holiday" << 5 << false << QStringList()
                                     << QStringList{"holiday_5.jpg", "holiday_6.jpg"};
    // An existing a.jpg is kept and the new file steps to a_1.jpg. With a_1.jpg taken as well, it
    // steps on to a_2.jpg.
    QTest::newRow("taken name steps to _1") << false << QString() << QString() << 1 << false
                                            << QStringList{"a.jpg"}
                                            << QStringList{"a.jpg", "a_1.jpg", "c.jpg"};
    QTest::newRow("_1 taken too steps to _2") << false << QString() << QString() << 1 << false
                                              << QStringList{"a.jpg", "a_1.jpg"}
                                              << QStringList{"a.jpg", "a_1.jpg", "a_2.jpg", "c.jpg"};
    // With overwrite on, the old a.jpg is replaced by the converted picture, with no numbered
    // name.
    QTest::newRow("overwrite replaces") << false << QString() << QString() << 1 << true
                                        << QStringList{"a.jpg"} << QStringList{"a.jpg", "c.jpg"};
}

void TestIQConvertThread::naming()
{
    QFETCH(bool, renameEnabled);
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);

    // The middle source cannot be decoded, so every row also checks that one failure neither stops
    // the batch nor shifts the naming of c.
    const QStringList files{source.filePath("a.png"), source.filePath("broken.jpg"), source.filePath("c.png")};
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::red).save(files[0]));
    QVERIFY(fixtures::writeUndecodable(files[1]));
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::blue).save(files[2]));
    // Each existing file holds the 3 bytes "old". That is how the check at the end tells a kept
    // file from a replaced one.
    for (const QString& name : existing)
        QVERIFY(fixtures::writeBytes(output.filePath(name), "old"));

    IQConvertSettings settings;
    settings.renameEnabled = renameEnabled;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameStart = start;
    options->overwrite = overwrite;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    // converting fires once per source, in list order, readable or not, with its index and its
    // path.
    QCOMPARE(converting.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(converting[i][0].toInt(), i);
        QCOMPARE(converting[i][1].toString(), files[i]);
    }
    QCOMPARE(finished.size(), 1);
    // convertFinished carries the whole list first and the failed sources second. Only the
    // undecodable one fails.
    QCOMPARE(finished[0][0].toStringList(), files);
    QCOMPARE(finished[0][1].toStringList(), QStringList{files[1]});
    QCOMPARE(outputNames(output.path()), expected);
    // Files the batch wrote decode at the source size of 20 x 10. A file that existed and was not
    // overwritten still has its 3 bytes.
    for (const QString& name : expected) {
        if (!existing.contains(name) || overwrite)
            QCOMPARE(QImage(output.filePath(name)).size(), QSize(20, 10));
        else
            QCOMPARE(QFile(output.filePath(name)).size(), 3);
    }
}

void TestIQConvertThread::framesAsStills_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("gif to png") << "anim.gif" << 1;
    QTest::newRow("tiff pages to png") << "anim.tif" << 1;
    QTest::newRow("vovu to jpg") << "anim.webp" << 0;
    QTest::newRow("gif to tif") << "anim.gif" << 3;
}

void TestIQConvertThread::framesAsStills()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(24, 16);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size));
    else
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));

    IQConvertSettings settings;
    // Rename is on in a default record, as the settings test's defaults() shows, so the prefix
    // applies without setting renameEnabled.
    settings.renamePrefix = "web_";
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    // Formats 1, 3 and 0 write png, tif and jpg. Frame k becomes web_anim_k with that extension.
    const QString extension = format == 1 ? "png" : format == 3 ? "tif" : "jpg";
    QStringList expected;
    for (int k = 1; k <= 3; ++k)
        expected << QString("web_anim_%1.%2").arg(k).arg(extension);
    QCOMPARE(outputNames(output.path()), expected);
    // Frame k must hold the k-th colour at its centre, so the frames also keep their order.
    for (int k = 0; k < 3; ++k) {
        const QImage frame(output.filePath(expected[k]));
        QCOMPARE(frame.size(), size);
        QVERIFY2(fixtures::near(frame.pixel(12, 8), colors[k]), qPrintable(expected[k]));
    }
}

void TestIQConvertThread::animations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("brokenPage");
    QTest::addColumn<QList<QColor>>("expected");
    QTest::addColumn<bool>("failed");
    const QList<QColor> all{Qt::red, Qt::green, Qt::blue};
    QTest::newRow("gif to gif") << "anim.gif" << 4 << -1 << all << false;
    QTest::newRow("gif to vovu") << "anim.gif" << 5 << -1 << all << false;
    QTest::newRow("vovu to gif") << "anim.webp" << 4 << -1 << all << false;
    QTest::newRow("tiff pages to vovu") << "anim.tif" << 5 << -1 << all << false;
    QTest::newRow("still to vovu") << "still.png" << 5 << -1 << QList<QColor>{Qt::red} << false;
    // An unreadable frame is left out, in a GIF as in VovU: the file in
    // place is reported as written, with the frames it lacks.
    QTest::newRow("unreadable last page to gif") << "anim.tif" << 4 << 2 << QList<QColor>{Qt::red, Qt::green} << false;
    // Each page is read on its own: the pages after a broken one are kept.
    QTest::newRow("unreadable second page to gif") << "anim.tif" << 4 << 1 << QList<QColor>{Qt::red, Qt::blue}
                                                   << false;
    QTest::newRow("unreadable last page to vovu") << "anim.tif" << 5 << 2 << QList<QColor>{Qt::red, Qt::green} << false;
    QTest::newRow("unreadable second page to vovu") << "anim.tif" << 5 << 1 << QList<QColor>{Qt::red, Qt::blue}
                                                    << false;
}

void TestIQConvertThread::animations()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, brokenPage);
    QFETCH(QList<QColor>, expected);
    QFETCH(bool, failed);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(32, 24);
    // The broken page index reaches only the TIFF writer; -1 there leaves every page whole.
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size, brokenPage));
    else if (name.endsWith("webp"))
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));

    IQConvertSettings settings;
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    QSignalSpy writtenFiles(&worker, &IQConvertThread::convertWritten);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][1].toStringList(), failed ? QStringList{path} : QStringList());
    const QString base = QFileInfo(path).completeBaseName();
    // Format 4 writes .gif and format 5 writes .webp: one file holding all the frames.
    const QString out = output.filePath(base + (format == 4 ? ".gif" : ".webp"));
    QCOMPARE(outputNames(output.path()), QStringList{QFileInfo(out).fileName()});
    // The file in place is listed, and what it lacks is said with it.
    QCOMPARE(writtenFiles.size(), 1);
    QCOMPARE(writtenFiles[0][2].toStringList(), QStringList{out});
    QCOMPARE(writtenFiles[0][3].toBool(), false);
    // Frames are left out only when a page is broken. The message counts them against the source's
    // 3, so one broken page gives "1 of 3 frames cannot be read and are left out."
    const bool framesLeftOut = brokenPage >= 0 && expected.size() < colors.size();
    QCOMPARE(damaged.size(), framesLeftOut ? 1 : 0);
    if (framesLeftOut)
        QCOMPARE(damaged[0][2].toString(),
                 QString("%1 of 3 frames cannot be read and are left out.").arg(colors.size() - expected.size()));
    const QList<QImage> written = framesOf(out);
    QCOMPARE(written.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE(written[k].size(), size);
        // A tolerance of 40 allows for the colour loss of encoding the written frames.
        QVERIFY2(fixtures::near(written[k].pixel(16, 12), expected[k], 40), qPrintable(QString::number(k)));
    }
}

void TestIQConvertThread::gifOntoItselfKeepsEveryFrame()
{
    const QString path = source.filePath("anim.gif");
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    QVERIFY(fixtures::writeGif(path, colors, QSize(32, 32)));
    IQConvertSettings settings;
    // The output folder is the source folder and overwrite is on, so anim.gif is written onto
    // itself. All three frames, with their colours, must come back from the replaced file, and it
    // must be the only file left.
    options->format = 4;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    worker.run();

    QCOMPARE(outputNames(source.path()), QStringList{"anim.gif"});
    const QList<QImage> written = framesOf(path);
    QCOMPARE(written.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY(fixtures::near(written[k].pixel(16, 16), colors[k], 40));
}

void TestIQConvertThread::orientationApplied()
{
    const QString path = source.filePath("turned.jpg");
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::solid(QSize(60, 40), Qt::red), 6));
    IQConvertSettings settings;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    // Orientation 6 swaps the sides: the 60 x 40 picture is written as 40 x 60.
    QCOMPARE(QImage(output.filePath("turned.png")).size(), QSize(40, 60));
}

void TestIQConvertThread::settingsApplied()
{
    const QString path = source.filePath("big.png");
    QVERIFY(fixtures::solid(QSize(200, 100), Qt::green).save(path));
    IQConvertSettings settings;
    // Resize is on by default, so width 50 alone scales 200 x 100 to 50 x 25. The 2-pixel blue
    // border lies within that size, so the corner is blue and the centre is green.
    settings.resizeWidth = 50;
    settings.borderWidth = 2;
    settings.borderColor = Qt::blue;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    const QImage out(output.filePath("big.png"));
    QCOMPARE(out.size(), QSize(50, 25));
    QVERIFY(fixtures::near(out.pixel(0, 0), Qt::blue));
    QVERIFY(fixtures::near(out.pixel(25, 12), Qt::green));
}

void TestIQConvertThread::stopDuringThirdOfFive()
{
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        files << source.filePath(QString("s%1.png").arg(i));
        QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files.last()));
    }
    IQConvertSettings settings;
    IQConvertThread worker(files, &settings, options);
    // One source at a time: the first two are in place when the third is shown.
    worker.setLaneCount(1);
    // Connected directly, stop() runs in the worker's own call as it announces index 2. Index 2 is
    // therefore the last source announced, and it is not written.
    connect(&worker, &IQConvertThread::converting, &worker, [&worker](int index) {
        if (index == 2)
            worker.stop();
    }, Qt::DirectConnection);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), 3);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    // Stopped right after its first read: the third source is not written.
    QCOMPARE(outputNames(output.path()), (QStringList{"s0.jpg", "s1.jpg"}));
    // A stopped source is not counted among the failed.
    QVERIFY(finished[0][1].toStringList().isEmpty());
}

void TestIQConvertThread::stoppedSourceLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<int>("resizeWidth");
    QTest::addColumn<bool>("stop");
    // Pictures Qt reads itself, as libvips streams none of them here, turned or shrunk by the engine.
    for (const bool stop : {true, false}) {
        const char* what = stop ? "stopped" : "not stopped";
        QTest::addRow("animation, %s", what) << "anim.gif" << -1 << 0 << stop;
        QTest::addRow("16-bit PNG, %s", what) << "deep.png" << -1 << 0 << stop;
        QTest::addRow("BMP turned, %s", what) << "flat.bmp" << 1 << 0 << stop;
        QTest::addRow("BMP shrunk, %s", what) << "flat.bmp" << -1 << 20 << stop;
    }
}

void TestIQConvertThread::stoppedSourceLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(int, rotateMode);
    QFETCH(int, resizeWidth);
    QFETCH(bool, stop);
    const QString path = source.filePath(name);
    const QSize size(48, 32);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green}, size));
    else if (name.startsWith("deep"))
        QVERIFY(fixtures::solid(size, Qt::red).convertToFormat(QImage::Format_RGBA64).save(path));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));
    IQConvertSettings settings;
    // rotateMode -1 in the rows means the rotate module is off; resizeWidth 0 means resize is off.
    settings.rotateEnabled = rotateMode >= 0;
    settings.rotateMode = qMax(0, rotateMode);
    settings.resizeEnabled = resizeWidth > 0;
    settings.resizeMode = 0;
    settings.resizeWidth = resizeWidth;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    // The batch stops as its one source is announced. Whatever the worker has started for that
    // source must then leave no file, hidden or not.
    if (stop)
        connect(&worker, &IQConvertThread::converting, &worker, [&worker] { worker.stop(); }, Qt::DirectConnection);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    // A stop is not a failure: there is no convertFailed and the failed list is empty.
    QCOMPARE(failed.size(), 0);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    QStringList written = outputNames(output.path());
    if (stop) {
        // Hidden temporaries included.
        written = QDir(output.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
        return;
    }
    // Read through the same file when not stopped: every picture arrives.
    QVERIFY(!written.isEmpty());
    const QImage out(output.filePath(written.first()));
    QVERIFY(!out.isNull());
    QVERIFY(fixtures::near(out.pixel(out.width() / 2, out.height() / 2), Qt::red));
}

void TestIQConvertThread::stopAmongFramesKeepsThoseBefore_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addRow("gif") << int(IQOutputFormat::Gif) << "long.gif";
    QTest::addRow("webp") << int(IQOutputFormat::Webp) << "long.webp";
}

// A stop while the encoder works on a frame leaves that frame out; the file
// still comes with the frames before it, in place and not as a failure.
void TestIQConvertThread::stopAmongFramesKeepsThoseBefore()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    const int frames = 100;
    // Made once for both rows; the stop mostly lands inside a frame.
    const QString path = slowFolder.filePath("long.gif");
    if (!QFile::exists(path))
        QVERIFY(writeLongGif(path, frames));
    options->format = format;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSemaphore begun;
    connect(&worker, &IQConvertThread::converting, &worker, [&] { begun.release(); }, Qt::DirectConnection);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    // Waits up to 60 s for the first converting signal, released from the worker thread, before
    // the stop is timed.
    QVERIFY(begun.tryAcquire(1, 60000));
    // Long enough for the first frame on a busy machine, short of the last.
    QThread::msleep(1000);
    worker.stop();
    QVERIFY2(worker.wait(60000), "the batch did not end");

    QCOMPARE(failed.size(), 0);
    const QStringList left = QDir(output.path()).entryList(QDir::Files | QDir::Hidden);
    // Exactly one output file is left, with no temporary beside it.
    QCOMPARE(left, QStringList{name});
    const int kept = QImageReader(output.filePath(name)).imageCount();
    // At least one frame is kept. The upper bound only rules out more frames than the source's
    // 100.
    QVERIFY2(kept >= 1 && kept <= frames, qPrintable(QString::number(kept)));
}

void TestIQConvertThread::stopKeepsFinishedSources_data()
{
    QTest::addColumn<int>("lanes");
    QTest::newRow("1 lane") << 1;
    QTest::newRow("2 lanes") << 2;
    QTest::newRow("8 lanes") << 8;
}

// A large first source and small ones after it, stopped once small ones are
// written: they stay, whole, with the numbers they were given, whatever the
// source before them; the source in flight leaves nothing, and the report
// names exactly what is left.
void TestIQConvertThread::stopKeepsFinishedSources()
{
    QFETCH(int, lanes);
    // Quick to read, long to compress (16-bit rows deflated by zlib); made once.
    const QString large = slowFolder.filePath("large.tif");
    const QSize largeSize(4000, 3000);
    // 4000 x 3000 at 8 bytes a pixel is 96 000 000 bytes of pixels, saved as TIFF.
    if (!QFile::exists(large))
        QVERIFY(fixtures::photoLike(largeSize).convertToFormat(QImage::Format_RGBX64).save(large));
    QList<BatchSource> sources{{"large.tif", 1, largeSize}};
    QStringList files{large};
    const QSize smallSize(64, 48);
    for (int i = 1; i <= 6; ++i) {
        sources.append({QString("small%1.jpg").arg(i), 1, smallSize});
        files << source.filePath(sources.last().name);
        QVERIFY(fixtures::photoLike(smallSize).save(files.last(), "jpeg", 90));
    }
    IQConvertSettings settings;
    settings.renameNewName = "pic";
    settings.renameStart = 1;
    options->format = int(IQOutputFormat::Png);
    IQConvertThread worker(files, &settings, options);
    worker.setLaneCount(lanes);
    // Room for the large picture and the small ones beside it.
    worker.setMemoryBudget(qint64(1) << 30);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    // The guard stops and joins the worker whenever the test leaves early, after a failed check or
    // the QSKIP below, before the worker goes out of scope.
    const auto ended = qScopeGuard([&worker] {
        worker.stop();
        worker.wait();
    });

    // One lane writes the large source first; more lanes write the small
    // ones while it is on its way.
    const int waitedFor = lanes == 1 ? 4 : int(sources.size()) - 1;
    const auto smallOnesWritten = [&] {
        for (int i = 1; i <= waitedFor; ++i)
            if (!QFile::exists(output.filePath(QString("pic_%1.png").arg(i + 1))))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(smallOnesWritten(), 60000);
    if (lanes > 1) {
        // Deflating the large source takes ten times as long as the small
        // ones take here; a machine too busy for that leaves nothing to see.
        // Lanes that run at once still wrote a small source before the large
        // one was done, however busy the machine; lanes taken one after
        // another never do.
        const QString largeWritten = output.filePath("pic_1.png");
        // If the large file is already done, at least one small file must be older than it, which
        // shows the lanes ran side by side. There is then nothing left to stop, so the rest of the
        // test is skipped.
        if (QFile::exists(largeWritten)) {
            const QDateTime largeDone = QFileInfo(largeWritten).fileTime(QFileDevice::FileModificationTime);
            QStringList before;
            for (int i = 2; i <= int(sources.size()); ++i) {
                const QFileInfo small(output.filePath(QString("pic_%1.png").arg(i)));
                if (small.exists() && small.fileTime(QFileDevice::FileModificationTime) < largeDone)
                    before << small.fileName();
            }
            QVERIFY2(!before.isEmpty(), "the lanes converted one source after another");
            QSKIP("the large source was done before all the small ones: the machine is too busy");
        }
        // Its one temporary is there while it is written.
        const auto temporaries = [&] { return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).filter(QRegularExpression("^\\.")); };
        // Waits until the large source's temporary appears, or until pic_1.png itself is done.
        QTRY_VERIFY_WITH_TIMEOUT(!temporaries().isEmpty() || QFile::exists(output.filePath("pic_1.png")), 60000);
        for (const QString& name : temporaries())
            QVERIFY2(isTemporaryOf(name, "pic_1.png"), qPrintable(name));
    }
    worker.stop();
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY2(worker.wait(60000), "the batch did not end");
    // The stop must end the batch within kStopMarginMs, rather than after the large file has been
    // deflated.
    QVERIFY2(stopping.elapsed() < kStopMarginMs, qPrintable(QString::number(stopping.elapsed())));

    QCOMPARE(failed.size(), 0);
    // With one lane, the large source and the four small ones waited for must stay whole: 1 + 4 =
    // 5. With more lanes the large one may have been cut, so no leading run of sources is
    // required; the small ones waited for are checked below.
    const int mustStay = lanes == 1 ? waitedFor + 1 : 0;
    verifyKeptWhole(sources, output.path(), mustStay);
    for (int i = 1; i <= waitedFor; ++i)
        QVERIFY(QFile::exists(output.filePath(QString("pic_%1.png").arg(i + 1))));
    // What the worker reported as written is exactly what the folder holds, hidden files included.
    QCOMPARE(reportedNames(written), everyFileIn(output.path()));
    // Every byte granted from the budget was given back after the stop.
    QCOMPARE(worker.memoryBudget().available(), worker.memoryBudget().total());
}

void TestIQConvertThread::stopAmongStillFramesKeepsThoseWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");
    QTest::newRow("tiff pages") << "pages.tif" << 30;
    QTest::newRow("gif frames") << "noisy.gif" << 30;
}

// A multi-frame source written as stills, stopped among its frames: the
// frames written stay, whole and under their names; the one in flight
// leaves nothing.
void TestIQConvertThread::stopAmongStillFramesKeepsThoseWritten()
{
    QFETCH(QString, name);
    QFETCH(int, frames);
    // Made once: pictures that take a while to write.
    const QString path = slowFolder.filePath(name);
    if (!QFile::exists(path)) {
        if (name.endsWith("gif")) {
            // 30 frames of 640 x 480 random pixels, so each PNG frame takes a while to deflate.
            QVERIFY(writeNoisyGif(path, frames, QSize(640, 480)));
        } else {
            QList<QImage> pages;
            for (int i = 0; i < frames; ++i)
                pages << noiseImage(QSize(640, 480), quint32(i + 1));
            QVERIFY(writeTiffPages(path, pages));
        }
    }
    const QString stem = QFileInfo(name).completeBaseName();
    options->format = int(IQOutputFormat::Png);
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    const auto ended = qScopeGuard([&worker] {
        worker.stop();
        worker.wait();
    });
    // Waits for the first frame's file, then stops.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output.filePath(stem + "_1.png")), 60000);
    worker.stop();
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY2(worker.wait(60000), "the batch did not end");
    QVERIFY2(stopping.elapsed() < kStopMarginMs, qPrintable(QString::number(stopping.elapsed())));

    QCOMPARE(failed.size(), 0);
    const QStringList left = everyFileIn(output.path());
    QStringList kept;
    // Counts the frames from _1 on with no gap. The folder must hold exactly those, so the frame
    // in flight left nothing behind.
    while (left.contains(QString("%1_%2.png").arg(stem).arg(kept.size() + 1)))
        kept << QString("%1_%2.png").arg(stem).arg(kept.size() + 1);
    // At least one frame is kept, and fewer than all 30 show the stop cut the source short.
    QVERIFY2(kept.size() >= 1 && kept.size() < frames, qPrintable(QString::number(kept.size())));
    QStringList sorted = kept;
    sorted.sort();
    QCOMPARE(left, sorted);
    QImageReader reader(path);
    for (const QString& frame : std::as_const(kept))
        QCOMPARE(QImage(output.filePath(frame)).size(), reader.size());
    // One convertWritten for the source lists every kept frame, and no other file.
    QCOMPARE(written.size(), 1);
    QCOMPARE(written[0][2].toStringList().size(), kept.size());
    QCOMPARE(written[0][3].toBool(), false);
    QCOMPARE(reportedNames(written), sorted);
}

void TestIQConvertThread::jpegCopiedIntoTiff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("dotsPerInch"); // the resize module's resolution, 0 for none
    QTest::addColumn<bool>("lzw");
    QTest::newRow("colour") << "colour" << 0 << false;
    // Both the LZW compression and the resize module's 300 dpi must reach the copied file just as
    // they would reach a normal save.
    QTest::newRow("colour, lzw, 300 dpi") << "colour" << 300 << true;
    QTest::newRow("grey") << "grey" << 0 << false;
    QTest::newRow("progressive") << "progressive" << 0 << true;
    // Rows run out part-way: Qt's reader takes the file over and fills grey.
    QTest::newRow("cut short") << "cut" << 0 << false;
    // An end marker within the data: libjpeg warns, fills grey and goes on, in the copy too.
    QTest::newRow("ends inside") << "inside" << 0 << false;
}

// A JPEG that goes to TIFF as it is, copied row by row, is the file the
// batch writes from Qt's picture of it; a damaged one is still converted
// and reported as damaged.
void TestIQConvertThread::jpegCopiedIntoTiff()
{
    QFETCH(QString, kind);
    QFETCH(int, dotsPerInch);
    QFETCH(bool, lzw);
    const QString path = source.filePath("photo.jpg");
    QImage picture = fixtures::photoLike(QSize(700, 500));
    if (kind == "grey")
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(kind == "progressive");
    QVERIFY(writer.write(picture));
    QByteArray bytes = readFile(path);
    // Keeps the first three quarters of the bytes.
    if (kind == "cut")
        QVERIFY(fixtures::writeBytes(path, bytes.left(bytes.size() * 3 / 4)));
    // Writes the two-byte end marker over the middle of the data.
    if (kind == "inside")
        QVERIFY(fixtures::writeBytes(path, bytes.replace(bytes.size() / 2, 2, "\xff\xd9")));
    IQConvertSettings settings;
    // Resize is switched on only in the row with a resolution, which then carries it.
    settings.resizeEnabled = dotsPerInch > 0;
    settings.resolution = dotsPerInch;
    options->format = int(IQOutputFormat::Tif);
    options->tiffCompression = lzw ? 1 : 0;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    worker.run();

    QCOMPARE(failed.size(), 0);
    QCOMPARE(damaged.size(), kind == "cut" || kind == "inside" ? 1 : 0);
    // The reference is made the ordinary way: Qt decodes the JPEG, the engine converts it, and
    // IQTiffSavingHelper saves it with the same compression. The batch's file must match it byte
    // for byte.
    const QString expected = output.filePath("expected.tif.ref");
    IQConvertEngine engine(&settings);
    QVERIFY(IQTiffSavingHelper::saveTiff(engine.convert(QImage(path)), expected, lzw));
    // The reference ends in .tif.ref, so the listing shows that the batch left only photo.tif
    // beside it, with no temporary.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"expected.tif.ref", "photo.tif"}));
    QVERIFY(readFile(output.filePath("photo.tif")) == readFile(expected));
}

void TestIQConvertThread::damagedSourceTakesAWholeShare_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("resizeWidth");
    // Streamed and shrunk, until the rows run out: then Qt decodes it whole.
    QTest::newRow("PNG cut short, shrunk to JPEG") << "cut.png" << int(IQOutputFormat::Jpg) << 400;
    // Copied row by row into the TIFF, until the rows run out.
    QTest::newRow("JPEG cut short, copied into TIFF") << "cut.jpg" << int(IQOutputFormat::Tif) << 0;
}

// What a streaming reader or the row copy gives up on, Qt decodes whole,
// once: that decode holds a share of the whole picture, not the few rows
// planned, and the picture is still converted and reported as damaged.
void TestIQConvertThread::damagedSourceTakesAWholeShare()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, resizeWidth);
    const QSize size(2400, 1800);
    const QString path = source.filePath(name);
    QVERIFY(fixtures::photoLike(size).save(path, name.endsWith("png") ? "png" : "jpeg"));
    const QByteArray bytes = readFile(path);
    // Keeps the first 3/5 of the bytes, so the rows run out part-way through.
    QVERIFY(fixtures::writeBytes(path, bytes.left(bytes.size() * 3 / 5)));
    IQConvertSettings settings;
    settings.resizeEnabled = resizeWidth > 0;
    settings.resizeWidth = resizeWidth;
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    worker.run();

    QCOMPARE(failed.size(), 0);
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(everyFileIn(output.path()).size(), 1);
    // The whole picture at 4 bytes a pixel is 2400 * 1800 * 4 = 17 280 000 bytes. The budget must
    // have held at least that at its peak, far more than the few rows a streamed or copied read
    // plans for.
    const qint64 picture = qint64(size.width()) * size.height() * 4;
    QVERIFY2(worker.memoryBudget().mostHeld() >= picture,
             qPrintable(QString("%1 of %2 bytes").arg(worker.memoryBudget().mostHeld()).arg(picture)));
    // All of it was given back by the end.
    QCOMPARE(worker.memoryBudget().available(), worker.memoryBudget().total());
}

namespace {

// A colour PNG whose header declares width x height over a whole stream of
// only its first rows.
QByteArray pngOfFirstRows(int width, int height, int rows, int colourType = 2)
{
    // Samples per pixel by PNG colour type: type 2 (RGB) has 3, type 6 (RGBA) has 4, type 4 (grey
    // with alpha) has 2, and any other is treated as grey with 1.
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
    QByteArray header(13, 0);
    // The 13-byte IHDR holds the big-endian width and height, bit depth 8 and the colour type.
    // Compression, filter and interlace stay 0.
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8;
    header[9] = char(colourType);
    QByteArray data;
    for (int y = 0; y < rows; ++y) {
        // Each row starts with filter byte 0, followed by its samples. The formula yields 1 to 251
        // and never 0, so real rows differ from the black that fills missing ones.
        data += char(0);
        for (int x = 0; x < width * channels; ++x)
            data += char((x * 29 + y * 53) % 251 + 1);
    }
    // qCompress puts a 4-byte length before the zlib stream, and mid(4) leaves the stream the IDAT
    // chunk needs. IDAT holds only the rows given, while IHDR declares the full height.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header)
        + pngchunks::chunk("IDAT", qCompress(data).mid(4)) + pngchunks::chunk("IEND", QByteArray());
}

// A 24-bit BMP whose header declares width x height over dataBytes of rows.
QByteArray bmpOfFirstBytes(int width, int height, int dataBytes)
{
    // Rows are padded to 4 bytes. Width 64 gives (192 + 3) / 4 * 4 = 192 bytes a row.
    const quint32 rowBytes = quint32((width * 3 + 3) / 4 * 4);
    // A 54-byte header: 14 bytes for the file and 40 for the info block. The file size counts only
    // the data actually written, and the positive height stores the rows bottom up.
    QByteArray bytes = "BM" + le32(quint32(54 + dataBytes)) + le32(0) + le32(54);
    // The image-size field declares every row, rowBytes * height, even though only dataBytes
    // follow.
    bytes += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(24) + le32(0)
        + le32(rowBytes * quint32(height)) + le32(2835) + le32(2835) + le32(0) + le32(0);
    for (int i = 0; i < dataBytes; ++i)
        bytes += char((i * 37) % 251 + 1);
    return bytes;
}

} // namespace

void TestIQConvertThread::missingRowsAreDamage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percent");
    // The row of the output farthest from the data, black or clear; -1: none.
    QTest::addColumn<int>("clearRow");
    // 1 000 000 rows are declared and 48 are present. The last row, 999 999, must be black.
    QTest::newRow("PNG 64 x 1 000 000 of 48 rows")
        << "rows.png" << pngOfFirstRows(64, 1000000, 48) << 1000000 << 100 << 999999;
    QTest::newRow("RGBA PNG 64 x 200 000 of 48 rows")
        << "rows.png" << pngOfFirstRows(64, 200000, 48, 6) << 200000 << 100 << 199999;
    // At 50 % the output is 32 x 1000, so the last row checked is 999.
    QTest::newRow("PNG 64 x 2 000 of 48 rows, 50 %") << "rows.png" << pngOfFirstRows(64, 2000, 48) << 2000 << 50 << 999;
    // Stored bottom up: the rows missing are the top ones.
    QTest::newRow("BMP 64 x 1 000 000 of 1.6 KB")
        << "rows.bmp" << bmpOfFirstBytes(64, 1000000, 1600) << 1000000 << 100 << 0;
    // 1600 bytes at 192 bytes a row are 8 whole rows and part of a ninth. Stored bottom up, row 0
    // at the top is the farthest from them, and at 50 % the output is 32 x 1000.
    QTest::newRow("BMP 64 x 2 000 of 1.6 KB, 50 %") << "rows.bmp" << bmpOfFirstBytes(64, 2000, 1600) << 2000 << 50 << 0;
    // 192 * 2000 - 1 bytes lack only the last byte of the top row. The file is damaged, but no
    // whole row is missing, so there is no row to check.
    QTest::newRow("BMP 64 x 2 000, one byte short")
        << "rows.bmp" << bmpOfFirstBytes(64, 2000, 192 * 2000 - 1) << 2000 << 100 << -1;
}

// A source whose data end before its last row is converted, reported as
// damaged, and what it lacks is the same clear rows on every run.
void TestIQConvertThread::missingRowsAreDamage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, height);
    QFETCH(int, percent);
    QFETCH(int, clearRow);
    const QString path = writeFileIn(source, name, bytes);
    // The expected size is 64 x height scaled by percent. For example, 64 x 2000 at 50 gives 32 x
    // 1000.
    const QSize size = QSize(64, height) * percent / 100;
    options->format = int(IQOutputFormat::Png);
    QByteArray first;
    // Two runs into an emptied folder must give byte-identical files, so the filling of missing
    // rows is the same every time.
    for (int run = 0; run < 2; ++run) {
        removeFilesIn(output.path());
        IQConvertSettings settings;
        settings.resizeEnabled = percent != 100;
        // Resize is on only for the 50 % rows, by width.
        settings.resizeWidth = size.width();
        IQConvertThread worker({path}, &settings, options);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
        worker.run();
        // A failure shows the reason the worker gave.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(2).toString()));
        QCOMPARE(damaged.size(), 1);
        const QString written = output.filePath(QFileInfo(name).completeBaseName() + ".png");
        const QImage image(written);
        QCOMPARE(image.size(), size);
        // Far from the data: black, or clear where the kind has alpha.
        for (int x = 0; clearRow >= 0 && x < image.width(); ++x)
            QCOMPARE(qRgb(qRed(image.pixel(x, clearRow)), qGreen(image.pixel(x, clearRow)),
                          qBlue(image.pixel(x, clearRow))),
                     qRgb(0, 0, 0));
        if (run == 0)
            first = readFile(written);
        else
            QVERIFY(readFile(written) == first);
    }
}

void TestIQConvertThread::damagedSourcesSideBySideEnd_data()
{
    QTest::addColumn<bool>("deep");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lanes");
    for (const bool deep : {false, true})
        for (const int count : {2, 8})
            for (const int lanes : {1, 2, 8})
                QTest::addRow("%d-bit, %d sources, %d lanes", deep ? 16 : 8, count, lanes) << deep << count << lanes;
}

// PNGs cut short, each whole picture past the budget and its shrunk read a
// small part of it: read side by side, each fails past its first rows and
// waits for a whole share while the one after it is still read and then
// fails too. Every source is still converted, in turn, and the batch ends.
void TestIQConvertThread::damagedSourcesSideBySideEnd()
{
    QFETCH(bool, deep);
    QFETCH(int, count);
    QFETCH(int, lanes);
    const QSize size(1600, 1200);
    const QString whole = slowFolder.filePath(deep ? "whole16.png" : "whole8.png");
    if (!QFile::exists(whole))
        QVERIFY(fixtures::photoLike(size)
                    .convertToFormat(deep ? QImage::Format_RGBX64 : QImage::Format_RGB32)
                    .save(whole));
    const QByteArray bytes = readFile(whole);
    // Cut early, then late, by turns: each source fails while the one after
    // it is still read.
    QStringList files;
    for (int i = 0; i < count; ++i) {
        files << source.filePath(QString("cut%1.png").arg(i));
        // Even indexes keep 3/10 of the bytes and odd ones 9/10, so an early-cut source fails
        // while the one after it is still being read.
        QVERIFY(fixtures::writeBytes(files.last(), bytes.left(bytes.size() * (i % 2 ? 9 : 3) / 10)));
    }
    IQConvertSettings settings;
    settings.resizeEnabled = true;
    settings.resizeWidth = 400;
    options->format = int(IQOutputFormat::Jpg);
    IQConvertThread worker(files, &settings, options);
    worker.setLaneCount(lanes);
    // 1600 * 1200 * 3 = 5 760 000 bytes, less than the whole picture at 4 bytes a pixel (7 680
    // 000). A source can get a whole share only once the others give theirs back.
    worker.setMemoryBudget(qint64(size.width()) * size.height() * 3);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    // A batch that hangs is stopped and joined before the check fails, so the test leaves no
    // thread running.
    const bool ended = worker.wait(60000);
    if (!ended) {
        worker.stop();
        worker.wait();
    }
    QVERIFY2(ended, "the batch did not end");

    QCOMPARE(failed.size(), 0);
    const QStringList left = everyFileIn(output.path());
    QCOMPARE(left.size(), count);
    // Each cut source is still converted and shrunk to width 400: 1600 x 1200 gives 400 x 300.
    for (const QString& name : left)
        QCOMPARE(QImageReader(output.filePath(name)).size(), QSize(400, 300));
    QCOMPARE(worker.memoryBudget().available(), worker.memoryBudget().total());
}

void TestIQConvertThread::stillVovuStaysWithinTheBudget_data()
{
    QTest::addColumn<bool>("deep");
    QTest::addColumn<int>("budgetMb");
    QTest::addColumn<bool>("sameAsAnimation");
    // The usual encoding fits: the file is the one-frame animation's.
    QTest::newRow("8-bit, room for the usual encoding") << false << 280 << true;
    // Read narrowed to 8 bits; the encoder bounds its own memory to fit.
    QTest::newRow("16-bit, little room") << true << 64 << false;
    QTest::newRow("8-bit, little room") << false << 64 << false;
}

// A still picture to VovU at its full size holds what the budget granted it:
// the animation encoder's canvases (three of the picture's size) and the
// encoder's work never come on top of it.
void TestIQConvertThread::stillVovuStaysWithinTheBudget()
{
    QFETCH(bool, deep);
    QFETCH(int, budgetMb);
    QFETCH(bool, sameAsAnimation);
    const QSize size(3000, 2000);
    const QImage picture = fixtures::photoLike(size);
    const QString path = source.filePath(deep ? "deep.tif" : "photo.png");
    QVERIFY(deep ? fixtures::writeDeepTiff(path, picture, false) : picture.save(path, "png"));
    options->format = int(IQOutputFormat::Webp);
    options->webpQuality = 90;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    // 280 MB or 64 MB, in bytes.
    const qint64 budget = qint64(budgetMb) * 1024 * 1024;
    worker.setMemoryBudget(budget);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    // MemoryPeak measures how much the process's peak grows from start(). Where it cannot start,
    // the test is skipped.
    MemoryPeak peak;
    if (!peak.start())
        QSKIP("the kernel keeps no resettable peak for this process");
    worker.run();
    const qint64 grown = peak.grown();

    QCOMPARE(failed.size(), 0);
    const QStringList written = everyFileIn(output.path());
    QCOMPARE(written.size(), 1);
    const QString made = output.filePath(written.first());
    const QImage back(made);
    QCOMPARE(back.size(), size);
    // A PSNR above 35 dB against the source shows the written file still holds the picture.
    QVERIFY(fixtures::psnr(back, picture) > 35);
    // What was granted, with a little for the libraries' own.
    QVERIFY2(grown <= worker.memoryBudget().mostHeld() + qint64(8) * 1024 * 1024,
             qPrintable(QString("grew %1 MB, granted %2 MB").arg(grown >> 20).arg(worker.memoryBudget().mostHeld() >> 20)));
    // Only for the 8-bit row with room: the file must be byte-identical to the same picture given
    // as a single frame to IQWebpSavingHelper.
    if (sameAsAnimation && !deep) {
        IQWebpSavingHelper animation;
        QVERIFY(animation.begin(size.width(), size.height(), source.filePath("anim.webp")));
        QVERIFY(animation.addFrame(picture, 100, false, 90));
        QVERIFY(animation.finish());
        QVERIFY(readFile(made) == readFile(source.filePath("anim.webp")));
    }
}

// A stop while the rows are copied ends the batch and leaves nothing; a
// copy already finished stays, whole.
void TestIQConvertThread::stopDuringRowCopyLeavesNothing()
{
    const QString path = source.filePath("large.jpg");
    // A 6000 x 4000 JPEG going to TIFF is copied row by row, which takes long enough to be stopped
    // midway.
    QVERIFY(fixtures::photoLike(QSize(6000, 4000)).save(path, "jpeg", 90));
    options->format = int(IQOutputFormat::Tif);
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    // Any file appearing, hidden or not, shows the write has begun.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), 60000);
    worker.stop();
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY2(worker.wait(60000), "the batch did not end");
    QVERIFY2(stopping.elapsed() < kStopMarginMs, qPrintable(QString::number(stopping.elapsed())));

    QCOMPARE(failed.size(), 0);
    const QStringList left = QDir(output.path()).entryList(QDir::Files | QDir::Hidden);
    // If the copy finished before the stop, the folder holds exactly the whole large.tif. An empty
    // folder passes as well.
    if (!left.isEmpty()) {
        qInfo("the copy was done before the stop");
        QCOMPARE(left, QStringList{"large.tif"});
        QCOMPARE(QImage(output.filePath("large.tif")).size(), QSize(6000, 4000));
    }
}

void TestIQConvertThread::emptyListOnlyFinishes()
{
    IQConvertSettings settings;
    IQConvertThread worker({}, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    // With no sources there is no converting signal, and convertFinished fires once with an empty
    // list.
    QCOMPARE(converting.size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][0].toStringList().isEmpty());
}

void TestIQConvertThread::formatWithoutWriterReportsEverySource()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    // Format 8 writes nothing, and the source is reported as failed.
    options->format = 8;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QVERIFY(outputNames(output.path()).isEmpty());
    QCOMPARE(finished[0][1].toStringList(), QStringList{path});
}

void TestIQConvertThread::workerOwnsItsCopies()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    settings.renameNewName = "first";
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    // What the screen does after Cancel must not reach the running worker.
    settings.renameNewName = "second";
    options->format = 0;
    options->outputFolder = source.path();
    worker.run();
    // The output reflects the values at construction: new name first, numbered _1, as PNG, in the
    // first output folder.
    QCOMPARE(outputNames(output.path()), QStringList{"first_1.png"});
}

void TestIQConvertThread::engineHandedInIsTakenOver()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(100, 50), Qt::red).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    options->format = 1;
    // The screen hands in an engine over its own record.
    QPointer<IQConvertEngine> engine = new IQConvertEngine(&settings);
    // The QPointer is already null when the constructor returns, so the engine handed in was
    // deleted there. The run then uses the record as it stood at construction: 100 x 50 at width
    // 50 gives 50 x 25.
    IQConvertThread worker({path}, &settings, options, engine);
    QVERIFY(engine.isNull());
    settings.resizeWidth = 10; // edited after Cancel: must not reach the worker
    worker.run();
    QCOMPARE(QImage(output.filePath("a.png")).size(), QSize(50, 25));
}

void TestIQConvertThread::startedAsThread()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    auto* worker = new IQConvertThread({path, source.filePath("missing.png")}, &settings, options);
    QStringList failed;
    bool done = false;
    QObject receiver;
    connect(worker, &IQConvertThread::convertFinished, &receiver,
            [&](const QStringList&, const QStringList& failedFiles) { failed = failedFiles; done = true; });
    QSignalSpy threadFinished(worker, &QThread::finished);
    // deleteLater on finished frees the worker, and the QPointer turns null once that has run.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QPointer<IQConvertThread> alive(worker);
    worker->start();
    // convertFinished is queued to the test thread, so QTRY spins the event loop until it lands,
    // bounded by kWaitBoundMs.
    QTRY_VERIFY_WITH_TIMEOUT(done, kWaitBoundMs);
    // The missing file fails, and a.png is still written.
    QCOMPARE(failed, QStringList{source.filePath("missing.png")});
    QTRY_COMPARE(threadFinished.size(), 1);
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(outputNames(output.path()), QStringList{"a.jpg"});
}

void TestIQConvertThread::jpegDecodeSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("decode");
    // Half of 4000 x 3000 is 2000 x 1500, enough for 1600 x 1200; a quarter, 1000 x 750, is not.
    QTest::newRow("12 MP to 1600") << QSize(4000, 3000) << QSize(1600, 1200) << QSize(2000, 1500);
    // A quarter exactly meets the wanted size, so it is the scale chosen.
    QTest::newRow("quarter is enough") << QSize(4000, 3000) << QSize(1000, 750) << QSize(1000, 750);
    // An eighth of 4001 x 3001 rounds up to 501 x 376, still at least 300 x 200.
    QTest::newRow("eighth, rounded up") << QSize(4001, 3001) << QSize(300, 200) << QSize(501, 376);
    // Half gives a width of 2000, short of 2100, so no scaled decode is used and the size is
    // empty.
    QTest::newRow("half too small") << QSize(4000, 3000) << QSize(2100, 1000) << QSize();
    // Nothing to shrink, so the size is empty.
    QTest::newRow("no shrink") << QSize(800, 600) << QSize(800, 600) << QSize();
    // Turned by the settings: the tall side must still fit.
    QTest::newRow("tall wanted") << QSize(4000, 3000) << QSize(900, 1600) << QSize();
}

void TestIQConvertThread::jpegDecodeSize()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, wanted);
    QFETCH(QSize, decode);
    QCOMPARE(IQJpegShrinkingReader::scaledDecodeSize(stored, wanted), decode);
}

void TestIQConvertThread::sixteenBitsWhereTheOutputKeepsThem_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("deep");
    QTest::newRow("to png") << 1 << true;
    QTest::newRow("to tif") << 3 << true;
    QTest::newRow("to bmp") << 2 << false;
}

// A 16-bit photo shrunk for an output that keeps 16 bits comes out 16-bit;
// for one that keeps 8 bits it is read at 8 bits, with the same picture.
void TestIQConvertThread::sixteenBitsWhereTheOutputKeepsThem()
{
    QFETCH(int, format);
    QFETCH(bool, deep);
    const QString path = source.filePath("deep.png");
    const QImage photo = fixtures::photoLike(QSize(400, 300)).convertToFormat(QImage::Format_RGBX64);
    QVERIFY(photo.save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 150;
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    const QStringList names = outputNames(output.path());
    QCOMPARE(names.size(), 1);
    const QImage written(output.filePath(names[0]));
    QCOMPARE(written.size(), QSize(150, 113));
    QCOMPARE(written.depth() == 64, deep);
    const QImage expected = photo.scaled(written.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(fixtures::psnr(written.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
            > 35);
}

void TestIQConvertThread::scaledDecodeMatchesFullDecode_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("mode"); // resize mode
    QTest::addColumn<int>("rotation"); // the settings' rotation mode
    QTest::addColumn<QSize>("decoded"); // what the reader is asked for
    // 960 x 720 to width 300: half, 480 x 360, is the smallest scale still at least 300 wide,
    // since a quarter gives only 240.
    QTest::newRow("upright, width") << 1 << 0 << 0 << QSize(480, 360);
    QTest::newRow("exif 90, width") << 6 << 0 << 0 << QSize(480, 360);
    // Orientation 8 stands the picture upright at 720 x 960. Height 170 is met by a quarter,
    // upright 180 x 240, while an eighth gives only 120 high, so the reader is asked for 240 x 180
    // in stored order.
    QTest::newRow("exif 270, height") << 8 << 1 << 0 << QSize(240, 180);
    // 40 % of 960 x 720 is 384 x 288, which half meets and a quarter does not.
    QTest::newRow("exif 180, percent") << 3 << 2 << 0 << QSize(480, 360);
    QTest::newRow("upright, exact box") << 1 << 3 << 0 << QSize(480, 360);
    QTest::newRow("exif 90, turned by settings") << 6 << 0 << 2 << QSize(480, 360);
}

void TestIQConvertThread::scaledDecodeMatchesFullDecode()
{
    QFETCH(int, orientation);
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(QSize, decoded);
    const QString path = source.filePath("photo.jpg");
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::photoLike(QSize(960, 720)), orientation));
    IQConvertSettings settings;
    settings.resizeMode = mode;
    settings.resizeWidth = 300;
    settings.resizeHeight = 170;
    settings.resizePercent = 40;
    settings.rotateEnabled = rotation != 0;
    settings.rotateMode = rotation;

    QImageReader probe(path);
    probe.setAutoTransform(true);
    // prepareScaledRead sets the reader's scaled size and returns the upright full size;
    // orientations 5 and above swap the sides.
    const QSize upright = prepareScaledRead(probe, &settings);
    QCOMPARE(upright, orientation >= 5 ? QSize(720, 960) : QSize(960, 720));
    QCOMPARE(probe.scaledSize(), decoded);

    // Today's path: the whole picture decoded, then converted.
    QImageReader full(path);
    full.setAutoTransform(true);
    IQConvertEngine engine(&settings);
    const QImage expected = engine.convert(full.read());
    QVERIFY(!expected.isNull());

    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    const QImage written(output.filePath("photo.png"));
    QCOMPARE(written.size(), expected.size());
    const double db = fixtures::psnr(written, expected);
    // At least 40 dB: the scaled decode gives nearly the picture that decoding in full and then
    // converting gives.
    QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
}

void TestIQConvertThread::manySourcesKeepTheirOrder()
{
    // More sources than threads, every third one unreadable, all of one name.
    QStringList files;
    QList<QColor> colours;
    // Indexes 1, 4, 7, and so on up to 19 are undecodable: 7 of the 20. The other 13 each sit in a
    // folder of their own under the same name, photo.png, and differ in width and hue.
    for (int i = 0; i < 20; ++i) {
        const QString folder = source.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        files << folder + "/photo.png";
        if (i % 3 == 1) {
            QVERIFY(fixtures::writeUndecodable(files.last()));
            continue;
        }
        colours << QColor::fromHsv(i * 17, 255, 255);
        QVERIFY(fixtures::solid(QSize(40 + i, 30), colours.last()).save(files.last()));
    }
    IQConvertSettings settings;
    settings.renameNewName = "holiday";
    // Readable sources are numbered from 3 in list order, holiday_3 to holiday_15. The undecodable
    // ones take no number.
    settings.renameStart = 3;
    options->format = 1;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(converting[i][0].toInt(), i);
    QStringList failed;
    for (int i = 1; i < files.size(); i += 3)
        failed << files[i];
    QCOMPARE(finished[0][1].toStringList(), failed);
    QCOMPARE(outputNames(output.path()).size(), colours.size());
    int n = 0;
    for (int i = 0; i < files.size(); ++i) {
        if (i % 3 == 1)
            continue;
        // n counts only readable sources, so the n-th readable one is holiday_(n+3) with the n-th
        // colour.
        const QImage image(output.filePath(QString("holiday_%1.png").arg(n + 3)));
        QCOMPARE(image.size(), QSize(40 + i, 30));
        QVERIFY(fixtures::near(image.pixel(5, 5), colours[n]));
        ++n;
    }
}

void TestIQConvertThread::overwriteKeepsBatchFiles()
{
    // Both sources map to photo.jpg; the output folder holds the sources,
    // so photo.jpg is also the second source itself.
    const QStringList files{source.filePath("photo.png"), source.filePath("photo.jpg"),
                            source.filePath("other/photo.bmp")};
    QVERIFY(QDir().mkpath(source.filePath("other")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::red).save(files[0]));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::blue).save(files[1], "JPEG", 95));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::green).save(files[2]));
    IQConvertSettings settings;
    options->format = 0;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QVERIFY(finished[0][1].toStringList().isEmpty());
    // photo.jpg, the second source, is converted onto itself and stays blue. The outputs of
    // photo.png and photo.bmp step aside from that batch file to photo_1.jpg and photo_2.jpg, in
    // list order, and photo.png is left as it was.
    QCOMPARE(outputNames(source.path()), (QStringList{"photo.jpg", "photo.png", "photo_1.jpg", "photo_2.jpg"}));
    QVERIFY(fixtures::near(QImage(source.filePath("photo_1.jpg")).pixel(5, 5), Qt::red));
    QVERIFY(fixtures::near(QImage(source.filePath("photo.jpg")).pixel(5, 5), Qt::blue));
    QVERIFY(fixtures::near(QImage(source.filePath("photo_2.jpg")).pixel(5, 5), Qt::green));
}

void TestIQConvertThread::sourceOntoItselfReplaced()
{
    const QString path = source.filePath("big.png");
    QVERIFY(fixtures::solid(QSize(200, 100), Qt::green).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    options->format = 1;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QVERIFY(finished[0][1].toStringList().isEmpty());
    QCOMPARE(outputNames(source.path()), QStringList{"big.png"});
    // Only big.png remains, now holding the 50 x 25 output.
    QCOMPARE(QImage(path).size(), QSize(50, 25));
}

void TestIQConvertThread::failuresGiveTheirReason()
{
    const QStringList files{source.filePath("huge.png"), source.filePath("broken.jpg"), source.filePath("fine.png")};
    QVERIFY(fixtures::writeBytes(files[0], pngchunks::claimingPng(30000, 1000)));
    QVERIFY(fixtures::writeUndecodable(files[1]));
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files[2]));
    IQConvertSettings settings;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    // The first two sources fail in list order, each signalled with its index and path, and
    // fine.png is still written.
    QCOMPARE(finished[0][1].toStringList(), files.mid(0, 2));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed[0][0].toInt(), 0);
    QCOMPARE(failed[0][1].toString(), files[0]);
    // The first reason quotes 2048 MB. The undecodable file's reason is not empty and does not
    // mention that figure.
    QVERIFY2(failed[0][2].toString().contains("2048 MB"), qPrintable(failed[0][2].toString()));
    QCOMPARE(failed[1][0].toInt(), 1);
    QVERIFY(!failed[1][2].toString().isEmpty());
    QVERIFY(!failed[1][2].toString().contains("2048"));
    QCOMPARE(outputNames(output.path()), QStringList{"fine.jpg"});
}

void TestIQConvertThread::fullDiskKeepsTheSource_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("format");
    // Each row writes its output onto the file itself, so a failed write must leave the source
    // untouched.
    QTest::newRow("TIFF onto itself") << "src.tif" << 3;
    QTest::newRow("VovU onto itself") << "src.webp" << 5;
    QTest::newRow("GIF onto itself") << "src.gif" << 4;
    QTest::newRow("JPEG copied into TIFF") << "src.jpg" << 3;
}

// Converting a file onto itself on a disk that fills up: the batch says the
// file failed and why, the source stays as it was and nothing else is left;
// a temporary file a killed earlier writer left behind is cleared away.
void TestIQConvertThread::fullDiskKeepsTheSource()
{
    QFETCH(QString, fileName);
    QFETCH(int, format);
    const QString path = source.filePath(fileName);
    // Three GIF frames, or 96 x 96 noise saved at quality 100, which compresses poorly, so the
    // write runs past the limit set below.
    if (format == 4)
        QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(96, 96)));
    else
        QVERIFY(noiseImage(QSize(96, 96), 3).save(path, nullptr, 100));
    const QByteArray before = readFile(path);
    QVERIFY(before.size() > 0);
    QProcess ended;
    // A process that ends at once gives the id of a writer no longer running, and the leftover
    // temporary is named for it.
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    // The name follows the temporary pattern for target old.gif, with that process id and the
    // six-letter tag abcdef.
    const QString leftover = source.filePath(".old.gif." + QString::number(ended.processId()) + "-abcdef.vovu-tmp");
    QVERIFY(ended.waitForFinished());
    QVERIFY(fixtures::writeBytes(leftover, "left by a killed writer"));

    options->format = format;
    options->outputFolder = source.path();
    options->overwrite = true;
    options->quality = 100;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    {
        // The limit is held around run() alone, so the test's own file reads and writes before and
        // after it are outside it.
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        worker.run();
    }
    QCOMPARE(failed.size(), 1);
    const QString reason = failed[0][2].toString();
    // The reason carries the system's text for EFBIG.
    QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(reason));
    QCOMPARE(readFile(path), before);
    // Only the source is left: no temporary of this run, and the leftover one has been removed.
    QCOMPARE(QDir(source.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

void TestIQConvertThread::specialFileRefusedWithReason_data()
{
    addSpecialFileRows();
}

// A pipe, socket or device among the sources fails at once with its reason;
// the batch goes on with the others.
void TestIQConvertThread::specialFileRefusedWithReason()
{
    QFETCH(QString, kind);
    // Creates a pipe, socket or device entry named x.jpg, according to the row's kind.
    const QString special = makeSpecialFile(kind, source.path(), QStringLiteral("x.jpg"));
    QVERIFY(!special.isEmpty());
    const QString fine = source.filePath("fine.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(fine));
    IQConvertSettings settings;
    IQConvertThread worker({special, fine}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][1].toString(), special);
    QVERIFY2(failed[0][2].toString().contains(QLatin1String("not an image file")), qPrintable(failed[0][2].toString()));
    QCOMPARE(outputNames(output.path()), QStringList{"fine.jpg"});
    if (kind != QLatin1String("device"))
        QFile::remove(special);
}

void TestIQConvertThread::linkedPathsKeepSources_data()
{
    // How the sources and the output folder are named; all reach one real folder.
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<bool>("linkedFile");
    QTest::newRow("sources through a linked folder") << "lnk" << "real" << false;
    QTest::newRow("output through a linked folder") << "real" << "lnk" << false;
    QTest::newRow("output through a hard ..") << "real" << "elsewhere/deep/.." << false;
    QTest::newRow("output name is a link to a source") << "real" << "out" << true;
}

void TestIQConvertThread::linkedPathsKeepSources()
{
    QFETCH(QString, sourceFolder);
    QFETCH(QString, outputFolder);
    QFETCH(bool, linkedFile);
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("real/sub") && dir.mkpath("out") && dir.mkpath("elsewhere"));
    // lnk is a symbolic link to real.
    QVERIFY(QFile::link(root.filePath("real"), root.filePath("lnk")));
    // Read as text, elsewhere/deep/.. is elsewhere; on disk it is real.
    QVERIFY(QFile::link(root.filePath("real/sub"), root.filePath("elsewhere/deep")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::red).save(root.filePath("real/a.png")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::blue).save(root.filePath("real/a.jpg"), "JPEG", 95));
    // out/a.jpg is a link to the source real/a.jpg, so an output written there would change the
    // source.
    if (linkedFile)
        QVERIFY(QFile::link(root.filePath("real/a.jpg"), root.filePath("out/a.jpg")));

    IQConvertSettings settings;
    options->format = 0;
    // In every row, the output folder, once links and .. are followed, is the folder that holds
    // the sources, or one holding a link to a source. A file named a.jpg there is the source
    // a.jpg.
    options->outputFolder = root.filePath(outputFolder);
    options->overwrite = true;
    IQConvertThread worker({root.filePath(sourceFolder + "/a.png"), root.filePath(sourceFolder + "/a.jpg")},
                           &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QVERIFY(finished[0][1].toStringList().isEmpty());
    // a.png's output steps aside: the source a.jpg keeps its own picture.
    QVERIFY(fixtures::near(QImage(root.filePath("real/a.jpg")).pixel(5, 5), Qt::blue));
    const QString written = root.filePath(linkedFile ? "out" : "real");
    QVERIFY(fixtures::near(QImage(written + "/a_1.jpg").pixel(5, 5), Qt::red));
}

void TestIQConvertThread::separatorsInNamesRefused_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("suffix");
    // ../../ out of a/b/out would reach a, still under root, where the check below would find the
    // file.
    QTest::newRow("prefix climbs out") << "../../escaped_" << QString() << QString();
    QTest::newRow("new name with a folder") << QString() << "sub/name" << QString();
    QTest::newRow("suffix with a backslash") << QString() << QString() << "\\x";
}

void TestIQConvertThread::separatorsInNamesRefused()
{
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(QString, suffix);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("a/b/out"));
    const QString folder = root.filePath("a/b/out");
    const QString file = source.filePath("x.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(file));
    IQConvertSettings settings;
    settings.renameEnabled = true;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameSuffix = suffix;
    options->outputFolder = folder;
    IQConvertThread worker({file}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][2].toString().contains("separator"), qPrintable(failed[0][2].toString()));
    // Walks every folder under root: no file may be written anywhere, including where an escaping
    // name would have landed.
    QDirIterator everything(root.path(), QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!everything.hasNext(), qPrintable(everything.next()));
}

void TestIQConvertThread::startNumberNearLimitClamped()
{
    const QStringList files{source.filePath("a.png"), source.filePath("b.png")};
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files[0]));
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::blue).save(files[1]));
    IQConvertSettings settings;
    settings.renameNewName = "n";
    // From INT_MAX, the second of two sources would need INT_MAX + 1. The start is pulled back so
    // the last number is INT_MAX: 2147483646 and 2147483647.
    settings.renameStart = INT_MAX;
    IQConvertThread worker(files, &settings, options);
    worker.run();
    QCOMPARE(outputNames(output.path()), (QStringList{"n_2147483646.jpg", "n_2147483647.jpg"}));
}

void TestIQConvertThread::tiffKeepsAlpha_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("turned");
    QTest::newRow("uncompressed") << 0 << false;
    QTest::newRow("LZW") << 1 << false;
    QTest::newRow("LZW, turned by the settings") << 1 << true;
}

void TestIQConvertThread::tiffKeepsAlpha()
{
    QFETCH(int, compression);
    QFETCH(bool, turned);
    const QString withAlpha = source.filePath("disc.png");
    QVERIFY(tiffalpha::picture().save(withAlpha));
    const QString opaque = source.filePath("solid.png");
    QVERIFY(fixtures::solid(QSize(16, 16), Qt::green).save(opaque));
    IQConvertSettings settings;
    settings.rotateMode = turned ? 3 : 0; // a half turn keeps the points where they are
    // The picture is mirrored both ways first, so the half turn brings it back to the picture
    // verifyAlpha expects.
    if (turned)
        QVERIFY(tiffalpha::picture().mirrored(true, true).save(withAlpha));
    options->format = 3;
    options->tiffCompression = compression;
    IQConvertThread worker({withAlpha, opaque}, &settings, options);
    worker.run();
    // The disc picture keeps its alpha in the TIFF, and the opaque square is written as plain RGB.
    tiffalpha::verifyAlpha(output.filePath("disc.tif"));
    tiffalpha::verifyRgb(output.filePath("solid.tif"));
}

void TestIQConvertThread::everyBatchEnds_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("shrunk");
    // One 64 x 64 picture at 4 bytes a pixel is 16 384 bytes. The budgets run from the default
    // down to that.
    const qint64 onePicture = qint64(kSide) * kSide * 4;
    const QList<QPair<const char*, qint64>> budgets{
        {"ample", IQMemoryBudget::kDefaultBytes}, {"a few pictures", 16 * onePicture}, {"one picture", onePicture}};
    // Shrunk, the streaming readers filter on the way.
    for (const auto& [format, shrunk] : QList<QPair<int, bool>>{{0, false}, {1, false}, {3, false}, {5, false},
                                                                {4, false}, {0, true}, {1, true}}) {
        // Formats 0, 1, 3, 5 and 4 at full size, plus 0 and 1 shrunk, each with 1, 2 or 8 lanes
        // and each of three budgets: 7 * 3 * 3 = 63 rows.
        for (const int lanes : {1, 2, 8}) {
            for (const auto& budget : budgets)
                QTest::addRow("%s%s, %d lanes, %s", qPrintable(formatSuffix(format)), shrunk ? " shrunk" : "", lanes,
                              budget.first)
                    << lanes << budget.second << format << shrunk;
        }
    }
}

// Sources of every kind, with any number of lanes and a budget down to one
// picture: every readable file is written, every other reported, the batch
// ends and gives back all of its memory.
void TestIQConvertThread::everyBatchEnds()
{
    QFETCH(int, lanes);
    QFETCH(qint64, budget);
    QFETCH(int, format);
    QFETCH(bool, shrunk);
    const QList<BatchSource> sources = writeEveryKindOfSource(source.path());
    QVERIFY(!sources.isEmpty());
    QStringList files;
    QStringList unreadable;
    QStringList expected;
    for (const BatchSource& item : sources) {
        files << source.filePath(item.name);
        // Sources with 0 frames are expected among the failed. For every other source, outputsOf
        // gives the expected names for this format.
        if (item.frames == 0)
            unreadable << files.last();
        else
            expected << outputsOf(item, format);
    }
    expected.sort();
    IQConvertSettings settings;
    // Shrunk rows set the width to kSide / 2 = 32.
    settings.resizeWidth = shrunk ? kSide / 2 : 0;
    options->format = format;
    IQConvertThread worker(files, &settings, options);
    worker.setLaneCount(lanes);
    worker.setMemoryBudget(budget);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.start();
    // The 120 s bound makes a batch stuck waiting for memory fail here instead of blocking the
    // run.
    QVERIFY2(worker.wait(120000), "the batch did not end");

    QCOMPARE(converting.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(converting[i][0].toInt(), i);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][1].toStringList(), unreadable);
    QCOMPARE(everyFileIn(output.path()), expected);
    for (const BatchSource& item : sources) {
        for (const QString& name : (item.frames ? outputsOf(item, format) : QStringList())) {
            QImageReader written(output.filePath(name));
            written.setAutoTransform(true);
            // Each output must have the size that IQConvertEngine::outputSize gives for its
            // upright source.
            QCOMPARE(written.read().size(), IQConvertEngine::outputSize(item.size.width(), item.size.height(), &settings));
        }
    }
    // The batch ends with its whole budget available again.
    QCOMPARE(worker.memoryBudget().available(), worker.memoryBudget().total());
}

void TestIQConvertThread::stopEndsTheBatch_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<int>("stopAt");
    // Stopped as the first, slow source is read or written; as the one after
    // it waits for memory (small budget) or for its name (ample budget); as
    // the last ones start while the others are on their way; or not at all.
    for (const int stopAt : {0, 1, 8, 16, -1}) {
        for (const int lanes : {1, 2, 8}) {
            const QByteArray when = stopAt < 0 ? QByteArray("no stop") : "at source " + QByteArray::number(stopAt);
            QTest::addRow("%s, %d lanes, ample budget", when.constData(), lanes)
                << lanes << IQMemoryBudget::kDefaultBytes << stopAt;
            QTest::addRow("%s, %d lanes, one picture", when.constData(), lanes)
                << lanes << qint64(kSide) * kSide * 4 << stopAt;
        }
    }
}

// A stop ends the batch wherever its sources are. What is left is every file
// written before it, complete, with the number it was given (a gap where a
// source was stopped); nothing half-written, no temporary.
void TestIQConvertThread::stopEndsTheBatch()
{
    QFETCH(int, lanes);
    QFETCH(qint64, budget);
    QFETCH(int, stopAt);
    // A 16-bit picture Qt reads and the PNG writer deflates for a while; made once.
    const QString slow = slowFolder.filePath("slow.png");
    const QSize slowSize(1600, 1200);
    if (!QFile::exists(slow))
        QVERIFY(fixtures::photoLike(slowSize).convertToFormat(QImage::Format_RGBA64).save(slow, nullptr, 0));
    // slow.png comes first, followed by the sources of every kind in the order
    // writeEveryKindOfSource lists them.
    const QList<BatchSource> sources = QList<BatchSource>{{"slow.png", 1, slowSize}} + writeEveryKindOfSource(source.path());
    QVERIFY(sources.size() > 1);
    QStringList files{slow};
    QStringList unreadable;
    for (const BatchSource& item : sources.mid(1)) {
        files << source.filePath(item.name);
        if (item.frames == 0)
            unreadable << files.last();
    }
    // Numbered, so a number given out of turn would show.
    IQConvertSettings settings;
    settings.renameNewName = "pic";
    settings.renameStart = 1;
    options->format = 1;
    IQConvertThread worker(files, &settings, options);
    worker.setLaneCount(lanes);
    worker.setMemoryBudget(budget);
    QSemaphore shown;
    // Released from the worker thread as the source at stopAt is announced; the test then calls
    // stop() from its own thread.
    connect(&worker, &IQConvertThread::converting, &worker, [&](int index) {
        if (index == stopAt)
            shown.release();
    }, Qt::DirectConnection);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    worker.start();
    if (stopAt >= 0) {
        QVERIFY(shown.tryAcquire(1, 60000));
        worker.stop();
        QElapsedTimer stopping;
        stopping.start();
        QVERIFY2(worker.wait(60000), "the batch did not end");
        const qint64 ms = stopping.elapsed();
        qInfo("stop at source %d, %d lanes, budget %lld bytes: ended %lld ms after the stop", stopAt, lanes,
              budget, ms);
        // The stop must end the batch within kStopMarginMs, even with the slow source in flight.
        QVERIFY2(ms < kStopMarginMs, qPrintable(QString::number(ms)));
    } else {
        QVERIFY2(worker.wait(120000), "the batch did not end");
    }

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    // Only sources that could not be read are reported; a stopped one is not,
    // nor one whose files went with the stop.
    const QStringList reported = finished[0][1].toStringList();
    for (const QString& file : reported)
        QVERIFY2(unreadable.contains(file), qPrintable(file));
    QCOMPARE(failed.size(), reported.size());
    // Sources that must be whole: all of them when there is no stop; with one lane, every source
    // before stopAt, since they were done in order; with more lanes none, since any may still be
    // in flight.
    verifyKeptWhole(sources, output.path(), stopAt < 0 ? int(sources.size()) : (lanes == 1 ? stopAt : 0));
    QCOMPARE(reportedNames(written), everyFileIn(output.path()));
    QCOMPARE(worker.memoryBudget().available(), worker.memoryBudget().total());
    // Only a batch that ran to the end must report every unreadable source; a stopped one may
    // never reach some of them.
    if (stopAt < 0)
        QCOMPARE(reported, unreadable);
}

void TestIQConvertThread::icoConvertsAsAnyFile_data()
{
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<QList<bool>>("png");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QSize>>("sizes");

    QTest::newRow("one entry to PNG") << QList<int>{32} << QList<bool>{false} << 1 << QStringList{"icon.png"}
                                      << QList<QSize>{{32, 32}};
    QTest::newRow("one entry to JPEG") << QList<int>{48} << QList<bool>{false} << 0 << QStringList{"icon.jpg"}
                                       << QList<QSize>{{48, 48}};
    QTest::newRow("one PNG entry to TIFF") << QList<int>{256} << QList<bool>{true} << 3 << QStringList{"icon.tif"}
                                           << QList<QSize>{{256, 256}};
    // As icon makers store 256, 48 and 16: each entry a frame of its own.
    QTest::newRow("256/48/16 to PNG frames")
        << QList<int>{256, 48, 16} << QList<bool>{true, false, false} << 1
        << QStringList{"icon_1.png", "icon_2.png", "icon_3.png"} << QList<QSize>{{256, 256}, {48, 48}, {16, 16}};
    // Written as one VovU file, all three frames come back at 256 x 256, the size of the first
    // entry.
    QTest::newRow("256/48/16 to VovU") << QList<int>{256, 48, 16} << QList<bool>{true, false, false} << 5
                                       << QStringList{"icon.webp"} << QList<QSize>{{256, 256}, {256, 256}, {256, 256}};
}

// A Windows icon is read as any file is, by Qt's reader: its entries are its frames.
void TestIQConvertThread::icoConvertsAsAnyFile()
{
    QFETCH(QList<int>, sides);
    QFETCH(QList<bool>, png);
    QFETCH(int, format);
    QFETCH(QStringList, files);
    QFETCH(QList<QSize>, sizes);
    const QList<QColor> colours{QColor(200, 30, 40), QColor(30, 160, 60), QColor(40, 60, 200)};
    QList<QImage> entries;
    for (int i = 0; i < sides.size(); ++i)
        entries << fixtures::solid(QSize(sides[i], sides[i]), colours[i]);
    const QString path = source.filePath("icon.ico");
    // Each entry is stored as PNG or not, following the png list of the row.
    QVERIFY(fixtures::writeBytes(path, fixtures::icoOf(entries, png)));

    options->format = format;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    worker.run();

    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed[0][2].toString()));
    QCOMPARE(damaged.size(), 0);
    QCOMPARE(outputNames(output.path()), files);
    QList<QImage> written;
    // framesOf reads every frame of each file and a still gives one, so the list lines up with the
    // sizes and colours.
    for (const QString& name : files)
        written += framesOf(output.filePath(name));
    QCOMPARE(written.size(), sizes.size());
    for (int k = 0; k < sizes.size(); ++k) {
        QCOMPARE(written[k].size(), sizes[k]);
        const QPoint centre(sizes[k].width() / 2, sizes[k].height() / 2);
        QVERIFY2(fixtures::near(written[k].pixel(centre), colours[k], 40), qPrintable(QString::number(k)));
    }
}

void TestIQConvertThread::cutGifListedAsDamaged_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("damagedFile");

    const QStringList frames{"anim_1.png", "anim_2.png", "anim_3.png"};
    // Cut 12 ends the file inside the last frame, as the row names say. Cut 1 loses only the
    // closing byte, and 0 leaves the file whole.
    QTest::newRow("last frame cut, to GIF") << 12 << 4 << QStringList{"anim.gif"} << true;
    QTest::newRow("last frame cut, to VovU") << 12 << 5 << QStringList{"anim.webp"} << true;
    QTest::newRow("last frame cut, to PNG frames") << 12 << 1 << frames << true;
    QTest::newRow("last frame cut, to JPEG frames")
        << 12 << 0 << QStringList{"anim_1.jpg", "anim_2.jpg", "anim_3.jpg"} << true;
    // Every frame whole, only the closing byte missing: nothing is lost.
    QTest::newRow("closing byte missing") << 1 << 1 << frames << false;
    QTest::newRow("whole") << 0 << 1 << frames << false;
}

// A GIF cut short inside its last frame is converted, with that frame as far
// as it goes, and listed as damaged, as a damaged PNG or JPEG is.
void TestIQConvertThread::cutGifListedAsDamaged()
{
    QFETCH(int, cut);
    QFETCH(int, format);
    QFETCH(QStringList, files);
    QFETCH(bool, damagedFile);
    const QString path = source.filePath("anim.gif");
    QVERIFY(fixtures::writeCutGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(64, 48), cut));

    options->format = format;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    worker.run();

    QCOMPARE(failed.size(), 0);
    // One convertWritten in every row. For still formats there are still three frame files: the
    // cut frame is written as far as it goes.
    QCOMPARE(written.size(), 1);
    QCOMPARE(outputNames(output.path()), files);
    QCOMPARE(damaged.size(), damagedFile ? 1 : 0);
    if (damagedFile) {
        QCOMPARE(damaged[0][1].toString(), path);
        QCOMPARE(damaged[0][2].toString(), QString("The file is damaged: part of the picture is missing."));
    }
}

void TestIQConvertThread::thinStripKeepsARow_data()
{
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("expected");

    // 4001 x 3 to width 333: the height, 3 * 333 / 4001, is about 0.25. That would round to 0, so
    // it is kept at 1.
    QTest::newRow("width 333, PNG") << QSize(4001, 3) << 0 << 333 << 1 << QSize(333, 1);
    QTest::newRow("width 333, JPEG") << QSize(4001, 3) << 0 << 333 << 0 << QSize(333, 1);
    QTest::newRow("width 333, VovU") << QSize(4001, 3) << 0 << 333 << 5 << QSize(333, 1);
    QTest::newRow("width 333, TIFF") << QSize(4001, 3) << 0 << 333 << 3 << QSize(333, 1);
    // 10 % of 4001 x 3 is 400.1 x 0.3, giving 400 x 1.
    QTest::newRow("10 %, PNG") << QSize(4001, 3) << 2 << 10 << 1 << QSize(400, 1);
    // 1 % is 40.01 x 0.03, giving 40 x 1.
    QTest::newRow("1 %, BMP") << QSize(4001, 3) << 2 << 1 << 2 << QSize(40, 1);
    // A standing strip: the width, 3 * 333 / 4001, is kept at 1.
    QTest::newRow("height 333, standing strip") << QSize(3, 4001) << 1 << 333 << 1 << QSize(1, 333);
}

// A resize that would round a side of a thin strip to nothing keeps one pixel
// there, in the file and in the size the batch dialog forecasts.
void TestIQConvertThread::thinStripKeepsARow()
{
    QFETCH(QSize, sourceSize);
    QFETCH(int, mode);
    QFETCH(int, value);
    QFETCH(int, format);
    QFETCH(QSize, expected);
    const QString path = source.filePath("strip.png");
    QVERIFY(fixtures::photoLike(sourceSize).save(path));
    IQConvertSettings settings;
    settings.resizeEnabled = true;
    settings.resizeMode = mode;
    settings.resizeWidth = mode == 0 ? value : 0;
    settings.resizeHeight = mode == 1 ? value : 0;
    settings.resizePercent = mode == 2 ? value : 100;
    // The forecast is checked first; the file written below must have the same size.
    QCOMPARE(IQConvertEngine::outputSize(sourceSize.width(), sourceSize.height(), &settings), expected);

    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed[0][2].toString()));
    const QStringList files = outputNames(output.path());
    QCOMPARE(files.size(), 1);
    QCOMPARE(QImageReader(output.filePath(files[0])).size(), expected);
}

void TestIQConvertThread::vovuPastItsSideRefused_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");

    // 16384 is one past the 16383 that the reason must quote.
    QTest::newRow("wide, opaque") << QSize(16384, 2) << false;
    // 16400 tall: past the limit on the other side.
    QTest::newRow("tall, opaque") << QSize(2, 16400) << false;
    // Through the animation encoder, which gave up only when the file was
    // put together, keeping what it had assembled.
    QTest::newRow("wide, transparent") << QSize(16384, 2) << true;
}

// A picture with a side past what a VovU file holds is refused with the
// limit in words, and nothing is left (nor leaked, under LeakSanitizer).
void TestIQConvertThread::vovuPastItsSideRefused()
{
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QString path = source.filePath("wide.png");
    QImage picture = fixtures::photoLike(size).convertToFormat(QImage::Format_ARGB32);
    // One half-transparent pixel makes the picture a transparent one, which the row's comment
    // routes through the animation encoder.
    if (alpha)
        picture.setPixel(0, 0, qRgba(10, 20, 30, 128));
    QVERIFY(picture.save(path));

    options->format = 5;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QCOMPARE(failed.size(), 1);
    const QString reason = failed[0][2].toString();
    // The reason names the size with locale digit grouping, and the 16383 limit.
    QVERIFY2(reason.contains(QString("%1 x %2 pixels, too large for a VovU file").arg(QLocale().toString(size.width()),
                                                                                      QLocale().toString(size.height())))
                 && reason.contains(QLocale().toString(16383)),
             qPrintable(reason));
    QCOMPARE(everyFileIn(output.path()), QStringList());
}

// A picture whose header declares a side past what the output holds is
// refused from that header with the limit in words: its picture data, here
// a few bytes of a 1 x 70 000 PNG, are never read (a read would fail on
// them first, or find the size only once the rows are in).
void TestIQConvertThread::pastTheFormatsSideRefusedFromTheHeader()
{
    // A grey, 8-bit IHDR declaring 1 x 70000.
    QByteArray header(13, 0);
    qToBigEndian(quint32(1), header.data());
    qToBigEndian(quint32(70000), header.data() + 4);
    header[8] = 8;
    header[9] = 0; // grey
    // Only 16 zero bytes of data stand in for 70 000 rows of two bytes each (a filter byte and one
    // sample), which would be 140 000 bytes.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header)
        + pngchunks::chunk("IDAT", qCompress(QByteArray(16, 0)).mid(4)) + pngchunks::chunk("IEND", QByteArray());
    const QString path = source.filePath("tall.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();

    options->format = int(IQOutputFormat::Jpg);
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QCOMPARE(failed.size(), 1);
    const QString reason = failed[0][2].toString();
    const QString expected = QString("The picture is 1 x %1 pixels, too large for a JPEG file")
                                 .arg(QLocale().toString(70000));
    // startsWith: the reason opens with the size, grouped by locale, and the JPEG format's name.
    QVERIFY2(reason.startsWith(expected), qPrintable(reason));
    QCOMPARE(everyFileIn(output.path()), QStringList());
}

void TestIQConvertThread::vovuKeepsTheProfile_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("frames");

    // The named colour space goes into the data column as an int.
    QTest::newRow("A98, opaque") << int(QColorSpace::AdobeRgb) << false << 1;
    QTest::newRow("Display P3, opaque") << int(QColorSpace::DisplayP3) << false << 1;
    QTest::newRow("A98, transparent") << int(QColorSpace::AdobeRgb) << true << 1;
    QTest::newRow("A98, three TIFF pages") << int(QColorSpace::AdobeRgb) << false << 3;
}

// A tagged picture written as VovU keeps its profile, as in JPEG, PNG and
// TIFF: in an ICCP chunk, still or animated.
void TestIQConvertThread::vovuKeepsTheProfile()
{
    QFETCH(int, space);
    QFETCH(bool, alpha);
    QFETCH(int, frames);
    const QColorSpace colourSpace{QColorSpace::NamedColorSpace(space)};
    QImage picture = fixtures::photoLike(QSize(64, 48)).convertToFormat(QImage::Format_ARGB32);
    if (alpha)
        picture.setPixel(0, 0, qRgba(10, 20, 30, 128));
    picture.setColorSpace(colourSpace);
    QString path = source.filePath("tagged.png");
    if (frames > 1) {
        path = source.filePath("tagged.tif");
        // Frames that differ: the encoder merges equal ones.
        QList<QImage> pages;
        // i % 2 and i / 2 % 2 leave page 0 as it is, mirror page 1 horizontally and mirror page 2
        // vertically.
        for (int i = 0; i < frames; ++i)
            pages << picture.mirrored(i % 2, i / 2 % 2);
        QVERIFY(writeTiffPages(path, pages, colourSpace.iccProfile()));
    } else {
        QVERIFY(picture.save(path));
    }
    // The source must read back with its colour space before the output is checked.
    QCOMPARE(QImageReader(path).read().colorSpace(), colourSpace);

    options->format = 5;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed[0][2].toString()));
    const QString written = output.filePath(QFileInfo(path).completeBaseName() + ".webp");
    // The profile bytes read from the written file must equal the source's profile exactly.
    QCOMPARE(fixtures::webpIccProfile(written), colourSpace.iccProfile());
    const QList<QImage> read = framesOf(written);
    QCOMPARE(read.size(), frames);
    QCOMPARE(read[0].colorSpace(), colourSpace);
}

QTEST_MAIN(TestIQConvertThread)
#include "tst_iqconvertthread.moc"
