#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtEndian>
#include <QtTest>

#include "browser/fileinfoframe.h"
#include "browser/imageviewerwidget.h"
#include "browser/iqimagefileitem.h"
#include "codecs/iqdecodedamage.h"
#include "codecs/iqfilecost.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqimagethumbthread.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/testsupport/animatedkinds.h"
#include "tests/testsupport/exiffixtures.h"
#include "tests/testsupport/hostilewebp.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/programfont.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/waitbound.h"
#include "widgets/qcanvasmessage.h"
#include "widgets/qhistogramwidget.h"

namespace {

// The size row's text; its unit comes from the translation files.
QString sizeText(int width, int height)
{
    return QStringLiteral("%1 x %2 %3")
        .arg(width)
        .arg(height)
        .arg(QCoreApplication::translate("FileInfoFrame", "IDS_PIX"));
}

enum Row { FileName, DocumentType, FileSize, Creation, Modification, ImageSize,
           Maker, Model, Exposure, FNumber, Iso, Flash, FocalLength, RowCount };

QLabel* valueLabel(FileInfoFrame& panel, int row)
{
    for (QGridLayout* grid : panel.findChildren<QGridLayout*>()) {
        if (grid->rowCount() == RowCount)
            return qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
    }
    return nullptr;
}

QString value(FileInfoFrame& panel, int row)
{
    return valueLabel(panel, row)->text();
}

QString toolTipText(FileInfoFrame& panel, int row)
{
    return QTextDocumentFragment::fromHtml(valueLabel(panel, row)->toolTip()).toPlainText();
}

ImageViewerWidget* preview(FileInfoFrame& panel)
{
    return panel.findChild<ImageViewerWidget*>();
}

// The bins that hold something, read from the bars along the bottom row of
// the 256-pixel-wide histogram.
QList<int> filledBins(FileInfoFrame& panel)
{
    auto* histogram = panel.findChild<QHistogramWidget*>();
    const QImage shot = histogram->grab().toImage();
    const QRgb background = qRgb(0x22, 0x22, 0x22);
    const int step = shot.width() / 256;
    QList<int> bins;
    for (int bin = 0; bin < 256; ++bin) {
        if (shot.pixel(bin * step, shot.height() - 1) != background)
            bins.append(bin);
    }
    return bins;
}

// Peeks at how many slots listen to a signal. QObject::receivers is
// protected; a pointer to it taken here calls it on any object without a
// downcast to a type the object is not.
struct ReceiverCount : QObject
{
    static int of(QObject* sender, const char* signal)
    {
        int (QObject::*receivers)(const char*) const = &ReceiverCount::receivers;
        return (sender->*receivers)(signal);
    }
};

// Selects the file and waits until the panel shows all it will of it.
bool showFile(FileInfoFrame& panel, const QString& path)
{
    QSignalSpy shown(&panel, &FileInfoFrame::fileShown);
    panel.setFile(path);
    return shown.wait(kWaitBoundMs) && shown.constFirst().constFirst().toString() == path;
}

// How many pixels of the preview's canvas differ from its corner, which the
// picture, centred, never reaches.
int drawnPixels(FileInfoFrame& panel)
{
    const QImage shot = preview(panel)->grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixel(x, y) != background;
    return drawn;
}

// A 1-bit BMP of two colours, whole, its rows a pattern.
QByteArray oneBitBmp(int width, int height)
{
    const qsizetype rowBytes = (qsizetype(width) + 31) / 32 * 4;
    const qsizetype dataAt = 14 + 40 + 2 * 4;
    QByteArray bmp = "BM" + le32(quint32(dataAt + rowBytes * height)) + le32(0) + le32(quint32(dataAt));
    bmp += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(1) + le32(0)
        + le32(quint32(rowBytes * height)) + le32(2835) + le32(2835) + le32(2) + le32(0);
    bmp += QByteArray("\x20\x40\xe0\x00\xf0\xc0\x10\x00", 8);
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = char(0x5a ^ (i / rowBytes % 7));
    return bmp + rows;
}

} // namespace

class TestFileInfoFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyPanel();
    void stillPreview_data();
    void stillPreview();
    void fileFacts();
    void exifRows_data();
    void exifRows();
    void namesStayPlainText_data();
    void namesStayPlainText();
    void animationDrivesHistogram();
    void stillStopsAnimation();
    void clearEmptiesEverything();
    void unreadableFile();
    void refusedAnimationLeavesNoStalePicture();
    void refusedStillSaysWhy();
    void laterSelectionWins();
    void largeCanvasAnimationArrivesLater();
    void hiddenPanelPausesPlayback();
    void gifCanvasHeldPastReadLimit_data();
    void gifCanvasHeldPastReadLimit();
    void largeCanvasFactsFromHeader_data();
    void largeCanvasFactsFromHeader();
    void weighedOnTheRunner_data();
    void weighedOnTheRunner();
    void extremeShapesShown_data();
    void extremeShapesShown();
    void noPictureHasNoSizeNorType();
    void oneFrameGifIsNoAnimation();
    void damagedPictureSaysSo();
    void animationFramesAsWritten_data();
    void animationFramesAsWritten();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QString writeImage(const QString& name, const QSize& size, QColor colour, const char* format = "JPG");
    QString writeExifJpeg(const QString& name, const QByteArray& model);

    QTemporaryDir dir;
};

void TestFileInfoFrame::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The program's font and a style sheet, as the panel always runs under:
    // without a sheet the form's large font would crowd the value column.
    useProgramFont();
    qApp->setStyleSheet(QStringLiteral("*{ color:#DCDCDC; }"));
    QVERIFY(dir.isValid());
}

QString TestFileInfoFrame::write(const QString& name, const QByteArray& bytes)
{
    return writeFileIn(dir, name, bytes);
}

QString TestFileInfoFrame::writeImage(const QString& name, const QSize& size, QColor colour, const char* format)
{
    return write(name, ReadingFixtures::imageBytes(format, size, colour));
}

QString TestFileInfoFrame::writeExifJpeg(const QString& name, const QByteArray& model)
{
    const QString path = writeImage(name, QSize(64, 48), Qt::gray);
    writeCameraExif(path, "<b>Maker</b>", model.toStdString(), "2024:01:02 03:04:05");
    return path;
}

void TestFileInfoFrame::emptyPanel()
{
    FileInfoFrame panel;
    QCOMPARE(panel.minimumWidth(), 300);
    QCOMPARE(panel.maximumWidth(), 300);
    QCOMPARE(preview(panel)->size(), QSize(260, 160));
    QCOMPARE(panel.findChild<QHistogramWidget*>()->size(), QSize(256, 100));
    for (int row = 0; row < RowCount; ++row) {
        QCOMPARE(value(panel, row), QStringLiteral("---"));
        QCOMPARE(valueLabel(panel, row)->textFormat(), Qt::PlainText);
    }
    QVERIFY(!preview(panel)->hasImage());
    QVERIFY(filledBins(panel).isEmpty());
}

void TestFileInfoFrame::stillPreview_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("shownAtRatio2");

    // Larger on both sides: decoded at about the preview's size in device pixels.
    QTest::newRow("3:2 photo") << QSize(3000, 2000) << QSize(240, 160) << QSize(480, 320);
    QTest::newRow("portrait") << QSize(1000, 2000) << QSize(80, 160) << QSize(160, 320);
    // Larger on one side only, or smaller: decoded whole.
    QTest::newRow("panorama") << QSize(3000, 50) << QSize(3000, 50) << QSize(3000, 50);
    QTest::newRow("small") << QSize(100, 80) << QSize(100, 80) << QSize(100, 80);
}

void TestFileInfoFrame::stillPreview()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    QFETCH(QSize, shownAtRatio2);
    FileInfoFrame panel;
    panel.show();
    if (panel.devicePixelRatio() == 2)
        shown = shownAtRatio2;
    else
        QCOMPARE(panel.devicePixelRatio(), 1);
    panel.setFile(writeImage(QStringLiteral("still.jpg"), size, Qt::red));
    // The facts are there at once; the picture follows from its worker.
    QCOMPARE(value(panel, DocumentType), QStringLiteral("JPG  "));
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(preview(panel)->sourceSize(), shown);
    // Small pictures are never blown up to fill the preview.
    QVERIFY(preview(panel)->currentScale() <= 1.0);
    QTRY_COMPARE(value(panel, ImageSize), sizeText(size.width(), size.height()));
    QCOMPARE(value(panel, DocumentType), QStringLiteral("JPG  "));
    // Red lands in one luminance bin (JPEG may smear it by one or two).
    const QList<int> bins = filledBins(panel);
    QVERIFY(!bins.isEmpty());
    QVERIFY2(bins.first() >= 80 && bins.last() <= 95, qPrintable(QString::number(bins.first())));
}

