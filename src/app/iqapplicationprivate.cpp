/*
 * Everything behind IQApplication. deriveServerName hashes the application's details into one name
 * used for both the shared-memory block and the local server. The block records whether a first
 * instance is active, its pid and user, and the count of secondaries, sealed by a checksum
 * recomputed after every change. Later instances talk to the first through length-prefixed frames,
 * each confirmed by a one-byte acknowledgement: an init message first, then any number of
 * messages. The first instance keeps a PeerConnection per socket and moves it through header and
 * body stages as data arrives.
 */
#include "app/iqapplicationprivate.h"
#include "app/iqapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {
const char kHashTag[] = "IQApplication-v1:";  // 17 bytes, the same in every instance
static_assert(sizeof(kHashTag) - 1 == 17, "the tag is part of every instance's server name");
// The byte the receiver writes back after each frame; the sender reads one byte without checking
// its value.
const char kAck = '\n';

int remaining(int limit, const QElapsedTimer& timer)
{
    // With a limit of 3000 and 3200 ms elapsed this gives 1, not -200.
    return qMax(1, int(limit - timer.elapsed()));
}
} // namespace

IQApplicationPrivate::IQApplicationPrivate(IQApplication* owner)
    : owner(owner)
{
}

IQApplicationPrivate::~IQApplicationPrivate()
{
    tearDown();
}

QString IQApplicationPrivate::userName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may report no limit (-1), hence the 16384-byte fallback; if the lookup fails or
    // gives an empty name, USER and then LOGNAME are tried, and the result can still be empty.
    QByteArray buffer(size > 0 ? int(size) : 16384, Qt::Uninitialized);
    passwd entry;
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_name && *result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

QString IQApplicationPrivate::deriveServerName(int options, const QStringList& hashUserData,
                                               const QString& user)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(kHashTag, sizeof(kHashTag) - 1));
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!hashUserData.isEmpty())
        hash.addData(hashUserData.join(QString()).toUtf8());
    if (!(options & IQApplication::ExcludeVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!(options & IQApplication::ExcludeExePath))
        hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    if (options & IQApplication::PerUser)
        hash.addData(user.toUtf8());
    // A SHA-256 digest is 32 bytes, 44 Base64 characters; '/' is replaced because a local server
    // name containing it is read as a path.
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

quint16 IQApplicationPrivate::blockChecksum(const SharedInstanceBlock& block)
{
    return qChecksum(QByteArrayView(reinterpret_cast<const char*>(&block), 144), Qt::ChecksumIso3309);
}

bool IQApplicationPrivate::blockConsistent(const SharedInstanceBlock& block)
{
    return block.checksum == blockChecksum(block);
}

bool IQApplicationPrivate::processGone(qint64 pid)
{
    if (pid <= 0)
        return true;
    // ESRCH means no such process; another error such as EPERM means one exists under another
    // user, so the checks go on.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // A dead process its parent has not reaped yet still answers kill(); its
    // state in /proc tells.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The state letter follows the last ')' and a space, because the command name inside the
        // parentheses may itself contain ')'.
        const int end = line.lastIndexOf(')');
        if (end >= 0 && end + 2 < line.size()) {
            const char state = line.at(end + 2);
            if (state == 'Z' || state == 'X')
                return true;
        }
    }
    // A reused process id: the process that runs under it is another program.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // If either link cannot be read, the process counts as alive.
    return !exe.isEmpty() && !self.isEmpty() && exe != self;
}

QByteArray IQApplicationPrivate::initMessage(const QString& serverName, qint8 kind, quint32 instanceSerial)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << serverName.toLatin1();  // 32-bit length, then the bytes
    stream << kind;
    stream << instanceSerial;
    // The trailing checksum covers every byte before it, which readInitBody checks by dropping the
    // last two bytes.
    stream << qChecksum(body, Qt::ChecksumIso3309);
    return body;
}

SharedInstanceBlock* IQApplicationPrivate::block() const
{
    return static_cast<SharedInstanceBlock*>(memory->data());
}

void IQApplicationPrivate::initializeBlock()
{
    SharedInstanceBlock* b = block();
    b->firstActive = 0;
    b->secondaryCount = 0;
    b->firstPid = -1;
    b->firstUser[0] = '\0';
    b->checksum = blockChecksum(*b);
}

void IQApplicationPrivate::fatal(const char* message)
{
    qCritical("%s", message);
    qCritical("IQApplication: %d %s", int(memory->error()), qPrintable(memory->errorString()));
    delete this;
    ::exit(1);
}

