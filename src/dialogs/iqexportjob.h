#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include "pipeline/iqexportoptions.h"

struct IQConvertSettings;
class IQImageFile;
class QWidget;

// Runs the export worker behind a progress dialog with Cancel, and
// tells the user what came of it: how many files were written, or that the
// export failed and why.
class IQExportJob
{
    Q_DECLARE_TR_FUNCTIONS(IQExportJob)

public:
    struct Outcome
    {
        bool started = false;
        bool success = false;
        bool stopped = false; // the user cancelled: nothing to warn about
        QString path;        // the file the worker reported
        QStringList written; // files written, oldest first
        QString reason;      // why it failed
        QString damaged;     // "name: note" when what was written lacks part of the source
    };

    // The worker gets copies of the settings and the options; image is the
    // picture exported in mode 0. label: the caller's progress text.
    static Outcome run(QWidget* parent, const QString& label, IQImageFile* file, const IQConvertSettings& settings,
                       const QImage& image, const IQExportOptions& options);

    // A short note on success; on failure a warning with failureText, the
    // reason and the files written, 10 ms later so the progress has gone.
    // A success that lacks part of its source is shown as the batch shows
    // one, with what it lacks.
    static void show(QWidget* parent, const Outcome& outcome, const QString& failureText);
};
