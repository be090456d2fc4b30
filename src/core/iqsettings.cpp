/*
 * Keeps the program's preferences in an INI file in the per-user data folder, through one object
 * made on first use and kept for the process. Folder getters fall back to a default folder when
 * the stored one is gone. Number getters fall back to a per-key default when the stored text is
 * not a number. Every setter writes and syncs at once.
 */
#include "core/iqsettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kLastOpenDir = QStringLiteral("/app/lastOpenDir");
const QString kLastStampDir = QStringLiteral("/app/lastStampDir");
const QString kLastPdfDir = QStringLiteral("/app/lastPdfDir");
const QString kLastSuperResSaveDir = QStringLiteral("/app/lastSuperResSaveDir");
const QString kLastSaveDir = QStringLiteral("/app/lastSaveDir");
const QString kShowGuide = QStringLiteral("/app/showGuide");
const QString kLanguage = QStringLiteral("/app/language");
const QString kJpegQuality = QStringLiteral("/batch/jpegquality");
const QString kWebpQuality = QStringLiteral("/batch/webpquality");
const QString kGifQuality = QStringLiteral("/batch/gifquality");
const QString kAvifQuality = QStringLiteral("/batch/avifquality");
const QString kTiffCompression = QStringLiteral("/batch/tiffcompression");
const QString kOverwrite = QStringLiteral("/batch/overwrite");
const QString kCombineAsGif = QStringLiteral("/batch/combineAsGif");
const QString kLastBatchDir = QStringLiteral("/batch/lastBatchDir");
const QString kLastBatchSuperResDir = QStringLiteral("/batch/lastBatchSuperResDir");
const QString kLastBatchRenameDir = QStringLiteral("/batch/lastBatchRenameDir");

// Created by instance() on its first call and never deleted.
IQSettings* g_instance = nullptr;
} // namespace

IQSettings::IQSettings()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath, not mkdir: on a fresh account the parent folders may be missing
    // too, and a failed creation would silently lose every later write.
    QDir().mkpath(dir);
    settings = new QSettings(dir + QLatin1Char('/') + QStringLiteral("IQSettings.ini"),
                             QSettings::IniFormat);
    // With atomic sync, Qt writes a temporary file and replaces the INI only once it is complete,
    // so an interrupted sync leaves the earlier file.
    settings->setAtomicSyncRequired(true);
}

IQSettings::~IQSettings()
{
    delete settings;
}

IQSettings* IQSettings::instance()
{
    if (!g_instance)
        g_instance = new IQSettings;
    return g_instance;
}

QString IQSettings::defaultDir()
{
    // Tries the last listed Pictures folder, then the home folder, and finally the working
    // directory.
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures.last()).exists())
        return pictures.last();
    // Pictures is often missing on Linux; the home folder always exists.
    const QString home = QDir::homePath();
    if (QDir(home).exists())
        return home;
    return QDir::currentPath();
}

QString IQSettings::fileName() const
{
    return settings->fileName();
}

QString IQSettings::folder(const QString& key) const
{
    // An empty or deleted stored folder gives the default without rewriting the key, so the stale
    // path stays in the file.
    const QString text = settings->value(key).toString();
    if (!text.isEmpty() && QDir(text).exists())
        return text;
    return defaultDir();
}

int IQSettings::number(const QString& key, int defaultValue) const
{
    bool ok = false;
    // An absent key yields defaultValue, which converts with ok set. Stored text such as "abc"
    // sets ok false and also yields the default, so jpegQuality returns 90.
    const int value = settings->value(key, defaultValue).toInt(&ok);
    // A hand-edited value that is not a number would give quality 0 and ruin
    // every output; read it as the default instead.
    return ok ? value : defaultValue;
}

void IQSettings::store(const QString& key, const QVariant& value)
{
    // Syncing after every value costs one file write per setter, but each value is written before
    // the setter returns.
    settings->setValue(key, value);
    settings->sync();
}

// Every folder getter goes through folder(), so it names a folder that exists at that moment or,
// failing that, the working directory.
QString IQSettings::lastOpenDir() const { return folder(kLastOpenDir); }
void IQSettings::setLastOpenDir(const QString& dir) { store(kLastOpenDir, dir); }
QString IQSettings::lastStampDir() const { return folder(kLastStampDir); }
void IQSettings::setLastStampDir(const QString& dir) { store(kLastStampDir, dir); }
QString IQSettings::lastPdfDir() const { return folder(kLastPdfDir); }
void IQSettings::setLastPdfDir(const QString& dir) { store(kLastPdfDir, dir); }
QString IQSettings::lastSuperResSaveDir() const { return folder(kLastSuperResSaveDir); }
void IQSettings::setLastSuperResSaveDir(const QString& dir) { store(kLastSuperResSaveDir, dir); }
QString IQSettings::lastSaveDir() const { return folder(kLastSaveDir); }
void IQSettings::setLastSaveDir(const QString& dir) { store(kLastSaveDir, dir); }
QString IQSettings::lastBatchDir() const { return folder(kLastBatchDir); }
void IQSettings::setLastBatchDir(const QString& dir) { store(kLastBatchDir, dir); }
QString IQSettings::lastBatchSuperResDir() const { return folder(kLastBatchSuperResDir); }
void IQSettings::setLastBatchSuperResDir(const QString& dir) { store(kLastBatchSuperResDir, dir); }
QString IQSettings::lastBatchRenameDir() const { return folder(kLastBatchRenameDir); }
void IQSettings::setLastBatchRenameDir(const QString& dir) { store(kLastBatchRenameDir, dir); }

// Getters and setters pair over one key each. Most values are stored as decimal text and language
// as an int; both read back through toInt.
int IQSettings::showGuide() const { return number(kShowGuide, 1); }
void IQSettings::setShowGuide(int value) { store(kShowGuide, QString::number(value, 10)); }
int IQSettings::language() const { return number(kLanguage, 0); }
void IQSettings::setLanguage(int language) { store(kLanguage, language); }
int IQSettings::jpegQuality() const { return number(kJpegQuality, 90); }
void IQSettings::setJpegQuality(int quality) { store(kJpegQuality, QString::number(quality, 10)); }
int IQSettings::webpQuality() const { return number(kWebpQuality, 90); }
void IQSettings::setWebpQuality(int quality) { store(kWebpQuality, QString::number(quality, 10)); }
int IQSettings::gifQuality() const { return number(kGifQuality, 100); }
void IQSettings::setGifQuality(int quality) { store(kGifQuality, QString::number(quality, 10)); }
int IQSettings::avifQuality() const { return number(kAvifQuality, 60); }
void IQSettings::setAvifQuality(int quality) { store(kAvifQuality, QString::number(quality, 10)); }
int IQSettings::tiffCompression() const { return number(kTiffCompression, 0); }
void IQSettings::setTiffCompression(int compression) { store(kTiffCompression, QString::number(compression, 10)); }
int IQSettings::overwrite() const { return number(kOverwrite, 1); }
void IQSettings::setOverwrite(int overwrite) { store(kOverwrite, QString::number(overwrite, 10)); }
int IQSettings::combineAsGif() const { return number(kCombineAsGif, 1); }
void IQSettings::setCombineAsGif(int combine) { store(kCombineAsGif, QString::number(combine, 10)); }
