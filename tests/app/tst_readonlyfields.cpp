/*
 * Each dialog field is grabbed as an image, and two pixels halfway down its height are compared:
 * the leftmost one and the one two pixels to its right. This matches read-only fields across the
 * crop, batch and batch rename dialogs. The batch dialog's outputEdit is the reference look, and
 * the rename dialog's editable prefixEdit must not match it.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/iqbatchdialog.h"
#include "dialogs/iqbatchrenamedialog.h"
#include "editing/iqcropdialog.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "tests/testsupport/programfont.h"

// Under the program's style sheet, a field the program fills itself looks the
// same in every dialog, and unlike a field to type into.
class TestReadOnlyFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneLookForEveryReadOnlyField();

private:
    // Serves as both XDG data and config home, so the dialogs read and write settings only inside
    // this temporary folder.
    QTemporaryDir home;
};

namespace {

// The frame and the fill, left of where the text starts.
QString look(QLineEdit* edit)
{
    // The grab keeps the look a field has now, so it must be shown and exposed first.
    const QImage image = edit->grab().toImage();
    const int y = image.height() / 2;
    // The result reads like "#rrggbb/#rrggbb": the colour at x 0, then the colour at x 2.
    return image.pixelColor(0, y).name() + QLatin1Char('/') + image.pixelColor(2, y).name();
}

// findChild gives a null pointer when no child has that object name.
QLineEdit* field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

} // namespace

void TestReadOnlyFields::initTestCase()
{
    QVERIFY(home.isValid());
    // The environment is set before the program look is applied, so any settings it touches land
    // in the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QVERIFY(useProgramLook());
}

void TestReadOnlyFields::oneLookForEveryReadOnlyField()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    IQCropDialog crop(picture);
    crop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&crop));
    // Waits until the crop dialog has filled its width field with the picture's 120 pixels, so the
    // fields are grabbed with their final content.
    QTRY_COMPARE(field(&crop, "widthEdit")->text(), QStringLiteral("120"));

    IQConvertSettings settings;
    IQBatchDialog batch(&settings, IQBatchOptions::instance());
    batch.show();
    IQBatchRenameDialog rename(&settings);
    // The rename dialog is switched to its radioButton_2 mode before it is shown, so that mode's
    // rows are laid out when grabbed.
    rename.findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->setChecked(true);
    rename.show();
    QVERIFY(QTest::qWaitForWindowExposed(&batch));
    QVERIFY(QTest::qWaitForWindowExposed(&rename));

    const QString readOnly = look(field(&batch, "outputEdit"));
    QCOMPARE(look(field(&rename, "outputEdit")), readOnly);
    for (const char* name : {"widthEdit", "heightEdit", "xPosEdit", "yPosEdit"})
        QCOMPARE(look(field(&crop, name)), readOnly);
    // The failure message prints the read-only look that prefixEdit must differ from.
    QVERIFY2(look(field(&rename, "prefixEdit")) != readOnly, qPrintable(readOnly));
}

QTEST_MAIN(TestReadOnlyFields)
#include "tst_readonlyfields.moc"
