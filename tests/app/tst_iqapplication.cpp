/*
 * Exercises the single-instance mechanism by starting a helper program several times with the same
 * or a different token; only instances with equal tokens coordinate. Helper owns one such process,
 * runs it offscreen, reads the lines it prints (first with a server name, later with a number,
 * started, message) and asks it to quit when destroyed. The first instance listens on a local
 * socket; a later one connects, sends a length-prefixed init frame and exits, and each frame is
 * acknowledged with a newline. The wire test drives that socket by hand with header and sendFrame
 * to check framing, rejection of wrong init frames and of oversized lengths.
 */
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/iqapplicationprivate.h"

namespace {
struct Helper
{
    // Owned by the Helper; the destructor stops the process before it is released.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString firstLine;

    bool start(const QString& token, const QStringList& extra = {})
    {
        process->setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // offscreen lets the helper create its GUI application without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        // INSTANCE_HELPER is a macro holding the helper's path; the token is always the first
        // argument, followed by options such as secondary and notify.
        process->start(QStringLiteral(INSTANCE_HELPER), QStringList{token} + extra);
        if (!process->waitForStarted(5000))
            return false;
        return true;
    }
    QString readLine(int timeout = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        // Waits in slices until a whole line has arrived or the timeout runs out; each wait gets
        // at least 1 ms so a nearly spent budget never becomes 0. Returns whatever has arrived,
        // trimmed, which is empty if nothing came.
        while (!process->canReadLine() && timer.elapsed() < timeout)
            if (!process->waitForReadyRead(qMax(1, int(timeout - timer.elapsed()))))
                break;
        return QString::fromUtf8(process->readLine()).trimmed();
    }
    void quit()
    {
        if (process->state() == QProcess::Running) {
            // quit on standard input asks the helper to finish; one that has not ended within five
            // seconds is killed.
            process->write("quit\n");
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }
    // Runs even when a QVERIFY returns early, so no helper outlives its test function.
    ~Helper() { quit(); process->waitForFinished(2000); }
};

QString uniqueToken()
{
    // A fresh token per test keeps instances of other tests and earlier runs out of the way.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Sends a raw frame the way a later instance does and tells whether it was acknowledged.
bool sendFrame(QLocalSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    socket.flush();
    if (!socket.waitForReadyRead(1000))
        return false;
    // The acknowledgement is one newline byte; no reply within a second counts as refused.
    return socket.read(1) == "\n";
}

// QDataStream writes the quint64 big-endian, so every header is eight bytes holding the body
// length.
QByteArray header(quint64 length)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << length;
    return bytes;
}
} // namespace

class TestIQApplication : public QObject
{
    Q_OBJECT

private slots:
    void secondStartAnnouncesAndExits()
    {
        const QString token = uniqueToken();
        Helper first;
        QVERIFY(first.start(token));
        QVERIFY(first.readLine().startsWith(QStringLiteral("first ")));

        Helper second;
        QVERIFY(second.start(token));
        // The second start must end by itself, normally, with code 0 and no output, after handing
        // its start over to the first.
        QVERIFY(second.process->waitForFinished(5000));
        QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process->exitCode(), 0);
        QVERIFY(second.process->readAllStandardOutput().isEmpty());
        // The first instance reports the hand-over as started.
        QCOMPARE(first.readLine(), QStringLiteral("started"));

        // Another user data (as another user would) gives an independent first instance.
        Helper other;
        QVERIFY(other.start(uniqueToken()));
        QVERIFY(other.readLine().startsWith(QStringLiteral("first ")));
    }

    void crashedFirstInstanceDoesNotLockOut()
    {
        const QString token = uniqueToken();
        {
            Helper crashed;
            QVERIFY(crashed.start(token));
            QVERIFY(crashed.readLine().startsWith(QStringLiteral("first ")));
            ::kill(pid_t(crashed.process->processId()), SIGKILL);
            // No tear-down ran: the shared block still names the dead process.
            QVERIFY(crashed.process->waitForFinished(5000));
        }
        // The next start with the same token must notice the dead owner and become first itself.
        Helper next;
        QVERIFY(next.start(token));
        QVERIFY(next.readLine().startsWith(QStringLiteral("first ")));
    }

    // A killed first instance stays a zombie until its parent reaps it; a
    // start in that moment must not take it for a running program.
    void unreapedProcessCountsAsGone()
    {
        // The calling process is alive, so processGone must say no.
        QVERIFY(!IQApplicationPrivate::processGone(::getpid()));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child exits at once and is not reaped until the end, so it stays a zombie meanwhile.
        if (child == 0)
            ::_exit(0);
        QElapsedTimer waited;
        waited.start();
        QByteArray stat;
        do {
            QThread::msleep(10);
            QFile file(QStringLiteral("/proc/%1/stat").arg(child));
            stat = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        } while (!stat.contains(") Z") && waited.elapsed() < 5000);
        QVERIFY(stat.contains(") Z"));
        QVERIFY(IQApplicationPrivate::processGone(child));
        ::waitpid(child, nullptr, 0);
    }

