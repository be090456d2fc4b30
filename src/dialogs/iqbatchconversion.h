#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct IQConvertSettings;
class IQBatchOptions;
class QWidget;

// Runs the batch-convert worker behind its progress dialog with Cancel and
// tells the user what came of it, as the worker reports it: the files
// written, every source that was not converted with the reason, every source
// converted from damaged data, and, after a stop, which animation holds only
// the frames written before it. Reads no source again.
class IQBatchConversion
{
    Q_DECLARE_TR_FUNCTIONS(IQBatchConversion)

public:
    struct Outcome
    {
        bool started = false;
        bool stopped = false;
        int total = 0;
        QStringList failedFiles;
        QStringList failures; // "name: reason", one per failed source
        QStringList damaged;  // "name: note", one per source converted from damaged data
        QStringList written;  // output files, in list order
        QStringList partialAnimations; // animations that hold only the frames written before a stop
    };

    // The worker gets copies of both records. label and cancelText are the
    // caller's texts of the progress dialog. Refuses (started false) while
    // another job runs.
    static Outcome run(QWidget* parent, const QString& label, const QString& cancelText, const QStringList& files,
                       const IQConvertSettings& settings, const IQBatchOptions& options);

    // The outcome in the user's words: the box text and the failure lines.
    static QString summary(const Outcome& outcome);
    static void show(QWidget* parent, const Outcome& outcome);
};
