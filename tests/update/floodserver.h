#pragma once

// An HTTPS server on 127.0.0.1 that answers each request with an endless
// chunked body, sent as fast as the client takes it. It runs as a process of
// its own (Python's ssl module), so it neither waits for the test's event
// loop nor counts in the test's memory; it reports each connection the
// client closes, with the body bytes the connection had taken by then.

#include "tests/testsupport/waitbound.h"
#include "tests/update/loopbackserver.h"

#include <QProcess>
#include <QUrl>

class FloodServer
{
public:
    FloodServer()
    {
        static const char script[] = R"(
import socket, ssl, sys
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
chunk = b"10000\r\n" + b"f" * 0x10000 + b"\r\n"
while True:
    connection, _ = server.accept()
    sent = 0
    try:
        stream = context.wrap_socket(connection, server_side=True)
        head = b""
        while b"\r\n\r\n" not in head:
            data = stream.recv(4096)
            if not data:
                raise OSError
            head += data
        stream.sendall(b"HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n")
        while True:
            stream.sendall(chunk)
            sent += 0x10000
    except (OSError, ssl.SSLError):
        pass
    print("closed", sent, flush=True)
    connection.close()
)";
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            while (process.canReadLine()) {
                const QList<QByteArray> words = process.readLine().trimmed().split(' ');
                if (words.value(0) == "closed")
                    closes << words.value(1).toLongLong();
                else
                    port = words.value(0).toUShort();
            }
        });
        process.start(QStringLiteral("python3"),
                      {QStringLiteral("-c"), QString::fromLatin1(script), fixturePath(QStringLiteral("loopback-cert.pem")),
                       fixturePath(QStringLiteral("loopback-key.pem"))});
        while (port == 0 && process.waitForReadyRead(kWaitBoundMs)) {
        }
    }

    ~FloodServer()
    {
        process.kill();
        process.waitForFinished();
    }

    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    bool isListening() const { return port != 0; }

    QUrl url(const QString& path) const
    {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port);
        url.setPath(path);
        return url;
    }

    // The connections the client has closed, and the body bytes each had
    // taken (into its buffers and the system's) by then.
    QList<qint64> closes;

private:
    QProcess process;
    quint16 port = 0;
};