    void secondariesAreNumbered()
    {
        const QString token = uniqueToken();
        Helper first;
        QVERIFY(first.start(token, {QStringLiteral("secondary"), QStringLiteral("notify")}));
        QVERIFY(first.readLine().startsWith(QStringLiteral("first ")));
        std::vector<std::unique_ptr<Helper>> later;
        // Each later instance gets the next number while the earlier ones still run: 1, 2, 3.
        for (int i = 1; i <= 3; ++i) {
            later.push_back(std::make_unique<Helper>());
            QVERIFY(later.back()->start(token, {QStringLiteral("secondary"), QStringLiteral("notify")}));
            QCOMPARE(later.back()->readLine(), QStringLiteral("later %1").arg(i));
            QCOMPARE(first.readLine(), QStringLiteral("started"));
        }
        // Clearing quits the three later helpers, yet the next one still gets 4, so numbers are
        // not reused.
        later.clear();
        Helper fourth;
        QVERIFY(fourth.start(token, {QStringLiteral("secondary")}));
        QCOMPARE(fourth.readLine(), QStringLiteral("later 4"));
    }

    void wireProtocol()
    {
        const QString token = uniqueToken();
        Helper first;
        QVERIFY(first.start(token));
        const QString line = first.readLine();
        QVERIFY(line.startsWith(QStringLiteral("first ")));
        // The line is "first " followed by the server name, six characters in.
        const QString serverName = line.mid(6);
        QCOMPARE(serverName.size(), 44);

        // The init body's size and some fixed bytes are pinned so a change to its layout is
        // caught.
        const QByteArray init = IQApplicationPrivate::initMessage(serverName, 1, 0);
        QCOMPARE(init.size(), 55);
        QCOMPARE(init.left(4), QByteArray::fromHex("0000002c"));
        QCOMPARE(init.mid(48, 5), QByteArray::fromHex("0100000000"));
        // For this 55-byte body the header is its length in eight big-endian bytes.
        QCOMPARE(header(init.size()), QByteArray::fromHex("0000000000000037"));

        {
            // A header split over two writes is acknowledged once complete.
            QLocalSocket socket;
            socket.connectToServer(serverName);
            QVERIFY(socket.waitForConnected(1000));
            // Three of the eight header bytes alone must draw no acknowledgement; the server waits
            // for the rest.
            socket.write(header(init.size()).left(3));
            socket.flush();
            QVERIFY(!socket.waitForReadyRead(200));
            QVERIFY(sendFrame(socket, header(init.size()).mid(3)));
            QVERIFY(sendFrame(socket, init));
            QCOMPARE(first.readLine(), QStringLiteral("started"));
            // After the init frame the same connection carries message frames: a 5-byte header,
            // then hello, which the first instance prints.
            QVERIFY(sendFrame(socket, header(5)));
            QVERIFY(sendFrame(socket, "hello"));
            QCOMPARE(first.readLine(), QStringLiteral("message hello"));
        }

        QByteArray badChecksum = init;
        // One body with a changed last byte and one built for a server name of 44 x characters;
        // both are wrong init frames for this server.
        badChecksum[init.size() - 1] = char(badChecksum[init.size() - 1] ^ 0x55);
        QByteArray otherName = IQApplicationPrivate::initMessage(QString(44, QLatin1Char('x')), 1, 0);
        for (const QByteArray& body : {badChecksum, otherName}) {
            QLocalSocket socket;
            socket.connectToServer(serverName);
            QVERIFY(socket.waitForConnected(1000));
            QVERIFY(sendFrame(socket, header(body.size())));
            // The header is acknowledged but neither wrong body is.
            QVERIFY(!sendFrame(socket, body));
        }

        // A peer announcing a huge body is dropped instead of being buffered.
        QLocalSocket greedy;
        greedy.connectToServer(serverName);
        QVERIFY(greedy.waitForConnected(1000));
        // A length of 2 to the 40th bytes gets no acknowledgement, and the server closes the
        // connection, which QTRY_COMPARE waits for.
        greedy.write(header(quint64(1) << 40));
        greedy.flush();
        QVERIFY(!greedy.waitForReadyRead(500));
        QTRY_COMPARE(greedy.state(), QLocalSocket::UnconnectedState);
    }

    void serverNameDependsOnUser()
    {
        // With first argument 1 the user name is part of the derived name, so alice and bob
        // differ; the 44-character name holds no slash, which a local socket would read as part of
        // a path.
        const QString a = IQApplicationPrivate::deriveServerName(1, {}, QStringLiteral("alice"));
        const QString b = IQApplicationPrivate::deriveServerName(1, {}, QStringLiteral("bob"));
        QCOMPARE(a.size(), 44);
        QVERIFY(!a.contains(QLatin1Char('/')));
        QVERIFY(a != b);
        // Without the per-user option the user name does not count.
        QCOMPARE(IQApplicationPrivate::deriveServerName(0, {}, QStringLiteral("alice")),
                 IQApplicationPrivate::deriveServerName(0, {}, QStringLiteral("bob")));
        // userName must find a name for the current user.
        QVERIFY(!IQApplicationPrivate::userName().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIQApplication)
#include "tst_iqapplication.moc"
