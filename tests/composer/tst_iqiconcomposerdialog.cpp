/*
 * Tests the icon composer dialog on generated square pictures: which size check boxes each output
 * type offers and pre-checks, when the enlargement warning shows and Save is enabled, that choices
 * stay in the dialog, and what the saved ICO and ICNS files hold. Helpers find widgets by object
 * name or check-box label, drive Save through the shared save-dialog support, and walk ICNS bytes
 * directly. All output goes to one temporary directory owned by the test object, so
 * savesDefaultIco, which expects app.ico to be the only file, relies on running before the other
 * saving tests in declaration order.
 */
#include <QCheckBox>
#include <QColorSpace>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "composer/iqiconcomposerdialog.h"
#include "tests/testsupport/savedialogs.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Opaque blue with a transparent top-left quarter: side 100 gives a 25 x 25 clear block, which
// scales to about 4 x 4 in a 16 x 16 icon, so pixel (0, 0) is clear and the centre is opaque.
QImage squareImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(qRgba(30, 140, 220, 255));
    // A transparent quarter, so that alpha survives the scaling.
    for (int y = 0; y < side / 4; ++y) {
        for (int x = 0; x < side / 4; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return image;
}

// Labels come in findChildren order, which the tests compare against lists written in size order.
QStringList checkedLabels(const IQIconComposerDialog& dialog)
{
    QStringList labels;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isChecked())
            labels.append(box->text());
    }
    return labels;
}

// qFatal aborts the whole run, not just the current row, when no label matches.
QCheckBox* box(const IQIconComposerDialog& dialog, const QString& label)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == label)
            return box;
    }
    qFatal("no check box %s", qPrintable(label));
}

bool warningShown(const IQIconComposerDialog& dialog)
{
    const auto icon = dialog.findChild<QLabel*>(QStringLiteral("iconLabel"));
    const auto text = dialog.findChild<QLabel*>(QStringLiteral("warningLabel"));
    // isVisibleTo judges visibility relative to the dialog, so this works on a dialog that was
    // never shown.
    const bool shown = text->isVisibleTo(&dialog);
    if (icon->isVisibleTo(&dialog) != shown)
        qFatal("warning icon and text disagree");
    return shown;
}

QPushButton* saveButton(const IQIconComposerDialog& dialog)
{
    // The Save button is found by its object name.
    return dialog.findChild<QPushButton*>(QStringLiteral("convertButton"));
}

// Clicks Save and answers the file dialog with path (cancels it for an empty
// path); returns the text of a message box that follows, if any.
QString save(IQIconComposerDialog& dialog, const QString& path)
{
    return clickAndAnswerSaveDialog([&] { saveButton(dialog)->click(); }, path);
}

// The element types of an ICNS file, in file order, read from its elements.
QStringList icnsTypes(const QByteArray& bytes)
{
    QStringList types;
    // The element at offset 8 is taken to be the table of contents; its length at offset 12 lets
    // the walk start at the first image element.
    const quint32 tocLength = qFromBigEndian<quint32>(bytes.constData() + 12);
    qsizetype at = 8 + tocLength;
    // Each element is a 4-character type and a big-endian length that includes the 8-byte header;
    // the walk stops once fewer than 8 bytes remain.
    while (at + 8 <= bytes.size()) {
        types.append(QString::fromLatin1(bytes.mid(at, 4)));
        at += qFromBigEndian<quint32>(bytes.constData() + at + 4);
    }
    return types;
}

// The colour space of every element's PNG, in file order.
QList<QColorSpace> icnsColorSpaces(const QByteArray& bytes)
{
    QList<QColorSpace> spaces;
    const quint32 tocLength = qFromBigEndian<quint32>(bytes.constData() + 12);
    qsizetype at = 8 + tocLength;
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        // The PNG is the element's payload, the length minus its 8-byte header.
        spaces.append(QImage::fromData(bytes.mid(at + 8, length - 8), "PNG").colorSpace());
        at += length;
    }
    return spaces;
}

// The pHYs value of every PNG element, in file order.
QList<int> icnsDotsPerMeter(const QByteArray& bytes)
{
    QList<int> values;
    qsizetype from = 0;
    // Scans the raw bytes for the pHYs chunk name; the 4 bytes after it are the horizontal pixels
    // per metre.
    while ((from = bytes.indexOf("pHYs", from)) >= 0) {
        values.append(int(qFromBigEndian<quint32>(bytes.constData() + from + 4)));
        from += 4;
    }
    return values;
}

