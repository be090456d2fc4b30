/*
 * Fetches a signed update installer over https into a ".part" file in the updates folder, checks
 * it and then offers to start it. startDownload resets the redirect count and calls request, which
 * refuses to start without an https address, a checksum, a signature and a valid key. The reply's
 * readyRead, downloadProgress and finished signals all lead into writeFile, which appends each
 * chunk to the part file and feeds it to m_hash. finished then checks size, checksum and signature
 * before renaming the part file. openDownload checks a staged copy again before m_launcher starts
 * it. Every failure path runs clearUp, which drops m_reply, before any message box opens.
 */
#include "update/downloader.h"
#include "ui_Downloader.h"
#include "update/stagedinstaller.h"
#include "update/updatepolicy.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using updatepolicy::isHttps;
using updatepolicy::kMaxRedirects;

// The part file is only renamed to the final name (filePath) once size, checksum and signature all
// pass.
const QString partialDownloadSuffix = QStringLiteral(".part");
// Used when no name was set, or when the given name is not a plain file name (see safeFileName).
const QString kDefaultFileName = QStringLiteral("QSU_Update.bin");
const QString kUpdatesFolder = QStringLiteral("updates");
// Any longer name is replaced by the default name.
const int kMaxFileNameLength = 128;
// Far above any installer; a download of unknown size stops here.
constexpr qint64 kDefaultSizeLimit = qint64(1024) * 1024 * 1024;

// The installer starts without a shell, so nothing in its path is interpreted.
bool launchInstaller(const QString& program, const QString& workingDir)
{
    // The empty list passes no arguments; false when the process could not be started.
    return QProcess::startDetached(program, {}, workingDir);
}

// The integer part of v + 0.5, bounded so that the conversion stays defined.
qint64 nearest(double v)
{
    // NaN falls through every comparison in clamp, so it is mapped to 0 first.
    if (std::isnan(v))
        return 0;
    // Clamping to the int range keeps both this conversion and the later int() calls in
    // timeRemainingText defined. Example: 2.6 becomes 3.1 and truncates to 3; -0.7 becomes -0.2
    // and truncates toward zero to 0.
    const double bound = double(std::numeric_limits<int>::max());
    return qint64(std::clamp(v + 0.5, -bound, bound));
}

} // namespace

// By default, files go into "updates" under the application's data folder. The manager is created
// here and deleted in the destructor.
Downloader::Downloader(QWidget* parent)
    : QWidget(parent)
    , m_downloadDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                    + kUpdatesFolder)
    , m_ui(new Ui::Downloader)
    , m_manager(new QNetworkAccessManager)
    , m_sizeLimit(kDefaultSizeLimit)
    , m_launcher(launchInstaller)
{
    m_ui->setupUi(this);
    // A title bar without system buttons, so the window cannot be closed while a download runs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(QIcon());
    // The window is fixed at its layout's minimum size.
    setFixedSize(minimumSizeHint());

    // Only https is asked for; a redirect to anything less safe ends the download.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    // The Open button shows only after the install prompt has been declined.
    m_ui->openButton->setEnabled(false);
    m_ui->openButton->setVisible(false);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    connect(m_ui->openButton, &QPushButton::clicked, this, &Downloader::installUpdate);
}

// The reply is deleted before the manager that created it; m_reply may be null, and deleting null
// does nothing.
Downloader::~Downloader()
{
    delete m_reply;
    delete m_ui;
    delete m_manager;
}

// Example: "/data" becomes "/data/updates"; the path is only reset when it differs from the
// current absolute path.
void Downloader::setDownloadDir(QString downloadDir)
{
    // An empty folder would put the files in the working directory.
    if (downloadDir.isEmpty())
        return;
    const QString folder = QDir(downloadDir).filePath(kUpdatesFolder);
    if (m_downloadDir.absolutePath() != folder)
        m_downloadDir.setPath(folder);
}

bool Downloader::useCustomInstallProcedures() const
{
    return m_useCustomInstallProcedures;
}

QString Downloader::downloadDir() const
{
    return m_downloadDir.absolutePath();
}

