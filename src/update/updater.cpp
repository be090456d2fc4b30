/*
 * Runs one update check and what follows it. checkForUpdates vets the manifest address and sends a
 * size-capped, time-limited GET. onReply follows handed-back https redirects by calling
 * checkForUpdates again, then either hands out the raw body as appcastDownloaded or parses it with
 * applyManifest and compares versions. setUpdateAvailable shows the dialogs, and acceptUpdate
 * either opens a page or passes a verifiable download to the Downloader.
 */
#include "update/updater.h"

#include "update/downloader.h"
#include "update/updatepolicy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

using updatepolicy::isHttps;
using updatepolicy::kMaxRedirects;

// Far above any real manifest, far below what would hurt.
constexpr qint64 kManifestMaxBytes = 1024 * 1024;
// Longest silence of the server, and longest whole check.
constexpr int kManifestTimeoutMs = 30 * 1000;
// The per-transfer silence limit and this overall deadline work together: a server sending one
// byte every 20 seconds never trips the 30-second timeout but is aborted at 60 seconds.
constexpr int kManifestDeadlineMs = 60 * 1000;

// Absent keys and non-string values both read as empty, so a number where text is expected leaves
// the field empty instead of being converted.
QString textOf(const QJsonObject& entry, const QString& key)
{
    const QJsonValue value = entry.value(key);
    return value.isString() ? value.toString() : QString();
}

// A whole number in the 32-bit range, else 0.
int channelOf(const QJsonObject& entry)
{
    const QJsonValue value = entry.value(QLatin1String("channel"));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Fractions and values outside int are rejected before the cast: 2.5 or 3e9 both read as
    // channel 0, the same as m_channel's initial value.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

// A whole, non-negative byte count, else -1.
qint64 sizeOf(const QJsonObject& entry)
{
    const QJsonValue value = entry.value(QLatin1String("size"));
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // 9.0e15 lies below 2^53, so every accepted value is an exact integer that fits qint64; -1,
    // also the field's initial value, marks that no size was given.
    if (number < 0 || number != std::trunc(number) || number > 9.0e15)
        return -1;
    return qint64(number);
}

// The last segment of the address's path, decoded only once cut off, so an
// encoded "/" stays inside the name (where the Downloader refuses it).
QString lastPathSegment(const QUrl& url)
{
    // Example: for the path /files/setup%2Fx.exe the cut falls after the last literal slash, so
    // the name becomes setup/x.exe rather than x.exe.
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    return QUrl::fromPercentEncoding(path.mid(path.lastIndexOf('/') + 1));
}

int versionPart(const QString& part)
{
    bool ok = false;
    // A part that is not a base-10 integer counts as 0, so 1.beta.2 compares like 1.0.2.
    const int number = part.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

// These defaults are read from QCoreApplication once, here, so later changes to the application
// name or version do not reach this Updater.
Updater::Updater(QObject* parent)
    : QObject(parent)
    , m_userAgentString(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()))
    , m_platformKey(QStringLiteral("linux"))
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
    , m_downloader(new Downloader)
    , m_manager(new QNetworkAccessManager)
{
    // The Downloader gets the same agent string; setUserAgentString keeps the two in step
    // afterwards.
    m_downloader->setUserAgentString(m_userAgentString);
    // Only https is asked for; a redirect to anything less safe fails the check.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_downloader, &Downloader::downloadFinished, this, &Updater::downloadFinished);
    connect(m_downloader, &Downloader::quitRequested, this, &Updater::quitRequested);
    connect(m_manager, &QNetworkAccessManager::finished, this, &Updater::onReply);
}

Updater::~Updater()
{
    delete m_downloader;
    delete m_manager;
}

QString Updater::url() const { return m_url; }
QString Updater::openUrl() const { return m_openUrl; }
QString Updater::changelog() const { return m_changelog; }
QString Updater::moduleName() const { return m_moduleName; }
QString Updater::platformKey() const { return m_platformKey; }
QString Updater::downloadUrl() const { return m_downloadUrl; }
QString Updater::latestVersion() const { return m_latestVersion; }
QString Updater::userAgentString() const { return m_userAgentString; }
QString Updater::moduleVersion() const { return m_moduleVersion; }
bool Updater::useCustomAppcast() const { return m_customAppcast; }
bool Updater::notifyOnUpdate() const { return m_notifyOnUpdate; }
bool Updater::notifyOnFinish() const { return m_notifyOnFinish; }
bool Updater::mandatoryUpdate() const { return m_mandatoryUpdate; }
bool Updater::updateAvailable() const { return m_updateAvailable; }
bool Updater::downloaderEnabled() const { return m_downloaderEnabled; }
bool Updater::useCustomInstallProcedures() const { return m_downloader->useCustomInstallProcedures(); }
int Updater::channel() const { return m_channel; }
QString Updater::checksum() const { return m_checksum; }
QString Updater::signature() const { return m_signature; }
qint64 Updater::downloadSize() const { return m_downloadSize; }
Downloader* Updater::downloader() const { return m_downloader; }

// Parts are compared as numbers from left to right, not as text: 1.10 beats 1.9 because 10 > 9.
bool Updater::compareVersions(const QString& x, const QString& y)
{
    const QStringList a = x.split(QLatin1Char('.'));
    const QStringList b = y.split(QLatin1Char('.'));
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int left = versionPart(a.at(i));
        const int right = versionPart(b.at(i));
        if (left != right)
            return left > right;
    }
    // When all shared parts are equal, the longer version is newer, so 1.2.0 counts as newer than
    // 1.2, while 1.2 against 1.2 is false.
    return a.size() > b.size();
}