void TestFileInfoFrame::fileFacts()
{
    const QString path = writeImage(QStringLiteral("facts.png"), QSize(30, 20), Qt::blue, "PNG");
    const QFileInfo info(path);
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    FileInfoFrame panel;
    panel.show();
    panel.setFile(path);
    QCOMPARE(value(panel, FileName), QStringLiteral("facts.png"));
    QCOMPARE(valueLabel(panel, FileName)->toolTip(), QString());
    QCOMPARE(value(panel, DocumentType), QStringLiteral("PNG  "));
    QCOMPARE(value(panel, FileSize), english.formattedDataSize(info.size(), 2));
    QCOMPARE(value(panel, Creation),
             english.toString(info.fileTime(QFileDevice::FileBirthTime), QLocale::ShortFormat));
    QCOMPARE(value(panel, Modification),
             english.toString(info.fileTime(QFileDevice::FileModificationTime), QLocale::ShortFormat));
    QVERIFY(!value(panel, Modification).isEmpty());
    QTRY_COMPARE(value(panel, ImageSize), sizeText(30, 20));
    QCOMPARE(english.formattedDataSize(6633625, 2), QStringLiteral("6.33 MiB"));
}

void TestFileInfoFrame::exifRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("camera jpeg")
        << writeExifJpeg(QStringLiteral("camera.jpg"), "Model X")
        << QStringList{"<b>Maker</b>", "Model X", "1/60 sec", "F/5.6", "200", "16", "35 mm"};
    const QStringList none(RowCount - Maker, QStringLiteral("---"));
    QTest::newRow("jpeg without exif") << writeImage(QStringLiteral("plain.jpg"), QSize(8, 8), Qt::white)
                                       << none;
    QTest::newRow("png") << writeImage(QStringLiteral("plain.png"), QSize(8, 8), Qt::white, "PNG") << none;
}

void TestFileInfoFrame::exifRows()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    FileInfoFrame panel;
    panel.show();
    panel.setFile(path);
    // The camera data is read with the preview, off the GUI thread.
    const auto cameraRows = [&] {
        QStringList shown;
        for (int row = Maker; row < RowCount; ++row)
            shown.append(value(panel, row));
        return shown;
    };
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(cameraRows(), expected);
    QCOMPARE(valueLabel(panel, Model)->toolTip(), QString());
}

void TestFileInfoFrame::namesStayPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");

    QTest::newRow("short") << QStringLiteral("a.png") << false;
    QTest::newRow("tags") << QStringLiteral("<i>x<i>.png") << false;
    QTest::newRow("long") << QStringLiteral("holiday_%1.png").arg(QString(120, QLatin1Char('w'))) << true;
    QTest::newRow("long with tags")
        << QStringLiteral("<b>%1<b>&amp;.png").arg(QString(120, QLatin1Char('w'))) << true;
}

void TestFileInfoFrame::namesStayPlainText()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    FileInfoFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setFile(writeImage(name, QSize(4, 4), Qt::green, "PNG"));

    QLabel* label = valueLabel(panel, FileName);
    if (elided) {
        QVERIFY(label->text() != name);
        QVERIFY(label->text().contains(QChar(0x2026)));
        QCOMPARE(toolTipText(panel, FileName), name);
    } else {
        QCOMPARE(label->text(), name);
        QCOMPARE(label->toolTip(), QString());
    }
}

void TestFileInfoFrame::animationDrivesHistogram()
{
    // Black, white and red frames of 20 ms each.
    const QString gif = write(QStringLiteral("anim.gif"),
                              ReadingFixtures::gifBytes({Qt::black, Qt::white, Qt::red}, {2, 2, 2}));
    FileInfoFrame panel;
    panel.show();
    panel.setFile(gif);
    // Whether a GIF is an animation comes with its frames from the worker.
    QTRY_COMPARE(value(panel, DocumentType), QStringLiteral("GIF  (Animation)"));
    QTRY_COMPARE(value(panel, ImageSize), sizeText(4, 3));
    QTRY_VERIFY(preview(panel)->hasImage());

    // The histogram follows the frames as they play.
    QTRY_COMPARE(filledBins(panel), QList<int>{0});
    QTRY_COMPARE(filledBins(panel), QList<int>{255});
    QTRY_COMPARE(filledBins(panel), QList<int>{87});

    // Showing more animations keeps a single listener on the frames.
    panel.setFile(gif);
    panel.setFile(gif);
    QTRY_COMPARE(ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage))), 1);
}

