#pragma once

#include <QList>
#include <QString>

// The plan of a rename in progress, kept in the program's data folder while
// files sit under temporary names, so that what a crash leaves hidden can be
// brought back at the next start or the next rename. One journal per
// process; each is written whole or not at all.
class IQRenameJournal
{
public:
    struct Step
    {
        QString source;    // the file's name before the rename
        QString temporary; // where the first step puts it
        QString target;    // its new name
    };

    struct Left
    {
        QString file; // the journal itself
        QList<Step> steps;
    };

    // Records this process's plan; false when it cannot be written.
    static bool record(const QList<Step>& steps);
    // Drops this process's journal: every file has its final name.
    static void clear();

    // The journals of processes that no longer run.
    static QList<Left> leftBehind();
    static void discard(const QString& file);

    // Where the journals live: the program's data folder.
    static QString folder();
};
