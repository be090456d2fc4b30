#include "pipeline/iqrenamejournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqprocessrunning.h"

namespace {

QString journalPath(qint64 pid)
{
    return IQRenameJournal::folder() + QStringLiteral("/renaming-%1.json").arg(pid);
}

} // namespace

QString IQRenameJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool IQRenameJournal::record(const QList<Step>& steps)
{
    QJsonArray list;
    for (const Step& step : steps) {
        list.append(QJsonObject{{QStringLiteral("source"), step.source},
                                {QStringLiteral("temporary"), step.temporary},
                                {QStringLiteral("target"), step.target}});
    }
    const QJsonObject journal{{QStringLiteral("pid"), QCoreApplication::applicationPid()},
                              {QStringLiteral("steps"), list}};
    QDir().mkpath(folder());
    // Through a temporary file, synced, then renamed: a crash leaves either
    // the whole plan or none.
    return IQOutputFile::writeAll(journalPath(QCoreApplication::applicationPid()),
                                  QJsonDocument(journal).toJson(QJsonDocument::Compact));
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
    for (const QString& entry : dir.entryList({QStringLiteral("renaming-*.json")}, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid == QCoreApplication::applicationPid() || isProcessRunning(pid))
            continue;
        Left left;
        left.file = dir.filePath(entry);
        QFile file(left.file);
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonArray steps = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("steps")).toArray();
            for (const QJsonValue& value : steps) {
                const QJsonObject step = value.toObject();
                left.steps.append({step.value(QStringLiteral("source")).toString(),
                                   step.value(QStringLiteral("temporary")).toString(),
                                   step.value(QStringLiteral("target")).toString()});
            }
        }
        journals.append(left);
    }
    return journals;
}

void IQRenameJournal::discard(const QString& file)
{
    QFile::remove(file);
}
