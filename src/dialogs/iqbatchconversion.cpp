#include "iqbatchconversion.h"

#include "iqbatchoptions.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqoutputformat.h"
#include "iqoutputreport.h"
#include "iqworkerprogress.h"

#include <QFileInfo>

IQBatchConversion::Outcome IQBatchConversion::run(QWidget* parent, const QString& label, const QString& cancelText,
                                                  const QStringList& files, const IQConvertSettings& settings,
                                                  const IQBatchOptions& options)
{
    Outcome outcome;
    outcome.total = int(files.size());
    if (IQWorkerProgress::isBusy())
        return outcome;

    const IQOutputReport report(options.outputFolder, formatSuffix(options.format));
    IQWorkerProgress progress(label, cancelText, int(files.size()), parent);
    auto* worker = new IQConvertThread(files, &settings, &options);
    int reached = -1;
    QObject::connect(worker, &IQConvertThread::converting, &progress, [&](int index, const QString& file) {
        reached = index;
        if (progress.wasStopped())
            return;
        progress.setLabelText(file);
        progress.setValue(index);
    });
    QObject::connect(worker, &IQConvertThread::convertFinished, &progress,
                     [&](const QStringList&, const QStringList& failed) { outcome.failedFiles = failed; });
    outcome.started = progress.run(worker, [worker] { worker->stop(); });
    if (!outcome.started) {
        delete worker;
        return outcome;
    }
    outcome.stopped = progress.wasStopped();
    outcome.written = report.writtenFiles();

    for (const QString& source : std::as_const(outcome.failedFiles)) {
        const QString reason = IQOutputReport::failureReason(
            source, IQOutputReport::convertedSize(source, &settings), options.format);
        outcome.failures.append(IQOutputReport::failureLine(source, reason));
    }

    // A stop among an animation's frames finishes its file with the frames so far.
    const bool animated = options.format == 4 || options.format == 5;
    if (outcome.stopped && animated && reached >= 0 && !outcome.written.isEmpty()) {
        const QString source = files.at(reached);
        const QString last = outcome.written.last();
        if (!outcome.failedFiles.contains(source)
            && IQOutputReport::frameCount(last) < IQOutputReport::frameCount(source))
            outcome.partialAnimation = last;
    }
    return outcome;
}

QString IQBatchConversion::summary(const Outcome& outcome)
{
    QString text;
    if (outcome.stopped)
        text = tr("Batch conversion stopped. Files written before the stop: %1.").arg(outcome.written.size());
    else
        text = tr("Batch conversion finished. Converted: %1 of %2. Files written: %3.")
                   .arg(outcome.total - outcome.failedFiles.size())
                   .arg(outcome.total)
                   .arg(outcome.written.size());
    if (!outcome.partialAnimation.isEmpty())
        text += QLatin1Char('\n')
            + tr("%1 holds only the frames written before the stop.").arg(QFileInfo(outcome.partialAnimation).fileName());
    if (!outcome.failures.isEmpty())
        text += QLatin1Char('\n') + tr("Not converted:");
    return text;
}

void IQBatchConversion::show(QWidget* parent, const Outcome& outcome)
{
    if (outcome.started)
        IQOutputReport::show(parent, summary(outcome), outcome.failures);
}
