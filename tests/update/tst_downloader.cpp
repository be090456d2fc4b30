/*
 * Drives the Downloader window end to end against a LoopbackServer over HTTPS, and against a
 * plain-HTTP one that must never be reached. Ed25519 keys made for the run stand in for the
 * publisher and a stranger. Each test builds a fresh Downloader through prepare(), serves a
 * CannedReply, starts the download and answers modal boxes with a BoxAnswerer. It then checks the
 * box texts, the signals emitted, the launcher calls recorded in launched, and what is left in the
 * updates folder. Static helpers for size text, time text and file names are checked from data
 * tables.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/testfiles.h"
#include "tests/update/boxanswerer.h"
#include "tests/update/floodserver.h"
#include "tests/update/loopbackserver.h"
#include "tests/update/signingkey.h"
#include "update/downloader.h"

namespace {

QString sha256Of(const QByteArray& data)
{
    // Lowercase hex, the form setExpectedChecksum receives.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray installerBytes()
{
    // 5000 bytes cycling through (i * 7) % 251, so a cut, reordered or flipped byte changes the
    // checksum. 5000 is also the size the manifest rows declare.
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes.append(char(i * 7 % 251));
    return bytes;
}

// Each constant is "text|informative text" as BoxAnswerer records it. The trailing bar means the
// informative text is empty.
const QString kFailure = QStringLiteral("Cannot execute downloaded package!|");
// A download stopped at its cap says why.
const QString kTooLarge = QStringLiteral("The download was stopped because the update is larger than expected.|");
// Shown when the signature does not verify.
const QString kFailedCheck = QStringLiteral("The downloaded update failed its signature check and was not kept.|");
// Shown when the file no longer matches at the moment it would be started.
const QString kChanged =
    QStringLiteral("The downloaded update has changed since it was checked, so it was not started.|");

} // namespace

// Fixtures shared across tests live as members: the temporary folder, both servers and both keys.
// launched and opened are cleared in init(), and the downloader is rebuilt by each test and reset
// in cleanup().
class TestDownloader : public QObject
{
    Q_OBJECT

    QTranslator english;
    // Every downloader points at this folder, so its updates subfolder is the one each test
    // inspects and init() empties.
    QTemporaryDir dir;
    std::unique_ptr<LoopbackServer> https;
    std::unique_ptr<LoopbackServer> http;
    std::unique_ptr<Downloader> downloader;
    SigningKey publisher;
    // A valid key that the downloader is never given, for signatures that are well formed but made
    // with the wrong key.
    SigningKey stranger;
    QStringList launched;
    QList<QUrl> opened;

    // The downloader saves into an updates subfolder of the folder passed to setDownloadDir, as
    // preparesTheFolder checks.
    QString updatesDir() const { return dir.filePath(QStringLiteral("updates")); }

    // A downloader for setup.run in the temporary folder that expects body.
    void prepare(const QByteArray& body, bool mandatory = false)
    {
        // The URL id only identifies the download and comes back in downloadFinished. Checksum and
        // signature both cover body, so a test that wants a mismatch passes other bytes or
        // overrides one afterwards. The launcher records "program|workingDir" and reports success
        // without running anything.
        downloader = std::make_unique<Downloader>();
        downloader->setDownloadDir(dir.path());
        downloader->setUrlId(QStringLiteral("https://example.test/update.json"));
        downloader->setFileName(QStringLiteral("setup.run"));
        downloader->setExpectedChecksum(sha256Of(body));
        downloader->setPublicKey(publisher.publicKey());
        downloader->setExpectedSignature(publisher.sign(body));
        downloader->setMandatoryUpdate(mandatory);
        downloader->setLauncher([this](const QString& program, const QString& workingDir) {
            launched << program + QLatin1Char('|') + workingDir;
            return true;
        });
    }

    // Widgets are found by object name.
    QPushButton* button(const char* name) const { return downloader->findChild<QPushButton*>(name); }
    QString label(const char* name) const { return downloader->findChild<QLabel*>(name)->text(); }
    QString installerPath() const { return QDir(updatesDir()).filePath(QStringLiteral("setup.run")); }

public slots:
    // Stands in for the desktop's browser.
    void open(const QUrl& url) { opened << url; }

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's real folders. The certificate is
        // trusted before any downloader exists, and the English translator makes box texts
        // comparable as fixed strings. With this object as the https handler, a browser opening
        // shows up in opened instead.
        QStandardPaths::setTestModeEnabled(true);
        trustLoopbackCertificate();
        QVERIFY(english.load(QStringLiteral(":/update/update_en")));
        QCoreApplication::installTranslator(&english);
        QVERIFY(dir.isValid());
        QVERIFY(publisher.isValid());
        QVERIFY(stranger.isValid());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        https = std::make_unique<LoopbackServer>(true);
        http = std::make_unique<LoopbackServer>(false);
        QVERIFY(https->isListening());
        QVERIFY(http->isListening());
    }

    void init()
    {
        launched.clear();
        opened.clear();
        // Removing updates means every test starts without the previous one's files.
        QDir(updatesDir()).removeRecursively();
    }

    void cleanup()
    {
        // Stalled sockets are aborted before the downloader goes, so those connections do not stay
        // open into later tests.
        https->dropStalled();
        downloader.reset();
    }

    void cleanupTestCase()
    {
        // Checked once at the very end: no test, the refused redirect included, may have sent
        // anything to the plain server.
        QCOMPARE(http->requestCount(), 0);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one byte") << qint64(1) << "1 byte";
        QTest::newRow("bytes") << qint64(1023) << "1023 bytes";
        QTest::newRow("one KB") << qint64(1024) << "1 KB";
        QTest::newRow("received 1536") << qint64(1536) << "1 KB";
        QTest::newRow("largest KB") << qint64(1048575) << "1023 KB";
        QTest::newRow("one MB") << qint64(1048576) << "1 MB";
    }

    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(Downloader::sizeText(bytes), text);
    }

    void timeRemainingText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("7201 s") << 7201.0 << "about 2 hours";
        QTest::newRow("7200 s") << 7200.0 << "120 minutes";
        QTest::newRow("90 s") << 90.0 << "2 minutes";
        QTest::newRow("89 s") << 89.0 << "1 minute";
        QTest::newRow("61 s") << 61.0 << "1 minute";
        QTest::newRow("60 s") << 60.0 << "60 seconds";
        QTest::newRow("1.5 s") << 1.5 << "2 seconds";
        QTest::newRow("1.4 s") << 1.4 << "1 second";
        QTest::newRow("negative") << -30.0 << "1 second";
        QTest::newRow("unbounded") << std::numeric_limits<double>::infinity() << "about 2147483647 hours";
    }

    void timeRemainingText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(Downloader::timeRemainingText(seconds), text);
    }

    // Russian and Arabic take the form their grammar needs for each count.
    void pluralForms_data()
    {
        // Each language code names a translation file :/update/update_<code>. The Russian rows use
        // 2, 5 and 21 minutes, counts that take different forms.
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("ru 2 minutes") << "ru" << 120.0 << "2 минуты";
        QTest::newRow("ru 5 minutes") << "ru" << 300.0 << "5 минут";
        QTest::newRow("ru 21 minutes") << "ru" << 1260.0 << "21 минута";
        QTest::newRow("ar 2 minutes") << "ae" << 120.0 << "دقيقتان";
        QTest::newRow("ar 3 hours") << "ae" << 10800.0 << "3 ساعات تقريبًا";
    }

    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/update/update_") + language));
        QCoreApplication::installTranslator(&translator);
        const QString shown = Downloader::timeRemainingText(seconds);
        // Removed before comparing, because a failed QCOMPARE returns at once and would otherwise
        // leave this translator installed for later tests.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, text);
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "setup-1.8.run" << "setup-1.8.run";
        QTest::newRow("settings file, confined") << "IQSettings.ini" << "IQSettings.ini";
        QTest::newRow("empty") << "" << "QSU_Update.bin";
        QTest::newRow("dot") << "." << "QSU_Update.bin";
        QTest::newRow("dot dot") << ".." << "QSU_Update.bin";
        QTest::newRow("slash") << "../IQSettings.ini" << "QSU_Update.bin";
        QTest::newRow("backslash") << "..\\IQSettings.ini" << "QSU_Update.bin";
        QTest::newRow("control character") << "setup\n.run" << "QSU_Update.bin";
        QTest::newRow("128 characters") << QString(128, QLatin1Char('a')) << QString(128, QLatin1Char('a'));
        QTest::newRow("129 characters") << QString(129, QLatin1Char('a')) << "QSU_Update.bin";
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QCOMPARE(Downloader::safeFileName(name), saved);
    }

    // Each way the installer can arrive, and whether it ends up verified in
    // the updates folder with the install question, or refused with the
    // failure box and no file.
    void download_data()
    {
        QTest::addColumn<QString>("path");
        // outcome picks the checks in download(), and a size of -1 means none is declared.
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("checksumOf");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("outcome");  // complete, mismatch, too large or error
        const QByteArray body = installerBytes();
        const qint64 any = -1;
        QTest::newRow("with Content-Length") << "/a" << CannedReply::ok(body) << "body" << any << "complete";
        QTest::newRow("chunked, no Content-Length")
            << "/b" << CannedReply::ok(body, CannedReply::Chunked) << "body" << any << "complete";
        QTest::newRow("manifest size matches") << "/c" << CannedReply::ok(body) << "body" << qint64(5000) << "complete";
        // Declared 4999 for a 5000-byte body: a single byte over is already too large.
        QTest::newRow("manifest size differs") << "/d" << CannedReply::ok(body) << "body" << qint64(4999) << "too large";
        // Stopped as soon as it passes the size the manifest declared; its part is deleted.
        QTest::newRow("far beyond the manifest size")
            << "/big" << CannedReply::ok(QByteArray(8 * 1024 * 1024, 'x'), CannedReply::Chunked) << "body"
            << qint64(25) << "too large";
        // The checksum and signature cover "other", so the body fails verification.
        QTest::newRow("wrong checksum") << "/e" << CannedReply::ok(body) << "other" << any << "mismatch";
        QTest::newRow("truncated") << "/f" << CannedReply::ok(body, CannedReply::Truncated) << "body" << any << "error";
        // No reply is registered, so the server's 404 applies.
        QTest::newRow("not found") << "/missing" << CannedReply() << "body" << any << "error";
        // A 200 carrying a Location header is taken as the body. /elsewhere serves other bytes, so
        // following it would fail both the checksum and the request count.
        CannedReply withLocation = CannedReply::ok(body);
        withLocation.headers.append(std::pair<QByteArray, QByteArray>("Location", "/elsewhere"));
        QTest::newRow("200 with Location, no restart") << "/g" << withLocation << "body" << any << "complete";
        QTest::newRow("https to https, followed") << "/h" << CannedReply::redirect(https->url("/a")) << "body" << any
                                                 << "complete";
        // A redirect from https down to the plain server must be refused; cleanupTestCase confirms
        // the plain server saw nothing.
        QTest::newRow("https to http, refused") << "/i" << CannedReply::redirect(http->url("/a")) << "body" << any
                                               << "error";
    }

    void download()
    {
        // Each row serves its own path plus /a and /elsewhere as redirect targets. Cancel declines
        // the install question and Close dismisses a failure box, so every outcome ends with
        // exactly one box.
        QFETCH(QString, path);
        QFETCH(CannedReply, reply);
        QFETCH(QString, checksumOf);
        QFETCH(qint64, size);
        QFETCH(QString, outcome);
        const bool complete = outcome == QLatin1String("complete");
        const QByteArray body = installerBytes();
        if (path != QLatin1String("/missing"))
            https->serve(path, reply);
        https->serve(QStringLiteral("/a"), CannedReply::ok(body));
        https->serve(QStringLiteral("/elsewhere"), CannedReply::ok("not the installer"));
        prepare(checksumOf == QLatin1String("body") ? body : QByteArray("other"));
        downloader->setExpectedSize(size);
        QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
        // Counted from here, so requests left over from earlier rows do not count.
        const int before = https->requestCount();
        BoxAnswerer boxes({QMessageBox::Cancel, QMessageBox::Close});

        downloader->startDownload(https->url(path));
        QVERIFY(downloader->isVisible());
        // Waits until one box has been answered, for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);

        const QString file = QDir(updatesDir()).filePath(QStringLiteral("setup.run"));
        // A failed transfer leaves its partial file for the next start to remove.
        if (outcome != QLatin1String("error"))
            QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
        if (complete) {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("https://example.test/update.json"));
            QCOMPARE(finished.at(0).at(1).toString(), file);
            QCOMPARE(readFile(file), body);
            QVERIFY(boxes.texts.at(0).startsWith(QLatin1String("<h3>In order to install the update")));
            QCOMPARE(label("downloadLabel"), QStringLiteral("Download complete!"));
            QVERIFY(button("openButton")->isVisible());
            // Only /g checks the count: one request means the Location header was not followed.
            if (path == QLatin1String("/g"))
                QCOMPARE(https->requestCount() - before, 1);
        } else {
            QCOMPARE(finished.size(), 0);
            QVERIFY(!QFile::exists(file));
            // Too-large rows get their own message; every other failure gets the generic one.
            QCOMPARE(boxes.texts.at(0), outcome == QLatin1String("too large") ? kTooLarge : kFailure);
        }
        // Cancel declines, and failures never launch, so nothing is started in any row.
        QVERIFY(launched.isEmpty());
    }

    // Downloads setup.run and declines the install question, leaving the
    // window with its Open button.
    void downloadAndDecline(const QByteArray& body)
    {
        // Cancel on the install question leaves the verified file in place, for the callers to
        // open, replace or delete.
        https->serve(QStringLiteral("/setup"), CannedReply::ok(body));
        BoxAnswerer boxes({QMessageBox::Cancel});
        downloader->startDownload(https->url("/setup"));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        QVERIFY(button("openButton")->isVisible());
    }

    // OK starts the verified file and asks to quit; Cancel keeps the window
    // with its Open button, which asks again. What starts is a copy of the
    // verified bytes in a folder of its own, that nobody else can change.
    void installPrompt()
    {
        // The first box is declined, so nothing launches yet. Clicking Open then asks again, and
        // Ok starts the copy.
        const QByteArray body = installerBytes();
        prepare(body);
        QSignalSpy quit(downloader.get(), &Downloader::quitRequested);
        downloadAndDecline(body);
        QVERIFY(launched.isEmpty());
        QCOMPARE(quit.size(), 0);
        QVERIFY(downloader->isVisible());
        QCOMPARE(label("timeLabel"), QStringLiteral("Click the \"Open\" button to apply the update"));

        QByteArray started;
        QFileDevice::Permissions folder;
        QFileDevice::Permissions file;
        // At the moment of launch this overwrites the file in the updates folder with x's of the
        // same size, then reads the program it was given. started still equalling body shows the
        // launched file is a separate copy. The permissions are read here, while the copy still
        // exists.
        downloader->setLauncher([&](const QString& program, const QString& workingDir) {
            launched << program + QLatin1Char('|') + workingDir;
            // The original swapped now: the copy already checked stays what it was.
            QFile original(installerPath());
            if (original.open(QIODevice::WriteOnly))
                original.write(QByteArray(body.size(), 'x'));
            original.close();
            started = readFile(program);
            folder = QFileInfo(QFileInfo(program).path()).permissions();
            file = QFileInfo(program).permissions();
            return true;
        });
        BoxAnswerer boxes({QMessageBox::Ok});
        button("openButton")->click();
        QCOMPARE(launched.size(), 1);
        // The working folder is the updates folder itself. The program is setup.run one folder
        // deeper, in a subfolder of updates.
        const QString program = launched.at(0).section(QLatin1Char('|'), 0, 0);
        QCOMPARE(launched.at(0).section(QLatin1Char('|'), 1), QDir(updatesDir()).absolutePath());
        QCOMPARE(QFileInfo(program).fileName(), QStringLiteral("setup.run"));
        QCOMPARE(QFileInfo(QFileInfo(program).path()).path(), QDir(updatesDir()).absolutePath());
        QCOMPARE(started, body);
        // The folder must have no group or other bits. The file must also lack owner write but
        // keep owner execute.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(folder & others, QFileDevice::Permissions());
        QCOMPARE(file & (others | QFileDevice::WriteOwner), QFileDevice::Permissions());
        QVERIFY(file & QFileDevice::ExeOwner);
        QCOMPARE(quit.size(), 1);
        // One box only: the question Open asked again.
        QCOMPARE(boxes.texts.size(), 1);
    }

    // A copy that could not be started is not left behind.
    void failedStartLeavesNoCopy()
    {
        // A launcher that fails gives the install question (Ok), then the generic failure box
        // (Close). Afterwards only the downloaded file remains, with no copy folder beside it.
        const QByteArray body = installerBytes();
        prepare(body);
        downloadAndDecline(body);
        downloader->setLauncher([](const QString&, const QString&) { return false; });
        BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Close});
        button("openButton")->click();
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.at(1), kFailure);
        QCOMPARE(QDir(updatesDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"setup.run"});
    }

    // A file changed in the download folder after it was verified is not
    // started: the window says so, drops the file and offers no Open again.
    void changedAfterVerification_data()
    {
        // The empty value stands for deletion.
        QTest::addColumn<QByteArray>("replacement");  // empty: the file is deleted
        const QByteArray body = installerBytes();
        QByteArray flipped = body;
        // A single bit flipped in the middle: same size, different checksum.
        flipped[2500] = char(flipped[2500] ^ 1);
        QTest::newRow("one byte changed") << flipped;
        QTest::newRow("other program, same size") << QByteArray(body.size(), 'x');
        QTest::newRow("longer") << body + "tail";
        QTest::newRow("cut short") << body.left(100);
        QTest::newRow("deleted") << QByteArray();
    }

    void changedAfterVerification()
    {
        QFETCH(QByteArray, replacement);
        const QByteArray body = installerBytes();
        prepare(body);
        downloadAndDecline(body);
        // Removed first, so the deleted row leaves no file and the others start from a new one.
        QFile::remove(installerPath());
        if (!replacement.isEmpty())
            writeFile(installerPath(), replacement);

        BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Close});
        button("openButton")->click();
        QCOMPARE(boxes.texts.size(), 2);  // the install question, then this
        QCOMPARE(boxes.texts.at(1), kChanged);
        QVERIFY(launched.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
        QVERIFY(!button("openButton")->isVisible());
        // No copy is left behind either.
        QCOMPARE(QDir(updatesDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The signature decides: only an installer signed with the publisher's
    // key is offered for running; any other is removed with a message, and
    // nothing leads to it: no browser opens.
    void signature_data()
    {
        // A publisher-signed file is offered with Ok, so it launches at once and launched holds
        // one entry. Otherwise the failed-check box is the first box, no file or .part remains,
        // and the window is hidden.
        QTest::addColumn<QString>("signer");  // publisher, stranger or other bytes
        QTest::addColumn<bool>("offered");
        QTest::newRow("signed by the publisher") << "publisher" << true;
        QTest::newRow("signed by another key") << "stranger" << false;
        QTest::newRow("signature of other bytes") << "other bytes" << false;
    }

    void signature()
    {
        QFETCH(QString, signer);
        QFETCH(bool, offered);
        const QByteArray body = installerBytes();
        https->serve(QStringLiteral("/signed"), CannedReply::ok(body));
        prepare(body);
        // The stranger's key over the right bytes, then the publisher's key over body plus one
        // byte.
        if (signer == QLatin1String("stranger"))
            downloader->setExpectedSignature(stranger.sign(body));
        else if (signer == QLatin1String("other bytes"))
            downloader->setExpectedSignature(publisher.sign(body + "x"));
        QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
        BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Close});

        downloader->startDownload(https->url("/signed"));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        if (offered) {
            QVERIFY(boxes.texts.at(0).startsWith(QLatin1String("<h3>In order to install the update")));
            QCOMPARE(launched.size(), 1);
            QCOMPARE(finished.size(), 1);
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(boxes.texts.at(0), kFailedCheck);
            QVERIFY(launched.isEmpty());
            QCOMPARE(finished.size(), 0);
            QCOMPARE(opened, QList<QUrl>());
            QVERIFY(!QFile::exists(installerPath()));
            QVERIFY(!QFile::exists(installerPath() + QStringLiteral(".part")));
            QVERIFY(!downloader->isVisible());
        }
    }

    // A chunked download that never ends, with no size declared anywhere,
    // stops once it passes the limit; nothing of it is left on disk.
    void endlessDownloadStopsAtTheLimit()
    {
        const QByteArray body = installerBytes();
        // 16 KiB chunks repeat with no size anywhere, against a 256 KiB limit. The path wait makes
        // sure the request reached the server before the box is awaited. endlessOpen() falling to
        // 0 shows the downloader closed its end.
        https->serve(QStringLiteral("/endless"), CannedReply::ok(QByteArray(16 * 1024, 'e'), CannedReply::Endless));
        prepare(body);
        const qint64 limit = 256 * 1024;
        downloader->setSizeLimit(limit);
        QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
        BoxAnswerer boxes({QMessageBox::Close});

        downloader->startDownload(https->url("/endless"));
        QTRY_VERIFY_WITH_TIMEOUT(https->requestedPaths().endsWith(QStringLiteral("/endless")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
        QCOMPARE(boxes.texts.at(0), kTooLarge);
        QTRY_COMPARE_WITH_TIMEOUT(https->endlessOpen(), 0, 10000);
        QCOMPARE(finished.size(), 0);
        QVERIFY(launched.isEmpty());
        QCOMPARE(QDir(updatesDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A body without end, sent as fast as it is taken, while the failure box
    // stays open: the connection is closed when the download passes its cap,
    // before the box shows, and memory stays low all along.
    void endlessDownloadWithTheBoxOpen()
    {
        // The server runs in a process of its own, so it keeps sending while this process sits in
        // the box's nested loop.
        FloodServer flood;
        QVERIFY(flood.isListening());
        prepare(installerBytes());
        // 64 MiB, so the growth bound below is smaller than what passes through.
        const qint64 cap = 64 * 1024 * 1024;
        downloader->setSizeLimit(cap);

        // Looked at from inside the box's own loop, before it is answered.
        bool boxShown = false;
        bool closedWhileShown = false;
        qint64 sentWhenClosed = -1;
        MemoryPeak peak;
        qint64 grownKb = -1;
        QString text;
        int waited = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxShown = true;
            // Waits up to 500 polls of 20 ms, about 10 s, for the server to report the close.
            // After that it records what it saw anyway and clicks Close, so the test ends either
            // way.
            if (flood.closes.isEmpty() && ++waited < 500)
                return;
            closedWhileShown = !flood.closes.isEmpty();
            sentWhenClosed = flood.closes.value(0, -1);
            grownKb = peak.grown() / 1024;
            text = box->text();
            box->button(QMessageBox::Close)->click();
        });
        poll.start(20);

        // The peak is measured from just before the download starts, so growth counts only what
        // this download holds.
        QVERIFY(peak.start());
        downloader->startDownload(flood.url("/endless"));
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 120000);

        QVERIFY(boxShown);
        // chopped(1) drops the bar, because text() here is the box's main text alone.
        QCOMPARE(text, kTooLarge.chopped(1));
        QVERIFY2(closedWhileShown, "the connection was still open while the box was shown");
        // What the connection's buffers hold beyond the cap, not more.
        QVERIFY2(sentWhenClosed - cap < 24 * 1024 * 1024, qPrintable(QString::number(sentWhenClosed)));
        // The bound is below the 64 MiB that passed, so staying under it shows the body was not
        // held in memory all at once.
        QVERIFY2(grownKb < 50 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grownKb)));
        QCOMPARE(QDir(updatesDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(launched.isEmpty());
    }

    // The default launcher makes the verified file executable and starts it
    // as it is, in the updates folder.
    void launchesTheVerifiedFile()
    {
        // setLauncher({}) restores the default launcher. The script touches ran in its working
        // folder, so the file appearing in updates shows it ran there. The name with a space must
        // reach the shell as one path.
        const QByteArray script = "#!/bin/sh\ntouch ran\n";
        https->serve(QStringLiteral("/run.sh"), CannedReply::ok(script));
        prepare(script);
        downloader->setFileName(QStringLiteral("setup with space.sh"));
        downloader->setLauncher({});
        BoxAnswerer boxes({QMessageBox::Ok});
        downloader->startDownload(https->url("/run.sh"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(updatesDir()).filePath("ran")), 10000);
        QCOMPARE(boxes.texts.size(), 1);
    }

    void mandatoryFailureAsksToQuit()
    {
        // /nowhere is not registered, so it gives a 404. With the update mandatory, closing the
        // failure box emits quitRequested.
        prepare(installerBytes(), true);
        QSignalSpy quit(downloader.get(), &Downloader::quitRequested);
        BoxAnswerer boxes({QMessageBox::Close});
        downloader->startDownload(https->url("/nowhere"));
        QVERIFY(quit.wait(10000));
        QCOMPARE(boxes.texts, QStringList{kFailure});
    }

    // Stop asks first: No lets the download go on, Yes hides the window
    // without an error box.
    void stopAsksFirst_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << false;
        QTest::newRow("mandatory") << true;
    }

    void stopAsksFirst()
    {
        QFETCH(bool, mandatory);
        const QByteArray body = installerBytes();
        // Stalled keeps the transfer in progress, so Stop has something to stop. The path wait
        // makes sure the request is out before the click.
        https->serve(QStringLiteral("/slow"), CannedReply{"200 OK", {}, body, CannedReply::Stalled});
        prepare(body, mandatory);
        QSignalSpy quit(downloader.get(), &Downloader::quitRequested);
        QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
        downloader->startDownload(https->url("/slow"));
        QTRY_VERIFY_WITH_TIMEOUT(https->requestedPaths().endsWith(QStringLiteral("/slow")), 10000);

        BoxAnswerer boxes({QMessageBox::No});
        // No is answered: one box, and the window stays.
        button("stopButton")->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(downloader->isVisible());

        boxes.setAnswers({QMessageBox::Yes});
        // Closing the window goes through the same question as Stop. Yes hides it without an error
        // box, and only a mandatory update asks to quit.
        downloader->close();  // as the window manager would
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(boxes.texts.at(1).startsWith(mandatory ? QLatin1String("Are you sure you want to cancel the "
                                                                       "download? This is a mandatory update")
                                                       : QLatin1String("Are you sure you want to cancel the download?|")));
        QVERIFY(!downloader->isVisible());
        QCOMPARE(quit.size(), mandatory ? 1 : 0);
        QCOMPARE(finished.size(), 0);
    }

    // A missing folder is made, parents included; what the last download
    // left is removed first.
    void preparesTheFolder_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing folder") << false;
        QTest::newRow("earlier files") << true;
    }

    void preparesTheFolder()
    {
        QFETCH(bool, exists);
        // new/data is removed first, so the missing row starts without it. setDownloadDir appends
        // updates. startDownload itself makes the folder and removes the old setup.run and .part,
        // since the stalled reply never completes.
        const QString data = dir.filePath(QStringLiteral("new/data"));
        const QString updates = data + QStringLiteral("/updates");
        QDir(dir.filePath(QStringLiteral("new"))).removeRecursively();
        if (exists) {
            QVERIFY(QDir().mkpath(updates));
            writeFile(updates + QStringLiteral("/setup.run"), "old");
            writeFile(updates + QStringLiteral("/setup.run.part"), "old part");
        }
        https->serve(QStringLiteral("/slow"), CannedReply{"200 OK", {}, installerBytes(), CannedReply::Stalled});
        prepare(installerBytes());
        downloader->setDownloadDir(data);
        QCOMPARE(downloader->downloadDir(), updates);
        downloader->startDownload(https->url("/slow"));
        QVERIFY(QFileInfo(updates).isDir());
        QVERIFY(!QFile::exists(updates + QStringLiteral("/setup.run")));
        QVERIFY(!QFile::exists(updates + QStringLiteral("/setup.run.part")));
    }

    // Only https, and only with a checksum, a signature and a key to verify
    // against: otherwise no request goes out and no window shows.
    void refusesUnverifiableDownloads_data()
    {
        // Each row breaks one requirement. It uses http, a checksum that is absent or not 64 hex
        // digits, or a signature that is absent, not base64, or only 63 bytes where 88 characters
        // of base64 carry 64. Or the key is absent, not a key, or an RSA key.
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("checksum");
        QTest::addColumn<QString>("signature");  // "valid": the publisher's
        QTest::addColumn<QString>("key");        // "valid": the publisher's
        const QString valid = QStringLiteral("valid");
        QTest::newRow("http") << true << sha256Of("x") << valid << valid;
        QTest::newRow("no checksum") << false << QString() << valid << valid;
        QTest::newRow("malformed checksum") << false << QStringLiteral("abc") << valid << valid;
        QTest::newRow("no signature") << false << sha256Of("x") << QString() << valid;
        QTest::newRow("signature not base64") << false << sha256Of("x") << QString(88, QLatin1Char('!')) << valid;
        QTest::newRow("signature too short") << false << sha256Of("x") << QString::fromLatin1(QByteArray(63, 's').toBase64())
                                             << valid;
        QTest::newRow("no key") << false << sha256Of("x") << valid << QString();
        QTest::newRow("not a key") << false << sha256Of("x") << valid << QStringLiteral("MCowBQYDK2VwAyEA");
        // The loopback certificate's RSA key: a key, but not an Ed25519 one.
        QTest::newRow("RSA key") << false << sha256Of("x") << valid
                                 << QString::fromLatin1(loopbackCertificate().publicKey().toDer().toBase64());
    }

    void refusesUnverifiableDownloads()
    {
        QFETCH(bool, plain);
        QFETCH(QString, checksum);
        QFETCH(QString, signature);
        QFETCH(QString, key);
        // prepare() sets valid values, and the overrides below then break one of them.
        prepare("x");
        downloader->setExpectedChecksum(checksum);
        downloader->setExpectedSignature(signature == QLatin1String("valid") ? publisher.sign("x") : signature);
        downloader->setPublicKey(key == QLatin1String("valid") ? publisher.publicKey() : key);
        // Counted by path: a download an earlier test left running may still
        // reach the server now.
        const qsizetype before = https->requestedPaths().count(QStringLiteral("/x"));
        downloader->startDownload(plain ? http->url("/x") : https->url("/x"));
        QVERIFY(!downloader->isVisible());
        // A short wait gives any request that did go out time to reach the server before counting.
        QTest::qWait(100);
        QCOMPARE(https->requestedPaths().count(QStringLiteral("/x")), before);
        QCOMPARE(http->requestCount(), 0);
    }
};

QTEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
