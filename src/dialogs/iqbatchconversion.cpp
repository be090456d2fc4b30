#include "dialogs/iqbatchconversion.h"

#include "dialogs/iqoutputreport.h"
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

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
    QList<int> reached;
    QObject::connect(worker, &IQConvertThread::converting, &progress, [&](int index, const QString& file) {
        reached.append(index);
        if (progress.wasStopped())
            return;
        progress.setLabelText(file);
        progress.setValue(index);
    });
    QHash<QString, QString> reasons;
    QObject::connect(worker, &IQConvertThread::convertFailed, &progress,
                     [&](int, const QString& file, const QString& reason) { reasons.insert(file, reason); });
    QObject::connect(worker, &IQConvertThread::convertedDamaged, &progress,
                     [&](int, const QString& file, const QString& note) {
                         outcome.damaged.append(IQOutputReport::failureLine(file, note));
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
        // The worker's reason, unless the size tells more: GIF needs 16 pixels a side.
        const QSize size = IQOutputReport::convertedSize(source, &settings);
        const bool tooSmallForGif = options.outputFormat() == IQOutputFormat::Gif && size.isValid()
            && (size.width() < 16 || size.height() < 16);
        QString reason = reasons.value(source);
        if (reason.isEmpty() || tooSmallForGif)
            reason = IQOutputReport::failureReason(source, size, options.outputFormat());
        outcome.failures.append(IQOutputReport::failureLine(source, reason));
    }

    // A stop among an animation's frames finishes its file with the frames so far.
    const IQOutputFormat format = options.outputFormat();
    const bool animated = format == IQOutputFormat::Gif || format == IQOutputFormat::Webp;
    if (outcome.stopped && animated) {
        // The worker's own refusals, which take no number; a pipe is not opened.
        QStringList unreadable;
        for (const QString& source : std::as_const(outcome.failedFiles))
            if (!IQBatchSourceCheck::check(source, settings).isEmpty())
                unreadable.append(source);
        for (const int index : std::as_const(reached)) {
            const QString source = files.at(index);
            const int frames = IQOutputReport::frameCount(source);
            if (frames < 2 || outcome.failedFiles.contains(source))
                continue;
            const QRegularExpression name(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(outputStem(files, index, unreadable, settings)) + QStringLiteral("(_\\d+)?")));
            for (const QString& written : std::as_const(outcome.written)) {
                if (name.match(QFileInfo(written).completeBaseName()).hasMatch()
                    && IQOutputReport::frameCount(written) < frames && !outcome.partialAnimations.contains(written))
                    outcome.partialAnimations.append(written);
            }
        }
    }
    return outcome;
}

QString IQBatchConversion::outputStem(const QStringList& files, int index, const QStringList& unreadable,
                                      const IQConvertSettings& settings)
{
    IQOutputNaming naming(settings, IQOutputFormat::Jpg, QString(), false, int(files.size()));
    for (int i = 0; i < index; ++i)
        if (!unreadable.contains(files.at(i)))
            naming.nextSource();
    return naming.sourceStem(files.at(index));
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
    for (const QString& partial : outcome.partialAnimations)
        text += QLatin1Char('\n') + tr("%1 holds only the frames written before the stop.").arg(QFileInfo(partial).fileName());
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
    if (outcome.started)
        IQOutputReport::show(parent, summary(outcome), outcome.failures + outcome.damaged);
}
