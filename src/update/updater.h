#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class Downloader;
class QNetworkAccessManager;
class QNetworkReply;

// One update check: fetches the JSON manifest from its https address, picks
// the entry of this platform, module and channel, compares its version with
// the installed one and offers the update; a download goes to its Downloader.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject* parent = nullptr);
    ~Updater() override;

    QString url() const;
    QString openUrl() const;
    QString changelog() const;
    QString moduleName() const;
    QString platformKey() const;
    QString downloadUrl() const;
    QString latestVersion() const;
    QString userAgentString() const;
    QString moduleVersion() const;
    bool useCustomAppcast() const;
    bool notifyOnUpdate() const;
    bool notifyOnFinish() const;
    bool mandatoryUpdate() const;
    bool updateAvailable() const;
    bool downloaderEnabled() const;
    bool useCustomInstallProcedures() const;
    int channel() const;
    QString checksum() const;
    // The entry's "signature" when it is a base64 Ed25519 signature, else empty.
    QString signature() const;
    qint64 downloadSize() const;
    Downloader* downloader() const;

    // True when version x is newer than version y (dotted numbers).
    static bool compareVersions(const QString& x, const QString& y);
    // Takes the first entry of this platform, module and channel from a
    // manifest; false when the text is not JSON.
    bool applyManifest(const QByteArray& manifest);

signals:
    void checkingFinished(QString url);
    void downloadFinished(QString url, QString filepath);
    void appcastDownloaded(QString url, QByteArray data);
    // A mandatory update was declined: the application should end.
    void quitRequested();

public slots:
    void checkForUpdates();
    void setUrl(QString url);
    void setModuleName(QString name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(QString agent);
    void setModuleVersion(QString version);
    void setDownloaderEnabled(bool enabled);
    void setPlatformKey(QString platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(QString downloadDir);
    void setChannel(int channel);
    // The key installers must be signed with (the base64 line of a PEM public key).
    void setPublicKey(QString key);

private slots:
    void onReply(QNetworkReply* reply);
    void setUpdateAvailable(bool available);

private:
    void acceptUpdate();
    void finishWithoutUpdate();
    // An address that is not https ends the check with a message, as it
    // never could be used.
    void refuseManifestAddress();
    void openPage(const QString& address);
    // Tells the user that an address of the update was not used, and which.
    static void showRefusedAddress(const QString& text, const QString& address);

    QString m_url;
    QString m_userAgentString;
    bool m_customAppcast = false;
    bool m_notifyOnUpdate = true;
    bool m_notifyOnFinish = false;
    bool m_updateAvailable = false;
    bool m_downloaderEnabled = true;
    bool m_mandatoryUpdate = false;
    int m_channel = 0;
    QString m_openUrl;
    QString m_platformKey;
    QString m_changelog;
    QString m_moduleName;
    QString m_downloadUrl;
    QString m_moduleVersion;
    QString m_latestVersion;
    Downloader* m_downloader = nullptr;
    QNetworkAccessManager* m_manager = nullptr;

    QString m_checksum;
    QString m_signature;
    qint64 m_downloadSize = -1;
    int m_redirects = 0;
};