void TestFileInfoFrame::stillStopsAnimation()
{
    const QString gif = write(QStringLiteral("stop.gif"),
                              ReadingFixtures::gifBytes({Qt::black, Qt::white}, {2, 2}));
    const QString still = writeImage(QStringLiteral("green.png"), QSize(10, 10), Qt::green, "PNG");
    FileInfoFrame panel;
    panel.show();
    QSignalSpy frames(preview(panel), &ImageViewerWidget::frameChanged);
    const int spyOnly = ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage)));
    panel.setFile(gif);
    QVERIFY(frames.wait());
    QCOMPARE(ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage))), spyOnly + 1);

    panel.setFile(still);
    QCOMPARE(ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage))), spyOnly);
    QTRY_COMPARE(filledBins(panel), QList<int>{127});
    frames.clear();
    QTest::qWait(100);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(filledBins(panel), QList<int>{127});
    QCOMPARE(value(panel, DocumentType), QStringLiteral("PNG  "));
}

void TestFileInfoFrame::clearEmptiesEverything()
{
    FileInfoFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QString longName = QStringLiteral("%1.png").arg(QString(150, QLatin1Char('n')));
    panel.setFile(writeImage(longName, QSize(20, 20), Qt::white, "PNG"));
    QVERIFY(!valueLabel(panel, FileName)->toolTip().isEmpty());
    panel.setFile(write(QStringLiteral("playing.gif"), ReadingFixtures::gifBytes({Qt::black, Qt::white}, {2, 2})));

    panel.clear();
    for (int row = 0; row < RowCount; ++row)
        QCOMPARE(value(panel, row), QStringLiteral("---"));
    QCOMPARE(valueLabel(panel, FileName)->toolTip(), QString());
    QVERIFY(!preview(panel)->hasImage());
    QVERIFY(filledBins(panel).isEmpty());
    QCOMPARE(ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage))), 0);
}

void TestFileInfoFrame::unreadableFile()
{
    FileInfoFrame panel;
    panel.show();
    panel.setFile(writeImage(QStringLiteral("before.png"), QSize(20, 20), Qt::white, "PNG"));
    QTRY_VERIFY(preview(panel)->hasImage());

    const QByteArray jpeg = ReadingFixtures::imageBytes("JPG", QSize(64, 64));
    for (const QString& path : {write(QStringLiteral("garbage.jpg"), QByteArray(500, 'z')),
                                write(QStringLiteral("truncated.jpg"), jpeg.left(40)),
                                dir.filePath(QStringLiteral("missing.jpg"))}) {
        panel.setFile(path);
        QVERIFY2(!preview(panel)->hasImage(), qPrintable(path));
        QVERIFY(filledBins(panel).isEmpty());
        QCOMPARE(value(panel, FileName), QFileInfo(path).fileName());
        // No size, not even 0 x 0.
        QTRY_COMPARE(value(panel, ImageSize), QString());
        QCOMPARE(value(panel, Maker), QStringLiteral("---"));
    }
}

// A JPEG declaring 65 500 x 65 500 pixels, past the reading limit: its size
// from the header, its reason over the preview until another file is shown.
void TestFileInfoFrame::refusedStillSaysWhy()
{
    QByteArray jpeg = ReadingFixtures::imageBytes("JPG", QSize(64, 64));
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    QVERIFY(frame > 0);
    qToBigEndian(quint16(65500), jpeg.data() + frame + 5);
    qToBigEndian(quint16(65500), jpeg.data() + frame + 7);
    FileInfoFrame panel;
    panel.show();
    auto* message = panel.findChild<QCanvasMessage*>();
    QVERIFY(message);

    panel.setFile(write(QStringLiteral("declared.jpg"), jpeg));
    QTRY_COMPARE(value(panel, ImageSize), sizeText(65500, 65500));
    QTRY_VERIFY(message->isVisibleTo(&panel));
    QCOMPARE(message->text(), IQAnimationBound::overReadLimitText());
    QVERIFY(!preview(panel)->hasImage());

    panel.setFile(writeImage(QStringLiteral("after.png"), QSize(20, 20), Qt::white, "PNG"));
    QVERIFY(!message->isVisibleTo(&panel));
    QTRY_VERIFY(preview(panel)->hasImage());
    QVERIFY(!message->isVisibleTo(&panel));
}