// Stored as Latin-1 bytes, so partialIsVerified and isTheInstaller can compare it with the hex
// text of a SHA-256 result.
void Downloader::setExpectedChecksum(const QString& sha256)
{
    m_expectedChecksum = updatepolicy::sha256Hex(sha256).toLatin1();
}

void Downloader::setExpectedSize(qint64 size)
{
    m_expectedSize = size;
}

void Downloader::setExpectedSignature(const QString& base64)
{
    // An empty result makes request refuse to download.
    m_expectedSignature = updatepolicy::signatureBytes(base64);
}

void Downloader::setPublicKey(const QString& base64)
{
    // The key is invalid when the text is not a base64 Ed25519 public key; request then refuses to
    // download.
    m_publicKey = Ed25519Key::fromBase64(base64);
}

bool Downloader::hasPublicKey() const
{
    return m_publicKey.isValid();
}

void Downloader::setSizeLimit(qint64 bytes)
{
    // Zero or a negative value restores the 1 GiB default, so allowedSize is always positive when
    // nothing is declared.
    m_sizeLimit = bytes > 0 ? bytes : kDefaultSizeLimit;
}

void Downloader::setLauncher(Launcher launcher)
{
    // An empty function restores launchInstaller, so openDownload never calls an empty Launcher.
    m_launcher = launcher ? std::move(launcher) : Launcher(launchInstaller);
}

QString Downloader::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%n byte(s)", nullptr, int(bytes));
    if (bytes < 1048576)
        return tr("%1 KB").arg(bytes / 1024);
    return tr("%1 MB").arg(bytes / 1048576);
}

// Example: 9000 s is over 7200, and nearest(2.5) gives "about 3 hours"; 3000 s gives 50 minutes;
// 0.2 s rounds to 0 and is raised to 1 second. Up to two hours is shown in minutes.
QString Downloader::timeRemainingText(double seconds)
{
    if (seconds > 7200)
        return tr("about %n hour(s)", nullptr, int(nearest(seconds / 3600)));
    if (seconds > 60)
        return tr("%n minute(s)", nullptr, int(nearest(seconds / 60)));
    return tr("%n second(s)", nullptr, int(std::max<qint64>(1, nearest(seconds))));
}

// Rejects names that could leave the download folder or cannot be saved. Example: "../setup.exe"
// contains '/' and becomes the default name.
QString Downloader::safeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.size() > kMaxFileNameLength)
        return kDefaultFileName;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return kDefaultFileName;
    }
    return name;
}

void Downloader::setUrlId(QString url)
{
    m_url = url;
}

// Only this entry point resets the hop count. Each hop that finished follows calls request
// directly, so the count adds up across one chain of redirects.
void Downloader::startDownload(QUrl url)
{
    m_hops = 0;
    request(url);
}

void Downloader::setFileName(QString file)
{
    // The name is checked on the way in, so filePath and partialPath always stay inside
    // m_downloadDir.
    m_fileName = safeFileName(file);
}

void Downloader::setUserAgentString(QString agent)
{
    m_userAgentString = agent;
}

void Downloader::setUseCustomInstallProcedures(bool custom)
{
    m_useCustomInstallProcedures = custom;
}

void Downloader::setMandatoryUpdate(bool mandatory_update)
{
    m_mandatoryUpdate = mandatory_update;
}

// Ignoring the event keeps the window open when the user answers No to the cancel question.
void Downloader::closeEvent(QCloseEvent* event)
{
    // The window has no close button, but a window manager can still close it;
    // a running download is only given up through the cancel question.
    if (m_reply && m_reply->isRunning()) {
        event->ignore();
        cancelDownload();
        return;
    }
    QWidget::closeEvent(event);
}

