#include "pipeline/iqrenamejournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqwriterlock.h"

namespace {

const QLatin1String kTemporaryTail(".renaming");

const QLatin1String kHiddenTail(".renaming-");
// A rename's id: random, so that no other rename, card or folder repeats it.
const QLatin1String kIdPattern("[0-9a-f]{12}");

// A journal carries its process's id and its rename's.
QString journalPath(qint64 pid, const QString& id)
{
    return IQRenameJournal::folder() + QStringLiteral("/renaming-%1-%2.journal").arg(pid).arg(id);
}

QString folderListPath(const QString& id)
{
    return IQRenameJournal::folder() + QStringLiteral("/renaming-%1.folders").arg(id);
}

bool isId(const QString& text)
{
    static const QRegularExpression id(QLatin1Char('^') + kIdPattern + QLatin1Char('$'));
    return id.match(text).hasMatch();
}

// One record per line: its fields, then a check of them, so that a line cut
// or changed is known as such and costs that line alone.
QByteArray field(const QString& text)
{
    return text.toUtf8().toPercentEncoding("/");
}

QString fieldText(const QByteArray& bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QByteArray checkOf(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray recordLine(const QList<QByteArray>& fields)
{
    const QByteArray body = fields.join(' ');
    return body + ' ' + checkOf(body) + '\n';
}

// The fields of a line whose check holds; empty otherwise.
QList<QByteArray> checkedFields(const QByteArray& line)
{
    const int space = int(line.lastIndexOf(' '));
    if (space <= 0 || line.mid(space + 1) != checkOf(line.left(space)))
        return {};
    return line.left(space).split(' ');
}

QByteArray number(quint64 value)
{
    return QByteArray::number(value);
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

// Whether temporary is a name the first step of the rename id gives source.
bool isTemporaryOf(const QString& temporary, const QString& source, const QString& id)
{
    const QString base = IQRenameJournal::temporaryName(source, id, 0);
    if (!temporary.startsWith(base))
        return false;
    static const QRegularExpression number(QStringLiteral("^(-[1-9][0-9]{0,5})?$"));
    return number.match(temporary.mid(base.size())).hasMatch();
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

bool isAbsoluteClean(const QString& folder)
{
    return QDir::isAbsolutePath(folder) && QDir::cleanPath(folder) == folder;
}

QString inFolder(const QString& folder, const QString& name)
{
    return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + name;
}

enum StepField
{
    Kind,
    Id,
    FileSystem,
    FolderDevice,
    FolderInode,
    FolderPath,
    Device,
    Inode,
    Size,
    Changed,
    Source,
    Temporary,
    Target,
    StepFields
};

QByteArray stepLine(const QString& id, const IQRenameJournal::Step& step)
{
    QList<QByteArray> fields(StepFields);
    fields[Kind] = "step";
    fields[Id] = id.toLatin1();
    fields[FileSystem] = number(step.fileSystem);
    fields[FolderDevice] = number(step.folderDevice);
    fields[FolderInode] = number(step.folderInode);
    fields[FolderPath] = field(QFileInfo(step.source).path());
    fields[Device] = number(step.device);
    fields[Inode] = number(step.inode);
    fields[Size] = QByteArray::number(step.size);
    fields[Changed] = QByteArray::number(step.changed);
    fields[Source] = field(QFileInfo(step.source).fileName());
    fields[Temporary] = field(QFileInfo(step.temporary).fileName());
    fields[Target] = field(QFileInfo(step.target).fileName());
    return recordLine(fields);
}

bool readStepLine(const QList<QByteArray>& fields, const QString& id, IQRenameJournal::Step* step)
{
    if (fields.size() != StepFields || fields.at(Kind) != "step" || QString::fromLatin1(fields.at(Id)) != id)
        return false;
    const QString folder = fieldText(fields.at(FolderPath));
    const QString source = fieldText(fields.at(Source));
    const QString temporary = fieldText(fields.at(Temporary));
    const QString target = fieldText(fields.at(Target));
    if (!isAbsoluteClean(folder) || !isPlainName(source) || !isPlainName(target)
        || !(isTemporaryOf(temporary, source, id) || isTemporaryOf(temporary, source)))
        return false;
    bool ok[7] = {};
    step->fileSystem = fields.at(FileSystem).toULongLong(&ok[0]);
    step->folderDevice = fields.at(FolderDevice).toULongLong(&ok[1]);
    step->folderInode = fields.at(FolderInode).toULongLong(&ok[2]);
    step->device = fields.at(Device).toULongLong(&ok[3]);
    step->inode = fields.at(Inode).toULongLong(&ok[4]);
    step->size = fields.at(Size).toLongLong(&ok[5]);
    step->changed = fields.at(Changed).toLongLong(&ok[6]);
    if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok))
        return false;
    step->source = inFolder(folder, source);
    step->temporary = inFolder(folder, temporary);
    step->target = inFolder(folder, target);
    return true;
}

// The id a journal's lines give most, when its name gives none.
QString idOfLines(const QList<QByteArray>& lines)
{
    QHash<QString, int> votes;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = checkedFields(line);
        if (fields.size() > Id && isId(QString::fromLatin1(fields.at(Id))))
            ++votes[QString::fromLatin1(fields.at(Id))];
    }
    QString best;
    for (auto vote = votes.cbegin(); vote != votes.cend(); ++vote) {
        if (best.isEmpty() || vote.value() > votes.value(best))
            best = vote.key();
    }
    return best;
}

// A journal of lines: every whole line whose check holds is a step; one cut
// or damaged marks it damaged, and still gives its folder as far as it can
// be read, to be looked in.
void parseLines(const QByteArray& bytes, IQRenameJournal::Left* left)
{
    QList<QByteArray> lines = bytes.split('\n');
    const QByteArray cut = lines.takeLast(); // after the last line's end: a cut line
    left->damaged = !cut.isEmpty();
    if (left->id.isEmpty())
        left->id = idOfLines(lines);
    QSet<QString> folders;
    for (const QByteArray& line : std::as_const(lines)) {
        IQRenameJournal::Step step;
        if (readStepLine(checkedFields(line), left->id, &step)) {
            left->steps.append(step);
            folders.insert(QFileInfo(step.source).path());
            continue;
        }
        left->damaged = true;
        const QList<QByteArray> fields = line.split(' ');
        const QString folder = fields.size() > FolderPath ? fieldText(fields.at(FolderPath)) : QString();
        if (isAbsoluteClean(folder))
            folders.insert(folder);
    }
    if (!cut.isEmpty()) {
        const QList<QByteArray> fields = cut.split(' ');
        // A folder field followed by more was read whole.
        const QString folder = fields.size() > FolderPath + 1 ? fieldText(fields.at(FolderPath)) : QString();
        if (isAbsoluteClean(folder))
            folders.insert(folder);
    }
    if (!pathsDistinct(left->steps)) {
        left->steps.clear();
        left->damaged = true;
    }
    left->trusted = true;
    for (const QString& folder : std::as_const(folders)) {
        if (!left->folders.contains(folder))
            left->folders.append(folder);
    }
}

QByteArray folderLine(const QString& id, const IQRenameJournal::Step& step)
{
    return recordLine({"folder", id.toLatin1(), number(step.fileSystem), number(step.folderDevice),
                       number(step.folderInode), field(QFileInfo(step.source).path())});
}

// The folders a rename's list names, each from a line whose check holds.
QStringList readFolderList(int descriptor, const QString& id)
{
    QFile file;
    QStringList folders;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return folders;
    const QByteArray bytes = file.read(IQRenameJournal::kMaximumBytes);
    for (const QByteArray& line : bytes.split('\n')) {
        const QList<QByteArray> fields = checkedFields(line);
        if (fields.size() != 6 || fields.at(0) != "folder" || QString::fromLatin1(fields.at(1)) != id)
            continue;
        const QString folder = fieldText(fields.at(5));
        if (isAbsoluteClean(folder) && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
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

bool IQRenameJournal::identifyFolder(int descriptor, quint64* fileSystem, quint64* device, quint64* inode)
{
    struct stat status;
    struct statfs disk;
    if (::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    *fileSystem = 0;
    if (::fstatfs(descriptor, &disk) == 0) {
        quint32 parts[2];
        static_assert(sizeof(parts) == sizeof(disk.f_fsid));
        std::memcpy(parts, &disk.f_fsid, sizeof(parts));
        *fileSystem = (quint64(parts[0]) << 32) | parts[1];
    }
    *device = quint64(status.st_dev);
    *inode = quint64(status.st_ino);
    return true;
}

bool IQRenameJournal::isFolderOf(const QString& path, const Step& step)
{
    if (step.folderInode == 0)
        return true;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    quint64 fileSystem = 0;
    quint64 device = 0;
    quint64 inode = 0;
    const bool known = identifyFolder(descriptor, &fileSystem, &device, &inode);
    ::close(descriptor);
    // The disk's own id where both have one: a disk mounted again under
    // another device number is still itself, another card is not.
    const bool sameDisk
        = step.fileSystem != 0 && fileSystem != 0 ? fileSystem == step.fileSystem : device == step.folderDevice;
    return known && inode == step.folderInode && sameDisk;
}

QString IQRenameJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {

// sourceName cut to room bytes at a whole character, with '~' and a short
// hash of the whole so that two names cut alike stay apart.
QString fitted(const QString& sourceName, int room)
{
    if (QFile::encodeName(sourceName).size() <= room)
        return sourceName;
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
    return sourceName.left(end) + QLatin1Char('~') + QString::fromLatin1(hash);
}

const QRegularExpression& hiddenPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.+)\\.renaming-(%1)(-[1-9][0-9]{0,5})?$").arg(kIdPattern),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

} // namespace

QString IQRenameJournal::temporaryName(const QString& sourceName, int n)
{
    // The leading dot, the tail and up to six digits of a number beside the
    // file's own name.
    const int room = kNameMaxBytes - 1 - int(kTemporaryTail.size()) - 6;
    const QString name = QLatin1Char('.') + fitted(sourceName, room) + kTemporaryTail;
    return n > 0 ? name + QString::number(n) : name;
}

QString IQRenameJournal::temporaryName(const QString& sourceName, const QString& id, int n)
{
    // The leading dot, the tail with the id, and a dash with up to six digits.
    const int room = kNameMaxBytes - 1 - int(kHiddenTail.size()) - int(id.size()) - 7;
    const QString name = QLatin1Char('.') + fitted(sourceName, room) + kHiddenTail + id;
    return n > 0 ? name + QLatin1Char('-') + QString::number(n) : name;
}

bool IQRenameJournal::isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.renaming([1-9][0-9]{0,5})?$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch() || hiddenPattern().match(fileName).hasMatch();
}

QString IQRenameJournal::idOfHidden(const QString& fileName)
{
    return hiddenPattern().match(fileName).captured(2);
}

QString IQRenameJournal::ownNameOfHidden(const QString& fileName)
{
    static const QRegularExpression cut(QStringLiteral("~[0-9a-f]{8}$"));
    QString name = hiddenPattern().match(fileName).captured(1);
    if (name.isEmpty()) {
        static const QRegularExpression older(QStringLiteral("^\\.(.+)\\.renaming([1-9][0-9]{0,5})?$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        name = older.match(fileName).captured(1);
    }
    return cut.match(name).hasMatch() || !isPlainName(name) ? QString() : name;
}

IQRenameJournal::IQRenameJournal()
    : renameId(QString::number(QRandomGenerator::system()->generate64() & 0xffffffffffffULL, 16)
                   .rightJustified(12, QLatin1Char('0')))
{ }

IQRenameJournal::~IQRenameJournal()
{
    release();
}

bool IQRenameJournal::record(const QList<Step>& steps, QString* reason)
{
    QByteArray bytes;
    for (const Step& step : steps)
        bytes += stepLine(renameId, step);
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
    if (!listFolders(steps, reason))
        return false;
    // Through a temporary file, locked, synced, then renamed: a crash leaves
    // either the whole plan or none, and it is never seen unlocked.
    const qint64 pid = QCoreApplication::applicationPid();
    IQWriterLock lock;
    QString writtenPath;
    int error = EEXIST;
    for (int attempt = 0; attempt < 20 && (error == EEXIST || error == EAGAIN); ++attempt) {
        writtenPath = IQOutputFile::temporaryPath(journalPath(pid, renameId));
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
        // Never over another journal.
        const QString candidate = journalPath(pid, renameId);
        if (placeNew(written, QFile::encodeName(candidate)))
            placed = candidate;
        else
            error = errno;
    }
    if (placed.isEmpty()) {
        ::unlink(written.constData());
        if (reason)
            *reason = systemReason(error ? error : EEXIST);
        return false;
    }
    // The plan it replaces lets go; the list of folders stays held.
    if (descriptor >= 0)
        ::close(descriptor);
    if (!path.isEmpty())
        setHeldHere(path, false);
    path = placed;
    // The lock goes on with the journal under its own name.
    descriptor = lock.take();
    setHeldHere(path, true);
    return true;
}

bool IQRenameJournal::listFolders(const QList<Step>& steps, QString* reason)
{
    // Written once, before any file is hidden, and locked while the rename
    // runs; a later plan of the same rename names no other folder.
    if (listDescriptor >= 0)
        return true;
    QByteArray bytes;
    QSet<QString> listed;
    for (const Step& step : steps) {
        const QString folder = QFileInfo(step.source).path();
        if (!listed.contains(folder))
            bytes += folderLine(renameId, step);
        listed.insert(folder);
    }
    IQWriterLock lock;
    const int error = lock.create(folderListPath(renameId), 0600);
    if (error != 0 || !writeWhole(lock.descriptor(), bytes) || ::fsync(lock.descriptor()) != 0) {
        if (reason)
            *reason = systemReason(error != 0 ? error : errno);
        if (error == 0)
            QFile::remove(folderListPath(renameId));
        return false;
    }
    listDescriptor = lock.take();
    setHeldHere(folderListPath(renameId), true);
    return true;
}

void IQRenameJournal::clear()
{
    if (!path.isEmpty())
        QFile::remove(path);
    if (listDescriptor >= 0)
        QFile::remove(folderListPath(renameId));
    release();
}

void IQRenameJournal::release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (listDescriptor >= 0) {
        ::close(listDescriptor);
        setHeldHere(folderListPath(renameId), false);
    }
    listDescriptor = -1;
    if (!path.isEmpty())
        setHeldHere(path, false);
    path.clear();
}

QList<IQRenameJournal::Left> IQRenameJournal::leftBehind()
{
    static const QRegularExpression name(
        QStringLiteral("^renaming-\\d{1,10}(-\\d{1,4})?\\.json$|^renaming-\\d{1,10}-(%1)\\.journal$").arg(kIdPattern));
    QList<Left> journals;
    const QDir dir(folder());
    // A journal a killed rename had not put under its name yet.
    IQOutputFile::removeStaleTemporaries(dir.path());
    const QStringList entries = dir.entryList({QStringLiteral("renaming-*.json"), QStringLiteral("renaming-*.journal")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        Left left;
        left.file = dir.filePath(entry);
        struct stat status;
        const QRegularExpressionMatch named = name.match(entry);
        if (!named.hasMatch() || isHeldHere(left.file) || !lockLeft(left.file, &left, &status))
            continue;
        left.id = named.captured(2);
        QByteArray bytes;
        const bool read = left.lock && readBounded(*left.lock, status, &bytes);
        if (read && !bytes.trimmed().startsWith('{')) {
            parseLines(bytes, &left);
            // Its list of folders: those it named before any line of it could be cut.
            const QByteArray list = QFile::encodeName(folderListPath(left.id));
            const int descriptor = left.id.isEmpty() ? -1 : ::open(list.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (descriptor >= 0) {
                for (const QString& folder : readFolderList(descriptor, left.id)) {
                    if (!left.folders.contains(folder))
                        left.folders.append(folder);
                }
                ::close(descriptor);
            }
            journals.append(left);
            continue;
        }
        left.id.clear();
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

QList<IQRenameJournal::Listed> IQRenameJournal::folderLists(const QSet<QString>& except)
{
    static const QRegularExpression name(QStringLiteral("^renaming-(%1)\\.folders$").arg(kIdPattern));
    QList<Listed> lists;
    const QDir dir(folder());
    for (const QString& entry : dir.entryList({QStringLiteral("renaming-*.folders")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch named = name.match(entry);
        const QString path = dir.filePath(entry);
        if (!named.hasMatch() || except.contains(named.captured(1)) || isHeldHere(path))
            continue;
        // Held by a rename going on: its own, not to be looked at.
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        Listed listed;
        listed.id = named.captured(1);
        listed.lock = std::shared_ptr<const int>(new int(descriptor), [](const int* held) {
            ::close(*held);
            delete held;
        });
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
            continue;
        listed.folders = readFolderList(descriptor, listed.id);
        lists.append(listed);
    }
    return lists;
}

void IQRenameJournal::forget(const QString& id)
{
    if (isId(id))
        QFile::remove(folderListPath(id));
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
