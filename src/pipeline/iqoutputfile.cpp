#include "pipeline/iqoutputfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QLatin1String kTemporarySuffix(".vovu-tmp");
// Longer names are refused by the usual file systems.
constexpr int kMaximumNameBytes = 255;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString randomTag()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return tag;
}

// Like QSaveFile: a link is kept and the file it points to is replaced.
QString replacedPath(const QString& target)
{
    const QFileInfo info(target);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        return info.symLinkTarget();
    return target;
}

// Renames written onto path, a file that is no link, with the permissions of the file it replaces.
bool replaceWith(const QString& written, const QString& path, QString* reason)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(written, QFile::permissions(path));
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0) {
        if (reason)
            *reason = systemReason(errno);
        return false;
    }
    return true;
}

} // namespace

IQOutputFile::IQOutputFile(const QString& target)
    : targetPath(replacedPath(target))
{
}

IQOutputFile::~IQOutputFile()
{
    if (!committed)
        discard();
}

bool IQOutputFile::begin()
{
    failure.clear();
    writeFailed = false;
    committed = false;
    written.clear();
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString path = temporaryPath(targetPath);
        bool unlockable = false;
        const int error = lock.create(path, 0666, &unlockable);
        if (error == EEXIST || error == EAGAIN)
            continue; // another writer drew the same name, or a cleaner took it
        if (error != 0) {
            // Owned by nobody, it could be removed under the writer's hands.
            fail(unlockable ? QCoreApplication::translate("IQOutputFile", "The temporary file cannot be locked: %1")
                                  .arg(systemReason(error))
                            : systemReason(error));
            return false;
        }
        written = path;
        // Unbuffered: every write reaches the system at once and is checked
        // here. Through the locked descriptor itself, which stays open, and
        // the lock with it, until the file is in place or removed: where the
        // system keeps such locks per process, closing another descriptor of
        // the file would let go of it.
        if (open(lock.descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return true;
        fail(errorString());
        return false;
    }
    fail(systemReason(EEXIST));
    return false;
}

qint64 IQOutputFile::writeData(const char* data, qint64 length)
{
    // The system may take part of a write and report the reason only on the
    // next one (a disk filling up): ask for the rest until all or an error.
    if (stopCheck && stopCheck()) {
        writeFailed = true;
        return -1;
    }
    qint64 done = 0;
    while (done < length) {
        const qint64 written = QFile::writeData(data + done, length - done);
        if (written <= 0) {
            writeFailed = true;
            if (failure.isEmpty())
                failure = errorString();
            return -1;
        }
        done += written;
    }
    return done;
}

void IQOutputFile::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
}

bool IQOutputFile::commit()
{
    if (!isOpen() || committed)
        return false;
    if (writeFailed || error() != QFileDevice::NoError) {
        fail(failure.isEmpty() ? errorString() : failure);
        return false;
    }
    // A file system that allocates late may report a full disk only here.
    if (::fsync(handle()) != 0) {
        fail(systemReason(errno));
        return false;
    }
    close();
    if (error() != QFileDevice::NoError) {
        fail(errorString());
        return false;
    }
    QString why;
    if (!replaceWith(written, targetPath, &why)) {
        fail(why);
        return false;
    }
    committed = true;
    lock.release();
    failure.clear();
    return true;
}

void IQOutputFile::discard()
{
    if (isOpen())
        close();
    if (!written.isEmpty() && !committed)
        QFile::remove(written);
    lock.release();
}

QString IQOutputFile::reason() const
{
    return failure;
}

void IQOutputFile::fail(const QString& why)
{
    failure = why.isEmpty() ? QCoreApplication::translate("IQOutputFile", "The file could not be written completely.")
                            : why;
    discard();
}

bool IQOutputFile::writeAll(const QString& target, const QByteArray& bytes, QString* reason)
{
    IQOutputFile file(target);
    const bool ok = file.begin() && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && reason)
        *reason = file.reason().isEmpty() ? file.errorString() : file.reason();
    return ok;
}

bool IQOutputFile::putInPlace(const QString& written, const QString& target, QString* reason)
{
    return replaceWith(written, replacedPath(target), reason);
}

QString IQOutputFile::temporaryPath(const QString& target)
{
    const QFileInfo info(target);
    const QString tail = QLatin1Char('.') + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + randomTag() + kTemporarySuffix;
    QString name = QLatin1Char('.') + info.fileName() + tail;
    if (QFile::encodeName(name).size() > kMaximumNameBytes)
        name = tail;
    return info.absolutePath() + QLatin1Char('/') + name;
}

bool IQOutputFile::isTemporaryName(const QString& fileName, qint64* pid)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(?:.*\\.)?(\\d{1,10})-[A-Za-z0-9]{6}\\.vovu-tmp$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    if (pid)
        *pid = match.captured(1).toLongLong();
    return true;
}

int IQOutputFile::removeStaleTemporaries(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList({QLatin1String("*") + kTemporarySuffix},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isTemporaryName(name))
            continue;
        // Another user's writer holds its lock where this one cannot look.
        struct stat status;
        const QString path = dir.absoluteFilePath(name);
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid != ::geteuid())
            continue;
        if (IQWriterLock::removeIfUnowned(path))
            ++removed;
    }
    return removed;
}