// The three refusals only log and return. The window is not shown, and the previous reply and
// files are left untouched.
void Downloader::request(const QUrl& url)
{
    if (!isHttps(url)) {
        qDebug() << "Update download refused: not an https address:" << url.toDisplayString();
        return;
    }
    if (m_expectedChecksum.isEmpty()) {
        qDebug() << "Update download refused: no SHA-256 checksum to verify it against";
        return;
    }
    if (m_expectedSignature.isEmpty() || !m_publicKey.isValid()) {
        qDebug() << "Update download refused: no signature, or no key to verify it with";
        return;
    }

    if (m_fileName.isEmpty())
        m_fileName = kDefaultFileName;

    m_ui->progressBar->setValue(0);
    m_ui->stopButton->setText(tr("Stop"));
    m_ui->downloadLabel->setText(tr("Downloading updates"));
    m_ui->timeLabel->setText(tr("Time remaining: unknown"));
    m_ui->openButton->setEnabled(false);
    m_ui->openButton->setVisible(false);

    // The old reply must be dropped before m_reply is replaced. While still connected, its chunks
    // would be appended to the new part file and hash.
    clearUp();

    QNetworkRequest request(url);
    // Qt follows redirects itself, up to this count, under the policy set in the constructor.
    // finished follows any 3xx left over by hand, counted in m_hops.
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // HTTP/1.1, where the read buffer's limit holds the connection back: the
    // server can send no faster than the file is written.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    m_reply = m_manager->get(request);
    // The reply holds at most this many unread bytes, which bounds memory use between writeFile
    // calls.
    m_reply->setReadBufferSize(updatepolicy::kReadBufferBytes);
    // Whole seconds since the epoch, used by calculateTimeRemaining as the start of the transfer
    // rate.
    m_startTime = QDateTime::currentSecsSinceEpoch();

    if (!m_downloadDir.exists())
        m_downloadDir.mkpath(QStringLiteral("."));
    // writeFile opens the part file in append mode. A leftover from an earlier attempt would
    // otherwise sit before the new bytes and break the checksum.
    QFile::remove(filePath());
    QFile::remove(partialPath());
    StagedInstaller::removeLeftovers(m_downloadDir.absolutePath());
    // The hash, byte count and flags are reset before the signals are connected, so they describe
    // only this download's bytes.
    m_hash.reset();
    m_written = 0;
    m_writeFailed = false;
    m_verified = false;

    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Downloader::updateProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);

    // The window shows only once the request is actually running.
    showNormal();
}

// Cancellation was already handled by cancelDownload, so it returns silently. Any other network
// error ends in the failure box.
void Downloader::finished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Update download failed:" << reply->errorString();
        showFailure();
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 3xx that reaches here was not followed by Qt. It is followed by hand only to an https
    // address, and only while m_hops is below the limit.
    if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        if (isHttps(target) && m_hops < kMaxRedirects) {
            ++m_hops;
            request(target);
            return;
        }
        qDebug() << "Update download refused the redirect to" << target.toDisplayString();
        showFailure();
        return;
    }

    // Writes out the bytes the last readyRead left unread. With received and total at 0, only
    // m_written plus the bytes waiting is checked against allowedSize.
    writeFile(0, 0);
    // Both stop paths in writeFile run clearUp, which sets m_reply to null.
    if (!m_reply)
        return; // stopped: larger than declared, or not written
    // partialIsVerified reads the reply's headers, so it must run while m_reply still exists,
    // before clearUp.
    if (!partialIsVerified()) {
        qDebug() << "Update download does not match its size or checksum";
        QFile::remove(partialPath());
        showFailure();
        return;
    }
    if (!partialIsSigned()) {
        qDebug() << "Update download is not signed with the publisher's key";
        QFile::remove(partialPath());
        refuseUnsigned();
        return;
    }
    // QFile::rename does not replace an existing file, so an older installer of the same name is
    // removed first.
    QFile::remove(filePath());
    if (!QFile::rename(partialPath(), filePath())) {
        showFailure();
        return;
    }
    // From here on, openDownload may run, either from the prompt or later from the Open button.
    m_verified = true;

    emit downloadFinished(m_url, filePath());
    installUpdate();
    // clearUp runs after installUpdate, so the reply object is only released once the modal prompt
    // has closed.
    clearUp();
    // A declined prompt leaves the window with its Open button; otherwise it goes.
    if (!m_ui->openButton->isVisible())
        hide();
}