QList<QSize> readSizes(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    QList<QSize> sizes;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        // The reader starts on the first image, so it jumps only before each later one and stops
        // early if a jump fails.
        if (i > 0 && !reader.jumpToNextImage())
            break;
        sizes.append(reader.read().size());
    }
    return sizes;
}

} // namespace

class TestIconComposerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizesOfEachKind_data();
    void sizesOfEachKind();
    void qualityWarning_data();
    void qualityWarning();
    void choicesStayInTheDialog();
    void savesDefaultIco();
    void savesDefaultIcns();
    void saveCancelledWritesNothing();
    void failedSaveIsReported();

private:
    // Shared by every test and removed when the test object is destroyed.
    QTemporaryDir dir;
};

void TestIconComposerDialog::initTestCase()
{
    // The saving tests build paths in dir, so an invalid directory fails here first.
    QVERIFY(dir.isValid());
}

void TestIconComposerDialog::sizesOfEachKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("checked");

    const QStringList ico{"16 x 16", "32 x 32", "48 x 48", "64 x 64", "128 x 128", "256 x 256"};
    const QStringList icns{"16 x 16", "16 x 16 @2x", "32 x 32", "32 x 32 @2x", "128 x 128",
                           "128 x 128 @2x", "256 x 256", "256 x 256 @2x", "512 x 512", "1024 x 1024"};
    // ICO pre-checks only 16 and 32; ICNS pre-checks all ten sizes.
    QTest::newRow("ico") << 0 << ico << QStringList{"16 x 16", "32 x 32"};
    QTest::newRow("icns") << 1 << icns << icns;
}

void TestIconComposerDialog::sizesOfEachKind()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, checked);

    IQIconComposerDialog dialog(squareImage(300), type, nullptr);
    QStringList texts;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        texts.append(box->text());
    QCOMPARE(texts, labels);
    QCOMPARE(checkedLabels(dialog), checked);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Icon Composer"));
    QCOMPARE(dialog.size(), QSize(500, 360));
    // The unit is taken from the loaded translation, so the comparison holds in any language.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("sizeLabel"))->text(),
             QStringLiteral("300 x 300 ") + QCoreApplication::translate("IQIconComposerDialog", "IDS_PIX"));
}

void TestIconComposerDialog::qualityWarning_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("toggled");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("canSave");

    QTest::newRow("ico default") << 0 << 100 << QStringList() << false << true;
    QTest::newRow("ico 64") << 0 << 100 << QStringList{"64 x 64"} << false << true;
    QTest::newRow("ico 128") << 0 << 100 << QStringList{"128 x 128"} << true << true;
    QTest::newRow("ico 256") << 0 << 100 << QStringList{"256 x 256"} << true << true;
    // Toggling twice restores the unchecked default, so no warning.
    QTest::newRow("ico 128 on and off") << 0 << 100 << QStringList{"128 x 128", "128 x 128"} << false << true;
    // Unchecking both defaults leaves nothing to save, so Save is disabled.
    QTest::newRow("ico nothing") << 0 << 100 << QStringList{"16 x 16", "32 x 32"} << false << false;
    // Only a size larger than the picture is enlarged.
    QTest::newRow("ico 64 of 64") << 0 << 64 << QStringList{"64 x 64"} << false << true;
    QTest::newRow("ico 64 of 63") << 0 << 63 << QStringList{"64 x 64"} << true << true;
    // By default every ICNS size is checked, and 128 and above exceed a 100-pixel picture.
    QTest::newRow("icns default") << 1 << 100 << QStringList() << true << true;
    const QStringList large{"128 x 128", "128 x 128 @2x", "256 x 256", "256 x 256 @2x", "512 x 512",
                            "1024 x 1024"};
    // What remains is 16, 32, 32 and 64 pixels (the @2x entries double the side), all within 100.
    QTest::newRow("icns small only") << 1 << 100 << large << false << true;
    QTest::newRow("icns nothing")
        << 1 << 100 << large + QStringList{"16 x 16", "16 x 16 @2x", "32 x 32", "32 x 32 @2x"} << false << false;
}

void TestIconComposerDialog::qualityWarning()
{
    QFETCH(int, type);
    QFETCH(int, side);
    QFETCH(QStringList, toggled);
    QFETCH(bool, warning);
    QFETCH(bool, canSave);

    IQIconComposerDialog dialog(squareImage(side), type, nullptr);
    for (const QString& label : toggled)
        box(dialog, label)->toggle();
    QCOMPARE(warningShown(dialog), warning);
    QCOMPARE(saveButton(dialog)->isEnabled(), canSave);
}

