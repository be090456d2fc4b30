/*
 * Tests PrintDialog in three ways. Widget state is checked against PrintSettings in both
 * directions. getImagePrintRect geometry is checked by calling it through the meta-object. Real
 * output is checked by exporting a PDF through the dialog and examining it with poppler's pdfinfo
 * and pdftoppm. The images are solid red, so placement and grayscale conversion can be read from
 * single pixels with isRed and isGray. The shared temporary folder holds each exported PDF and the
 * rendered page, and initTestCase fails the run at once if pdftoppm cannot be found.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/printdialog.h"
#include "tests/testsupport/childwidgets.h"
#include "tests/testsupport/savedialogs.h"

namespace {

// RGB32 with a single fill colour, so any pixel inside the printed image should show that colour.
QImage solid(QSize size, QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Red as a renderer gives it back, within a little rounding.
bool isRed(QRgb pixel)
{
    // The margins allow for colour rounding in painting and PDF rendering.
    return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

// A mid gray: what red turns into on a grayscale page.
bool isGray(QRgb pixel)
{
    // Equal channels in a middle band, so 128,128,128 passes while white (255) and near black
    // fail.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 32 && qRed(pixel) < 200;
}

// The dialog's own PDF printer: A4 at screen resolution.
std::unique_ptr<QPrinter> pdfPrinter(bool landscape)
{
    // Screen resolution makes getImagePrintRect's units the 96 dpi device pixels that the
    // imagePlacement rows are written in.
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer;
}

QRectF printRect(PrintDialog& dialog, QPrinter* printer)
{
    QRectF rect;
    // Called by name so the test can reach it without public API. A direct connection returns the
    // value at once, and qFatal stops the run if no method of that name and signature exists.
    if (!QMetaObject::invokeMethod(&dialog, "getImagePrintRect", Qt::DirectConnection,
                                   Q_RETURN_ARG(QRectF, rect), Q_ARG(QPrinter*, printer)))
        qFatal("getImagePrintRect not invokable");
    return rect;
}

// Clicks PDF and answers the file dialog with path; returns the text of a
// warning that follows, if any.
QString exportPdf(PrintDialog& dialog, const QString& path)
{
    return clickAndAnswerSaveDialog([&] { child<QPushButton>(&dialog, "exportPdfButton")->click(); }, path);
}

// Returns an empty string on a 60 s timeout or a nonzero exit code, and pdfPage's regular
// expression checks then fail on it.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The page rendered by poppler at 96 dpi, the printer's own resolution.
QImage renderPdf(const QString& pdf, const QString& dir)
{
    const QString base = dir + QStringLiteral("/page");
    // -singlefile writes base + ".png" without a page number suffix; -r 96 makes one rendered
    // pixel one device pixel of the printer.
    run(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, base});
    // Converted so that pixel() results compare directly with qRgb values.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutPrinters();
    void settingsInAndOut();
    void imagePlacement_data();
    void imagePlacement();
    void preview_data();
    void preview();
    void pdfPage_data();
    void pdfPage();
    void unwritablePdfIsReported();
    void cancelledPdfKeepsDialog();

private:
    // Shared by all tests; it holds each row's PDF and the page.png that each rendering
    // overwrites.
    QTemporaryDir dir;
};

void TestPrintDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    // Failing here aborts the whole run instead of letting each PDF row fail on an empty image.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
             "pdftoppm (poppler-utils) is needed to check the PDF output");
}

void TestPrintDialog::withoutPrinters()
{
    // The placeholder only shows with an empty printer list, so machines with printers skip this
    // test.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("the print service lists printers on this machine");
    PrintSettings settings;
    PrintDialog dialog(&settings, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(child<QLabel>(&dialog, "printerListPlaceholder")->isVisible());
    QCOMPARE(child<QLabel>(&dialog, "printerListPlaceholder")->text(), QStringLiteral("<No printers found>"));
    QVERIFY(!child<QComboBox>(&dialog, "printerListComboBox")->isVisible());
    QVERIFY(!child<QPushButton>(&dialog, "printButton")->isEnabled());
    // With Print disabled, focus is expected on the PDF export button.
    QCOMPARE(dialog.focusWidget(), child<QPushButton>(&dialog, "exportPdfButton"));

    // Print without a printer only closes the dialog.
    dialog.setImage(solid(QSize(10, 10)));
    // The dialog is expected to hide, with nothing to print to.
    QMetaObject::invokeMethod(&dialog, "print");
    QVERIFY(dialog.isHidden());
}

void TestPrintDialog::settingsInAndOut()
{
    PrintSettings settings;
    // These are set before construction, and the widget checks that follow show the dialog reads
    // them when it is built.
    settings.colorMode = false;
    settings.landscape = true;
    settings.fitToPage = false;
    PrintDialog dialog(&settings, nullptr);
    QVERIFY(child<QRadioButton>(&dialog, "landscape")->isChecked());
    QVERIFY(!child<QRadioButton>(&dialog, "portrait")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "grayscale")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "fitToPageCheckBox")->isChecked());

    child<QRadioButton>(&dialog, "portrait")->click();
    child<QRadioButton>(&dialog, "color")->click();
    child<QCheckBox>(&dialog, "fitToPageCheckBox")->click();
    // Clicks are expected to update the dialog's settings at once, without any accept step.
    QVERIFY(!dialog.settings.landscape);
    QVERIFY(dialog.settings.fitToPage);
    QVERIFY(!dialog.settings.colorMode);  // the colour choice is the caller's, never written back

    child<QRadioButton>(&dialog, "landscape")->click();
    QVERIFY(dialog.settings.landscape);
    // The two orientation buttons exclude each other.
    QVERIFY(!child<QRadioButton>(&dialog, "portrait")->isChecked());
}

void TestPrintDialog::imagePlacement_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QRectF>("expected");

    // A4 at 96 dpi: a printable area of 767 x 1097 pixels, 1097 x 767 in landscape.
    QTest::newRow("small, 1:1") << QSize(200, 100) << false << false << QRectF(283.5, 0, 200, 100);
    // The fit scale is 767 / 200 = 3.835, so the height is 100 * 3.835 = 383.5. In the row above,
    // 1:1 is centred across the width, (767 - 200) / 2 = 283.5, and every row is top-aligned at y
    // = 0.
    QTest::newRow("small, fitted") << QSize(200, 100) << true << false << QRectF(0, 0, 767, 383.5);
    // 2000 is wider than 767, so the image is scaled down even without fit: 767 / 2000 = 0.3835,
    // giving a height of 38.35.
    QTest::newRow("wide, fitted anyway") << QSize(2000, 100) << false << false << QRectF(0, 0, 767, 38.35);
    // 5000 exceeds 1097, so the scale is 1097 / 5000 = 0.2194, giving a width of 21.94 and x =
    // 383.5 - 10.97 = 372.53.
    QTest::newRow("tall, fitted anyway") << QSize(100, 5000) << false << false
                                         << QRectF(383.5 - 10.97, 0, 21.94, 1097);
    // Fitting to width would scale by 1.534 and make the image 1534 high, so height limits
    // instead: 1.097 gives a width of 548.5 and x = 109.25.
    QTest::newRow("tall, fitted to height") << QSize(500, 1000) << true << false
                                            << QRectF(383.5 - 274.25, 0, 548.5, 1097);
    // (1097 - 200) / 2 = 448.5 on the landscape page.
    QTest::newRow("landscape, 1:1") << QSize(200, 100) << false << true << QRectF(448.5, 0, 200, 100);
    // 1097 / 200 = 5.485, so the height is 548.5, which still fits within 767.
    QTest::newRow("landscape, fitted") << QSize(200, 100) << true << true << QRectF(0, 0, 1097, 548.5);
}

void TestPrintDialog::imagePlacement()
{
    QFETCH(QSize, image);
    QFETCH(bool, fit);
    QFETCH(bool, landscape);
    QFETCH(QRectF, expected);

    PrintSettings settings;
    settings.fitToPage = fit;
    PrintDialog dialog(&settings, nullptr);
    auto printer = pdfPrinter(landscape);
    // Without an image the rectangle is expected to be empty.
    QCOMPARE(printRect(dialog, printer.get()), QRectF());
    dialog.setImage(solid(image));
    const QRectF rect = printRect(dialog, printer.get());
    // Allows 0.01 for floating rounding on x and size, while y must be exactly zero.
    QVERIFY2(qAbs(rect.x() - expected.x()) < 0.01 && rect.y() == 0
                 && qAbs(rect.width() - expected.width()) < 0.01
                 && qAbs(rect.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
}

void TestPrintDialog::preview_data()
{
    QTest::addColumn<bool>("grayscale");
    QTest::addColumn<bool>("dark");
    QTest::newRow("colour, light theme") << false << false;
    QTest::newRow("grayscale, light theme") << true << false;
    QTest::newRow("colour, dark theme") << false << true;
}

void TestPrintDialog::preview()
{
    QFETCH(bool, grayscale);
    QFETCH(bool, dark);

    // The palette is changed only around construction and setImage, so the preview is drawn with
    // it, and restoring it straight away keeps it from leaking into later rows.
    const QPalette original = QApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::Window, dark ? QColor(40, 40, 40) : QColor(239, 239, 239));
    QApplication::setPalette(palette);

    PrintSettings settings;
    settings.colorMode = !grayscale;
    PrintDialog dialog(&settings, nullptr);
    dialog.setImage(solid(QSize(200, 100)));
    QApplication::setPalette(original);

    const QLabel* label = child<QLabel>(&dialog, "previewLabel");
    // A4's 210:297 ratio scaled to 180 pixels high gives about 127.3, hence the 127 x 180 page
    // below.
    QCOMPARE(label->size(), QSize(180, 180));
    const QImage page = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // A4 portrait scaled into the label; the fitted image fills the top of the page.
    QCOMPARE(page.size(), QSize(127, 180));
    // Fitted to the 127-pixel width, the 2:1 image covers roughly the top 60 pixels, so y = 30
    // falls inside it and y = 150 falls on blank page.
    const QRgb inImage = page.pixel(60, 30);
    if (grayscale) {
        QVERIFY2(isGray(inImage), qPrintable(QColor(inImage).name()));
    } else {
        QVERIFY2(isRed(inImage), qPrintable(QColor(inImage).name()));
    }
    QCOMPARE(page.pixel(60, 150), qRgb(255, 255, 255));
    // The page frame shows on a light theme only.
    QCOMPARE(page.pixel(0, 150) == qRgb(255, 255, 255), dark);

    // Switching the colour mode redraws.
    child<QRadioButton>(&dialog, grayscale ? "color" : "grayscale")->click();
    // The pixmap is read again after the click, to prove it was redrawn.
    const QRgb switched = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32).pixel(60, 30);
    // After the switch the pixel is red exactly when the row started out grayscale.
    QCOMPARE(isRed(switched), grayscale);
}

void TestPrintDialog::pdfPage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("grayscale");
    // The size pdfinfo reports in points: A4 is 595 x 842, swapped in landscape.
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    // Rendered at 96 dpi the page's pixels are the printer's device pixels,
    // offset by the 13-pixel margins: a 200 x 100 image at 1:1 spans x 296.5-496.5, y 13-113.
    QTest::newRow("1:1") << QSize(200, 100) << false << false << false << "595 x 842"
                         << QList<QPoint>{{300, 20}, {490, 110}} << QList<QPoint>{{290, 20}, {300, 120}};
    // Fitted, the image spans x 13 to 780 and y 13 to 396.5. (775, 390) lies inside, (20, 405)
    // lies below it, and (8, 20) lies in the left margin.
    QTest::newRow("fitted") << QSize(200, 100) << true << false << false << "595 x 842"
                            << QList<QPoint>{{20, 20}, {775, 390}} << QList<QPoint>{{20, 405}, {8, 20}};
    // The 21.94-wide strip is centred at 13 + 383.5 = 396.5 and runs down to 13 + 1097 = 1110.
    // (360, 600) lies beside it and (396, 1115) lies under it.
    QTest::newRow("tall, fitted anyway")
        << QSize(100, 5000) << false << false << false << "595 x 842"
        << QList<QPoint>{{396, 20}, {396, 1100}} << QList<QPoint>{{360, 600}, {396, 1115}};
    // In landscape the 1:1 image starts at 13 + 448.5 = 461.5, so it spans x 461.5 to 661.5.
    QTest::newRow("landscape") << QSize(200, 100) << false << true << false << "842 x 595"
                               << QList<QPoint>{{465, 20}, {655, 110}} << QList<QPoint>{{455, 20}, {465, 120}};
    QTest::newRow("grayscale") << QSize(200, 100) << false << false << true << "595 x 842"
                               << QList<QPoint>{{300, 20}, {490, 110}} << QList<QPoint>{{290, 20}, {300, 120}};
}

void TestPrintDialog::pdfPage()
{
    QFETCH(QSize, image);
    QFETCH(bool, fit);
    QFETCH(bool, landscape);
    QFETCH(bool, grayscale);
    QFETCH(QString, pageSize);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);

    PrintSettings settings;
    settings.fitToPage = fit;
    settings.landscape = landscape;
    settings.colorMode = !grayscale;
    PrintDialog dialog(&settings, nullptr);
    dialog.setImage(solid(image));
    dialog.show();
    // Named after the data row, so each row's PDF stays separate in the shared folder.
    const QString pdf = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    // An empty string means no warning followed the export; the dialog is expected to close
    // afterwards.
    QCOMPARE(exportPdf(dialog, pdf), QString());
    QVERIFY(dialog.isHidden());

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // pageSize goes into the pattern as it stands; the rows only use digits, spaces and "x".
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + pageSize + QStringLiteral(" pts"))),
             qPrintable(info));

    const QImage page = renderPdf(pdf, dir.path());
    // A4 at 96 dpi is 794 x 1123 pixels.
    QCOMPARE(page.size(), landscape ? QSize(1123, 794) : QSize(794, 1123));
    for (const QPoint& point : inside) {
        const QRgb pixel = page.pixel(point);
        QVERIFY2(grayscale ? isGray(pixel) : isRed(pixel), qPrintable(QColor(pixel).name()));
    }
    for (const QPoint& point : outside)
        QCOMPARE(page.pixel(point), qRgb(255, 255, 255));
}

void TestPrintDialog::unwritablePdfIsReported()
{
    PrintSettings settings;
    settings.landscape = true;
    PrintDialog dialog(&settings, nullptr);
    dialog.setImage(solid(QSize(20, 20)));
    dialog.show();
    // The folder does not exist, so writing the PDF must fail.
    const QString pdf = dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    QCOMPARE(exportPdf(dialog, pdf), QStringLiteral("The PDF file could not be written."));
    // After the failure the dialog stays open, with its settings as they were.
    QVERIFY(dialog.isVisible());
    QVERIFY(child<QRadioButton>(&dialog, "landscape")->isChecked());
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintDialog::cancelledPdfKeepsDialog()
{
    PrintSettings settings;
    PrintDialog dialog(&settings, nullptr);
    dialog.setImage(solid(QSize(20, 20)));
    dialog.show();
    // An empty path is passed in place of a chosen file, as the test name describes a cancelled
    // save; no warning follows and the dialog stays open.
    QCOMPARE(exportPdf(dialog, QString()), QString());
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
