/*
 * Lets the user print an image on a system printer or save it as PDF, with a preview of where it
 * lands on the page. The dialog works on its own copy of the caller's PrintSettings and writes
 * choices into it as they change. Two printers serve it: an owned selectedPrinter, rebuilt
 * whenever the printer choice changes, and a PDF printer on A4 that the preview uses when there is
 * no printer. Orientation goes to both, and each change of printer, orientation, fit or colour
 * redraws the preview through getImagePrintRect, the placement the real output uses.
 */
#include "dialogs/printdialog.h"

#include "ui_PrintDialog.h"

#include "core/iqsettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPrinterInfo>

PrintDialog::PrintDialog(PrintSettings* callerSettings, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PrintDialog)
    , pdfPrinter(QPrinter::ScreenResolution)
{
    ui->setupUi(this);
    // A null settings pointer leaves the defaults.
    if (callerSettings)
        settings = *callerSettings;
    setLayoutDirection(Qt::LeftToRight);
    ui->previewLabel->setContentsMargins(0, 0, 0, 0);

    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageSize(QPageSize(QPageSize::A4));
    // exportPdf returns early on an empty output name, so a one-space name is set here, and
    // setPdfOutputFileName turns an empty path into the same value.
    pdfPrinter.setOutputFileName(QStringLiteral(" "));

    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (!printers.isEmpty()) {
        ui->printerListPlaceholder->hide();
        ui->printerListComboBox->addItems(printers);
        // The saved printer when it is still installed, otherwise the system default.
        QString name = printers.contains(settings.printerName) ? settings.printerName
                                                               : QPrinterInfo::defaultPrinterName();
        // Without a default the list's first printer is the one shown, so it is the one used.
        if (!printers.contains(name))
            name = printers.first();
        ui->printerListComboBox->setCurrentText(name);
        // Called directly because the combo box's signal is connected only further down, so
        // setting the text above builds no printer.
        onPrinterSelected(name);
        if (settings.preferPdf)
            ui->exportPdfButton->setFocus();
    } else {
        // With no printers selectedPrinter stays null: printing is disabled and the preview uses
        // the PDF printer.
        ui->printerListComboBox->hide();
        ui->printButton->setEnabled(false);
        ui->exportPdfButton->setFocus();
    }

    if (settings.colorMode)
        ui->color->setChecked(true);
    // Also sets both printers' orientation and draws the first preview.
    setLandscape(settings.landscape);
    ui->fitToPageCheckBox->setChecked(settings.fitToPage);

    connect(ui->cancelButton, &QPushButton::clicked, this, &PrintDialog::close);
    connect(ui->printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(ui->exportPdfButton, &QPushButton::clicked, this, &PrintDialog::exportPdf);
    connect(ui->printerListComboBox, &QComboBox::currentTextChanged, this, &PrintDialog::onPrinterSelected);
    connect(ui->landscape, &QRadioButton::toggled, this, &PrintDialog::setLandscape);
    // Fit changes the print rectangle, so the preview is drawn again.
    connect(ui->fitToPageCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        updatePreview();
        settings.fitToPage = checked;
    });
    connect(ui->color, &QRadioButton::toggled, this, &PrintDialog::updatePreview);
}

PrintDialog::~PrintDialog()
{
    // selectedPrinter is owned here and replaced in onPrinterSelected().
    delete selectedPrinter;
    delete ui;
}

void PrintDialog::setImage(const QImage& source)
{
    // copy() gives a detached image, so later edits to the caller's image do not reach the print.
    image = source.copy();
    updatePreview();
}

void PrintDialog::setPdfOutputFileName(QString& path)
{
    if (path.isEmpty())
        path = QStringLiteral(" ");
    pdfPrinter.setOutputFileName(path);
}

void PrintDialog::print()
{
    // With no image or no printer, Print just closes; on a failed print the dialog stays open.
    if (image.isNull() || !selectedPrinter) {
        close();
        return;
    }
    if (!paintImage(selectedPrinter)) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("Printing failed."), QMessageBox::Ok);
        return;
    }
    close();
}

void PrintDialog::exportPdf()
{
    if (image.isNull()) {
        close();
        return;
    }
    if (pdfPrinter.outputFileName().isEmpty())
        return;
    // A cancelled save dialog returns an empty path and leaves this dialog open.
    const QString path = pdfPathDialog();
    if (path.isEmpty())
        return;
    pdfPrinter.setOutputFileName(path);
    if (!paintImage(&pdfPrinter)) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("The PDF file could not be written."), QMessageBox::Ok);
        return;
    }
    close();
}