// The download is only started after its checks pass again. A staged copy is checked and launched
// instead of the file in the folder.
bool Downloader::openDownload()
{
    if (m_fileName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Cannot find downloaded update!"), QMessageBox::Close);
        return false;
    }
    if (!m_verified) {
        QMessageBox::critical(this, tr("Error"), tr("Cannot execute downloaded package!"), QMessageBox::Close);
        return false;
    }
    // What runs is a private copy, checked whole just now: the file in the
    // download folder may have been replaced since it was verified.
    StagedInstaller staged(filePath(), m_downloadDir.absolutePath(), allowedSize());
    // isTheInstaller checks size, checksum and signature against the copy's own bytes in memory,
    // which are the same bytes that will be launched.
    if (!staged.isReady() || !isTheInstaller(staged.bytes())) {
        qDebug() << "Update not started: the file no longer matches what was verified";
        refuseChanged();
        return false;
    }
    // The download folder is the installer's working directory; a launch failure leaves the staged
    // copy to be discarded.
    if (!m_launcher(staged.path(), m_downloadDir.absolutePath())) {
        QMessageBox::critical(this, tr("Error"), tr("Cannot execute downloaded package!"), QMessageBox::Close);
        return false;
    }
    // A script is read by its interpreter after the start: the copy stays.
    staged.keep();
    return true;
}

// With custom install procedures, nothing is shown here; the caller acts on downloadFinished.
void Downloader::installUpdate()
{
    if (m_useCustomInstallProcedures)
        return;

    m_ui->stopButton->setText(tr("Close"));
    m_ui->downloadLabel->setText(tr("Download complete!"));
    m_ui->timeLabel->setText(tr("The installer will open separately..."));

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setInformativeText(tr("Click \"OK\" to begin installing the update"));
    const QString text = m_mandatoryUpdate
        ? tr("In order to install the update, you may need to quit the application. This is a mandatory "
             "update, exiting now will close the application")
        : tr("In order to install the update, you may need to quit the application.");
    box.setText(QStringLiteral("<h3>%1</h3>").arg(text));

    // OK asks to quit only when the installer actually started. Cancel on a mandatory update also
    // asks to quit; otherwise the Open button is offered.
    if (box.exec() == QMessageBox::Ok) {
        if (openDownload())
            emit quitRequested();
        return;
    }
    if (m_mandatoryUpdate)
        emit quitRequested();
    m_ui->openButton->setEnabled(true);
    m_ui->openButton->setVisible(true);
    m_ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
}