bool Updater::applyManifest(const QByteArray& manifest)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(manifest, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return false;

    // A missing or non-array platform key, or a top-level array, yields no entries; the call still
    // returns true, and every field keeps its earlier value or default.
    const QJsonArray entries = document.object().value(m_platformKey).toArray();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // Module name and channel must both match exactly, and the loop stops at the first match,
        // so later duplicates are ignored.
        if (textOf(entry, QStringLiteral("module-name")) != m_moduleName || channelOf(entry) != m_channel)
            continue;
        m_openUrl = textOf(entry, QStringLiteral("open-url"));
        m_changelog = textOf(entry, QStringLiteral("changelog"));
        m_downloadUrl = textOf(entry, QStringLiteral("download-url"));
        m_latestVersion = textOf(entry, QStringLiteral("latest-version"));
        m_checksum = updatepolicy::sha256Hex(textOf(entry, QStringLiteral("sha256")));
        m_downloadSize = sizeOf(entry);
        const QString signature = textOf(entry, QStringLiteral("signature")).trimmed();
        // The trimmed text is kept, not the decoded bytes, and only when it decodes to exactly 64
        // bytes.
        m_signature = updatepolicy::signatureBytes(signature).isEmpty() ? QString() : signature;
        const QJsonValue mandatory = entry.value(QLatin1String("mandatory-update"));
        // An absent key keeps what setMandatoryUpdate set; a present key that is not a JSON
        // boolean turns the flag off.
        if (!mandatory.isUndefined())
            m_mandatoryUpdate = mandatory.isBool() && mandatory.toBool();
        break;
    }
    return true;
}

void Updater::checkForUpdates()
{
    const QUrl url(m_url, QUrl::TolerantMode);
    // Every check ends the same way, after the caller has returned.
    if (m_url.isEmpty() || updatepolicy::isReservedHost(url)) {
        // No update server is set: nothing is looked up or asked.
        QTimer::singleShot(0, this, &Updater::finishWithoutUpdate);
        return;
    }
    if (!isHttps(url)) {
        qDebug() << "Update check refused: the manifest address is not https:" << m_url;
        QTimer::singleShot(0, this, &Updater::refuseManifestAddress);
        return;
    }
    QNetworkRequest request(url);
    // Caps the redirects the network layer follows on its own for this request.
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // A stalled server ends the check like any network error.
    request.setTransferTimeout(kManifestTimeoutMs);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    QNetworkReply* reply = m_manager->get(request);
    // The network layer holds little more than the cap: a larger body stops
    // there rather than filling memory.
    reply->setReadBufferSize(kManifestMaxBytes + updatepolicy::kReadBufferBytes);
    // A manifest is a few kilobytes: a body larger than the cap, announced or
    // streaming, is cut off and ends the check like a network error.
    auto capBody = [reply](qint64 received, qint64 total) {
        // total is -1 while the size is unknown, so until then only the received count can trip;
        // an announced length over 1 MiB aborts before the body arrives.
        if (received > kManifestMaxBytes || total > kManifestMaxBytes)
            reply->abort();
    };
    connect(reply, &QNetworkReply::downloadProgress, reply, capBody);
    // The read buffer may hold up to 64 KiB past the cap, so the buffered bytes are checked
    // against the cap as well.
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > kManifestMaxBytes)
            reply->abort();
    });
    // A server that trickles bytes never stalls; the whole check still has an end.
    QTimer::singleShot(kManifestDeadlineMs, reply, [reply] {
        // The timer is parented to the reply, so it never fires once the reply is deleted, and a
        // reply that has already finished is left alone.
        if (reply->isRunning())
            reply->abort();
    });
}

