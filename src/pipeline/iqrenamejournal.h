#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// The plan of a rename in progress, kept in the program's data folder while
// files sit under temporary names, so that a rename a crash cut short can be
// finished or undone at the next start or the next rename. Each is written
// whole or not at all.
//
// Who owns a journal is a lock on it (flock), taken before it appears under
// its name and held until it is deleted; the system releases it when its
// holder dies, zombie or not. A journal whose lock nobody holds is left
// behind, whatever process id its name carries, this process's own included.
//
// Paths are kept as IQOutputNaming::entryPath gives them (folder resolved,
// the entry itself not followed). A folder is known by its disk and inode,
// a file by its inode, size and change time: a start acts on nothing that
// only shares their names (another card of the same layout, a folder made
// where one was moved away).
//
// The journal is one line per step, each with its own check, so a cut or a
// damaged byte costs that line alone. Each rename has an id that its hidden
// names carry beside the file's own name, and a list of the folders it hides
// files in, written before the journal and kept until none of its files is
// hidden: whatever becomes of the journal, its hidden files are found again.
class IQRenameJournal
{
public:
    struct Step
    {
        QString source; // the file's name before the rename
        QString temporary; // where the first step puts it, in the same folder
        QString target; // its new name, in the same folder
        quint64 device = 0;
        quint64 inode = 0;
        // The folder, known by the id of its disk (statfs; stays when the
        // disk is mounted again under another device number), its device
        // and its inode; folderInode 0 when not recorded (an older journal).
        quint64 fileSystem = 0;
        quint64 folderDevice = 0;
        quint64 folderInode = 0;
        qint64 size = -1;
        qint64 changed = 0; // the file's change time, in nanoseconds
    };

    struct Left
    {
        QString file; // the journal itself
        QList<Step> steps;
        // Unreadable, too large, or not in the form the rename writes: such a
        // journal is set aside, never acted on.
        bool trusted = false;
        // Cut short (a disk that failed, another tool): trusted as far as its
        // steps are whole, which are in steps; what it named past them is lost.
        bool damaged = false;
        // Of one set aside, the files it names under their hidden names as far
        // as they could be read (source and temporary only): looked at to tell
        // the user which stay hidden, never moved.
        QList<Step> named;
        // Its lock, held while this lives: no other process acts on it meanwhile.
        std::shared_ptr<const int> lock;
        // The rename's id (empty for a journal of the older form) and every
        // folder it names or once named, however little of it could be read.
        QString id;
        QStringList folders;
    };

    // A journal is read whole, so it is held to this size; a plan larger than
    // this is not started.
    static constexpr qint64 kMaximumBytes = qint64(8) * 1024 * 1024;
    // The longest file name, in bytes, that the usual file systems take.
    static constexpr int kNameMaxBytes = 255;

    // The temporary name the first step gives source, with n > 0 when the
    // plain one is taken. It fits kNameMaxBytes with any n below a million: a
    // long name is cut, with a short hash of the whole.
    static QString temporaryName(const QString& sourceName, int n = 0);
    // The hidden name a rename with the given id gives source: it carries
    // the id and, unless cut to fit, the whole name.
    static QString temporaryName(const QString& sourceName, const QString& id, int n);
    // Whether fileName is a temporary name the first step gives some file.
    static bool isTemporaryName(const QString& fileName);
    // Of a hidden name, the id of its rename (empty for the older form) and
    // the file's own name (empty when it was cut to fit).
    static QString idOfHidden(const QString& fileName);
    static QString ownNameOfHidden(const QString& fileName);

    // A journal with a new id, recorded nowhere yet.
    IQRenameJournal();
    // Lets go of the journal: unless cleared, it stays to be recovered.
    ~IQRenameJournal();
    IQRenameJournal(const IQRenameJournal&) = delete;
    IQRenameJournal& operator=(const IQRenameJournal&) = delete;

    // Records the plan under a name no other journal has, locked; a second
    // call replaces it. False, with the reason, when it cannot be written in
    // full (an earlier plan then stays as it was).
    bool record(const QList<Step>& steps, QString* reason = nullptr);
    // Deletes the journal: every file has one of its names and none is hidden.
    void clear();
    QString file() const { return path; }
    QString id() const { return renameId; }

    // The journals whose lock nobody holds, each locked by the caller now.
    static QList<Left> leftBehind();
    static void discard(const QString& file);
    // The hidden names every journal but except gives its files, whoever
    // holds it: those of a damaged journal's folders that none names are its.
    static QSet<QString> hiddenNamesOfOthers(const QString& except);
    // Renames the journal so it is not read again; returns where it is now.
    static QString setAside(const QString& file);

    struct Listed
    {
        QString id;
        QStringList folders;
        std::shared_ptr<const int> lock; // held while this lives
    };
    // The lists of folders of renames no process is running, each locked by
    // the caller now; except those of the given ids.
    static QList<Listed> folderLists(const QSet<QString>& except);
    // Drops a rename's list of folders, by its holder: none of its files is
    // hidden any longer.
    static void forget(const QString& id);

    // The identity of the open folder, as a step records it; false when it
    // cannot be looked at.
    static bool identifyFolder(int descriptor, quint64* fileSystem, quint64* device, quint64* inode);
    // Whether the folder at path is the one step was planned in (always, for
    // a step that recorded none).
    static bool isFolderOf(const QString& path, const Step& step);

    // Where the journals live: the program's data folder.
    static QString folder();

private:
    void release();

    bool listFolders(const QList<Step>& steps, QString* reason);

    QString path;
    QString renameId;
    int descriptor = -1;
    int listDescriptor = -1; // the locked list of folders, once written
};