// The colour mode follows the dialog; a painter that cannot begin (no such
// file, printer gone) or end (spooling failed) is reported.
bool PrintDialog::paintImage(QPrinter* printer)
{
    printer->setColorMode(ui->color->isChecked() ? QPrinter::Color : QPrinter::GrayScale);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // The whole image is drawn into the rectangle getImagePrintRect works out, scaled to it.
    painter.drawImage(getImagePrintRect(printer), image, QRectF(0, 0, image.width(), image.height()));
    return painter.end();
}

// Placement is in device pixels of the printable area: centred across, top-aligned. On a 600×800
// page, a 400×300 image without fit sits at x 100; a 1200×900 image is larger than the page, so it
// is scaled to 600×450 at x 0.
QRectF PrintDialog::getImagePrintRect(QPrinter* printer)
{
    if (!printer || image.isNull())
        return QRectF(0, 0, 0, 0);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const qreal pw = page.width();
    const qreal ph = page.height();
    QSizeF size = image.size();
    // A page larger in either direction than the paper is fitted, or it would be clipped.
    if (ui->fitToPageCheckBox->isChecked() || pw < size.width() || ph < size.height())
        size = size.scaled(pw, ph, Qt::KeepAspectRatio);
    return QRectF(pw * 0.5 - size.width() * 0.5, 0, size.width(), size.height());
}

void PrintDialog::updatePreview()
{
    if (image.isNull())
        return;
    // The same printer the output would go to, or the PDF printer when there is none.
    QPrinter* printer = selectedPrinter ? selectedPrinter : &pdfPrinter;
    const QRectF r = getImagePrintRect(printer);
    const QPageLayout layout = printer->pageLayout();
    const int resolution = printer->resolution();
    const QRect full = layout.fullRectPixels(resolution);
    const QMargins margins = layout.marginsPixels(resolution);
    const qreal pageWidth = full.width();
    const qreal pageHeight = full.height();

    // d maps page pixels to preview pixels: an 800 px page shown 400 px wide gives 0.5. Margins
    // are added because the print rectangle is measured inside the printable area while the
    // preview shows the full page.
    const QSizeF scaled = QSizeF(pageWidth, pageHeight).scaled(ui->previewLabel->size(), Qt::KeepAspectRatio);
    const qreal d = qRound(scaled.width()) / pageWidth;
    const QRect place = QRectF((r.x() + margins.left()) * d, (r.y() + margins.top()) * d,
                               r.width() * d, r.height() * d).toRect();

    // The pixmap is made at device pixels and tagged with the ratio, so the preview stays sharp on
    // high-DPI screens.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap page(qRound(qRound(scaled.width()) * dpr), qRound(qRound(scaled.height()) * dpr));
    page.setDevicePixelRatio(dpr);

    // The aspect ratio is ignored because place already keeps it; grayscale mode shows the image
    // in gray, as it would print.
    QImage picture = image.scaled(qRound(place.width() * dpr), qRound(place.height() * dpr),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (ui->grayscale->isChecked())
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    picture.setDevicePixelRatio(dpr);

    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(place.topLeft(), picture);
    // The page outline is drawn only on light window colours (value above 0.45), where the white
    // page would blend in.
    if (QApplication::palette().color(QPalette::Window).valueF() > 0.45) {
        painter.setOpacity(0.25);
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(0.5, 0.5, qRound(page.width() / dpr) - 1, qRound(page.height() / dpr) - 1));
    }
    painter.end();
    ui->previewLabel->setPixmap(page);
}

void PrintDialog::setLandscape(bool mode)
{
    {
        // The pair is exclusive: the checked button cannot simply be unchecked.
        const QSignalBlocker blocker(ui->landscape);
        (mode ? ui->landscape : ui->portrait)->setChecked(true);
    }
    const QPageLayout::Orientation orientation = mode ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (selectedPrinter)
        selectedPrinter->setPageOrientation(orientation);
    pdfPrinter.setPageOrientation(orientation);
    settings.landscape = mode;
    updatePreview();
}

void PrintDialog::onPrinterSelected(const QString& name)
{
    // Each selection builds a new printer, carrying the current orientation over from the
    // settings.
    delete selectedPrinter;
    selectedPrinter = new QPrinter(QPrinterInfo::printerInfo(name), QPrinter::ScreenResolution);
    selectedPrinter->setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    settings.printerName = name;
    updatePreview();
}

QString PrintDialog::pdfPathDialog()
{
    // Starts in the last PDF folder; a cancelled dialog returns an empty string.
    return QFileDialog::getSaveFileName(this, tr("Choose pdf location"), IQSettings::instance()->lastPdfDir(),
                                        QStringLiteral("*.pdf"));
}
