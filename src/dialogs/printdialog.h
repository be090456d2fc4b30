#pragma once

#include "dialogs/printsettings.h"

#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QString>

QT_BEGIN_NAMESPACE
namespace Ui {
class PrintDialog;
}
QT_END_NAMESPACE

// Prints one image on a printer or writes it into a PDF file, with a
// miniature of the page.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    PrintDialog(PrintSettings* settings, QWidget* parent = nullptr);
    ~PrintDialog() override;

    void setImage(const QImage& image);
    // Sets the PDF file name; an empty path becomes " ", the printer's "no file yet".
    void setPdfOutputFileName(QString& path);

    // The caller's record as the user left it, whatever the dialog's ending;
    // the caller copies it back after exec().
    PrintSettings settings;

private slots:
    void print();
    void exportPdf();
    QRectF getImagePrintRect(QPrinter* printer);
    void updatePreview();
    void setLandscape(bool mode);
    void onPrinterSelected(const QString& name);
    QString pdfPathDialog();

private:
    bool paintImage(QPrinter* printer);

    Ui::PrintDialog* ui;
    QImage image;
    QPrinter pdfPrinter;
    QPrinter* selectedPrinter = nullptr;
};
