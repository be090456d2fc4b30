#pragma once

#include "panels/iqpreset.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Named presets of conversion settings in "settings_v1.database", with each
// preset's stamp picture as a PNG in the folder "imageStamp" beside it.
// Stamp files are named by the row id, never by the user's text, and are
// only ever read or deleted inside that folder.
class IQPresetMgr : public QObject
{
    Q_OBJECT

public:
    enum LoadStatus {
        Loaded,
        NotFound,
        Damaged,  // the row exists but its settings do not read back whole
    };

    // The process-wide store in the application-data folder; never destroyed.
    static IQPresetMgr* instance();

    // A store over its own folder and connection name, so that tests keep
    // away from the user's folders and from Qt's default connection.
    IQPresetMgr(const QString& folder, const QString& connectionName, QObject* parent = nullptr);
    ~IQPresetMgr() override;

    bool isOpen() const;
    QString databasePath() const;
    QString stampFolder() const;

    // Newest first.
    QStringList presetNames();
    // A preset whose name comes back empty was not found or did not read.
    IQPreset loadPreset(const QString& name, bool loadStampImage, LoadStatus* status = nullptr);
    bool addPreset(const QString& name, const IQConvertSettings& settings);
    bool removePreset(const QString& name);
    QList<IQPreset> allPresets(bool loadStampImage);

    bool open();
    void close();

private:
    // False when the database cannot be read or given its table (locked,
    // damaged); the store then stays closed.
    bool ensureTable();
    // The stamp file a stored path stands for, inside the stamp folder, or ""
    // when the path does not lead there.
    QString stampFile(const QString& storedPath) const;

    QString connectionName;
    QSqlDatabase database;
    QString stampDir;
};
