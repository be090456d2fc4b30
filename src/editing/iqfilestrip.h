#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QSize>
#include <QStringList>

#include "core/iqtaskrunner.h"
#include "pipeline/iqdocumentinfo.h"

class IQImageFile;
class QListWidget;
class QListWidgetItem;

// The editing screen's strip of files: the file records in strip order, one
// item each in the list widget, and the kinds and thumbnails read for them on
// small pools of their own. A file is listed at once; nothing of its content
// is read on the caller's thread.
class IQFileStrip
{
public:
    explicit IQFileStrip(QListWidget* list);
    ~IQFileStrip();

    // Adds the paths not listed yet and starts finding their kinds and
    // thumbnails, which come back to `receiver`'s thread.
    void add(const QStringList& paths, QObject* receiver);
    // The kind of a listed file, found off the GUI thread, shown under its
    // name until its thumbnail is in; ignored for a file no longer listed or
    // whose kind is known already (a read found it).
    void showKind(const QString& file, const IQDocumentInfo::Format& format);
    // The thumbnail of a listed file; one for a file no longer listed is ignored.
    // refusal, when set, says why the error icon stands in for the picture.
    void showThumbnail(const QIcon& icon, QSize imageOriginalSize, const QString& file,
                       const QString& refusal = QString());
    // Takes the row's item out and frees its file.
    void removeRow(int row);
    // Empties the strip; thumbnails not shown yet are dropped.
    void clear();
    // Drops the kinds and thumbnails not in yet; the ones that run end on their own.
    void stopThumbnails();

    QStringList paths() const;
    IQImageFile* at(int row) const;
    int count() const { return int(files.size()); }
    bool isEmpty() const { return files.isEmpty(); }
    QThreadPool* pool() { return thumbRunner.pool(); }

private:
    struct Listed
    {
        IQImageFile* file = nullptr;
        QListWidgetItem* item = nullptr;
        // What tells it from the other files: see sameFileKey.
        QString key;
    };

    QListWidget* list;
    QList<IQImageFile*> files;
    // By absolute path, so a result or a new file costs the same however
    // many are listed.
    QHash<QString, Listed> listed;
    QSet<QString> keys;
    IQTaskRunner kindRunner;
    IQTaskRunner thumbRunner;
};
