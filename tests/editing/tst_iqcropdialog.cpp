/*
 * Tests the crop dialog: the ratio helper ratioRect, the state the dialog opens in, the read-only
 * selection fields, ratio locking through the combo box, and saving to PNG, GIF and TIFF,
 * including a failed write. CropDialog overrides askSavePath so that saves take paths from a list
 * instead of a file dialog, recording each start folder it is offered. fields reads the four line
 * edits in the order width, height, x, y. cropItem reaches the crop rectangle through the dialog's
 * ImageViewerWidget.
 */
#include "editing/iqcropdialog.h"

#include "browser/imageviewerwidget.h"
#include "core/iqsettings.h"
#include "editing/editinggraphicsimageviewer.h"
#include "editing/iqcrophandle.h"
#include "editing/iqcropitem.h"
#include "tests/editing/editingfixtures.h"
#include "tests/testsupport/modaldialogs.h"
#include "tests/testsupport/tiffalpha.h"

#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace EditingFixtures;

namespace {

// The dialog with the file dialog replaced by the next path of a list.
class CropDialog : public IQCropDialog
{
public:
    using IQCropDialog::IQCropDialog;
    QStringList paths;
    QStringList startFolders;

protected:
    // Each call records the start folder it was offered, then hands out the next queued path. Once
    // the list is used up it returns Rejected, so any further save is cancelled.
    int askSavePath(QString& path, const QString& startFolder) override
    {
        startFolders.append(startFolder);
        if (paths.isEmpty())
            return QDialog::Rejected;
        path = paths.takeFirst();
        return QDialog::Accepted;
    }
};

QStringList fields(QWidget* dialog)
{
    QStringList texts;
    for (const char* name : {"widthEdit", "heightEdit", "xPosEdit", "yPosEdit"})
        texts.append(dialog->findChild<QLineEdit*>(name)->text());
    return texts;
}

IQCropItem* cropItem(QWidget* dialog)
{
    auto* widget = dialog->findChild<ImageViewerWidget*>();
    // The static_cast assumes the widget's viewer is an EditingGraphicsImageViewer; nothing checks
    // it.
    return static_cast<EditingGraphicsImageViewer*>(widget->imageViewer())->cropRectItem();
}

} // namespace

class TestIQCropDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ratioRect_data();
    void ratioRect();
    void opensOnWholeImage();
    void selectionFieldsOnlyShow();
    void ratioLocksAndFreeReleases();
    void saveWritesTheRectangle();
    void saveAsGif();
    void saveAsTiffKeepsAlpha_data();
    void saveAsTiffKeepsAlpha();
    void failedSaveSaysSo();
    void smallImageStaysInside();
    void nullImageOffersNothing();

private:
    QTemporaryDir dir;
    QImage picture = quadrants(QSize(1000, 500));
};

void TestIQCropDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestIQCropDialog::ratioRect_data()
{
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QSizeF>("ratio");
    QTest::addColumn<QRect>("expected");

    // On the whole 1000 x 500 picture the height stays 500 and the width is 500 times the ratio,
    // rounded. 16:9 gives 888.9, so 889; 2:3 gives 333.3, so 333; 4:3 gives 666.7, so 667.
    const QRect full(0, 0, 1000, 500);
    QTest::newRow("square") << full << QSizeF(1, 1) << QRect(0, 0, 500, 500);
    QTest::newRow("3:2") << full << QSizeF(3, 2) << QRect(0, 0, 750, 500);
    QTest::newRow("2:3") << full << QSizeF(2, 3) << QRect(0, 0, 333, 500);
    QTest::newRow("4:3") << full << QSizeF(4, 3) << QRect(0, 0, 667, 500);
    QTest::newRow("3:4") << full << QSizeF(3, 4) << QRect(0, 0, 375, 500);
    QTest::newRow("7:5") << full << QSizeF(7, 5) << QRect(0, 0, 700, 500);
    QTest::newRow("5:7") << full << QSizeF(5, 7) << QRect(0, 0, 357, 500);
    QTest::newRow("16:9") << full << QSizeF(16, 9) << QRect(0, 0, 889, 500);
    QTest::newRow("16:10") << full << QSizeF(16, 10) << QRect(0, 0, 800, 500);
    // Here the width of 200 is kept and the height follows, so a square makes it 200.
    QTest::newRow("height grows, width never") << QRect(600, 100, 200, 100) << QSizeF(1, 1) << QRect(600, 100, 200, 200);
    // A fractional height is rounded, not cut: 200 * 5 / 7 = 142.9, 200 * 9 / 16 = 112.5.
    QTest::newRow("fractional height 7:5") << QRect(100, 0, 200, 100) << QSizeF(7, 5) << QRect(100, 0, 200, 143);
    QTest::newRow("half-pixel height 16:9") << QRect(100, 0, 200, 100) << QSizeF(16, 9) << QRect(100, 0, 200, 113);
    // Here the height of 100 is kept and the width follows from it: 100 x 5 / 7 = 71.4, so 71.
    QTest::newRow("below the minimum") << QRect(0, 400, 1000, 100) << QSizeF(5, 7) << QRect(0, 400, 71, 100);
}