void TestFileInfoFrame::refusedAnimationLeavesNoStalePicture()
{
    FileInfoFrame panel;
    panel.show();
    panel.setFile(writeImage(QStringLiteral("shown.png"), QSize(20, 20), Qt::white, "PNG"));
    QTRY_VERIFY(preview(panel)->hasImage());

    // A GIF header with no frame: detected as an animation, but nothing to play.
    const QByteArray gif = ReadingFixtures::gifBytes({Qt::black}, {2});
    panel.setFile(write(QStringLiteral("empty.gif"), gif.left(13 + 12)));
    QCOMPARE(value(panel, DocumentType), QStringLiteral("GIF  "));
    QVERIFY(!preview(panel)->hasImage());
    QVERIFY(filledBins(panel).isEmpty());
}

// Pictures are read off the GUI thread: one read for a file that is no
// longer selected must not land beside the facts of the one that is.
void TestFileInfoFrame::laterSelectionWins()
{
    FileInfoFrame panel;
    panel.show();
    const QString big = writeImage(QStringLiteral("big.jpg"), QSize(3000, 2000), Qt::red);
    const QString small = writeImage(QStringLiteral("small.png"), QSize(20, 10), Qt::blue, "PNG");
    panel.setFile(big);
    panel.setFile(small);
    QVERIFY(!preview(panel)->hasImage());
    QTRY_COMPARE(value(panel, ImageSize), sizeText(20, 10));
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(preview(panel)->sourceSize(), QSize(20, 10));

    // Cleared while a read runs: the panel stays empty.
    panel.setFile(big);
    panel.clear();
    panel.setFile(small);
    panel.clear();
    QTRY_VERIFY(filledBins(panel).isEmpty());
    QVERIFY(!preview(panel)->hasImage());
}

// Opening an animation decodes its first frame: for a large canvas that
// happens off the GUI thread, and a selection made meanwhile wins.
void TestFileInfoFrame::largeCanvasAnimationArrivesLater()
{
    // Tiny frames on a 1200 x 1000 canvas: the header's size is what costs.
    QByteArray bytes = ReadingFixtures::gifBytes({Qt::black, Qt::white}, {2, 2});
    bytes.replace(6, 4, le16(1200) + le16(1000));
    const QString gif = write(QStringLiteral("canvas.gif"), bytes);
    const QString still = writeImage(QStringLiteral("blue.png"), QSize(20, 10), Qt::blue, "PNG");
    FileInfoFrame panel;
    panel.show();
    QSignalSpy frames(preview(panel), &ImageViewerWidget::frameChanged);

    panel.setFile(gif);
    QVERIFY(!preview(panel)->hasImage());
    QVERIFY(frames.wait());
    QCOMPARE(value(panel, DocumentType), QStringLiteral("GIF  (Animation)"));
    QVERIFY(preview(panel)->hasImage());
    QVERIFY(frames.wait()); // and it plays

    panel.setFile(gif);
    panel.setFile(still);
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(preview(panel)->sourceSize(), QSize(20, 10));
    QCOMPARE(ReceiverCount::of(preview(panel), SIGNAL(frameChanged(int,QImage))), 1); // the spy only
}

void TestFileInfoFrame::hiddenPanelPausesPlayback()
{
    const QString gif = write(QStringLiteral("hidden.gif"),
                              ReadingFixtures::gifBytes({Qt::black, Qt::white}, {2, 2}));
    QWidget screen;
    auto* panel = new FileInfoFrame(&screen);
    screen.show();
    panel->setFile(gif);
    QTRY_VERIFY(preview(*panel)->hasImage());
    QSignalSpy paused(preview(*panel), &ImageViewerWidget::animationPaused);
    QSignalSpy frames(preview(*panel), &ImageViewerWidget::frameChanged);
    QVERIFY(frames.wait());

    // Hiding the screen around the panel pauses it; showing resumes it.
    screen.hide();
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.last().at(0).toBool(), true);
    screen.show();
    QCOMPARE(paused.last().at(0).toBool(), false);
    frames.clear();
    QVERIFY(frames.wait());

    // A file selected while hidden starts playing only once shown.
    screen.hide();
    paused.clear();
    panel->setFile(gif);
    QTRY_VERIFY(preview(*panel)->hasImage());
    QCOMPARE(paused.last().at(0).toBool(), true);
    screen.show();
    QCOMPARE(paused.last().at(0).toBool(), false);
}

