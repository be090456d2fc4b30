#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QStringList>

#include "core/iqtaskrunner.h"

class IQImageFile;
class QListWidget;

// The editing screen's strip of files: the file records in strip order, one
// item each in the list widget, and the thumbnails read for them on a small
// pool of their own.
class IQFileStrip
{
public:
    explicit IQFileStrip(QListWidget* list);
    ~IQFileStrip();

    // Adds the paths not listed yet and starts their thumbnails, which come
    // back to `receiver`'s thread.
    void add(const QStringList& paths, QObject* receiver);
    // The thumbnail of a listed file; one for a file no longer listed is ignored.
    // refusal, when set, says why the error icon stands in for the picture.
    void showThumbnail(const QIcon& icon, QSize imageOriginalSize, const QString& file,
                       const QString& refusal = QString());
    // Takes the row's item out and frees its file.
    void removeRow(int row);
    // Empties the strip; thumbnails not shown yet are dropped.
    void clear();
    // Drops the thumbnails not shown yet; the ones that run end on their own.
    void stopThumbnails();

    QStringList paths() const;
    IQImageFile* at(int row) const;
    int count() const { return int(files.size()); }
    bool isEmpty() const { return files.isEmpty(); }
    QThreadPool* pool() { return thumbRunner.pool(); }

private:
    QListWidget* list;
    QList<IQImageFile*> files;
    IQTaskRunner thumbRunner;
};