void TestIQCropDialog::ratioRect()
{
    QFETCH(QRect, current);
    QFETCH(QSizeF, ratio);
    QFETCH(QRect, expected);
    QCOMPARE(IQCropDialog::ratioRect(current, ratio, QSize(1000, 500)), expected);
}

void TestIQCropDialog::opensOnWholeImage()
{
    CropDialog dialog(picture);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Crop"));
    QCOMPARE(dialog.minimumSize(), QSize(960, 600));
    auto* combo = dialog.findChild<QComboBox*>("comboBox");
    QCOMPARE(combo->count(), 10);
    QCOMPARE(combo->currentText(), QStringLiteral("Free"));
    dialog.show();
    // The fields fill in once the viewer reports the rectangle, so QTRY waits; at the start they
    // show the whole picture.
    QTRY_COMPARE(fields(&dialog), (QStringList{"1000", "500", "0", "0"}));
    // Close and Save keep the usual gap between buttons (6 pixels in Qt's
    // own styles) rather than touching.
    const auto* close = dialog.findChild<QPushButton*>("cancelButton");
    const auto* save = dialog.findChild<QPushButton*>("saveButton");
    QVERIFY2(save->x() - close->geometry().right() - 1 >= 6, qPrintable(QString::number(save->x())));
}

// The selection's fields show what the viewer reports: they take no focus,
// by click or by Tab, no typing, and show no text cursor.
void TestIQCropDialog::selectionFieldsOnlyShow()
{
    CropDialog dialog(picture);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(fields(&dialog), (QStringList{"1000", "500", "0", "0"}));
    QList<QWidget*> boxes;
    for (const char* name : {"widthEdit", "heightEdit", "xPosEdit", "yPosEdit"}) {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
        // Each field gets a click, a typed 7 and a Backspace, and none of these may reach its
        // text.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QVERIFY(!edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("7"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        boxes.append(edit);
    }
    QCOMPARE(fields(&dialog), (QStringList{"1000", "500", "0", "0"}));

    auto* combo = dialog.findChild<QComboBox*>("comboBox");
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // Eight Tab presses from the combo box walk the dialog's focus chain; focus must never land on
    // a field.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(!boxes.contains(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
    }
}

void TestIQCropDialog::ratioLocksAndFreeReleases()
{
    CropDialog dialog(picture);
    dialog.show();
    QTRY_COMPARE(fields(&dialog), (QStringList{"1000", "500", "0", "0"}));
    auto* combo = dialog.findChild<QComboBox*>("comboBox");
    combo->setCurrentIndex(8); // 16:9
    // 16:9 on the whole picture: 500 x 16 / 9 = 888.9, shown as 889.
    QCOMPARE(fields(&dialog), (QStringList{"889", "500", "0", "0"}));

    // The lock keeps 889:500 while the right edge is dragged in.
    IQCropItem* item = cropItem(&dialog);
    QVERIFY(item);
    // The right edge moves left by a fifth of its x, from about 889 to about 711. The height must
    // stay at 500/889 of the width, within 1 pixel of rounding.
    item->handle(RightEdge)->setPos(item->handle(RightEdge)->pos() - QPointF(0.2 * item->handle(RightEdge)->pos().x(), 0));
    const int width = fields(&dialog).at(0).toInt();
    const int height = fields(&dialog).at(1).toInt();
    QVERIFY(qAbs(width * 500.0 / 889 - height) <= 1);

    // Free keeps the rectangle and releases the lock.
    const QStringList before = fields(&dialog);
    combo->setCurrentIndex(0);
    QCOMPARE(fields(&dialog), before);
    // With Free chosen, moving the right edge 100 to the left leaves the height untouched.
    item->handle(RightEdge)->setPos(item->handle(RightEdge)->pos() - QPointF(100, 0));
    QCOMPARE(fields(&dialog).at(1), before.at(1));
}