void TestFileInfoFrame::largeCanvasFactsFromHeader_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("7 frames of 16383 x 16383") << 7;
    QTest::newRow("300 frames of 16383 x 16383") << 300;
}

// setFile reads no size on the GUI thread: it comes from the runner, from
// the header (Qt's readers may make no picture of more than a megabyte here,
// where Qt's VovU reader would fill the whole canvas to answer). An animation
// past the bound is not played, and the preview says why.
void TestFileInfoFrame::largeCanvasFactsFromHeader()
{
    QFETCH(int, frames);
    const QString path = dir.filePath(QStringLiteral("canvas%1.webp").arg(frames));
    QVERIFY(writeLargeCanvasWebp(path, QSize(16383, 16383), frames));
    const bool refused = IQAnimationBound::exceeds(QSize(16383, 16383), frames);
    ReaderAllocationLimit noCanvas(1);
    FileInfoFrame panel;
    panel.show();
    auto* message = panel.findChild<QCanvasMessage*>();
    QVERIFY(message);

    QSignalSpy shown(&panel, &FileInfoFrame::fileShown);
    panel.setFile(path);
    QCOMPARE(value(panel, DocumentType), QStringLiteral("WEBP  (Animation)"));
    QCOMPARE(value(panel, ImageSize), QStringLiteral("---"));
    QVERIFY(shown.wait(kWaitBoundMs));
    QCOMPARE(value(panel, ImageSize), sizeText(16383, 16383));
    if (refused) {
        QCOMPARE(message->text(), IQAnimationBound::tooLargeText(QSize(16383, 16383), frames));
        QVERIFY(message->isVisibleTo(&panel));
        QVERIFY(!preview(panel)->hasImage());
    } else {
        QVERIFY(!message->isVisibleTo(&panel));
        QTRY_VERIFY(preview(panel)->hasImage());
    }

    // The next file clears the reason.
    panel.setFile(writeImage(QStringLiteral("next.png"), QSize(20, 10), Qt::blue, "PNG"));
    QVERIFY(!message->isVisibleTo(&panel));
    QTRY_VERIFY(preview(panel)->hasImage());
}

void TestFileInfoFrame::weighedOnTheRunner_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("size");

    // Texts of 4 MB after the picture data, each letter its own.
    QByteArray text(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char& letter : text) {
        seed = seed * 1103515245u + 12345u;
        letter = char('a' + (seed >> 16) % 26);
    }
    const QByteArray png = ReadingFixtures::imageBytes("PNG", QSize(16, 16), Qt::red);
    QTest::newRow("PNG, texts after its picture")
        << write(QStringLiteral("texts.png"), pngchunks::beforeEnd(png, pngchunks::zTxt("Comment", text)))
        << QStringLiteral("PNG  ") << QSize(16, 16);
    QTest::newRow("JPEG") << writeImage(QStringLiteral("weighed.jpg"), QSize(24, 8), Qt::red)
                          << QStringLiteral("JPG  ") << QSize(24, 8);
    const QString webp = dir.filePath(QStringLiteral("weighed.webp"));
    QVERIFY(writeLargeCanvasWebp(webp, QSize(64, 32), 3));
    QTest::newRow("VovU animation") << webp << QStringLiteral("WEBP  (Animation)") << QSize(64, 32);
}

// Weighing a file walks all of it (a PNG up to its end): setFile leaves it
// to the runner, which the size comes from, and the GUI thread walks nothing.
void TestFileInfoFrame::weighedOnTheRunner()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QSize, size);
    FileInfoFrame panel;
    panel.show();
    const int walks = IQFileCost::walksOnThisThread();

    panel.setFile(path);
    QCOMPARE(value(panel, DocumentType), type);
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
    QTRY_COMPARE(value(panel, ImageSize), sizeText(size.width(), size.height()));
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
    // The runner weighed it: asked again, the weight comes without a walk.
    IQFileCost::weigh(path);
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
}

void TestFileInfoFrame::gifCanvasHeldPastReadLimit_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("refused");
    // Two canvases of 16 384 x 16 384 in 32 bits are the reading limit
    // exactly, yet Qt's GIF reader decodes no screen of that many pixels.
    QTest::newRow("16383 square") << 16383 << false;
    QTest::newRow("16384 square") << 16384 << true;
    QTest::newRow("16385 square") << 16385 << true;
}

