/*
 * Declares the private side of a single-instance scheme, in which processes share one fixed-layout
 * block through QSharedMemory and reach the first instance over a QLocalServer/QLocalSocket pair.
 * Each peer socket the server accepts gets an entry in connections, keyed by the socket. That
 * entry's stage walks through PeerStage, from an init header and body to message headers and
 * bodies. Bodies longer than kMaxInitBody or kMaxMessageBody are refused, and an idle timer drops
 * a peer that leaves a frame unfinished. The static helpers build the server name, the init
 * message and the block checksum without touching any instance state.
 */
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class IQApplication;
class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class QTimer;

// The 152-byte block that every instance of one user shares.
struct SharedInstanceBlock
{
    quint8 firstActive;
    // The explicit padding puts firstPid at offset 8 and brings the total to 1+3+4+8+128+2+6 = 152
    // bytes. Every process therefore reads each field at the same offset, which the static_assert
    // below checks.
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 firstPid;
    char firstUser[128];
    quint16 checksum;
    quint8 padding2[6];
};
static_assert(sizeof(SharedInstanceBlock) == 152, "the block layout is shared between processes");

class IQApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    // The qint8 base matches the kind parameter of initMessage and connectToFirst, so a kind can
    // be passed straight into either.
    enum ConnectionKind : qint8 {
        UnknownConnection = 0,
        AnnounceConnection = 1,
        SecondaryConnection = 2,
        MessageConnection = 3,
    };
    // The values are stored in PeerConnection::stage as a plain quint8, and readHeader receives
    // the stage that follows the header it reads.
    enum PeerStage : quint8 {
        InitHeaderStage = 0,
        InitBodyStage = 1,
        MessageHeaderStage = 2,
        MessageBodyStage = 3,
    };
    // This is the per-socket parsing state kept in connections; instanceId is the same value the
    // slots receive next to the socket.
    struct PeerConnection
    {
        quint64 msgLength = 0;
        quint32 instanceId = 0;
        quint8 stage = InitHeaderStage;
        QTimer* idleTimer = nullptr;
    };

    // Largest bodies a peer may announce; anything more is a broken or hostile peer.
    static constexpr quint64 kMaxInitBody = 1024;
    // Init bodies are capped at 1024 bytes and message bodies at 1024 * 1024 = 1048576 bytes.
    static constexpr quint64 kMaxMessageBody = 1024 * 1024;
    // A peer that leaves a frame unfinished this long is dropped.
    static constexpr int kPeerIdleTimeout = 5000;

    explicit IQApplicationPrivate(IQApplication* owner);
    ~IQApplicationPrivate() override;

    static QString userName();
    static QString deriveServerName(int options, const QStringList& hashUserData, const QString& user);
    static quint16 blockChecksum(const SharedInstanceBlock& block);
    static bool blockConsistent(const SharedInstanceBlock& block);
    static QByteArray initMessage(const QString& serverName, qint8 kind, quint32 instanceSerial);
    // A first instance recorded in the block that no longer runs this program.
    static bool processGone(qint64 pid);

    void initializeBlock();
    void startFirstInstance();
    void startSecondaryInstance(bool notify, int timeout);
    bool connectToFirst(qint8 kind, int timeout);
    bool writeConfirmedMessage(const QByteArray& body, int timeout);
    bool writeConfirmedFrame(const QByteArray& bytes, int timeout);
    void tearDown();
    SharedInstanceBlock* block() const;
    [[noreturn]] void fatal(const char* message);

    IQApplication* owner;
    QSharedMemory* memory = nullptr;
    QLocalSocket* socket = nullptr;
    QLocalServer* server = nullptr;
    quint32 instanceSerial = 0;
    QString serverName;
    int options = 0;
    QHash<QLocalSocket*, PeerConnection> connections;
    QStringList hashUserData;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket* peer, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket* peer, uint instanceId);

private:
    void readHeader(QLocalSocket* peer, quint8 nextStage);
    void readInitBody(QLocalSocket* peer);
    void armIdleTimer(QLocalSocket* peer);
};
