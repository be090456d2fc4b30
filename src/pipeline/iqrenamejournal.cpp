#include "pipeline/iqrenamejournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>
#include <sys/stat.h>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqprocessrunning.h"

namespace {

const QLatin1String kTemporaryTail(".renaming");

QString journalPath(qint64 pid)
{
    return IQRenameJournal::folder() + QStringLiteral("/renaming-%1.json").arg(pid);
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

// One step as the rename forms it, or false: a source or target that is a
// hidden name is never moved to, whoever wrote the journal.
bool readStep(const QString& folder, const QJsonArray& fields, IQRenameJournal::Step* step)
{
    if (fields.size() != 4)
        return false;
    const QString source = fields.at(0).toString();
    const QString temporary = fields.at(1).toString();
    const QString target = fields.at(2).toString();
    if (!isPlainName(source) || !isPlainName(target) || source.startsWith(QLatin1Char('.'))
        || target.startsWith(QLatin1Char('.')) || !isTemporaryOf(temporary, source)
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

// The whole journal if it is a plain file within the size bound.
bool readBounded(const QString& path, QByteArray* bytes)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > IQRenameJournal::kMaximumBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(IQRenameJournal::kMaximumBytes + 1);
    return bytes->size() <= IQRenameJournal::kMaximumBytes;
}

} // namespace

QString IQRenameJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString IQRenameJournal::temporaryName(const QString& sourceName, int n)
{
    const QString name = QLatin1Char('.') + sourceName + kTemporaryTail;
    return n > 0 ? name + QString::number(n) : name;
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
    // Through a temporary file, synced, then renamed: a crash leaves either
    // the whole plan or none.
    return IQOutputFile::writeAll(journalPath(QCoreApplication::applicationPid()), bytes, reason);
}

void IQRenameJournal::clear()
{
    QFile::remove(journalPath(QCoreApplication::applicationPid()));
}

QList<IQRenameJournal::Left> IQRenameJournal::leftBehind()
{
    static const QRegularExpression name(QStringLiteral("^renaming-(\\d{1,10})\\.json$"));
    QList<Left> journals;
    const QDir dir(folder());
    const QStringList entries
        = dir.entryList({QStringLiteral("renaming-*.json")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid == QCoreApplication::applicationPid() || isProcessRunning(pid))
            continue;
        Left left;
        left.file = dir.filePath(entry);
        QByteArray bytes;
        left.trusted = readBounded(left.file, &bytes) && parseJournal(bytes, &left.steps);
        if (!left.trusted)
            left.steps.clear();
        journals.append(left);
    }
    return journals;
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