// Two one-pixel frames on a large logical screen: within the bound on all
// frames, but the movie reader holds its canvas and the frame it hands out
// before the preview shrinks it. Past the reading limit nothing is decoded
// (Qt's readers may make no picture of more than a megabyte here) and the
// preview says why.
void TestFileInfoFrame::gifCanvasHeldPastReadLimit()
{
    QFETCH(int, side);
    QFETCH(bool, refused);
    QByteArray gif = "GIF89a" + le16(side) + le16(side) + QByteArray("\xf1\x00\x00", 3)
        + QByteArray("\x20\x40\x60\xc0\x30\x10\x10\xa0\x50\xf0\xe0\x80", 12);
    for (int frame = 0; frame < 2; ++frame) {
        // A one-pixel image of colour 1 or 2: clear, the colour, end, in 3-bit codes.
        gif += QByteArray("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8) + ',' + le16(frame) + le16(frame) + le16(1)
            + le16(1) + QByteArray("\x00\x02\x02", 3) + char(0x04 | (frame + 1) << 3) + char(0x01) + '\0';
    }
    gif += ';';
    const QString path = dir.filePath(QStringLiteral("screen%1.gif").arg(side));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size());
    file.close();
    QImageReader reader(path);
    QCOMPARE(IQAnimationBound::canvasSize(reader), QSize(side, side));
    QCOMPARE(IQAnimationBound::frameCount(reader), 2);
    ReaderAllocationLimit noCanvas(1);
    FileInfoFrame panel;
    panel.show();
    auto* message = panel.findChild<QCanvasMessage*>();
    QVERIFY(message);

    QVERIFY(showFile(panel, path));
    QVERIFY(value(panel, ImageSize) != QStringLiteral("---"));
    QCOMPARE(value(panel, DocumentType), QStringLiteral("GIF  (Animation)"));
    if (refused) {
        QVERIFY(message->isVisibleTo(&panel));
        QCOMPARE(message->text(), IQAnimationBound::overReadLimitText());
    } else {
        // Opened, then left undecoded by the test's allocation limit.
        QVERIFY(!message->isVisibleTo(&panel) || message->text() != IQAnimationBound::overReadLimitText());
    }
    QVERIFY(!preview(panel)->hasImage());
}

void TestFileInfoFrame::extremeShapesShown_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG 4001 x 3") << writeImage(QStringLiteral("strip.png"), QSize(4001, 3), Qt::red, "PNG")
                                  << QSize(4001, 3);
    QTest::newRow("1-bit BMP 73 x 524 288") << write(QStringLiteral("long.bmp"), oneBitBmp(73, 524288))
                                            << QSize(73, 524288);
}

// Valid pictures of extreme shape, which the batch converts, are shown: in
// the panel's preview with their size, drawn at least a pixel thick, and as
// thumbnails.
void TestFileInfoFrame::extremeShapesShown()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    FileInfoFrame panel;
    panel.show();
    QVERIFY(showFile(panel, path));
    QCOMPARE(value(panel, ImageSize), sizeText(size.width(), size.height()));
    QVERIFY(preview(panel)->hasImage());
    QVERIFY(!panel.findChild<QCanvasMessage*>()->isVisibleTo(&panel));
    QVERIFY(!filledBins(panel).isEmpty());
    // Fitted, the short side is a fraction of a pixel: it is drawn as one.
    const int longSide = std::max(preview(panel)->width(), preview(panel)->height());
    QVERIFY2(drawnPixels(panel) >= longSide / 2, qPrintable(QString::number(drawnPixels(panel))));

    // The editing screen's thumbnail, and the browser's.
    const IQFileThumbThread::Thumbnail thumbnail = IQImageThumbThread::thumbnailOf(path, QSize(240, 240));
    QCOMPARE(thumbnail.refusal, QString());
    QCOMPARE(thumbnail.imageOriginalSize, size);
    QString refusal;
    const QImage grid = IQImageFileItem(path).thumbnailImage(QSize(160, 160), &refusal);
    QVERIFY2(!grid.isNull(), qPrintable(refusal));
    QVERIFY(grid.width() <= 160 && grid.height() <= 160);
}