void IQApplicationPrivate::startFirstInstance()
{
    SharedInstanceBlock* b = block();
    b->firstActive = 1;
    b->firstPid = QCoreApplication::applicationPid();
    // qstrncpy always terminates, cutting a long name to the array size less one.
    qstrncpy(b->firstUser, userName().toUtf8().constData(), sizeof(b->firstUser));
    b->checksum = blockChecksum(*b);
    instanceSerial = 0;

    // Removes a socket file a crashed owner may have left, so listen does not fail on it.
    QLocalServer::removeServer(serverName);
    server = new QLocalServer;
    server->setSocketOptions((options & IQApplication::PerUser) ? QLocalServer::UserAccessOption
                                                               : QLocalServer::WorldAccessOption);
    if (!server->listen(serverName))
        qWarning("IQApplication: cannot listen on %s: %s", qPrintable(serverName),
                 qPrintable(server->errorString()));
    connect(server, &QLocalServer::newConnection, this, &IQApplicationPrivate::slotConnectionEstablished);
}

void IQApplicationPrivate::startSecondaryInstance(bool notify, int timeout)
{
    SharedInstanceBlock* b = block();
    b->secondaryCount += 1;
    b->checksum = blockChecksum(*b);
    // The first instance is serial 0; secondaries get 1, 2, … in start order, and tearDown never
    // lowers the count.
    instanceSerial = b->secondaryCount;
    if (notify)
        connectToFirst(SecondaryConnection, timeout);
}

bool IQApplicationPrivate::connectToFirst(qint8 kind, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket;
    // A socket already connected is reused, and no init message is sent again.
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;
    for (;;) {
        QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
        // Each try starts a new connection unless one is still pending, then waits only for the
        // time left; the loop ends on success or when the time-out is spent.
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(serverName, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState)
            socket->waitForConnected(remaining(timeout, timer));
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeout)
            return false;
    }
    if (timer.elapsed() >= timeout)
        return false;
    return writeConfirmedMessage(initMessage(serverName, kind, instanceSerial), remaining(timeout, timer));
}

bool IQApplicationPrivate::writeConfirmedMessage(const QByteArray& body, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << quint64(body.size());
    if (!writeConfirmedFrame(header, remaining(timeout, timer)))
        return false;
    if (timer.elapsed() >= timeout)
        return false;
    return writeConfirmedFrame(body, remaining(timeout, timer));
}

bool IQApplicationPrivate::writeConfirmedFrame(const QByteArray& bytes, int timeout)
{
    socket->write(bytes);
    socket->flush();
    // Any readable data counts as the acknowledgement; one byte of it is consumed.
    if (!socket->waitForReadyRead(timeout))
        return false;
    char ack;
    return socket->read(&ack, 1) == 1;
}

void IQApplicationPrivate::tearDown()
{
    if (socket) {
        socket->close();
        delete socket;
        socket = nullptr;
    }
    if (!memory)
        return;
    // Only the first instance clears the owner fields, which lets the next start take over. The
    // memory is deleted even if the lock fails, and nulling each pointer makes a second call
    // harmless.
    if (memory->lock()) {
        if (server) {
            server->close();
            delete server;
            server = nullptr;
            SharedInstanceBlock* b = block();
            b->firstActive = 0;
            b->firstPid = -1;
            b->firstUser[0] = '\0';
            b->checksum = blockChecksum(*b);
        }
        memory->unlock();
    }
    delete memory;
    memory = nullptr;
}

void IQApplicationPrivate::slotConnectionEstablished()
{
    QLocalSocket* peer = server->nextPendingConnection();
    if (!peer)
        return;
    PeerConnection& record = connections[peer];
    // A record already under the same pointer is replaced, its timer deleted first.
    delete record.idleTimer;
    record = PeerConnection();
    record.idleTimer = new QTimer(peer);
    record.idleTimer->setSingleShot(true);
    record.idleTimer->setInterval(kPeerIdleTimeout);
    // The timer is a child of the peer, so it goes with the socket; on expiry it aborts the
    // connection.
    connect(record.idleTimer, &QTimer::timeout, peer, &QLocalSocket::abort);

    connect(peer, &QLocalSocket::aboutToClose, this, [this, peer] {
        const auto it = connections.constFind(peer);
        if (it != connections.constEnd())
            slotClientConnectionClosed(peer, it->instanceId);
    });
    connect(peer, &QLocalSocket::disconnected, peer, &QLocalSocket::deleteLater);
    connect(peer, &QObject::destroyed, this, [this, peer] { connections.remove(peer); });
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        const auto it = connections.constFind(peer);
        if (it == connections.constEnd())
            return;
        // Each stage parses only once all its bytes have arrived and otherwise waits for the next
        // readyRead.
        switch (it->stage) {
        case InitHeaderStage: readHeader(peer, InitBodyStage); break;
        case InitBodyStage: readInitBody(peer); break;
        case MessageHeaderStage: readHeader(peer, MessageBodyStage); break;
        case MessageBodyStage: slotDataAvailable(peer, it->instanceId); break;
        }
    });
    // The idle timer runs until the init body is read, then again from each header until its body
    // arrives; between messages it is stopped, so an idle connected peer is kept.
    armIdleTimer(peer);
}