// Also the slot of the Stop/Close button. Once the reply is gone or finished, it only hides the
// window, after asking to quit on a mandatory update.
void Downloader::cancelDownload()
{
    if (!m_reply || m_reply->isFinished()) {
        if (m_mandatoryUpdate)
            emit quitRequested();
        hide();
        return;
    }

    QMessageBox box;
    box.setWindowTitle(tr("Updater"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setText(m_mandatoryUpdate ? tr("Are you sure you want to cancel the download? This is a mandatory "
                                       "update, exiting now will close the application")
                                  : tr("Are you sure you want to cancel the download?"));
    // Answering No leaves the download running and the window visible.
    if (box.exec() != QMessageBox::Yes)
        return;
    hide();
    // The download may have ended while the question was open.
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
    if (m_mandatoryUpdate)
        emit quitRequested();
}

// There are three callers: onReadyRead passes -1, -1, so only the running byte count is checked;
// updateProgress passes the real counts; finished passes 0, 0. Example: the manifest says 10 MB
// and the server says 12 MB, so the allowed size is 10 MB and a total of 12 MB stops at once.
void Downloader::writeFile(qlonglong received, qlonglong total)
{
    if (!m_reply)
        return;
    // More than was declared is never what was promised, and nothing undeclared
    // may grow without end: stop before it fills the disk.
    const qint64 allowed = allowedSize();
    // The check comes before any read, so bytes past the allowed size never reach the disk.
    if (total > allowed || received > allowed || m_written + m_reply->bytesAvailable() > allowed) {
        stopOversized();
        return;
    }
    if (m_reply->bytesAvailable() <= 0)
        return;
    // The reply holds at most its small read buffer, and reads no more from
    // the connection until that is taken: a file that cannot take it ends the
    // download rather than stalling it.
    QFile file(partialPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        stopUnwritten();
        return;
    }
    const QByteArray data = m_reply->readAll();
    // A short write or a failed flush marks the download as unwritten.
    if (file.write(data) != data.size() || !file.flush())
        m_writeFailed = true;
    file.close();
    if (file.error() != QFileDevice::NoError)
        m_writeFailed = true;
    // The hash takes the bytes in the order they are appended, so it matches the part file as long
    // as every write succeeded.
    m_hash.addData(data);
    m_written += data.size();
    if (m_writeFailed)
        stopUnwritten();
}

// Example: 1536 of 2097152 bytes shows "1 KB of 2 MB".
void Downloader::calculateSizes(qlonglong received, qlonglong total)
{
    m_ui->downloadLabel->setText(tr("Downloading updates (%1 of %2)").arg(sizeText(received), sizeText(total)));
}

// Progress of a response that only redirects is skipped, so the bar does not jump back. An unknown
// total gives a busy bar: maximum 0 with no value.
void Downloader::updateProgress(qlonglong received, qlonglong total)
{
    if (m_reply && !m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isEmpty())
        return;
    m_ui->progressBar->setMinimum(0);
    if (total < 1) {
        m_ui->progressBar->setMaximum(0);
        m_ui->progressBar->setValue(-1);
        m_ui->downloadLabel->setText(tr("Downloading updates..."));
        m_ui->timeLabel->setText(tr("Time remaining: unknown"));
        writeFile(received, total);
        return;
    }
    m_ui->progressBar->setMaximum(100);
    // Example: 3145728 of 12582912 bytes gives 314572800 / 12582912 = 25 percent.
    m_ui->progressBar->setValue(int(received * 100 / total));
    calculateSizes(received, total);
    calculateTimeRemaining(received, total);
    writeFile(received, total);
}

// Within the first whole second, elapsed is 0 and the label is left as it was. Example: 2 MB in 4
// s is 0.5 MB/s, so 10 MB more takes 20 s.
void Downloader::calculateTimeRemaining(qlonglong received, qlonglong total)
{
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - m_startTime;
    if (elapsed <= 0)
        return;
    // Nothing received yet: no rate, so no estimate.
    if (received <= 0) {
        m_ui->timeLabel->setText(tr("Time remaining: unknown"));
        return;
    }
    const double rate = double(received) / double(elapsed);
    const double remaining = double(total - received) / rate;
    m_ui->timeLabel->setText(tr("Time remaining: %1").arg(timeRemainingText(remaining)));
}

void Downloader::onReadyRead()
{
    // Every chunk is written out as it comes, so the reply's buffer frees up.
    writeFile(-1, -1);
}

void Downloader::onError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error)
}

