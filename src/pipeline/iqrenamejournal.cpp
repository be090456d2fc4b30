#include "pipeline/iqrenamejournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqwriterlock.h"

namespace {

const QLatin1String kTemporaryTail(".renaming");

// The first journal of a process carries its id alone; another one beside it
// (one it could not finish, or one an earlier process of the same id left)
// gets a number.
QString journalPath(qint64 pid, int n)
{
    const QString name
        = n > 1 ? QStringLiteral("/renaming-%1-%2.json").arg(pid).arg(n) : QStringLiteral("/renaming-%1.json").arg(pid);
    return IQRenameJournal::folder() + name;
}

// The journals this process holds. Not opened by its own recovery at all: on
// a file system that emulates flock with process locks, a second descriptor
// closed would release the first one's lock.
std::mutex heldGuard;
QSet<QString> held;

bool isHeldHere(const QString& path)
{
    const std::lock_guard<std::mutex> lock(heldGuard);
    return held.contains(path);
}

void setHeldHere(const QString& path, bool on)
{
    const std::lock_guard<std::mutex> lock(heldGuard);
    if (on)
        held.insert(path);
    else
        held.remove(path);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeWhole(int descriptor, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Moves from onto to unless to is taken, also where the system has no
// rename flag for it (a link, then the old name dropped).
bool placeNew(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

QString fileId(const IQRenameJournal::Step& step)
{
    return QString::number(step.device) + QLatin1Char(':') + QString::number(step.inode);
}

bool parseFileId(const QString& text, IQRenameJournal::Step* step)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    bool deviceOk = false;
    bool inodeOk = false;
    step->device = text.left(colon).toULongLong(&deviceOk);
    step->inode = text.mid(colon + 1).toULongLong(&inodeOk);
    return colon > 0 && deviceOk && inodeOk;
}

// A plain name in a folder: never a path, never the folder itself.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Whether temporary is a name the first step gives source.
bool isTemporaryOf(const QString& temporary, const QString& source)
{
    const QString base = IQRenameJournal::temporaryName(source);
    if (!temporary.startsWith(base))
        return false;
    const QString rest = temporary.mid(base.size());
    static const QRegularExpression number(QStringLiteral("^([1-9][0-9]{0,5})?$"));
    return number.match(rest).hasMatch();
}

// One step as the rename forms it, or false. Any plain name the rename dialog
// gives is one (a leading dot too): what the rename writes, its recovery reads.
bool readStep(const QString& folder, const QJsonArray& fields, IQRenameJournal::Step* step)
{
    if (fields.size() != 4)
        return false;
    const QString source = fields.at(0).toString();
    const QString temporary = fields.at(1).toString();
    const QString target = fields.at(2).toString();
    if (!isPlainName(source) || !isPlainName(target) || !isTemporaryOf(temporary, source)
        || !parseFileId(fields.at(3).toString(), step))
        return false;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    step->source = prefix + source;
    step->temporary = prefix + temporary;
    step->target = prefix + target;
    return true;
}

// Every path of the plan names one file: a journal that sends two files to
// one name, or a file onto another's temporary name, is not ours.
bool pathsDistinct(const QList<IQRenameJournal::Step>& steps)
{
    QSet<QString> sources;
    QSet<QString> targets;
    QSet<QString> temporaries;
    for (const IQRenameJournal::Step& step : steps) {
        sources.insert(step.source);
        targets.insert(step.target);
        temporaries.insert(step.temporary);
    }
    const qsizetype count = steps.size();
    return sources.size() == count && targets.size() == count && temporaries.size() == count
        && !temporaries.intersects(sources) && !temporaries.intersects(targets);
}

bool parseJournal(const QByteArray& bytes, QList<IQRenameJournal::Step>* steps)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue folders = document.object().value(QStringLiteral("folders"));
    if (!folders.isArray())
        return false;
    for (const QJsonValue& entry : folders.toArray()) {
        const QString folder = entry.toObject().value(QStringLiteral("folder")).toString();
        if (!QDir::isAbsolutePath(folder) || QDir::cleanPath(folder) != folder)
            return false;
        for (const QJsonValue& value : entry.toObject().value(QStringLiteral("steps")).toArray()) {
            IQRenameJournal::Step step;
            if (!readStep(folder, value.toArray(), &step))
                return false;
            steps->append(step);
        }
    }
    return pathsDistinct(*steps);
}

// A journal cut short (a disk that failed, another tool) up to its last whole
// step, closed as the rename would have closed it; empty when not even one
// step is whole.
QByteArray wholeSteps(const QByteArray& bytes)
{
    QByteArray open; // the brackets open at each point
    QByteArray openAtCut;
    qsizetype cut = -1;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            open.append(c);
        } else if (c == '}' || c == ']') {
            if (open.isEmpty())
                return QByteArray();
            open.chop(1);
            // A step closed within a folder's steps: the journal, the
            // folders, a folder and its steps stay open.
            if (c == ']' && open == "{[{[") {
                cut = i + 1;
                openAtCut = open;
            }
        }
    }
    if (cut < 0)
        return QByteArray();
    QByteArray closed = bytes.left(cut);
    for (qsizetype i = openAtCut.size() - 1; i >= 0; --i)
        closed.append(openAtCut.at(i) == '[' ? ']' : '}');
    return closed;
}

