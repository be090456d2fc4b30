/*
 * Runs one export to its end and turns what the worker reported into an Outcome, then words that
 * Outcome for the user. The output folder is listed before the worker starts, so the files written
 * can be found afterwards by comparing listings. The worker's signals land in lambdas that capture
 * run()'s locals by reference; these stay valid because the progress dialog's run() does not
 * return until the worker has finished. show() reads only the Outcome, so it can be called once
 * run() has returned.
 */
#include "dialogs/iqexportjob.h"

#include "core/iqlocaletexts.h"
#include "dialogs/iqoutputreport.h"
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqoutputformat.h"
#include "widgets/qtoast.h"

#include <QPointer>
#include <QTimer>

IQExportJob::Outcome IQExportJob::run(QWidget* parent, const QString& label, IQImageFile* file,
                                      const IQConvertSettings& settings, const QImage& image,
                                      const IQExportOptions& options)
{
    // Every field starts false or empty, so a return while another job is busy reads as not
    // started, and show() then says nothing.
    Outcome outcome;
    if (IQWorkerProgress::isBusy())
        return outcome;
    // Listed before the worker starts; any file of this suffix that appears or changes later
    // counts as written.
    const IQOutputReport report(options.outputFolder, formatSuffix(options.format));
    // A still file has no frame count: the dialog then shows that it is busy.
    IQWorkerProgress progress(label, tr("Cancel"), file ? file->frameCount : 0, parent);
    // The worker gets the address of this local copy, which outlives it because progress.run()
    // returns only after the worker has finished.
    IQConvertSettings copy = settings;
    auto* worker = new IQExportThread(file, &copy, image, options);
    QObject::connect(worker, &IQExportThread::saving, &progress, &QProgressDialog::setValue);
    QString writeFailure;
    QObject::connect(worker, &IQExportThread::saveFailed, &progress,
                     [&](const QString& reason) { writeFailure = reason; });
    QObject::connect(worker, &IQExportThread::savedDamaged, &progress, [&](const QString& note) {
        outcome.damaged = IQOutputReport::failureLine(file ? file->absoluteFilePath() : QString(), note);
    });
    QObject::connect(worker, &IQExportThread::saveFinished, &progress,
                     [&](IQImageFile*, const QString& path, bool successed) {
                         outcome.path = path;
                         outcome.success = successed;
                     });
    // Blocks in the dialog's event loop until the worker finishes; a started worker deletes
    // itself, so only one that was never started is deleted here.
    outcome.started = progress.run(worker, [worker] { worker->stop(); });
    if (!outcome.started) {
        delete worker;
        return outcome;
    }
    outcome.written = report.writtenFiles();
    // A cancel that still ended in success is reported as a success.
    outcome.stopped = progress.wasStopped() && !outcome.success;
    // A reason the worker gave comes first; otherwise the reason is worked out afterwards from the
    // source and the size the output would have had.
    if (!outcome.success && !outcome.stopped && !writeFailure.isEmpty()) {
        outcome.reason = tr("The file could not be written: %1").arg(writeFailure);
    } else if (!outcome.success && !outcome.stopped) {
        QString source;
        QSize size;
        // The current image comes from memory, so source stays empty and only its size is checked;
        // with no file in the other modes both stay empty and invalid, and only the format is
        // judged.
        if (options.mode() == IQExportMode::CurrentImage) {
            size = options.applySettings && !image.isNull()
                ? IQConvertEngine::outputSize(image.width(), image.height(), &settings)
                : image.size();
        } else if (file) {
            source = file->absoluteFilePath();
            size = IQOutputReport::convertedSize(source, options.applySettings ? &settings : nullptr);
        }
        outcome.reason = IQOutputReport::failureReason(source, size, options.outputFormat());
    }
    return outcome;
}

void IQExportJob::show(QWidget* parent, const Outcome& outcome, const QString& failureText)
{
    // A job that never started, or that the user cancelled, shows nothing.
    if (!outcome.started || outcome.stopped)
        return;
    const QString written = tr("Files written: %1.").arg(outcome.written.size());
    // A clean success gets a 3000 ms toast centred on the parent.
    if (outcome.success && outcome.damaged.isEmpty()) {
        QToast::showText(IQLocaleTexts::joinSentences({tr("Export finished."), written}), 3000, 0.5, 0.5, parent);
        return;
    }
    QString text = failureText;
    QStringList lines{outcome.reason};
    // A success with damage takes the finished sentence as its text and lists only the damage
    // line; a failure lists its reason, then the count when some files were still written.
    if (outcome.success) {
        text = IQLocaleTexts::joinSentences({tr("Export finished."), written});
        lines = QStringList{outcome.damaged};
    } else if (!outcome.written.isEmpty()) {
        lines.append(written);
    }
    // The timer's context is the parent, and the QPointer also skips the box if the parent is gone
    // when it fires.
    const QPointer<QWidget> guard(parent);
    QTimer::singleShot(10, parent, [guard, text, lines] {
        if (guard)
            IQOutputReport::show(guard, text, lines);
    });
}
