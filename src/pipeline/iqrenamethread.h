#pragma once

#include <QList>
#include <QRunnable>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "iqconvertsettings.h"
#include "renameresult.h"

// Gives a list of files new names by the rename fields of a settings record:
// renames each in its own folder (mode 0) or copies it under its new name into
// a folder (any other mode). Never replaces an existing file.
class IQRenameThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // The settings are copied: the caller may edit its record again while the
    // worker winds down after a stop.
    IQRenameThread(const QStringList& files, const IQConvertSettings* settings,
                   const QString& targetFolder, int mode);
    ~IQRenameThread() override;

    void run() override;

    // The file name a file gets for the given number, before unique-name stepping.
    static QString targetFileName(const QString& file, const IQConvertSettings& settings, int number);

signals:
    void renamesStarted(int count);
    void renaming(int index, QString file);
    void renameFinished(QList<RenameResult> resultList);

public slots:
    void stop();

private:
    QStringList files;
    IQConvertSettings settings;
    int mode;
    QString targetFolder;
    std::atomic<bool> stopRequested{false};
};