// Disconnecting first keeps the signals that abort emits away from this window. deleteLater is
// used because clearUp also runs inside the reply's own finished signal, by way of showFailure.
void Downloader::clearUp()
{
    if (!m_reply)
        return;
    disconnect(m_reply, nullptr, this, nullptr);
    // Aborted, not only closed: the connection goes now, not once the reply
    // is deleted, which waits while a message box is open.
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

// Example: a gzip body stated as 4000 bytes that unpacks to 10000 skips the length check, but the
// manifest size and checksum still apply. finished calls this only while m_reply is set.
bool Downloader::partialIsVerified() const
{
    if (m_writeFailed || m_expectedChecksum.isEmpty() || QFileInfo(partialPath()).size() != m_written)
        return false;
    // A length the server states must be what arrived, unless it describes a
    // compressed body that the network layer has unpacked.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding");
    if (length.isValid() && (encoding.isEmpty() || encoding == "identity") && length.toLongLong() != m_written)
        return false;
    if (m_expectedSize >= 0 && m_expectedSize != m_written)
        return false;
    return m_hash.result().toHex() == m_expectedChecksum;
}

// The smaller of the two declared sizes wins. Example: manifest 10 MB and header 9 MB give 9 MB;
// no manifest size (-1) and no header give -1.
qint64 Downloader::declaredSize() const
{
    qint64 declared = m_expectedSize;
    if (!m_reply)
        return declared;
    // A stated length counts unless it describes a compressed body.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding");
    if (length.isValid() && (encoding.isEmpty() || encoding == "identity")) {
        const qint64 stated = length.toLongLong();
        if (stated >= 0 && (declared < 0 || stated < declared))
            declared = stated;
    }
    return declared;
}

// Example: with nothing declared and no limit set, a download may grow to 1 GiB.
qint64 Downloader::allowedSize() const
{
    const qint64 declared = declaredSize();
    return declared >= 0 ? declared : m_sizeLimit;
}

// The file is mapped rather than read into a buffer. An empty file cannot be mapped, so the empty
// message is verified directly. The mapping ends when file closes at the end of this scope, after
// verify has returned.
bool Downloader::partialIsSigned() const
{
    QFile file(partialPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return m_publicKey.verify({}, m_expectedSignature);
    const uchar* bytes = file.map(0, size, QFileDevice::MapPrivateOption);
    return bytes && m_publicKey.verify(QByteArrayView(bytes, size), m_expectedSignature);
}

// All three checks run on the same bytes. The size must also equal m_written, the byte count of
// the download that was verified.
bool Downloader::isTheInstaller(QByteArrayView bytes) const
{
    if (bytes.size() != m_written || (m_expectedSize >= 0 && bytes.size() != m_expectedSize))
        return false;
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != m_expectedChecksum)
        return false;
    return m_publicKey.verify(bytes, m_expectedSignature);
}

// The part file is removed after clearUp, so no further chunk can be appended to it.
void Downloader::stopOversized()
{
    qDebug() << "Update download stopped: it is larger than its declared size or the limit";
    clearUp();
    QFile::remove(partialPath());
    m_written = 0;
    showFailure(tr("The download was stopped because the update is larger than expected."));
}

void Downloader::stopUnwritten()
{
    qDebug() << "Update download stopped: it could not be written to" << partialPath();
    clearUp();
    QFile::remove(partialPath());
    m_written = 0;
    showFailure();
}

// The default text is the general failure message; on a mandatory update, closing the box asks the
// application to quit.
void Downloader::showFailure(const QString& text)
{
    // Nothing more is read while the box waits for its answer.
    clearUp();
    QMessageBox::critical(this, tr("Error"), text.isEmpty() ? tr("Cannot execute downloaded package!") : text,
                          QMessageBox::Close);
    if (m_mandatoryUpdate)
        emit quitRequested();
}

// Unlike showFailure, this hides the Open button and the window, so no path leads back to the
// refused file.
void Downloader::refuseUnsigned()
{
    // A signature that fails points at a tampered server or manifest: the
    // file is gone and nothing leads the user to it again.
    clearUp();
    m_ui->openButton->setEnabled(false);
    m_ui->openButton->setVisible(false);
    QMessageBox::critical(this, tr("Error"),
                          tr("The downloaded update failed its signature check and was not kept."),
                          QMessageBox::Close);
    hide();
    if (m_mandatoryUpdate)
        emit quitRequested();
}

// With m_verified cleared, the Open button and any later openDownload refuse until a new download
// passes.
void Downloader::refuseChanged()
{
    m_verified = false;
    QFile::remove(filePath());
    m_ui->openButton->setEnabled(false);
    m_ui->openButton->setVisible(false);
    m_ui->timeLabel->clear();
    QMessageBox::critical(this, tr("Error"),
                          tr("The downloaded update has changed since it was checked, so it was not started."),
                          QMessageBox::Close);
}

// Both paths sit inside m_downloadDir; the part path adds ".part" to the same name.
QString Downloader::filePath() const
{
    return m_downloadDir.filePath(m_fileName);
}

QString Downloader::partialPath() const
{
    return m_downloadDir.filePath(m_fileName + partialDownloadSuffix);
}

// Rounds to two decimal places. Example: 1.234 gives 123.4, which rounds to 123 and becomes 1.23.
float Downloader::round(float input) const
{
    return std::round(input * 100.0f) / 100.0f;
}
