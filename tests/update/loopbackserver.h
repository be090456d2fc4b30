#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the update tests: HTTPS with the
// self-signed fixture certificate, or plain HTTP as a downgrade target that
// must see no request. Each path answers with a canned reply.

#include <QFile>
#include <QHash>
#include <QMetaType>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

// One reply held as plain data, so it can travel through a test's data table. It has the status
// text, extra headers written in order, the body, and how the body is framed on the wire.
struct CannedReply
{
    // Each framing is built in answer(). Only ContentLength and Chunked give the client a
    // complete, well-formed body.
    enum Framing {
        ContentLength,  // a Content-Length header and the whole body
        Chunked,        // chunked transfer, no Content-Length
        Truncated,      // a Content-Length larger than the body, then close
        Stalled,        // a Content-Length, half the body, then nothing more
        Endless,        // chunked transfer of the body over and over, never ending
    };

    // Written straight after "HTTP/1.1 ", so it holds the code and the reason phrase together.
    QByteArray status = "200 OK";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Framing framing = ContentLength;

    // A 200 reply with no extra headers.
    static CannedReply ok(const QByteArray& body, Framing framing = ContentLength)
    {
        CannedReply reply;
        reply.body = body;
        reply.framing = framing;
        return reply;
    }

    // A 302 with an empty body, sent under Content-Length: 0. Its Location is the encoded absolute
    // URL, so the client alone decides whether to follow it.
    static CannedReply redirect(const QUrl& to)
    {
        CannedReply reply;
        reply.status = "302 Found";
        reply.headers.append(std::pair<QByteArray, QByteArray>("Location", to.toEncoded()));
        return reply;
    }
};

// Lets QTest::addColumn<CannedReply> and QFETCH carry replies through QVariant.
Q_DECLARE_METATYPE(CannedReply)

inline QString fixturePath(const QString& name)
{
    // UPDATE_FIXTURES_DIR is a string-literal macro joined to the slash at compile time. The name
    // is appended as given, and nothing checks that the file exists.
    return QStringLiteral(UPDATE_FIXTURES_DIR "/") + name;
}

inline QSslCertificate loopbackCertificate()
{
    QFile file(fixturePath(QStringLiteral("loopback-cert.pem")));
    // A null certificate when the PEM file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll(), QSsl::Pem) : QSslCertificate();
}

// Trusts the fixture certificate in this process only; to be called before
// any network access manager exists.
inline void trustLoopbackCertificate()
{
    // Adds to the process-wide default rather than replacing it, so the CA certificates already
    // trusted stay trusted alongside the fixture one.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(loopbackCertificate());
    QSslConfiguration::setDefaultConfiguration(config);
}

// What the loopback servers answer TLS with: the fixture certificate and key.
inline QSslConfiguration loopbackServerConfiguration()
{
    // The key is read as RSA. If its file cannot be opened, the configuration carries no private
    // key. VerifyNone means the server asks clients for no certificate.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QFile keyFile(fixturePath(QStringLiteral("loopback-key.pem")));
    if (keyFile.open(QIODevice::ReadOnly))
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    config.setLocalCertificate(loopbackCertificate());
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

class LoopbackServer
{
public:
    // Listens at once on an ephemeral port (0) of the loopback address; callers check
    // isListening(). The server is held through its QTcpServer base, so the rest of the class
    // treats TLS and plain alike.
    explicit LoopbackServer(bool tls)
        : tls(tls)
    {
        if (tls) {
            auto ssl = std::make_unique<QSslServer>();
            ssl->setSslConfiguration(loopbackServerConfiguration());
            server = std::move(ssl);
        } else {
            server = std::make_unique<QTcpServer>();
        }
        // Drains every queued connection each time the signal fires, so sockets that arrive
        // together are all accepted.
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [this] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                accept(socket);
        });
        server->listen(QHostAddress::LocalHost, 0);
    }

    bool isListening() const { return server->isListening(); }

    // The scheme follows the tls flag, and the port is whatever listen() obtained.
    QUrl url(const QString& path) const
    {
        QUrl url;
        url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(server->serverPort());
        url.setPath(path);
        return url;
    }

    // Replaces any reply already registered for the same path. Paths are matched exactly, with the
    // query cut off.
    void serve(const QString& path, const CannedReply& reply) { replies.insert(path, reply); }

    // Counts every request answered, 404s included. The path list keeps arrival order and
    // duplicates.
    int requestCount() const { return paths.size(); }
    QStringList requestedPaths() const { return paths; }
    QByteArray lastUserAgent() const { return userAgent; }

    // Endless replies whose connection the client has not yet closed.
    int endlessOpen() const
    {
        // Sockets that deleted themselves after disconnecting read as null through QPointer and
        // are not counted.
        int open = 0;
        for (const QPointer<QTcpSocket>& socket : endless)
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                ++open;
        return open;
    }

    // Ends every stalled reply by closing its connection.
    void dropStalled()
    {
        // abort() closes at once and discards unsent data. The socket's disconnected signal then
        // deletes it. Clearing the list keeps sockets from one test out of the next.
        for (const QPointer<QTcpSocket>& socket : std::as_const(stalled))
            if (socket)
                socket->abort();
        stalled.clear();
    }

