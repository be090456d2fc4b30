/*
 * Runs the editing screen's output dialogs and the workers behind them, with the screen as every
 * dialog's parent except the batch dialog's. Export reads its quality choices from the shared
 * settings store, lets the dialog change them, writes them back, then runs the export worker. A
 * failed export keeps its whole option set under the file's absolute path, so the next export of
 * that same file reopens on it. Print keeps its choices in a function-level static that lasts for
 * the whole run.
 */
#include "editing/iqoutputactions.h"

#include "composer/iqiconcomposerdialog.h"
#include "core/iqsettings.h"
#include "dialogs/iqbatchconversion.h"
#include "dialogs/iqbatchdialog.h"
#include "dialogs/iqexportdialog.h"
#include "dialogs/iqexportjob.h"
#include "dialogs/iqfiledialogs.h"
#include "dialogs/iqworkerprogress.h"
#include "dialogs/printdialog.h"
#include "editing/iqcropdialog.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqimagefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

IQOutputActions::IQOutputActions(QWidget* screen)
    : screen(screen)
{ }

IQOutputActions::~IQOutputActions() = default;

int IQOutputActions::exportFile(IQImageFile* file, const IQConvertSettings& settings,
                                const std::function<QImage()>& source)
{
    IQSettings* store = IQSettings::instance();
    IQExportOptions options;
    options.quality = store->jpegQuality();
    options.gifQuality = store->gifQuality();
    options.webpQuality = store->webpQuality();
    options.avifQuality = store->avifQuality();
    options.frameDuration = file->frameDuration;
    options.tiffCompression = store->tiffCompression();
    // With no remembered save folder, the export goes next to the file.
    options.outputFolder = store->lastSaveDir();
    if (options.outputFolder.isEmpty())
        options.outputFolder = file->absolutePath();
    // Legal on Linux, but the name field would refuse every keystroke.
    options.fileName
        = file->baseName().replace(QRegularExpression(QStringLiteral("[\\/:*?\"<>|]")), QStringLiteral("_"));
    // After a failed try the dialog opens on the choices made then.
    const bool retry = lastFailedExport && lastFailedExport->file == file->absoluteFilePath();
    // A retry replaces every option, file name and folder included, not just the qualities.
    if (retry)
        options = lastFailedExport->options;

    IQExportDialog dialog(file, &options, screen);
    if (retry)
        dialog.restoreModeAndFormat();
    // A cancel leaves the store untouched and keeps any failed choices for later.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    dialog.getOptions(&options);
    // Stored before the export runs, so they stay even if it then fails.
    store->setJpegQuality(options.quality);
    store->setWebpQuality(options.webpQuality);
    store->setGifQuality(options.gifQuality);
    store->setAvifQuality(options.avifQuality);
    store->setTiffCompression(options.tiffCompression);

    // source is called only here, after acceptance, so a cancelled dialog never makes the picture.
    const IQExportJob::Outcome outcome = IQExportJob::run(
        screen, QCoreApplication::translate("IQEditingFrame", "Export"), file, settings, source(), options);
    // Keyed by absolute path: exporting another file after a failure opens on fresh defaults.
    if (outcome.success)
        lastFailedExport.reset();
    else
        lastFailedExport = std::make_unique<FailedExport>(FailedExport{file->absoluteFilePath(), options});
    IQExportJob::show(screen, outcome, QCoreApplication::translate("IQEditingFrame", "Failed to export file."));
    // Accepted is returned whether the export succeeded or failed.
    return QDialog::Accepted;
}

void IQOutputActions::batchConvert(IQConvertSettings* settings, const QStringList& files)
{
    // While another worker runs, the request is ignored without a message.
    if (IQWorkerProgress::isBusy())
        return;
    IQBatchOptions* options = IQBatchOptions::instance();
    // The batch dialog has no parent widget.
    IQBatchDialog dialog(settings, options, nullptr);
    dialog.setFiles(files);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The worker converts copies: the screen's record and the batch options
    // may change again as soon as it has finished.
    const IQBatchConversion::Outcome outcome
        = IQBatchConversion::run(screen, QCoreApplication::translate("IQEditingFrame", "Convert"),
                                 QCoreApplication::translate("IQEditingFrame", "Cancel"), files, *settings, *options);
    IQBatchConversion::show(screen, outcome);
}

void IQOutputActions::crop(const QImage& picture)
{
    // A null picture opens nothing.
    if (picture.isNull())
        return;
    IQCropDialog dialog(picture, screen);
    dialog.exec();
}

void IQOutputActions::exportPdf(IQImageFile* file, const IQConvertSettings& settings, const QImage& source)
{
    IQSettings* store = IQSettings::instance();
    QString path;
    // A cancelled save dialog leaves the remembered PDF folder as it was.
    if (getSavePdfFileName(screen, QCoreApplication::translate("IQEditingFrame", "Export PDF"), path,
                           store->lastPdfDir())
        != QDialog::Accepted)
        return;
    const QFileInfo info(path);
    store->setLastPdfDir(info.path());
    IQExportOptions options;
    options.format = int(IQOutputFormat::Pdf);
    options.avifQuality = 90;
    options.outputFolder = info.path();
    options.exportMode = int(IQExportMode::Animation);
    // completeBaseName keeps everything before the last dot: "scan.page1.pdf" gives "scan.page1".
    options.fileName = info.completeBaseName();
    // The export worker writes no PDF: this ends with the failure warning.
    const IQExportJob::Outcome outcome = IQExportJob::run(
        screen, QCoreApplication::translate("IQEditingFrame", "Export"), file, settings, source, options);
    IQExportJob::show(screen, outcome, QCoreApplication::translate("IQEditingFrame", "Failed to export file."));
}

void IQOutputActions::composeIcon(const QImage& picture, int type)
{
    if (picture.isNull())
        return;
    // A 512×256 picture is refused here; a 256×256 one goes on.
    if (picture.width() != picture.height()) {
        QMessageBox::warning(
            screen, QGuiApplication::applicationDisplayName(),
            QCoreApplication::translate(
                "IQEditingFrame", "The width and height of the image are not equal, please resize it and try again."),
            QMessageBox::Ok);
        return;
    }
    openIconComposer(picture, type);
}

void IQOutputActions::openIconComposer(const QImage& picture, int type)
{
    IQIconComposerDialog dialog(picture, type, screen);
    dialog.exec();
}

void IQOutputActions::print(const QImage& picture)
{
    // Kept for the whole run, so the next dialog starts from these choices.
    static PrintSettings printSettings;
    PrintDialog dialog(&printSettings, screen);
    dialog.setImage(picture);
    dialog.exec();
    // Copied back whatever exec returned, so even a cancelled dialog's choices carry over.
    printSettings = dialog.settings;
}