void IQApplicationPrivate::armIdleTimer(QLocalSocket* peer)
{
    const auto it = connections.constFind(peer);
    if (it != connections.constEnd() && it->idleTimer)
        it->idleTimer->start();
}

void IQApplicationPrivate::readHeader(QLocalSocket* peer, quint8 nextStage)
{
    auto it = connections.find(peer);
    if (it == connections.end() || peer->bytesAvailable() < qint64(sizeof(quint64)))
        return;
    QDataStream stream(peer);
    stream.setVersion(QDataStream::Qt_5_6);
    quint64 length = 0;
    stream >> length;
    // A length above the stage's limit aborts the peer instead of waiting for that many bytes.
    const quint64 limit = nextStage == InitBodyStage ? kMaxInitBody : kMaxMessageBody;
    if (length > limit) {
        peer->abort();
        return;
    }
    it->msgLength = length;
    it->stage = nextStage;
    armIdleTimer(peer);
    peer->write(&kAck, 1);
    // The body may already be waiting behind the header.
    if (peer->bytesAvailable() > 0)
        QMetaObject::invokeMethod(peer, "readyRead", Qt::QueuedConnection);
}

void IQApplicationPrivate::readInitBody(QLocalSocket* peer)
{
    auto it = connections.find(peer);
    if (it == connections.end() || quint64(peer->bytesAvailable()) < it->msgLength)
        return;
    const QByteArray body = peer->read(qint64(it->msgLength));
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_5_6);
    QByteArray name;
    qint8 kind = UnknownConnection;
    quint32 instanceId = 0;
    quint16 checksum = 0;
    stream >> name;
    stream >> kind;
    stream >> instanceId;
    stream >> checksum;

    const qsizetype nul = name.indexOf('\0');
    // The name is compared only up to its first NUL byte.
    const QString receivedName = QString::fromLatin1(nul >= 0 ? name.left(nul) : name);
    // All four fields must have been read, the name must equal this server's, and the checksum
    // must match; anything else aborts the peer.
    const bool valid = stream.status() == QDataStream::Ok && receivedName == serverName
        && body.size() >= 2 && checksum == qChecksum(QByteArrayView(body).chopped(2), Qt::ChecksumIso3309);
    if (!valid) {
        peer->abort();
        return;
    }
    it->instanceId = instanceId;
    it->stage = MessageHeaderStage;
    if (it->idleTimer)
        it->idleTimer->stop();
    // Whether a secondary is reported follows this first instance's NotifyOnSecondary option, not
    // the sender's.
    if (kind == AnnounceConnection
        || (kind == SecondaryConnection && (options & IQApplication::NotifyOnSecondary)))
        emit owner->instanceStarted();
    peer->write(&kAck, 1);
}

void IQApplicationPrivate::slotDataAvailable(QLocalSocket* peer, uint instanceId)
{
    auto it = connections.find(peer);
    if (it == connections.end() || quint64(peer->bytesAvailable()) < it->msgLength)
        return;
    const QByteArray message = peer->read(qint64(it->msgLength));
    // The stage is reset before the signal, so the next frame is parsed as a header.
    it->stage = MessageHeaderStage;
    if (it->idleTimer)
        it->idleTimer->stop();
    emit owner->receivedMessage(instanceId, message);
    // A slot may have closed the peer, in which case no acknowledgement is written.
    if (peer->isOpen())
        peer->write(&kAck, 1);
}

void IQApplicationPrivate::slotClientConnectionClosed(QLocalSocket* peer, uint instanceId)
{
    // slotDataAvailable delivers only when msgLength bytes are buffered; fewer stay unread.
    if (peer->bytesAvailable() > 0)
        slotDataAvailable(peer, instanceId);
}
