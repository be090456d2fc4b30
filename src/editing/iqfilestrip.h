#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "core/iqtaskrunner.h"
#include "pipeline/iqdocumentinfo.h"

class IQImageFile;
class QListWidget;
class QListWidgetItem;

// The editing screen's strip of files: the file records in strip order, one
// item each in the list widget, and the kinds and thumbnails read for them on
// small pools of their own. Nothing of a file, not even whether it exists, is
// looked at on the caller's thread: the first rows are listed at once, the
// others a slice per turn of the event loop, and a file found on a worker to
// be one listed before (through a link, another spelling) leaves the strip.
class IQFileStrip
{
public:
    explicit IQFileStrip(QListWidget* list);
    ~IQFileStrip();

    // Lists the paths not listed yet, in the order given after the rows
    // already there, and starts finding their kinds and thumbnails, which
    // come back to `receiver`'s thread.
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
    // Empties the strip; rows, kinds and thumbnails not in yet are dropped.
    void clear();
    // Drops the kinds and thumbnails not in yet; the ones that run end on their own.
    void stopThumbnails();
    // Called last after rows came or went on their own: a slice listed, a
    // second name of a file dropped.
    void setListedHandler(std::function<void()> handler);

    // Every file handed over, in strip order: the rows, then the paths still
    // to be listed.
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
        // What tells it from the other files, once found: see sameFileKey.
        QString key;
    };
    // Paths added and not listed yet, with where their results go.
    struct Pending
    {
        QStringList paths;
        QPointer<QObject> receiver;
    };

    void listSlice();
    void showKeys(const QStringList& paths, const QStringList& keys);
    void startReads(const QStringList& paths, QObject* receiver);
    int rowOf(const QString& path) const;

    QListWidget* list;
    QList<IQImageFile*> files;
    // By absolute path, so a result or a new file costs the same however
    // many are listed.
    QHash<QString, Listed> listed;
    // The file each key was found for first.
    QHash<QString, QString> keyOwners;
    QList<Pending> pending;
    QTimer sliceTimer;
    std::function<void()> listedHandler = [] {};
    IQTaskRunner keyRunner;
    IQTaskRunner kindRunner;
    IQTaskRunner thumbRunner;
};
