/*
 * Runs one batch conversion behind a modal progress dialog and turns what the worker reports into
 * an Outcome. run wires each worker signal to a piece of the outcome, then hands the worker to the
 * progress dialog. summary builds the box text from the outcome, and show displays it with the
 * failure and damage lines.
 */
#include "dialogs/iqbatchconversion.h"

#include "dialogs/iqoutputreport.h"
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"

#include <QFileInfo>

IQBatchConversion::Outcome IQBatchConversion::run(QWidget* parent, const QString& label, const QString& cancelText,
                                                  const QStringList& files, const IQConvertSettings& settings,
                                                  const IQBatchOptions& options)
{
    Outcome outcome;
    outcome.total = int(files.size());
    // Returns with started false and only total set, so show() later displays nothing.
    if (IQWorkerProgress::isBusy())
        return outcome;

    IQWorkerProgress progress(label, cancelText, int(files.size()), parent);
    auto* worker = new IQConvertThread(files, &settings, &options);
    // Every connection uses progress as its context, so all of them are cut when progress leaves
    // scope at return.
    QObject::connect(worker, &IQConvertThread::converting, &progress, [&](int index, const QString& file) {
        // After a stop, later indices no longer move the label or the bar.
        if (progress.wasStopped())
            return;
        progress.setLabelText(file);
        progress.setValue(index);
    });
    // What the worker decided is what the user is told: the names it gave,
    // the animations a stop finished early, its reasons.
    QObject::connect(worker, &IQConvertThread::convertWritten, &progress,
                     [&](int, const QString&, const QStringList& written, bool partial) {
                         outcome.written.append(written);
                         // A partial animation is also counted among the written files.
                         if (partial)
                             outcome.partialAnimations.append(written);
                     });
    QObject::connect(worker, &IQConvertThread::convertFailed, &progress,
                     [&](int, const QString& file, const QString& reason) {
                         outcome.failures.append(IQOutputReport::failureLine(file, reason));
                     });
    QObject::connect(worker, &IQConvertThread::convertedDamaged, &progress,
                     [&](int, const QString& file, const QString& note) {
                         outcome.damaged.append(IQOutputReport::failureLine(file, note));
                     });
    // Replaces rather than appends; summary derives the converted count from this list alone.
    QObject::connect(worker, &IQConvertThread::convertFinished, &progress,
                     [&](const QStringList&, const QStringList& failed) { outcome.failedFiles = failed; });
    outcome.started = progress.run(worker, [worker] { worker->stop(); });
    if (!outcome.started) {
        // The worker never ran, so it is freed here.
        delete worker;
        return outcome;
    }
    outcome.stopped = progress.wasStopped();
    return outcome;
}

QString IQBatchConversion::summary(const Outcome& outcome)
{
    QString text;
    // With total 10, two failed files and one animation split into 5 frames, the text reads
    // "Converted: 8 of 10. Files written: 12." Written counts output files, so it can exceed the
    // converted sources.
    if (outcome.stopped)
        text = tr("Batch conversion stopped. Files written before the stop: %1.").arg(outcome.written.size());
    else
        text = tr("Batch conversion finished. Converted: %1 of %2. Files written: %3.")
                   .arg(outcome.total - outcome.failedFiles.size())
                   .arg(outcome.total)
                   .arg(outcome.written.size());
    for (const QString& partial : outcome.partialAnimations)
        text += QLatin1Char('\n') + tr("%1 holds only the frames written before the stop.").arg(QFileInfo(partial).fileName());
    // Only the heading is added here; the lines themselves are passed to the report separately by
    // show().
    if (!outcome.failures.isEmpty() && !outcome.damaged.isEmpty())
        text += QLatin1Char('\n') + tr("Not converted, or converted from damaged files:");
    else if (!outcome.failures.isEmpty())
        text += QLatin1Char('\n') + tr("Not converted:");
    else if (!outcome.damaged.isEmpty())
        text += QLatin1Char('\n') + tr("Converted from damaged files:");
    return text;
}

void IQBatchConversion::show(QWidget* parent, const Outcome& outcome)
{
    // Failures are listed before damaged sources.
    if (outcome.started)
        IQOutputReport::show(parent, summary(outcome), outcome.failures + outcome.damaged);
}
