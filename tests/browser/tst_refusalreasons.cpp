#include <QBuffer>
#include <QGridLayout>
#include <QImageWriter>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "browser/fileinfoframe.h"
#include "browser/iqimagefileitem.h"
#include "browser/iqitemthumbthread.h"
#include "codecs/iqfilecost.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "tests/pipeline/readingfixtures.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/waitbound.h"
#include "widgets/qcanvasmessage.h"

// Every place that refuses a file says the same, real reason: the batch, the
// editing screen's read, the thumbnails of the editing strip and of the
// browser, and the file-facts panel, which shows the size the header states
// beside it.
class TestRefusalReasons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reasonInEveryPlace_data();
    void reasonInEveryPlace();

private:
    QString batchReason(const QString& path);
    QTemporaryDir dir;
    QTemporaryDir output;
};

namespace {

// A GIF of one 1 x 1 frame (or two) on a logical screen of side x side:
// a valid file of a few dozen bytes that Qt's reader decodes at the
// screen's size.
QByteArray gifOnScreen(int side, int frames)
{
    QByteArray bytes = ReadingFixtures::gifBytes(QList<QColor>{Qt::red, Qt::green}.mid(0, frames), {2, 2}, QSize(1, 1));
    bytes.replace(6, 4, le16(quint16(side)) + le16(quint16(side)));
    return bytes;
}

// A small JPEG whose frame header (baseline or progressive) declares side x side.
QByteArray jpegDeclaring(int side, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    QImage picture(64, 64, QImage::Format_Grayscale8);
    picture.fill(128);
    if (!writer.write(picture))
        return QByteArray();
    const qsizetype frame = bytes.indexOf(progressive ? "\xff\xc2" : "\xff\xc0");
    if (frame < 0)
        return QByteArray();
    qToBigEndian(quint16(side), bytes.data() + frame + 5);
    qToBigEndian(quint16(side), bytes.data() + frame + 7);
    return bytes;
}

QByteArray fileBytes(const QString& name)
{
    if (name == QLatin1String("screen.gif"))
        return gifOnScreen(22000, 1);
    if (name == QLatin1String("animation.gif"))
        return gifOnScreen(22000, 2);
    if (name == QLatin1String("declared.jpg"))
        return jpegDeclaring(65500, false);
    if (name == QLatin1String("progressive.jpg"))
        return jpegDeclaring(65500, true);
    if (name == QLatin1String("notes.jpg"))
        return QByteArray("These are notes, not a picture.\n");
    return QByteArray();
}

QString imageSizeOf(FileInfoFrame& panel)
{
    // The sixth of the thirteen property rows.
    for (QGridLayout* grid : panel.findChildren<QGridLayout*>()) {
        if (grid->rowCount() == 13)
            return qobject_cast<QLabel*>(grid->itemAtPosition(5, 1)->widget())->text();
    }
    return QString();
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2 %3")
        .arg(size.width())
        .arg(size.height())
        .arg(QCoreApplication::translate("FileInfoFrame", "IDS_PIX"));
}

} // namespace

void TestRefusalReasons::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(output.isValid());
}

QString TestRefusalReasons::batchReason(const QString& path)
{
    IQBatchOptions* options = IQBatchOptions::instance();
    options->reset();
    options->outputFolder = output.path();
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.start();
    if (!worker.wait(kWaitBoundMs) || failed.size() != 1)
        return QStringLiteral("(not refused)");
    return failed.first().at(2).toString();
}

void TestRefusalReasons::reasonInEveryPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    // The facts panel's size row; invalid where no place shows one.
    QTest::addColumn<QSize>("size");

    const QString memory = IQAnimationBound::overReadLimitText();
    const QString unreadable = IQBatchSourceCheck::unreadableText();
    const QStringList everyPlace{"batch", "editing screen", "strip thumbnail", "browser thumbnail", "facts"};
    const auto rows = [&](const QString& name, const QString& what, const QStringList& places, const QString& reason,
                          const QSize& size) {
        for (const QString& place : places)
            QTest::newRow(qPrintable(what + ", " + place))
                << name << place << reason << (place == QLatin1String("facts") ? size : QSize());
    };
    // Qt's GIF reader decodes no screen of 16384 x 16384 pixels or more.
    rows("screen.gif", "GIF on a 22 000 x 22 000 screen", everyPlace, memory, QSize(22000, 22000));
    rows("animation.gif", "animated GIF on a 22 000 x 22 000 screen", everyPlace, memory, QSize(22000, 22000));
    rows("declared.jpg", "JPEG of 65 500 x 65 500", everyPlace, memory, QSize(65500, 65500));
    // Refused for its scans' weight before any reader sees it.
    rows("progressive.jpg", "progressive JPEG of 65 500 x 65 500", everyPlace, memory, QSize(65500, 65500));
    // The editing screen says its own "damaged or unsupported" for it; the
    // facts show no size for what is no picture.
    rows("notes.jpg", "text named .jpg", {"batch", "strip thumbnail", "browser thumbnail", "facts"}, unreadable,
         QSize());
}

void TestRefusalReasons::reasonInEveryPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QFETCH(QSize, size);
    const QString path = writeFileIn(dir, name, fileBytes(name));
    QVERIFY(QFileInfo(path).size() > 0);

    if (place == QLatin1String("batch")) {
        QCOMPARE(batchReason(path), reason);
    } else if (place == QLatin1String("editing screen")) {
        IQImageFile file(path);
        const IQImageReadThread::Read read = IQImageReadThread::readFile(&file, IQConvertSettings(), false);
        QVERIFY(read.image.isNull());
        QVERIFY(!read.movie);
        QCOMPARE(read.refusal, reason);
    } else if (place == QLatin1String("strip thumbnail")) {
        QCOMPARE(IQImageThumbThread::thumbnailOf(path, QSize(72, 72)).refusal, reason);
    } else if (place == QLatin1String("browser thumbnail")) {
        const IQImageFileItem item(path);
        QCOMPARE(IQItemThumbThread::thumbnailOf(item, QSize(160, 160)).refusal, reason);
    } else {
        FileInfoFrame panel;
        panel.show();
        auto* message = panel.findChild<QCanvasMessage*>();
        QVERIFY(message);
        QSignalSpy shown(&panel, &FileInfoFrame::fileShown);
        panel.setFile(path);
        QVERIFY(shown.wait(kWaitBoundMs));
        QVERIFY(message->isVisibleTo(&panel));
        QCOMPARE(message->text(), reason);
        QCOMPARE(imageSizeOf(panel), size.isValid() ? sizeText(size) : QString());
    }
}

QTEST_MAIN(TestRefusalReasons)
#include "tst_refusalreasons.moc"