void TestIQCropDialog::saveWritesTheRectangle()
{
    CropDialog dialog(picture);
    dialog.show();
    QTRY_COMPARE(fields(&dialog).at(0), QStringLiteral("1000"));
    dialog.findChild<QComboBox*>("comboBox")->setCurrentIndex(1); // square
    const QString first = dir.filePath("first/c.png");
    const QString second = dir.filePath("second/d.png");
    QDir().mkpath(dir.filePath("first"));
    QDir().mkpath(dir.filePath("second"));
    dialog.paths = {first, second};
    auto* save = dialog.findChild<QPushButton*>("saveButton");
    save->click();
    // Two clicks give two saves, one to each queued path.
    save->click();

    // The dialog stays open after saving.
    QVERIFY(dialog.isVisible());
    for (const QString& path : {first, second}) {
        const QImage written(path);
        QCOMPARE(written.size(), QSize(500, 500));
        // Square on a 1000 x 500 picture gives 500 x 500 at the origin, so the file holds the
        // picture's top-left block. Converting to RGB32 makes the compare ignore the format the
        // file is read back in.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), picture.copy(0, 0, 500, 500));
    }
    // The second save is offered the folder of the first, and the settings remember the folder of
    // the last save.
    QCOMPARE(dialog.startFolders.at(1), dir.filePath("first"));
    QCOMPARE(IQSettings::instance()->lastSaveDir(), dir.filePath("second"));
}

void TestIQCropDialog::saveAsGif()
{
    CropDialog dialog(picture);
    dialog.show();
    QTRY_COMPARE(fields(&dialog).at(0), QStringLiteral("1000"));
    const QString path = dir.filePath("crop.gif");
    dialog.paths = {path};
    dialog.findChild<QPushButton*>("saveButton")->click();
    QImageReader reader(path);
    // The path ends in .gif, and the file read back is a GIF of the whole 1000 x 500 picture.
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.size(), QSize(1000, 500));
}

void TestIQCropDialog::saveAsTiffKeepsAlpha_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("uncompressed") << 0;
    QTest::newRow("LZW") << 1;
}

void TestIQCropDialog::saveAsTiffKeepsAlpha()
{
    QFETCH(int, compression);
    // Compression 0 or 1 from the data row goes into the shared settings before the dialog is
    // built.
    IQSettings::instance()->setTiffCompression(compression);
    // The shown image, as the preview hands it over: premultiplied.
    CropDialog dialog(tiffalpha::picture().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    dialog.show();
    // The width field shows 64, the fixture picture's width, once the viewer has the picture.
    QTRY_COMPARE(fields(&dialog).at(0), QStringLiteral("64"));
    const QString path = dir.filePath("crop.tif");
    dialog.paths = {path};
    dialog.findChild<QPushButton*>("saveButton")->click();
    tiffalpha::verifyAlpha(path);
}

void TestIQCropDialog::failedSaveSaysSo()
{
    CropDialog dialog(picture);
    dialog.show();
    QTRY_COMPARE(fields(&dialog).at(0), QStringLiteral("1000"));
    const QString path = dir.filePath("missing/folder/c.png");
    dialog.paths = {path};
    QString text;
    // The handler is registered before the click because the message box is modal and would block
    // the click until closed. The handler reads the text and presses Ok.
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialog.findChild<QPushButton*>("saveButton")->click();
    QCOMPARE(text, QStringLiteral("Cannot write %1").arg(path));
    // Stored although the folder is missing (the getter falls back on reading).
    QSettings ini(IQSettings::instance()->fileName(), QSettings::IniFormat);
    QCOMPARE(ini.value("app/lastSaveDir").toString(), dir.filePath("missing/folder"));
    // A failed write leaves the dialog open.
    QVERIFY(dialog.isVisible());
}

void TestIQCropDialog::smallImageStaysInside()
{
    CropDialog dialog(quadrants(QSize(60, 40)));
    dialog.show();
    QTRY_COMPARE(fields(&dialog), (QStringList{"60", "40", "0", "0"}));
    IQCropItem* item = cropItem(&dialog);
    // Moving handles inward on a 60 x 40 picture must not push the reported size past the picture.
    item->handle(RightEdge)->setPos(30, 0);
    item->handle(BottomRightCorner)->setPos(10, 10);
    QVERIFY(fields(&dialog).at(0).toInt() <= 60);
    QVERIFY(fields(&dialog).at(1).toInt() <= 40);
}

void TestIQCropDialog::nullImageOffersNothing()
{
    CropDialog dialog{QImage()};
    dialog.show();
    // There is no value to wait for, so a short fixed wait lets pending events run before the
    // checks.
    QTest::qWait(20);
    QCOMPARE(fields(&dialog), (QStringList{"", "", "", ""}));
    QVERIFY(!dialog.findChild<QPushButton*>("saveButton")->isEnabled());
}

QTEST_MAIN(TestIQCropDialog)
#include "tst_iqcropdialog.moc"
