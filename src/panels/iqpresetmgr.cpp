/*
 * Keeps named presets in an SQLite table, one row per preset, with the settings written as
 * QDataStream bytes and the stamp picture saved as a PNG file in a stamp folder. instance() gives
 * a store in the application's data folder on the default connection; other stores can use their
 * own folder and connection name. The constructor opens the connection and makes sure the table
 * and the unique name index exist; load, list, add and remove then work through that connection.
 * Loading accepts only settings that read back completely. Adding writes the row and the PNG in
 * one transaction and undoes both on failure. Every stamp path read from a row goes through
 * stampFile, which keeps it inside the stamp folder.
 */
#include "panels/iqpresetmgr.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

namespace {

const char kDatabaseFile[] = "settings_v1.database";
const char kStampFolder[] = "imageStamp";
// A row is inserted with an empty stampPath; addPreset fills it once the row id, which names the
// PNG, is known.
const char kCreateTable[] = "CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "name VARCHAR(128),settings  TEXT,stampPath TEXT)";
// Names are the key the bar finds presets by: two rows of one name would
// make loading and removing ambiguous.
const char kCreateNameIndex[] =
    "CREATE UNIQUE INDEX IF NOT EXISTS preset_entity_name ON preset_entity(name)";
// The store runs on the GUI thread: a database another process holds locked
// makes the presets unavailable after this long instead of freezing the
// window for SQLite's default of seconds per query.
constexpr int kBusyTimeoutMs = 250;

// Uses the record's own stream operator; fromBytes reads with the same operator.
QByteArray toBytes(const IQConvertSettings& settings)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::ReadWrite);
    stream << settings;
    return bytes;
}

// Half-read settings would be applied as if they were the preset: only a
// stream that reads cleanly to its end counts.
bool fromBytes(const QByteArray& bytes, IQConvertSettings& settings)
{
    // Read into a temporary so the caller's record stays untouched when the bytes are bad.
    IQConvertSettings read;
    QDataStream stream(bytes);
    stream >> read;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    settings = read;
    return true;
}