bool isWellFormed(const QByteArray& bytes)
{
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}

// Of a journal not acted on, every entry that names a file and a hidden name
// in an absolute folder, whatever the rest holds: only to be told of.
QList<IQRenameJournal::Step> namedIn(const QByteArray& bytes)
{
    QList<IQRenameJournal::Step> named;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    for (const QJsonValue& entry : document.object().value(QStringLiteral("folders")).toArray()) {
        const QString folder = entry.toObject().value(QStringLiteral("folder")).toString();
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        for (const QJsonValue& value : entry.toObject().value(QStringLiteral("steps")).toArray()) {
            const QString source = value.toArray().at(0).toString();
            const QString temporary = value.toArray().at(1).toString();
            if (!isPlainName(source) || !isPlainName(temporary) || !IQRenameJournal::isTemporaryName(temporary))
                continue;
            IQRenameJournal::Step step;
            step.source = prefix + source;
            step.temporary = prefix + temporary;
            named.append(step);
        }
    }
    return named;
}

// The whole journal if it is a plain file within the size bound.
bool readBounded(int descriptor, const struct stat& status, QByteArray* bytes)
{
    if (!S_ISREG(status.st_mode) || status.st_size > IQRenameJournal::kMaximumBytes)
        return false;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    *bytes = file.read(IQRenameJournal::kMaximumBytes + 1);
    return bytes->size() <= IQRenameJournal::kMaximumBytes;
}

// Takes the lock of the journal at path if nobody holds it; nothing when its
// writer (or another recovery) holds it, or it went meanwhile.
bool lockLeft(const QString& path, IQRenameJournal::Left* left, struct stat* status)
{
    const QByteArray name = QFile::encodeName(path);
    // Not following a link; not waiting on a pipe planted under the name.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return errno != ENOENT; // a link, or unreadable: set aside unread
    left->lock = std::shared_ptr<const int>(new int(descriptor), [](const int* held) {
        ::close(*held);
        delete held;
    });
    struct stat named;
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, status) == 0
        && ::lstat(name.constData(), &named) == 0 && named.st_dev == status->st_dev && named.st_ino == status->st_ino;
}

} // namespace