// A text named as a JPEG is no picture: neither a size nor a picture type.
void TestFileInfoFrame::noPictureHasNoSizeNorType()
{
    FileInfoFrame panel;
    panel.show();
    panel.setFile(write(QStringLiteral("note.jpg"), "A shopping list, not a photo.\n"));
    QCOMPARE(value(panel, DocumentType), QString());
    QTRY_COMPARE(value(panel, ImageSize), QString());
    QCOMPARE(value(panel, DocumentType), QString());
}

void TestFileInfoFrame::oneFrameGifIsNoAnimation()
{
    FileInfoFrame panel;
    panel.show();
    panel.setFile(write(QStringLiteral("one.gif"), ReadingFixtures::gifBytes({Qt::red}, {2})));
    QTRY_COMPARE(value(panel, ImageSize), sizeText(4, 3));
    QTRY_VERIFY(preview(panel)->hasImage());
    QCOMPARE(value(panel, DocumentType), QStringLiteral("GIF  "));
}

// A JPEG cut at half decodes with a grey lower half: the panel says it is
// damaged in the batch's words, and says nothing of the whole file.
void TestFileInfoFrame::damagedPictureSaysSo()
{
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, (x * y) % 256, (3 * y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPG", 90));
    const QString whole = write(QStringLiteral("whole.jpg"), jpeg);
    const QString cut = write(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    FileInfoFrame panel;
    panel.show();
    auto* note = panel.findChild<QLabel*>(QStringLiteral("damageNote"));
    QVERIFY(note);

    QVERIFY(showFile(panel, cut));
    QVERIFY(preview(panel)->hasImage());
    QVERIFY(note->isVisibleTo(&panel));
    QCOMPARE(note->text(), IQDecodeDamage::text());

    QVERIFY(showFile(panel, whole));
    QVERIFY(preview(panel)->hasImage());
    QVERIFY(!note->isVisibleTo(&panel));
    // Nor does a damaged file leave its word beside the next one read.
    QVERIFY(showFile(panel, cut));
    panel.clear();
    QVERIFY(!note->isVisibleTo(&panel));
}

void TestFileInfoFrame::animationFramesAsWritten_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < AnimatedKinds::kinds().size(); ++kind)
        QTest::addRow("%s", qPrintable(AnimatedKinds::kinds().at(kind).name)) << kind;
}

// The panel plays every frame as the file lays it out, and the grid's
// thumbnail shows the first; each within 40 dB of the frames written.
void TestFileInfoFrame::animationFramesAsWritten()
{
    QFETCH(int, kind);
    const AnimatedKinds::Kind k = AnimatedKinds::kinds().at(kind);
    const QString path = dir.filePath(QStringLiteral("kind%1.%2").arg(kind).arg(k.suffix));
    const QList<QImage> truth = k.write(path);
    QVERIFY(!truth.isEmpty());
    QStringList faults;
    const auto measure = [&](const QString& what, const QImage& shown, const QImage& expected) {
        if (shown.size() != expected.size()) {
            faults << QStringLiteral("%1: %2 x %3").arg(what).arg(shown.width()).arg(shown.height());
            return;
        }
        const AnimatedKinds::Db db = AnimatedKinds::psnr(shown, expected);
        qInfo("%s: %.1f / %.1f dB", qPrintable(what), db.colour, db.alpha);
        if (db.colour < 40 || db.alpha < 40)
            faults << QStringLiteral("%1: %2 / %3 dB").arg(what).arg(db.colour).arg(db.alpha);
    };

    // At its own size, or fitted to the box.
    QString refusal;
    const QImage thumbnail = IQImageFileItem(path).thumbnailImage(QSize(120, 120), &refusal);
    QVERIFY2(thumbnail.size() == truth.first().size()
                 || thumbnail.size() == truth.first().size().scaled(QSize(120, 120), Qt::KeepAspectRatio),
             qPrintable(QStringLiteral("%1 x %2").arg(thumbnail.width()).arg(thumbnail.height())));
    measure(QStringLiteral("thumbnail"), thumbnail,
            truth.first().scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    FileInfoFrame panel;
    panel.show();
    QMap<int, QImage> frames;
    connect(preview(panel), &ImageViewerWidget::frameChanged, this,
            [&frames](int frame, const QImage& image) { frames.insert(frame, image); });
    panel.setFile(path);
    QTRY_COMPARE(frames.size(), truth.size());
    for (int frame = 0; frame < truth.size(); ++frame)
        measure(QStringLiteral("frame %1").arg(frame + 1), frames.value(frame), truth.at(frame));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestFileInfoFrame)
#include "tst_fileinfoframe.moc"
