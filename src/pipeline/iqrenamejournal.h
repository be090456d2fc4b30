#pragma once

#include <QList>
#include <QSet>
#include <QString>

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
// the entry itself not followed), and every file with its device and inode,
// so that it is found again under whichever of its names it has.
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
    // Whether fileName is a temporary name the first step gives some file.
    static bool isTemporaryName(const QString& fileName);

    IQRenameJournal() = default;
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

    // The journals whose lock nobody holds, each locked by the caller now.
    static QList<Left> leftBehind();
    static void discard(const QString& file);
    // The hidden names every journal but except gives its files, whoever
    // holds it: those of a damaged journal's folders that none names are its.
    static QSet<QString> hiddenNamesOfOthers(const QString& except);
    // Renames the journal so it is not read again; returns where it is now.
    static QString setAside(const QString& file);

    // Where the journals live: the program's data folder.
    static QString folder();

private:
    void release();

    QString path;
    int descriptor = -1;
};