void Updater::setUrl(QString url) { m_url = url; }
void Updater::setModuleName(QString name) { m_moduleName = name; }
void Updater::setNotifyOnUpdate(bool notify) { m_notifyOnUpdate = notify; }
void Updater::setNotifyOnFinish(bool notify) { m_notifyOnFinish = notify; }

void Updater::setUserAgentString(QString agent)
{
    m_userAgentString = agent;
    m_downloader->setUserAgentString(agent);
}

void Updater::setModuleVersion(QString version) { m_moduleVersion = version; }
void Updater::setDownloaderEnabled(bool enabled) { m_downloaderEnabled = enabled; }
void Updater::setPlatformKey(QString platformKey) { m_platformKey = platformKey; }
void Updater::setUseCustomAppcast(bool customAppcast) { m_customAppcast = customAppcast; }
void Updater::setUseCustomInstallProcedures(bool custom) { m_downloader->setUseCustomInstallProcedures(custom); }
void Updater::setMandatoryUpdate(bool mandatory_update) { m_mandatoryUpdate = mandatory_update; }
void Updater::setDownloadDir(QString downloadDir) { m_downloader->setDownloadDir(downloadDir); }
void Updater::setChannel(int channel) { m_channel = channel; }
void Updater::setPublicKey(QString key) { m_downloader->setPublicKey(key); }

void Updater::onReply(QNetworkReply* reply)
{
    // Deferred deletion keeps the reply usable for the rest of this function, and the deadline
    // timer goes away with it.
    reply->deleteLater();

    // The network layer follows https redirects itself; one it hands back is
    // followed here under the same rules.
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        const QUrl next = reply->url().resolved(target);
        // Each handed-back redirect uses up one of kMaxRedirects: the sixth in one chain, or any
        // target that is not https, ends the check.
        if (isHttps(next) && m_redirects < kMaxRedirects) {
            ++m_redirects;
            // The redirect target replaces the configured address, so later checks and every
            // signal's url argument use it.
            m_url = next.toString();
            checkForUpdates();
            return;
        }
        qDebug() << "Update check refused the redirect to" << next.toDisplayString();
        m_redirects = 0;
        finishWithoutUpdate();
        return;
    }
    m_redirects = 0;

    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Update check failed:" << reply->errorString();
        finishWithoutUpdate();
        return;
    }
    // A final size check before the body is read, separate from the aborts that ran during the
    // transfer.
    if (reply->bytesAvailable() > kManifestMaxBytes) {
        qDebug() << "Update check refused a manifest larger than" << kManifestMaxBytes << "bytes";
        finishWithoutUpdate();
        return;
    }
    const QByteArray body = reply->readAll();
    // With a custom appcast the body is handed out unparsed: there is no version comparison and no
    // dialog, and updateAvailable keeps its earlier value.
    if (m_customAppcast) {
        emit appcastDownloaded(m_url, body);
        emit checkingFinished(m_url);
        return;
    }
    if (!applyManifest(body)) {
        finishWithoutUpdate();
        return;
    }
    // If no entry matched, m_latestVersion keeps its earlier value; an empty one compares as 0, so
    // against 1.2 it reports no update.
    setUpdateAvailable(compareVersions(m_latestVersion, m_moduleVersion));
    emit checkingFinished(m_url);
}

