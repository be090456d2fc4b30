#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class Updater;

// The process-wide front of the update checker: one Updater per manifest
// address, each setting and check forwarded to the Updater filed under the
// address given, and the Updaters' signals re-emitted as its own.
class IQUpdateRegistry : public QObject
{
    Q_OBJECT

public:
    static IQUpdateRegistry* instance();
    ~IQUpdateRegistry() override;

    bool useCustomAppcast(const QString& url);
    bool notifyOnUpdate(const QString& url);
    bool notifyOnFinish(const QString& url);
    bool updateAvailable(const QString& url);
    bool downloaderEnabled(const QString& url);
    bool useCustomInstallProcedures(const QString& url);
    QString openUrl(const QString& url);
    QString changelog(const QString& url);
    QString moduleName(const QString& url);
    QString downloadUrl(const QString& url);
    QString platformKey(const QString& url);
    QString latestVersion(const QString& url);
    QString moduleVersion(const QString& url);
    QString userAgentString(const QString& url);

signals:
    void checkingFinished(QString url);
    void appcastDownloaded(QString url, QByteArray data);
    void downloadFinished(QString url, QString filepath);
    // A mandatory update was declined or could not be installed.
    void quitRequested();

public slots:
    void checkForUpdates(QString url);
    void setModuleName(QString url, QString name);
    void setModuleChannel(QString url, int channel);
    void setNotifyOnUpdate(QString url, bool notify);
    void setNotifyOnFinish(QString url, bool notify);
    void setPlatformKey(QString url, QString platform);
    void setModuleVersion(QString url, QString version);
    void setDownloaderEnabled(QString url, bool enabled);
    void setUserAgentString(QString url, QString agent);
    void setUseCustomAppcast(QString url, bool customAppcast);
    void setUseCustomInstallProcedures(QString url, bool custom);
    void setMandatoryUpdate(QString url, bool mandatory_update);
    void setDownloadDir(QString url, QString downloadDir);
    void setPublicKey(QString url, QString key);

private:
    IQUpdateRegistry() = default;
    Updater* updaterForUrl(const QString& url);
};
