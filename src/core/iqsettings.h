/*
 * Holds the user's preferences as one process-wide object, reached only through instance(), since
 * the constructor is private and copying is deleted. Folder getters and setters are paired per
 * dialog, and the number-valued ones cover the guide, language, per-format qualities, TIFF
 * compression, overwriting and combining as GIF. Reads go through the private folder and number
 * helpers by key, and every setter goes through store.
 */
#pragma once

#include <QString>

class QSettings;
class QVariant;

// The process-wide store of user preferences over "IQSettings.ini" in the
// application-data folder. Every setter writes through to the file at once.
class IQSettings
{
public:
    static IQSettings* instance();
    static QString defaultDir();

    QString lastOpenDir() const;
    void setLastOpenDir(const QString& dir);
    QString lastStampDir() const;
    void setLastStampDir(const QString& dir);
    QString lastPdfDir() const;
    void setLastPdfDir(const QString& dir);
    QString lastSuperResSaveDir() const;
    void setLastSuperResSaveDir(const QString& dir);
    QString lastSaveDir() const;
    void setLastSaveDir(const QString& dir);
    QString lastBatchDir() const;
    void setLastBatchDir(const QString& dir);
    QString lastBatchSuperResDir() const;
    void setLastBatchSuperResDir(const QString& dir);
    QString lastBatchRenameDir() const;
    void setLastBatchRenameDir(const QString& dir);

    // The yes-or-no choices such as overwrite are kept as ints; the batch dialog passes its bool
    // to setOverwrite, stored as 0 or 1.
    int showGuide() const;
    void setShowGuide(int value);
    int language() const;
    void setLanguage(int language);
    int jpegQuality() const;
    void setJpegQuality(int quality);
    int webpQuality() const;
    void setWebpQuality(int quality);
    int gifQuality() const;
    void setGifQuality(int quality);
    int avifQuality() const;
    void setAvifQuality(int quality);
    int tiffCompression() const;
    void setTiffCompression(int compression);
    int overwrite() const;
    void setOverwrite(int overwrite);
    int combineAsGif() const;
    void setCombineAsGif(int combine);

    // The file behind the store, for diagnostics and tests.
    QString fileName() const;

    ~IQSettings();

private:
    IQSettings();
    IQSettings(const IQSettings&) = delete;
    IQSettings& operator=(const IQSettings&) = delete;

    QString folder(const QString& key) const;
    // Shared by every int getter, each with its own default for a key not yet stored.
    int number(const QString& key, int defaultValue) const;
    void store(const QString& key, const QVariant& value);

    // Only declared above, so the header needs no QSettings include.
    QSettings* settings;
};