private:
    void accept(QTcpSocket* socket)
    {
        // Each socket gets its own buffer, shared into the lambda so it lives as long as the
        // connection. The socket deletes itself on disconnect, which also drops the lambda and the
        // buffer.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Waits for the end of the headers, and any request body is ignored. The buffer is
            // cleared after answering, so bytes after the blank line in the same read are dropped.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            answer(socket, buffer->left(end));
            buffer->clear();
        });
    }

    // Header lines are matched case-insensitively, and the last User-Agent line wins. Every
    // request is recorded before the reply is chosen, so 404s count too.
    void answer(QTcpSocket* socket, const QByteArray& head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        // "GET /a?v=2 HTTP/1.1" gives "/a": the second word, cut at the first question mark.
        const QString path = QString::fromLatin1(requestLine.value(1)).section(QLatin1Char('?'), 0, 0);
        paths.append(path);
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                userAgent = line.mid(line.indexOf(':') + 1).trimmed();

        const auto found = replies.constFind(path);
        // An unregistered path gets a 404 with a short body. The aggregate leaves the framing at
        // ContentLength, so that body is complete.
        const CannedReply reply = found != replies.cend() ? *found : CannedReply{"404 Not Found", {}, "no such file"};

        // Connection: close on every reply, so each connection carries exactly one request.
        QByteArray out = "HTTP/1.1 " + reply.status + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        switch (reply.framing) {
        case CannedReply::ContentLength:
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
            break;
        case CannedReply::Chunked:
            out += "Transfer-Encoding: chunked\r\n\r\n";
            // Chunks of at most 1000 bytes, sizes in hex. A 5000-byte body gives five chunks
            // headed "3e8", then the zero-length chunk that ends it.
            for (qsizetype at = 0; at < reply.body.size(); at += 1000) {
                const QByteArray chunk = reply.body.mid(at, 1000);
                out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            out += "0\r\n\r\n";
            break;
        case CannedReply::Truncated:
            // Declares 1000 bytes more than it sends: a 5000-byte body goes out under
            // Content-Length: 6000, then the connection closes.
            out += "Content-Length: " + QByteArray::number(reply.body.size() + 1000) + "\r\n\r\n" + reply.body;
            break;
        case CannedReply::Stalled:
            // Declares the full length but sends half, rounded down (2500 of 5000). It keeps the
            // socket open and listed, so the client sees a transfer that neither finishes nor
            // fails until dropStalled().
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n"
                + reply.body.left(reply.body.size() / 2);
            socket->write(out);
            socket->flush();
            stalled.append(socket);
            return;
        case CannedReply::Endless:
            // Headers only. No terminating zero chunk is ever written.
            socket->write(out + "Transfer-Encoding: chunked\r\n\r\n");
            sendForever(socket, reply.body);
            return;
        }
        // disconnectFromHost() closes only after the pending bytes are written.
        socket->write(out);
        socket->disconnectFromHost();
    }

    // Keeps a little ahead of what the client reads, until it hangs up.
    void sendForever(QTcpSocket* socket, const QByteArray& body)
    {
        // Each write is one complete chunk holding the whole body, so the stream stays well formed
        // however far the client reads.
        const QByteArray chunk = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
        // Parented to the socket, so the timer goes when the socket deletes itself.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, chunk] {
            // Refills to 256 KiB queued, checked every millisecond. This keeps the client fed
            // without letting this process's write buffer grow while the client reads slowly.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
                socket->write(chunk);
        });
        timer->start(1);
        endless.append(socket);
    }

    bool tls;
    std::unique_ptr<QTcpServer> server;
    QHash<QString, CannedReply> replies;
    QStringList paths;
    QByteArray userAgent;
    // Held through QPointer, so an entry turns null once its socket deletes itself on disconnect.
    QList<QPointer<QTcpSocket>> stalled;
    QList<QPointer<QTcpSocket>> endless;
};