QString IQRenameJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString IQRenameJournal::temporaryName(const QString& sourceName, int n)
{
    // The leading dot, the tail and up to six digits of a number beside the
    // file's own name.
    const int room = kNameMaxBytes - 1 - int(kTemporaryTail.size()) - 6;
    QString base = sourceName;
    if (QFile::encodeName(sourceName).size() > room) {
        // Cut at a whole character, leaving room for '~' and the hash; two
        // names cut alike stay apart by the hash of the whole.
        const QByteArray hash = QCryptographicHash::hash(sourceName.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        const int keep = room - 1 - int(hash.size());
        int bytes = 0;
        int end = 0;
        while (end < sourceName.size()) {
            const int length = sourceName.at(end).isHighSurrogate() && end + 1 < sourceName.size() ? 2 : 1;
            const int more = int(QFile::encodeName(sourceName.mid(end, length)).size());
            if (bytes + more > keep)
                break;
            bytes += more;
            end += length;
        }
        base = sourceName.left(end) + QLatin1Char('~') + QString::fromLatin1(hash);
    }
    const QString name = QLatin1Char('.') + base + kTemporaryTail;
    return n > 0 ? name + QString::number(n) : name;
}

bool IQRenameJournal::isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.renaming([1-9][0-9]{0,5})?$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

IQRenameJournal::~IQRenameJournal()
{
    release();
}

bool IQRenameJournal::record(const QList<Step>& steps, QString* reason)
{
    // Steps grouped by folder, in order: each path once, names beside it.
    QJsonArray folders;
    QString current;
    QJsonArray group;
    const auto flush = [&] {
        if (!group.isEmpty())
            folders.append(QJsonObject{{QStringLiteral("folder"), current}, {QStringLiteral("steps"), group}});
        group = QJsonArray();
    };
    for (const Step& step : steps) {
        const QString folder = QFileInfo(step.source).path();
        if (folder != current)
            flush();
        current = folder;
        group.append(QJsonArray{QFileInfo(step.source).fileName(), QFileInfo(step.temporary).fileName(),
                                QFileInfo(step.target).fileName(), fileId(step)});
    }
    flush();
    const QJsonObject journal{{QStringLiteral("pid"), QCoreApplication::applicationPid()},
                              {QStringLiteral("folders"), folders}};
    const QByteArray bytes = QJsonDocument(journal).toJson(QJsonDocument::Compact);
    if (bytes.size() > kMaximumBytes) {
        if (reason)
            *reason = QCoreApplication::translate("IQRenameJournal", "too many files for one rename");
        return false;
    }
    if (!QDir().mkpath(folder())) {
        if (reason)
            *reason = QCoreApplication::translate("IQRenameJournal", "the folder cannot be made");
        return false;
    }
    // Through a temporary file, locked, synced, then renamed: a crash leaves
    // either the whole plan or none, and it is never seen unlocked.
    const qint64 pid = QCoreApplication::applicationPid();
    IQWriterLock lock;
    QString writtenPath;
    int error = EEXIST;
    for (int attempt = 0; attempt < 20 && (error == EEXIST || error == EAGAIN); ++attempt) {
        writtenPath = IQOutputFile::temporaryPath(journalPath(pid, 1));
        error = lock.create(writtenPath, 0600);
    }
    if (error != 0) {
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    const QByteArray written = QFile::encodeName(writtenPath);
    const int file = lock.descriptor();
    QString placed;
    if (!writeWhole(file, bytes) || ::fsync(file) != 0) {
        error = errno;
    } else if (!path.isEmpty()) {
        // This journal's new plan, over its old one.
        if (std::rename(written.constData(), QFile::encodeName(path).constData()) == 0)
            placed = path;
        else
            error = errno;
    } else {
        // Never over another journal: one of this process's id whose lock it
        // does not hold is an earlier process's, still to be recovered.
        for (int n = 1; n <= 9999 && placed.isEmpty(); ++n) {
            const QString candidate = journalPath(pid, n);
            if (placeNew(written, QFile::encodeName(candidate)))
                placed = candidate;
            else if (errno != EEXIST)
                break;
        }
        if (placed.isEmpty())
            error = errno;
    }
    if (placed.isEmpty()) {
        ::unlink(written.constData());
        if (reason)
            *reason = systemReason(error ? error : EEXIST);
        return false;
    }
    release();
    path = placed;
    // The lock goes on with the journal under its own name.
    descriptor = lock.take();
    setHeldHere(path, true);
    return true;
}

void IQRenameJournal::clear()
{
    if (!path.isEmpty())
        QFile::remove(path);
    release();
}

void IQRenameJournal::release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (!path.isEmpty())
        setHeldHere(path, false);
    path.clear();
}

QList<IQRenameJournal::Left> IQRenameJournal::leftBehind()
{
    static const QRegularExpression name(QStringLiteral("^renaming-\\d{1,10}(-\\d{1,4})?\\.json$"));
    QList<Left> journals;
    const QDir dir(folder());
    // A journal a killed rename had not put under its name yet.
    IQOutputFile::removeStaleTemporaries(dir.path());
    const QStringList entries
        = dir.entryList({QStringLiteral("renaming-*.json")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        Left left;
        left.file = dir.filePath(entry);
        struct stat status;
        if (!name.match(entry).hasMatch() || isHeldHere(left.file) || !lockLeft(left.file, &left, &status))
            continue;
        QByteArray bytes;
        const bool read = left.lock && readBounded(*left.lock, status, &bytes);
        left.trusted = read && parseJournal(bytes, &left.steps);
        if (!left.trusted && read && !isWellFormed(bytes)) {
            // Cut short: what it holds up to there is the rename's own plan.
            left.steps.clear();
            const QByteArray whole = wholeSteps(bytes);
            left.trusted = left.damaged = !whole.isEmpty() && parseJournal(whole, &left.steps);
        }
        if (!left.trusted) {
            left.steps.clear();
            if (read)
                left.named = namedIn(bytes);
        }
        journals.append(left);
    }
    return journals;
}

QSet<QString> IQRenameJournal::hiddenNamesOfOthers(const QString& except)
{
    QSet<QString> names;
    const QDir dir(folder());
    for (const QString& entry : dir.entryList({QStringLiteral("renaming-*.json")}, QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(entry);
        if (path == except)
            continue;
        // Read, not locked: one held by a rename going on is its own plan.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaximumBytes)
            continue;
        QByteArray bytes = file.read(kMaximumBytes);
        if (!isWellFormed(bytes))
            bytes = wholeSteps(bytes);
        for (const Step& step : namedIn(bytes))
            names.insert(step.temporary);
    }
    return names;
}

void IQRenameJournal::discard(const QString& file)
{
    QFile::remove(file);
}

QString IQRenameJournal::setAside(const QString& file)
{
    const QString aside = file + QStringLiteral(".set-aside");
    // Replaces an earlier one of the same name: only the latest is worth a look.
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) == 0)
        return aside;
    QFile::remove(file);
    return QString();
}
