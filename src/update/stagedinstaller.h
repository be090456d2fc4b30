#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A private copy of a downloaded installer, made just before it is started:
// written once into a fresh folder that only the user can enter, then made
// read-only and mapped, so the bytes that are checked are the bytes that run.
// A file swapped in the download folder afterwards changes nothing. The copy
// is removed with this object unless kept for the installer that runs from it.
class StagedInstaller
{
public:
    // Copies source into a new folder inside parentDir; not ready when the
    // source cannot be read, holds more than maxBytes, or the copy fails.
    StagedInstaller(const QString& source, const QString& parentDir, qint64 maxBytes);
    ~StagedInstaller();
    StagedInstaller(const StagedInstaller&) = delete;
    StagedInstaller& operator=(const StagedInstaller&) = delete;

    bool isReady() const;
    QString path() const;
    // The copy's bytes, as they are on disk.
    QByteArrayView bytes() const;
    // Leaves the copy in place for the installer started from it.
    void keep();

    // Removes the copies that earlier starts left behind in parentDir.
    static void removeLeftovers(const QString& parentDir);

private:
    bool copy(const QString& source, qint64 maxBytes);
    bool map();

    QTemporaryDir m_dir;
    QString m_path;
    QFile m_file;
    uchar* m_bytes = nullptr;
    qint64 m_size = 0;
    bool m_ready = false;
};