void TestIconComposerDialog::choicesStayInTheDialog()
{
    {
        IQIconComposerDialog dialog(squareImage(64), 0, nullptr);
        box(dialog, "16 x 16")->setChecked(false);
        box(dialog, "48 x 48")->setChecked(true);
        QCOMPARE(checkedLabels(dialog), (QStringList{"32 x 32", "48 x 48"}));
    }
    // After the first dialog is gone, a new one shows the defaults again.
    IQIconComposerDialog next(squareImage(64), 0, nullptr);
    QCOMPARE(checkedLabels(next), (QStringList{"16 x 16", "32 x 32"}));
    // The shared table is untouched: the 16 entry is still checked and the 48 entry, at index 2,
    // is not.
    QVERIFY(icoSizeEntries.at(0).checked);
    QVERIFY(!icoSizeEntries.at(2).checked);
}

void TestIconComposerDialog::savesDefaultIco()
{
    // An existing icon is replaced as a whole; the name typed without a suffix gets ".ico".
    const QString path = dir.filePath(QStringLiteral("app.ico"));
    // The old 10000-byte content makes the 5430-byte check below prove the file was truncated
    // rather than overwritten in place.
    writeFile(path, QByteArray(10000, 'x'));

    IQIconComposerDialog dialog(squareImage(256), 0, nullptr);
    dialog.show();
    QCOMPARE(save(dialog, dir.filePath(QStringLiteral("app"))), QString());
    // A successful save accepts the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // With only the 16 and 32 images the file is exactly 5430 bytes, so any change to the ICO
    // encoding shows up here.
    QCOMPARE(QFileInfo(path).size(), 5430);
    QCOMPARE(readSizes(path, "ico"), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    QImageReader reader(path, "ico");
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    // At 16 pixels the clear block covers about 4 x 4, so (8, 8) is opaque blue.
    QCOMPARE(first.pixel(8, 8), qRgba(30, 140, 220, 255));
    // No temporary or backup file is left beside the icon.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"app.ico"});
}

void TestIconComposerDialog::savesDefaultIcns()
{
    const QString path = dir.filePath(QStringLiteral("app.icns"));
    IQIconComposerDialog dialog(squareImage(100), 1, nullptr);
    dialog.show();
    QCOMPARE(save(dialog, path), QString());

    const QByteArray bytes = readFile(path);
    // Types pair with the pixel sizes read below: ic11 is 16 @2x, so 32 pixels, and ic10 is the
    // 1024 image.
    QCOMPARE(icnsTypes(bytes), (QStringList{"ic04", "ic11", "ic05", "ic12", "ic07", "ic13", "ic08", "ic14",
                                            "ic09", "ic10"}));
    // 2834 per metre is 72 dpi and 5669 is 144 dpi; @2x elements and ic10 carry the doubled
    // density.
    QCOMPARE(icnsDotsPerMeter(bytes),
             (QList<int>{2834, 5669, 2834, 5669, 2834, 5669, 2834, 5669, 2834, 5669}));
    // Tagged sRGB, so that a colour-managed reader shows the colours as they were.
    QCOMPARE(icnsColorSpaces(bytes), QList<QColorSpace>(10, QColorSpace(QColorSpace::SRgb)));
    QCOMPARE(readSizes(path, "icns"),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(32, 32), QSize(64, 64), QSize(128, 128),
                           QSize(256, 256), QSize(256, 256), QSize(512, 512), QSize(512, 512),
                           QSize(1024, 1024)}));
    QImageReader reader(path, "icns");
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    // From 100 pixels the clear block in the 16 x 16 image is about 4 x 4, leaving (12, 12)
    // opaque.
    QCOMPARE(first.pixel(12, 12), qRgba(30, 140, 220, 255));
}

void TestIconComposerDialog::saveCancelledWritesNothing()
{
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    IQIconComposerDialog dialog(squareImage(32), 0, nullptr);
    dialog.show();
    // An empty path cancels the file dialog; no message box follows.
    QCOMPARE(save(dialog, QString()), QString());
    // Cancelling the save dialog also closes the composer.
    QVERIFY(dialog.isHidden());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
}

void TestIconComposerDialog::failedSaveIsReported()
{
    // The parent folders do not exist, so writing must fail.
    const QString path = dir.filePath(QStringLiteral("missing/folder/app.ico"));
    IQIconComposerDialog dialog(squareImage(32), 0, nullptr);
    dialog.show();
    // The failure is reported in a message box with this text.
    QCOMPARE(save(dialog, path), QStringLiteral("Save failed."));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestIconComposerDialog)
#include "tst_iqiconcomposerdialog.moc"
