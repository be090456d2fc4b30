// Closing a screen while it reads a TIFF of 20 000 pages returns at once:
// the file-facts panel, the editing screen and the batch dialog let go of
// their reads, which end on their own threads. Told by order, not by time:
// a read that sees no stop (a thumbnail's) is still running when the close
// has returned, and one that sees it ended before its walk of the pages
// was whole. The editing screen's own read of such a file sees its drop.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tiffio.h>

#include <memory>
#include <vector>

#include "browser/fileinfoframe.h"
#include "codecs/iqtiffpages.h"
#include "core/iqtaskrunner.h"
#include "dialogs/iqbatchdialog.h"
#include "editing/iqeditingframe.h"
#include "editing/iqeditingreader.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqimagefile.h"

namespace {

constexpr int kPages = 20000;

// Tiny grey pages, each of its own shade.
bool writePages(const QString& path, int count)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (int page = 0; ok && page < count; ++page) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(2));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(2));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(2));
        uint8_t row[2] = {uint8_t(1 + page % 250), uint8_t(200 - page % 150)};
        ok = TIFFWriteScanline(tiff, row, 0, 0) == 1 && TIFFWriteScanline(tiff, row, 1, 0) == 1
            && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

} // namespace

class TestCloseWhileReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void factsPanel();
    void editingScreen();
    void editingReadDropped();
    void batchDialog();

private:
    // A copy of its own for each screen: a walk made once is kept, and a
    // kept walk would leave nothing to read.
    QString freshCopy(const QString& name);
    // Once the reads have ended: the file's walk was cut short by the stop.
    static bool walkCutShort(const QString& path);

    QTemporaryDir dir;
    QString pages;
};

void TestCloseWhileReading::initTestCase()
{
    QVERIFY(dir.isValid());
    pages = dir.filePath(QStringLiteral("pages.tif"));
    QVERIFY(writePages(pages, kPages));
}

void TestCloseWhileReading::cleanup()
{
    IQTaskRunner::waitForLeftWork();
    QTRY_COMPARE_WITH_TIMEOUT(IQTaskRunner::workRunning(), 0, 60000);
}

QString TestCloseWhileReading::freshCopy(const QString& name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    return QFile::copy(pages, path) ? path : QString();
}

bool TestCloseWhileReading::walkCutShort(const QString& path)
{
    // A whole walk is kept and given again even to a caller that stops at once.
    return !IQTiffPages::of(path, [] { return true; });
}

void TestCloseWhileReading::factsPanel()
{
    const QString path = freshCopy(QStringLiteral("facts.tif"));
    QVERIFY(!path.isEmpty());
    auto* panel = new FileInfoFrame;
    panel->show();
    panel->setFile(path);
    QTRY_VERIFY(IQTaskRunner::workRunning() > 0);
    delete panel;
    QTRY_COMPARE_WITH_TIMEOUT(IQTaskRunner::workRunning(), 0, 60000);
    QVERIFY(walkCutShort(path));
}

void TestCloseWhileReading::editingScreen()
{
    // The first file is read at once; the strip's thumbnails read the others.
    const QString first = dir.filePath(QStringLiteral("first.png"));
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(QColor(90, 140, 30));
    QVERIFY(small.save(first));
    const QString one = freshCopy(QStringLiteral("strip-1.tif"));
    const QString two = freshCopy(QStringLiteral("strip-2.tif"));
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    auto* screen = new IQEditingFrame;
    screen->show();
    screen->loadFiles({first, one, two}, 0);
    QTRY_VERIFY(IQTaskRunner::workRunning() > 0);
    delete screen;
    QVERIFY2(IQTaskRunner::workRunning() > 0, "the editing screen's end waited for its reads");
    QTRY_COMPARE_WITH_TIMEOUT(IQTaskRunner::workRunning(), 0, 60000);
}

void TestCloseWhileReading::editingReadDropped()
{
    const QString path = freshCopy(QStringLiteral("editing.tif"));
    QVERIFY(!path.isEmpty());
    QWidget screen;
    screen.show();
    IQEditingReader reader(&screen);
    // Dropped as the screen drops it when it closes or moves to another
    // file: once the read is under way, from the waiting dialog's loop.
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, &watch, [&watch, &reader] {
        if (IQTaskRunner::workRunning() > 0) {
            watch.stop();
            reader.drop();
        }
    });
    watch.start();
    bool delivered = false;
    IQConvertSettings settings;
    reader.read(IQImageFile(path), &settings, false,
                [&delivered](const std::shared_ptr<IQEditingReader::Result>&) { delivered = true; });
    QVERIFY(!watch.isActive());
    QVERIFY(!delivered);
    QTRY_COMPARE_WITH_TIMEOUT(IQTaskRunner::workRunning(), 0, 60000);
    QVERIFY(walkCutShort(path));
}

void TestCloseWhileReading::batchDialog()
{
    const QString path = freshCopy(QStringLiteral("batch.tif"));
    QVERIFY(!path.isEmpty());
    IQConvertSettings settings;
    auto* dialog = new IQBatchDialog(&settings, IQBatchOptions::instance(), nullptr);
    dialog->setFiles({path});
    dialog->show();
    QTRY_VERIFY(IQTaskRunner::workRunning() > 0);
    dialog->reject();
    delete dialog;
    QTRY_COMPARE_WITH_TIMEOUT(IQTaskRunner::workRunning(), 0, 60000);
    QVERIFY(walkCutShort(path));
}

QTEST_MAIN(TestCloseWhileReading)
#include "tst_closewhilereading.moc"