void Updater::setUpdateAvailable(bool available)
{
    m_updateAvailable = available;

    // The box is always built but only shown in the two branches below; with both notify flags
    // off, nothing appears.
    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);

    // Either notify flag is enough to offer an available update, but only m_notifyOnFinish reports
    // that none was found.
    if (available && (m_notifyOnUpdate || m_notifyOnFinish)) {
        // Manifest texts are data, never markup.
        box.setText(QStringLiteral("<h3>%1</h3>")
                        .arg(tr("Version %1 of %2 has been released!")
                                 .arg(m_latestVersion.toHtmlEscaped(), m_moduleName.toHtmlEscaped())));
        box.setInformativeText(m_mandatoryUpdate ? tr("Would you like to download the update now? This is a "
                                                      "mandatory update, exiting now will close the application.")
                                                 : tr("Would you like to download the update now?"));
        if (!m_changelog.isEmpty())
            box.setDetailedText(m_changelog);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // exec blocks in a local event loop until the user answers, so acceptUpdate or
        // quitRequested runs before onReply emits checkingFinished.
        if (box.exec() == QMessageBox::Yes)
            acceptUpdate();
        else if (m_mandatoryUpdate)
            emit quitRequested();
    } else if (!available && m_notifyOnFinish) {
        box.setText(QStringLiteral("<h3>%1</h3>")
                        .arg(tr("Congratulations! You are running the latest version of %1")
                                 .arg(m_moduleName.toHtmlEscaped())));
        box.setInformativeText(tr("No updates are available for the moment"));
        box.setStandardButtons(QMessageBox::Close);
        box.exec();
    }
}

void Updater::acceptUpdate()
{
    if (!m_openUrl.isEmpty()) {
        openPage(m_openUrl);
        return;
    }
    // Only an installer that can be verified, and is signed with the key this
    // program trusts, is downloaded to be started; otherwise the browser
    // fetches it and nothing here runs it.
    if (m_downloaderEnabled && !m_checksum.isEmpty() && !m_signature.isEmpty() && m_downloader->hasPublicKey()) {
        // On the download path, a relative or non-https download address stops here with a warning
        // instead of going to the browser.
        const QUrl url(m_downloadUrl);
        if (!isHttps(url)) {
            qDebug() << "Update download refused: not an https address:" << m_downloadUrl;
            showRefusedAddress(tr("The update's download address is not an https address, so nothing was "
                                  "downloaded."),
                               m_downloadUrl);
            return;
        }
        m_downloader->setUrlId(m_url);
        m_downloader->setFileName(lastPathSegment(url));
        m_downloader->setMandatoryUpdate(m_mandatoryUpdate);
        m_downloader->setExpectedChecksum(m_checksum);
        m_downloader->setExpectedSize(m_downloadSize);
        m_downloader->setExpectedSignature(m_signature);
        m_downloader->startDownload(url);
        return;
    }
    // Without full verification data, or with the downloader off, the address goes to the browser,
    // still subject to openPage's https check.
    openPage(m_downloadUrl);
}

// Goes through setUpdateAvailable(false), so the up-to-date message also appears after network
// errors and refused redirects whenever m_notifyOnFinish is set.
void Updater::finishWithoutUpdate()
{
    setUpdateAvailable(false);
    emit checkingFinished(m_url);
}

void Updater::refuseManifestAddress()
{
    // Unlike a failed check, this is a setting that can never work: say so.
    m_updateAvailable = false;
    // m_updateAvailable is set directly rather than through setUpdateAvailable, so only this
    // warning is shown, never the up-to-date message.
    showRefusedAddress(tr("The update address is not an https address, so no update check is made."), m_url);
    emit checkingFinished(m_url);
}

void Updater::openPage(const QString& address)
{
    // The manifest's addresses reach the desktop's handler only as https pages.
    const QUrl url(address);
    if (!isHttps(url)) {
        qDebug() << "Update page not opened: not an https address:" << address;
        showRefusedAddress(tr("The update's address is not an https address, so it was not opened."), address);
        return;
    }
    QDesktopServices::openUrl(url);
}

void Updater::showRefusedAddress(const QString& text, const QString& address)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    // The address is the manifest's or the settings' text, shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(text + QStringLiteral("\n\n") + address);
    box.setStandardButtons(QMessageBox::Close);
    box.exec();
}