// Canonical paths resolve links and ".." and are empty for anything that does not exist, so a
// missing file is never inside. The added slash keeps "/data/imageStamp2/x.png" from matching the
// folder "/data/imageStamp".
bool isInside(const QString& file, const QString& folder)
{
    const QString canonicalFolder = QDir(folder).canonicalPath();
    const QString canonicalFile = QFileInfo(file).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalFile.isEmpty()
           && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

// Created once, on the first call; the static local makes that first construction happen only once
// even with concurrent callers.
IQPresetMgr* IQPresetMgr::instance()
{
    static IQPresetMgr* store = new IQPresetMgr(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QString::fromLatin1(QSqlDatabase::defaultConnection));
    return store;
}

// Each store needs its own connection name: Qt keeps one connection per name. A failed open is not
// reported here; isOpen tells the caller.
IQPresetMgr::IQPresetMgr(const QString& folder, const QString& connectionName, QObject* parent)
    : QObject(parent)
    , connectionName(connectionName)
{
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // mkpath: on a fresh account the parents of the folder may be missing too.
    QDir().mkpath(folder);
    database.setDatabaseName(folder + QLatin1Char('/') + QLatin1String(kDatabaseFile));
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    open();
    stampDir = folder + QLatin1Char('/') + QLatin1String(kStampFolder);
    QDir().mkpath(stampDir);
}

// The member handle is dropped before removeDatabase, since Qt keeps a connection registered while
// a QSqlDatabase still refers to it.
IQPresetMgr::~IQPresetMgr()
{
    close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

bool IQPresetMgr::isOpen() const
{
    return database.isOpen();
}

QString IQPresetMgr::databasePath() const
{
    return database.databaseName();
}

QString IQPresetMgr::stampFolder() const
{
    return stampDir;
}

// Repeat calls are cheap. A failed table setup closes the connection again, so isOpen then reports
// false.
bool IQPresetMgr::open()
{
    if (database.isOpen())
        return true;
    if (!database.open())
        return false;
    if (!ensureTable()) {
        database.close();
        return false;
    }
    return true;
}

void IQPresetMgr::close()
{
    database.close();
}

bool IQPresetMgr::ensureTable()
{
    // SQLite opens lazily: only a first read shows a file that is locked or
    // is no database.
    QSqlQuery probe(database);
    if (!probe.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preset_entity'")))
        return false;
    if (!probe.next()) {
        QSqlQuery create(database);
        if (!create.exec(QLatin1String(kCreateTable)))
            return false;
    }
    // The index result is not checked: a file that already holds two rows of one name still opens,
    // only without the unique index.
    QSqlQuery index(database);
    index.exec(QLatin1String(kCreateNameIndex));
    return true;
}

// Example: a stored "/elsewhere/../x/5.png" becomes stampDir/5.png, returned only if that file
// exists in the stamp folder.
QString IQPresetMgr::stampFile(const QString& storedPath) const
{
    // Only the file name counts: a row edited behind our back must not lead
    // a load or a delete anywhere else.
    const QString fileName = QFileInfo(storedPath).fileName();
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();
    const QString file = stampDir + QLatin1Char('/') + fileName;
    return isInside(file, stampDir) ? file : QString();
}

// Newest presets come first, by descending id. A closed database or a failed query gives an empty
// list.
QStringList IQPresetMgr::presetNames()
{
    QStringList names;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT name FROM preset_entity ORDER BY id DESC")))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// NotFound covers both a missing row and a failed query; Damaged means the row exists but its
// settings do not read back. Either way the returned preset has an empty name. A missing stamp
// file still counts as Loaded, with a null stamp image.
IQPreset IQPresetMgr::loadPreset(const QString& name, bool loadStampImage, LoadStatus* status)
{
    IQPreset preset;
    if (status)
        *status = NotFound;
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM preset_entity WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return preset;

    const QSqlRecord row = query.record();
    IQConvertSettings settings;
    if (!fromBytes(query.value(row.indexOf(QStringLiteral("settings"))).toByteArray(), settings)) {
        if (status)
            *status = Damaged;
        return preset;
    }
    preset.name = query.value(row.indexOf(QStringLiteral("name"))).toString();
    preset.stampPath = query.value(row.indexOf(QStringLiteral("stampPath"))).toString();
    preset.settings = settings;
    if (loadStampImage && !preset.stampPath.isEmpty()) {
        const QString file = stampFile(preset.stampPath);
        if (!file.isEmpty())
            preset.settings.stampImage = QImage(file);
    }
    if (status)
        *status = Loaded;
    return preset;
}

// Each name is loaded with its own query; rows that fail to load have an empty name and are
// skipped.
QList<IQPreset> IQPresetMgr::allPresets(bool loadStampImage)
{
    QList<IQPreset> presets;
    const QStringList names = presetNames();
    for (const QString& name : names) {
        IQPreset preset = loadPreset(name, loadStampImage);
        if (!preset.name.isEmpty())
            presets << preset;
    }
    return presets;
}

// Example: a new row with id 12 and a stamp gets stampDir/12.png stored as an absolute path. A
// name already in use fails the insert through the unique index. Each failure rolls back the
// transaction, and fail deletes a PNG already written for it.
bool IQPresetMgr::addPreset(const QString& name, const IQConvertSettings& settings)
{
    if (!database.isOpen() || !database.transaction())
        return false;

    QString written;
    auto fail = [this, &written] {
        database.rollback();
        if (!written.isEmpty())
            QFile::remove(written);
        return false;
    };

    QSqlQuery insert(database);
    insert.prepare(
        QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"));
    insert.addBindValue(name);
    insert.addBindValue(toBytes(settings));
    insert.addBindValue(QString(QLatin1String("")));
    if (!insert.exec())
        return fail();

    if (!settings.stampImage.isNull()) {
        const qlonglong id = insert.lastInsertId().toLongLong();
        const QString path = QDir(stampDir).absoluteFilePath(QString::number(id) + QStringLiteral(".png"));
        if (!settings.stampImage.save(path, "PNG"))
            return fail();
        written = path;
        QSqlQuery update(database);
        update.prepare(QStringLiteral("UPDATE preset_entity SET stampPath = ? WHERE id = ?"));
        update.addBindValue(path);
        update.addBindValue(id);
        if (!update.exec())
            return fail();
    }
    if (!database.commit())
        return fail();
    return true;
}

// The row is looked up without its picture, only to learn that it exists and where its stamp file
// is. The row goes before the file; the file's removal result is not checked, and a preset without
// a stamp still returns true.
bool IQPresetMgr::removePreset(const QString& name)
{
    LoadStatus status = NotFound;
    IQPreset found = loadPreset(name, false, &status);
    if (status == NotFound)
        return false;

    // A damaged row still holds its stamp path; read it on its own.
    QString stampPath = found.stampPath;
    if (status == Damaged) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("SELECT stampPath FROM preset_entity WHERE name = ?"));
        query.addBindValue(name);
        if (query.exec() && query.next())
            stampPath = query.value(0).toString();
    }

    QSqlQuery remove(database);
    remove.prepare(QStringLiteral("DELETE FROM preset_entity WHERE name = ?"));
    remove.addBindValue(name);
    if (!remove.exec())
        return false;
    if (!stampPath.isEmpty()) {
        const QString file = stampFile(stampPath);
        if (!file.isEmpty())
            QFile::remove(file);
    }
    return true;
}
