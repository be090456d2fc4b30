#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "update/ed25519key.h"

#include <functional>

class QNetworkAccessManager;

namespace Ui {
class Downloader;
}

// The window that fetches an update installer into the download folder,
// shows progress, sizes and the time remaining, and offers to start the
// installer once its size and SHA-256 checksum match what the manifest says
// and its Ed25519 signature holds under the publisher's key. The file is
// checked again, as the copy that is then started, each time it is started.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    // Starts program (a private copy of the verified installer) in
    // workingDir; false when it could not be started.
    using Launcher = std::function<bool(const QString& program, const QString& workingDir)>;

    explicit Downloader(QWidget* parent = nullptr);
    ~Downloader() override;

    // Files go into an "updates" folder inside downloadDir, never beside the
    // settings or the preset database that live in downloadDir itself.
    void setDownloadDir(QString downloadDir);
    bool useCustomInstallProcedures() const;
    QString downloadDir() const;

    // What the finished file must be: 64 hex digits, and its size in bytes
    // (negative when the manifest gives none). Without a checksum nothing is
    // downloaded.
    void setExpectedChecksum(const QString& sha256);
    void setExpectedSize(qint64 size);
    // The installer's detached signature (base64) and the key it must hold
    // under (the base64 line of a PEM public key). Without both nothing is
    // downloaded.
    void setExpectedSignature(const QString& base64);
    void setPublicKey(const QString& base64);
    bool hasPublicKey() const;
    // The most a download may grow to when no size is declared for it.
    void setSizeLimit(qint64 bytes);
    void setLauncher(Launcher launcher);

    // Size and time texts of the window, in the current language.
    static QString sizeText(qint64 bytes);
    static QString timeRemainingText(double seconds);
    // A download's file name as it is saved: the name itself when it is a
    // plain name, otherwise the default name.
    static QString safeFileName(const QString& name);

signals:
    void downloadFinished(QString url, QString filepath);
    // A mandatory update was declined or failed: the application should end.
    void quitRequested();

public slots:
    void setUrlId(QString url);
    void startDownload(QUrl url);
    void setFileName(QString file);
    void setUserAgentString(QString agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void finished();
    bool openDownload();
    void installUpdate();
    void cancelDownload();
    void writeFile(qlonglong received, qlonglong total);
    void calculateSizes(qlonglong received, qlonglong total);
    void updateProgress(qlonglong received, qlonglong total);
    void calculateTimeRemaining(qlonglong received, qlonglong total);
    void onReadyRead();
    void onError(QNetworkReply::NetworkError error);
    void clearUp();

private:
    void request(const QUrl& url);
    bool partialIsVerified() const;
    bool partialIsSigned() const;
    // Size, checksum and signature: the bytes are the installer the manifest
    // names and its publisher signed.
    bool isTheInstaller(QByteArrayView bytes) const;
    // The smallest size declared for the download (manifest or the server's
    // length), or -1 when none is.
    qint64 declaredSize() const;
    // The most the download may hold: its declared size, else the limit.
    qint64 allowedSize() const;
    // Ends a download that has grown past its allowed size and drops its part.
    void stopOversized();
    // Ends a download whose part cannot be written, and drops the part.
    void stopUnwritten();
    // The text says what went wrong; the general failure when empty.
    void showFailure(const QString& text = QString());
    // An installer whose signature does not verify is removed and neither
    // started nor offered anywhere else.
    void refuseUnsigned();
    void refuseChanged();
    QString filePath() const;
    QString partialPath() const;
    float round(float input) const;

    QString m_url;
    qint64 m_startTime = 0;
    QDir m_downloadDir;
    QString m_fileName;
    Ui::Downloader* m_ui = nullptr;
    QNetworkReply* m_reply = nullptr;
    QString m_userAgentString;
    bool m_useCustomInstallProcedures = false;
    bool m_mandatoryUpdate = false;
    QNetworkAccessManager* m_manager = nullptr;

    QByteArray m_expectedChecksum;
    qint64 m_expectedSize = -1;
    QByteArray m_expectedSignature;
    Ed25519Key m_publicKey;
    qint64 m_sizeLimit;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_written = 0;
    bool m_writeFailed = false;
    bool m_verified = false;
    int m_hops = 0;
    Launcher m_launcher;
};
