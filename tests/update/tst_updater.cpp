/*
 * Tests the updater with Qt Test against local loopback servers: version comparison, manifest
 * parsing, the registry that keeps one Updater per address, checks with redirects, size caps and
 * chunked replies, and what each answer to the update question leads to. initTestCase starts one
 * https and one plain http LoopbackServer that every test shares, and makes this object the
 * handler for https, http and file addresses, so any address the updater opens is recorded in
 * `opened` instead of reaching a browser. updaterFor builds a configured Updater for a served
 * manifest, and check runs one check and counts checkingFinished. BoxAnswerer is given the buttons
 * to answer with, and its recorded texts are what the tests compare.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/testsupport/peakmemory.h"
#include "tests/testsupport/testfiles.h"
#include "tests/update/boxanswerer.h"
#include "tests/update/floodserver.h"
#include "tests/update/loopbackserver.h"
#include "tests/update/signingkey.h"
#include "core/iqidentity.h"
#include "update/downloader.h"
#include "update/iqupdateregistry.h"
#include "update/updater.h"

namespace {

// Module name that manifest entries, the registry defaults and the expected user agent all match
// against.
const QString kModule = QStringLiteral("Pelvora VovU");
// Set as the application version in initTestCase, so this is the version counted as installed;
// "1.8" in later manifests is newer than it.
const QString kInstalled = QStringLiteral("1.7.0.140");

// Builds a manifest entry for kModule on channel 1. Keys in extra are inserted afterwards, so they
// add fields or replace the three defaults: entry("2.0", {{"channel", 0}}) gives an entry on
// channel 0.
QJsonObject entry(const QString& version, const QJsonObject& extra = {})
{
    QJsonObject e{{"module-name", kModule}, {"channel", 1}, {"latest-version", version}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// Puts the entries under one platform key, "linux" by default, which the registry test shows is
// the key a fresh address uses.
QByteArray manifest(const QJsonArray& entries, const QString& platform = QStringLiteral("linux"))
{
    return QJsonDocument(QJsonObject{{platform, entries}}).toJson();
}

// toHex gives lowercase hex, which is the form applyManifest's "checksum" row expects back even
// when the manifest holds it in uppercase.
QString sha256Of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The box that tells an address was not used: "text|" as BoxAnswerer keeps it.
QString refusedText(const QString& message, const QString& address)
{
    // With a message M and an address A, the box text is M, a blank line, then A, and nothing
    // follows the "|", so the box has no second text.
    return message + QStringLiteral("\n\n") + address + QLatin1Char('|');
}

// Shown when the manifest address itself is refused, before any request.
const QString kNoCheck = QStringLiteral("The update address is not an https address, so no update check is made.");
// Shown when Yes would open a page or download address that is not https.
const QString kNotOpened = QStringLiteral("The update's address is not an https address, so it was not opened.");
// Shown when a signed installer's download address is not https, so the download is refused rather
// than opened.
const QString kNotDownloaded =
    QStringLiteral("The update's download address is not an https address, so nothing was downloaded.");
// Already ends in "|", since the tests compare it directly with a recorded box text.
const QString kFailedCheck = QStringLiteral("The downloaded update failed its signature check and was not kept.|");

// Sends every request of this process through a proxy while it lives, so
// that the proxy sees each host asked for, before any name is looked up.
class ProxyThrough
{
public:
    // With an HttpProxy, an https request is sent to the proxy as a CONNECT for host:443, which is
    // why the last test expects "host:443" as the requested path.
    explicit ProxyThrough(const QUrl& proxy)
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(), quint16(proxy.port())));
    }
    // Puts back NoProxy so later requests go straight to the loopback servers.
    ~ProxyThrough() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
    // Copying is removed because each copy's destructor would reset the application proxy.
    ProxyThrough(const ProxyThrough&) = delete;
    ProxyThrough& operator=(const ProxyThrough&) = delete;
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Created with true in initTestCase; every manifest and installer is served from here.
    std::unique_ptr<LoopbackServer> https;
    // Created with false; cleanupTestCase requires that it never sees a request, whatever the
    // tests point at it.
    std::unique_ptr<LoopbackServer> http;
    // Addresses handed to QDesktopServices during the current test; init empties it before each
    // one.
    QList<QUrl> opened;
    // Its public key is what updaterFor configures, so installers it signs are the ones that
    // verify.
    SigningKey publisher;
    // Signs installers that must fail the check against the publisher's key.
    SigningKey stranger;

    // An Updater set up as the main window sets one up, for a manifest
    // served at path.
    std::unique_ptr<Updater> updaterFor(const QString& path, const QByteArray& body)
    {
        // Serving happens before the Updater exists; check() serves the same path again afterwards
        // with the row's reply, and its expectations depend on that reply.
        https->serve(path, CannedReply::ok(body));
        auto updater = std::make_unique<Updater>();
        updater->setUrl(https->url(path).toString());
        updater->setModuleName(kModule);
        updater->setChannel(1);
        updater->setDownloadDir(dir.path());
        // Without this, signed installers reach the browser instead of being downloaded.
        updater->setPublicKey(publisher.publicKey());
        return updater;
    }

    // Runs one check and returns how often it finished.
    int check(Updater* updater)
    {
        // The spy must exist before checkForUpdates, or a finish signal could be missed.
        QSignalSpy finished(updater, &Updater::checkingFinished);
        updater->checkForUpdates();
        // Returns 0 on timeout; otherwise the number of finishes seen when wait returns, which
        // callers compare with 1.
        if (!finished.wait(10000))
            return 0;
        return int(finished.size());
    }

public slots:
    // Stands in for the desktop's browser.
    void open(const QUrl& url) { opened << url; }

private slots:
    // Runs once; the servers, keys and URL handlers it sets up are shared by every test that
    // follows.
    void initTestCase()
    {
        // Test mode keeps QStandardPaths, and with it the settings the last test writes, out of
        // the user's own locations.
        QStandardPaths::setTestModeEnabled(true);
        // The registry's fresh-address defaults come from these two values: module name, version
        // and the "name/version" user agent.
        QCoreApplication::setApplicationName(kModule);
        QCoreApplication::setApplicationVersion(kInstalled);
        trustLoopbackCertificate();
        // Each scheme is routed to the open slot by name, which is why open is declared as a
        // public slot.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
        QVERIFY(dir.isValid());
        QVERIFY(publisher.isValid());
        QVERIFY(stranger.isValid());
        https = std::make_unique<LoopbackServer>(true);
        http = std::make_unique<LoopbackServer>(false);
        QVERIFY(https->isListening());
        QVERIFY(http->isListening());
    }

    // Each test starts with no recorded addresses, so comparing opened with an empty list checks
    // only that test.
    void init() { opened.clear(); }

    void cleanupTestCase()
    {
        // Proves over the whole run that no redirect, page or download ever reached the plain http
        // server.
        QCOMPARE(http->requestCount(), 0);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // Rows show the comparison is numeric and part by part: "1.10" beats "1.9"; a fifth part, even
    // "0", beats four equal parts; fewer parts lose; equal is not newer; and empty,
    // letter-suffixed or "v"-prefixed versions are never newer.
    void compareVersions_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("newer");
        QTest::newRow("last part") << "1.7.0.141" << "1.7.0.140" << true;
        QTest::newRow("minor") << "1.8" << "1.7.0.140" << true;
        QTest::newRow("fewer parts") << "1.7.0" << "1.7.0.140" << false;
        QTest::newRow("more parts") << "1.7.0.140.0" << "1.7.0.140" << true;
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << true;
        QTest::newRow("itself") << "1.7.0.140" << "1.7.0.140" << false;
        QTest::newRow("older") << "1.6.9" << "1.7.0.140" << false;
        QTest::newRow("empty") << "" << "1.7.0.140" << false;
        QTest::newRow("letter suffix") << "2.0a" << "2.0" << false;
        QTest::newRow("leading v") << "v2" << "1.0" << false;
    }

    void compareVersions()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, newer);
        QCOMPARE(Updater::compareVersions(x, y), newer);
    }

    void applyManifest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("latest");
        // Every row starts from a true flag, so a row shows whether the manifest keeps it or
        // clears it.
        QTest::addColumn<bool>("mandatory");  // the Updater's flag was true before
        QTest::addColumn<QString>("checksum");
        const QString hash = sha256Of("x");
        // Only the first entry that matches module and channel counts; "3.0" after it is ignored.
        QTest::newRow("first match wins") << manifest({entry("2.0"), entry("3.0")}) << 1 << true << "2.0" << true << "";
        QTest::newRow("other module skipped")
            << manifest({QJsonObject{{"module-name", "Other"}, {"channel", 1}, {"latest-version", "9"}}, entry("2.0")})
            << 1 << true << "2.0" << true << "";
        // Rows with this entry show a channel written as text does not match channel 1 but does
        // match channel 0.
        const QJsonObject stringChannel{{"module-name", kModule}, {"channel", "1"}, {"latest-version", "9"}};
        QTest::newRow("channel as text, channel 1") << manifest({stringChannel}) << 1 << true << "" << true << "";
        QTest::newRow("channel as text, channel 0") << manifest({stringChannel}) << 0 << true << "9" << true << "";
        // A channel of 1.5 does not match channel 1.
        QTest::newRow("fractional channel")
            << manifest({QJsonObject{{"module-name", kModule}, {"channel", 1.5}, {"latest-version", "9"}}}) << 1
            << true << "" << true << "";
        // Only the "linux" key is read, so entries under another platform give no version.
        QTest::newRow("Windows entries only") << manifest({entry("2.0")}, "windows") << 1 << true << "" << true << "";
        // These two rows are still valid JSON, so applyManifest returns true, but a non-array
        // platform value or a top-level array yields no version.
        QTest::newRow("platform not an array") << QByteArray(R"({"linux": {"latest-version": "2.0"}})") << 1 << true
                                               << "" << true << "";
        QTest::newRow("top-level array") << QJsonDocument(QJsonArray{entry("2.0")}).toJson() << 1 << true << ""
                                         << true << "";
        // Unparseable or empty bodies make applyManifest return false and leave the version empty.
        QTest::newRow("malformed") << QByteArray("{\"linux\": [") << 1 << false << "" << true << "";
        QTest::newRow("empty") << QByteArray() << 1 << false << "" << true << "";
        QTest::newRow("mandatory absent keeps the flag") << manifest({entry("2.0")}) << 1 << true << "2.0" << true
                                                         << "";
        // A present but non-boolean "mandatory-update" clears the flag, while an absent one keeps
        // it.
        QTest::newRow("mandatory not a boolean")
            << manifest({entry("2.0", {{"mandatory-update", "yes"}})}) << 1 << true << "2.0" << false << "";
        // The uppercase hex checksum is stored as the lowercase hash; the next row shows 63
        // characters are dropped entirely.
        QTest::newRow("checksum") << manifest({entry("2.0", {{"sha256", hash.toUpper()}})}) << 1 << true << "2.0"
                                  << true << hash;
        QTest::newRow("checksum too short") << manifest({entry("2.0", {{"sha256", hash.left(63)}})}) << 1 << true
                                            << "2.0" << true << "";
    }

    void applyManifest()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, channel);
        QFETCH(bool, json);
        QFETCH(QString, latest);
        QFETCH(bool, mandatory);
        QFETCH(QString, checksum);
        Updater updater;
        updater.setModuleName(kModule);
        updater.setChannel(channel);
        // Set before applying so the mandatory column can show the manifest's effect.
        updater.setMandatoryUpdate(true);
        QCOMPARE(updater.applyManifest(body), json);
        QCOMPARE(updater.latestVersion(), latest);
        QCOMPARE(updater.mandatoryUpdate(), mandatory);
        QCOMPARE(updater.checksum(), checksum);
    }

    // One Updater per address, compared exactly; any call registers one.
    void registryFilesUpdatersByAddress()
    {
        // instance() returns the same object each call, so the state set here is seen by the last
        // test too.
        IQUpdateRegistry* registry = IQUpdateRegistry::instance();
        QCOMPARE(IQUpdateRegistry::instance(), registry);
        const QString url = QStringLiteral("https://127.0.0.1:1/Update.json");
        registry->setModuleName(url, QStringLiteral("First"));
        // A second set on the same address replaces the first rather than adding an Updater.
        registry->setModuleName(url, QStringLiteral("Second"));
        QCOMPARE(registry->moduleName(url), QStringLiteral("Second"));
        // The lowercased address is another key, so it gets a fresh Updater whose module name
        // defaults to the application name.
        QCOMPARE(registry->moduleName(url.toLower()), kModule);

        const QString fresh = QStringLiteral("https://127.0.0.1:1/fresh.json");
        // Defaults of an address never configured: "linux" platform, installed version,
        // "name/version" agent, notify on update but not on finish, downloader enabled.
        QCOMPARE(registry->platformKey(fresh), QStringLiteral("linux"));
        QCOMPARE(registry->moduleVersion(fresh), kInstalled);
        QCOMPARE(registry->userAgentString(fresh), QStringLiteral("Pelvora VovU/1.7.0.140"));
        QVERIFY(registry->notifyOnUpdate(fresh));
        QVERIFY(!registry->notifyOnFinish(fresh));
        QVERIFY(registry->downloaderEnabled(fresh));
        registry->setPlatformKey(fresh, QStringLiteral("other"));
        QCOMPARE(registry->platformKey(fresh), QStringLiteral("other"));
    }

    // The registry passes its Updaters' signals on with their arguments.
    void registryRelaysSignals()
    {
        IQUpdateRegistry* registry = IQUpdateRegistry::instance();
        // Mandatory, so answering No must emit quitRequested through the registry.
        const QByteArray body = manifest({entry("2.0", {{"mandatory-update", true}})});
        https->serve(QStringLiteral("/relay.json"), CannedReply::ok(body));
        const QString url = https->url("/relay.json").toString();
        registry->setModuleName(url, kModule);
        registry->setModuleChannel(url, 1);
        registry->setDownloadDir(url, dir.path());
        QSignalSpy finished(registry, &IQUpdateRegistry::checkingFinished);
        QSignalSpy quit(registry, &IQUpdateRegistry::quitRequested);
        QSignalSpy appcast(registry, &IQUpdateRegistry::appcastDownloaded);
        // Only one answer is given; the second check below must not show a question box.
        BoxAnswerer boxes({QMessageBox::No});

        registry->checkForUpdates(url);
        QVERIFY(finished.wait(10000));
        // The relayed signal carries the address of the Updater that finished.
        QCOMPARE(finished.at(0).at(0).toString(), url);
        QCOMPARE(quit.size(), 1);
        QVERIFY(registry->updateAvailable(url));

        // With a custom appcast the second check hands over the raw body instead of asking:
        // appcastDownloaded carries address and body, and the box count stays 1.
        registry->setUseCustomAppcast(url, true);
        registry->checkForUpdates(url);
        QVERIFY(finished.wait(10000));
        QCOMPARE(appcast.size(), 1);
        QCOMPARE(appcast.at(0).at(0).toString(), url);
        QCOMPARE(appcast.at(0).at(1).toByteArray(), body);
        QCOMPARE(boxes.texts.size(), 1);
    }

    // Every outcome of a check against the loopback server: the box shows
    // only for a newer version, and each check finishes exactly once.
    void check_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("available");
        // "1.8" is newer than kInstalled, so rows serving this body in full must report an update.
        const QByteArray newer = manifest({entry("1.8")});
        QTest::newRow("newer") << "/newer.json" << CannedReply::ok(newer) << true;
        QTest::newRow("same") << "/same.json" << CannedReply::ok(manifest({entry(kInstalled)})) << false;
        QTest::newRow("older") << "/older.json" << CannedReply::ok(manifest({entry("1.6")})) << false;
        QTest::newRow("missing platform") << "/windows.json" << CannedReply::ok(manifest({entry("1.8")}, "windows"))
                                          << false;
        QTest::newRow("malformed JSON") << "/bad.json" << CannedReply::ok("{\"linux\": [{") << false;
        // A 404 reply finishes the check with no update.
        QTest::newRow("not found") << "/missing.json" << CannedReply{"404 Not Found", {}, "gone"} << false;
        QTest::newRow("chunked") << "/chunked.json" << CannedReply::ok(newer, CannedReply::Chunked) << true;
        // A chunked body that arrives whole is accepted; a truncated one is not.
        QTest::newRow("truncated") << "/truncated.json" << CannedReply::ok(newer, CannedReply::Truncated) << false;
        // The redirect target is served in check() before each row runs.
        QTest::newRow("https to https") << "/moved.json" << CannedReply::redirect(https->url("/target.json")) << true;
        // A redirect to plain http is not followed, and cleanupTestCase confirms the http server
        // got nothing.
        QTest::newRow("https to http") << "/down.json" << CannedReply::redirect(http->url("/target.json")) << false;
        // A manifest past the 1 MB cap counts as a network error, however valid.
        QByteArray huge = newer;
        // Spaces inserted after the opening brace keep the JSON valid while making the body 2 MB,
        // above the 1,048,576-byte cap.
        huge.insert(1, QByteArray(2 * 1024 * 1024, ' '));
        QTest::newRow("over the cap") << "/huge.json" << CannedReply::ok(huge) << false;
        QTest::newRow("over the cap, chunked") << "/hugechunked.json" << CannedReply::ok(huge, CannedReply::Chunked)
                                               << false;
        QByteArray justOver = newer;
        // Total size is newer.size() + 1,048,576 + 1 − newer.size() = 1,048,577 bytes, one over
        // the cap.
        justOver.insert(1, QByteArray(1024 * 1024 + 1 - newer.size(), ' '));
        QTest::newRow("a byte over the cap") << "/justover.json" << CannedReply::ok(justOver) << false;
        QTest::newRow("a byte over the cap, chunked")
            << "/justoverchunked.json" << CannedReply::ok(justOver, CannedReply::Chunked) << false;
        QByteArray atCap = newer;
        // Total size is exactly 1,048,576 bytes; sent chunked, it is still accepted as an update.
        atCap.insert(1, QByteArray(1024 * 1024 - newer.size(), ' '));
        QTest::newRow("at the cap, chunked") << "/atcap.json" << CannedReply::ok(atCap, CannedReply::Chunked) << true;
    }

    void check()
    {
        QFETCH(QString, path);
        QFETCH(CannedReply, reply);
        QFETCH(bool, available);
        // Target for the "https to https" redirect row, served for every row so the redirect has
        // somewhere to go.
        https->serve(QStringLiteral("/target.json"), CannedReply::ok(manifest({entry("1.8")})));
        // The empty body is replaced by the row's reply on the next lines.
        auto updater = updaterFor(path, {});
        https->serve(path, reply);
        BoxAnswerer boxes({QMessageBox::No});

        QCOMPARE(check(updater.get()), 1);
        QCOMPARE(updater->updateAvailable(), available);
        // Every check sends the "name/version" user agent derived from the application name and
        // version.
        QCOMPARE(https->lastUserAgent(), QByteArray("Pelvora VovU/1.7.0.140"));
        // The question's heading and its second text are joined by "|" as BoxAnswerer records
        // them.
        if (available) {
            QCOMPARE(boxes.texts, QStringList{"<h3>Version 1.8 of Pelvora VovU has been released!</h3>|"
                                              "Would you like to download the update now?"});
        } else {
            QVERIFY(boxes.texts.isEmpty());
        }
        // Answering No opens nothing, whatever the reply was.
        QVERIFY(opened.isEmpty());
    }

    // Yes downloads a verified installer into the updates folder under the
    // last segment of its address, or falls back to the default name.
    void yesDownloads_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("saved");
        // The percent-escaped segment is saved under its decoded name.
        QTest::newRow("decoded") << "setup%20v2.run" << "setup v2.run";
        QTest::newRow("query left out") << "setup.run?token=1" << "setup.run";
        // The decoded segment contains slashes, so the default name is used and nothing is written
        // outside the updates folder.
        QTest::newRow("leaves its folder") << "..%2F..%2FIQSettings.ini" << "QSU_Update.bin";
        QTest::newRow("no name") << "" << "QSU_Update.bin";
    }

    void yesDownloads()
    {
        QFETCH(QString, segment);
        QFETCH(QString, saved);
        const QByteArray installer(3000, 'i');
        const QString downloadPath = QStringLiteral("/dl/") + segment;
        // The server path leaves out the query, since the query is not part of the resource.
        https->serve(downloadPath.section(QLatin1Char('?'), 0, 0), CannedReply::ok(installer));
        QUrl downloadUrl = https->url(QString());
        // The address is joined as a string so the escapes in segment reach the manifest as
        // written.
        downloadUrl = QUrl(downloadUrl.toString() + downloadPath);
        // Checksum, a publisher signature and the exact size of 3000 bytes make Yes download
        // rather than open a browser.
        const QByteArray body = manifest({entry("1.8", {{"download-url", downloadUrl.toString()},
                                                        {"sha256", sha256Of(installer)},
                                                        {"signature", publisher.sign(installer)},
                                                        {"size", 3000}})});
        auto updater = updaterFor(QStringLiteral("/download.json"), body);
        // The launcher refuses, so the downloaded installer is never run.
        updater->downloader()->setLauncher([](const QString&, const QString&) { return false; });
        QSignalSpy downloaded(updater.get(), &Updater::downloadFinished);
        // Yes answers the question; Cancel answers the box that follows the download.
        BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Cancel});

        QCOMPARE(check(updater.get()), 1);
        // downloadFinished may already have fired while check() was waiting.
        QVERIFY(downloaded.size() == 1 || downloaded.wait(10000));
        const QString updates = dir.filePath(QStringLiteral("updates"));
        // Arguments are the Updater's address and the saved path under the updates folder.
        QCOMPARE(downloaded.at(0).at(0).toString(), updater->url());
        QCOMPARE(downloaded.at(0).at(1).toString(), updates + QLatin1Char('/') + saved);
        QCOMPARE(readFile(updates + QLatin1Char('/') + saved), installer);
        // Guards the row whose segment would climb out of the updates folder.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("IQSettings.ini"))));
        // The second box comes after the download, so it may arrive later than the finish signal.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 10000);
        QVERIFY(opened.isEmpty());
        // Hidden so the download window does not stay visible into the next test.
        updater->downloader()->hide();
    }

    // What Yes does with the entry's addresses when nothing verified can be
    // downloaded: a page or the installer's address in the browser, https
    // only; any other address is named in a message and left alone.
    void yesOpensPages_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("message");  // the box after the question, if any
        const QString page = QStringLiteral("https://127.0.0.1:1/release-notes");
        const QString installer = QStringLiteral("https://127.0.0.1:1/setup.run");
        // An open-url wins even when a download with a checksum is offered.
        QTest::newRow("page wins over download")
            << QJsonObject{{"open-url", page}, {"download-url", installer}, {"sha256", sha256Of("x")}} << page << "";
        QTest::newRow("no checksum: browser") << QJsonObject{{"download-url", installer}} << installer << "";
        QTest::newRow("no signature: browser")
            << QJsonObject{{"download-url", installer}, {"sha256", sha256Of("x")}} << installer << "";
        // 32 bytes is too short: the signature must decode to exactly 64 bytes.
        QTest::newRow("signature not 64 bytes: browser")
            << QJsonObject{{"download-url", installer},
                           {"sha256", sha256Of("x")},
                           {"signature", QString::fromLatin1(QByteArray(32, 's').toBase64())}}
            << installer << "";
        // 88 characters is the base64 length of 64 bytes, but "*" is not base64, so it is
        // rejected.
        QTest::newRow("signature not base64: browser")
            << QJsonObject{{"download-url", installer}, {"sha256", sha256Of("x")}, {"signature", QString(88, '*')}}
            << installer << "";
        // An http page or a file address is neither opened nor fetched; the second box names it.
        QTest::newRow("http page") << QJsonObject{{"open-url", "http://127.0.0.1:1/notes"}} << ""
                                   << refusedText(kNotOpened, "http://127.0.0.1:1/notes");
        QTest::newRow("file address") << QJsonObject{{"download-url", "file:///etc/hostname"}} << ""
                                      << refusedText(kNotOpened, "file:///etc/hostname");
        QTest::newRow("http download, unsigned")
            << QJsonObject{{"download-url", "http://127.0.0.1:1/setup.run"}, {"sha256", sha256Of("x")}} << ""
            << refusedText(kNotOpened, "http://127.0.0.1:1/setup.run");
        // A signed http download gets the download refusal message instead of the opening one.
        QTest::newRow("http download, signed")
            << QJsonObject{{"download-url", "http://127.0.0.1:1/setup.run"},
                           {"sha256", sha256Of("x")},
                           {"signature", publisher.sign("x")}}
            << "" << refusedText(kNotDownloaded, "http://127.0.0.1:1/setup.run");
    }

    void yesOpensPages()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, opens);
        QFETCH(QString, message);
        auto updater = updaterFor(QStringLiteral("/pages.json"), manifest({entry("1.8", extra)}));
        // Yes answers the question; Close dismisses a refusal message if one follows.
        BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Close});
        // Counted from here so the one request expected below is this test's manifest only.
        const int before = https->requestCount();
        QCOMPARE(check(updater.get()), 1);
        QCOMPARE(boxes.texts.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QCOMPARE(boxes.texts.at(1), message);
        QCOMPARE(opened, opens.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opens)});
        QCOMPARE(https->requestCount() - before, 1);
        // No download window appears for any of these rows.
        QVERIFY(!updater->downloader()->isVisible());
    }

    // Unsigned, wrongly signed and signed installers, from the manifest on:
    // only the one signed with the configured key is downloaded and started.
    // One that cannot be verified here reaches the browser; one whose
    // signature fails is removed with a message, and leads nowhere.
    void signedInstallers_data()
    {
        QTest::addColumn<QString>("signer");  // none, stranger or publisher
        QTest::addColumn<bool>("keyConfigured");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("browser");
        QTest::newRow("unsigned") << "none" << true << false << false << true;
        QTest::newRow("signed with another key") << "stranger" << true << true << false << false;
        QTest::newRow("signed, but no valid key configured") << "publisher" << false << false << false << true;
        QTest::newRow("signed with the configured key") << "publisher" << true << true << true << false;
    }

    void signedInstallers()
    {
        QFETCH(QString, signer);
        QFETCH(bool, keyConfigured);
        QFETCH(bool, downloaded);
        QFETCH(bool, started);
        QFETCH(bool, browser);
        const QByteArray installer(4000, 'n');
        // Each row gets its own path from its tag, e.g. "/signed/unsigned.run", so request counts
        // do not mix across rows.
        const QString path = QStringLiteral("/signed/%1.run").arg(QTest::currentDataTag()).replace(' ', '-');
        https->serve(path, CannedReply::ok(installer));
        QJsonObject extra{{"download-url", https->url(path).toString()}, {"sha256", sha256Of(installer)}};
        // The "none" row leaves the signature key out altogether.
        if (signer != QLatin1String("none"))
            extra.insert("signature", (signer == QLatin1String("publisher") ? publisher : stranger).sign(installer));
        auto updater = updaterFor(path + QStringLiteral(".json"), manifest({entry("1.8", extra)}));
        // A string that is not a key leaves the downloader with no usable key.
        if (!keyConfigured)
            updater->setPublicKey(QStringLiteral("not a key"));
        QStringList launched;
        // Records the launched file's contents and reports success, so a started installer can be
        // compared byte for byte.
        updater->downloader()->setLauncher([&launched](const QString& program, const QString&) {
            launched << readFile(program);
            return true;
        });
        // Yes to the question, Ok to the install prompt or the failed check, Close to anything
        // further.
        BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Close});

        QCOMPARE(check(updater.get()), 1);
        // The question, then the install prompt or the failed check.
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty() || boxes.texts.size() == 2, 10000);
        QCOMPARE(https->requestedPaths().count(path), downloaded ? 1 : 0);
        QCOMPARE(launched, started ? QStringList{QString::fromLatin1(installer)} : QStringList());
        QCOMPARE(opened, browser ? QList<QUrl>{https->url(path)} : QList<QUrl>());
        // After a failed signature check neither the installer nor its ".part" file may remain.
        if (downloaded && !started) {
            QCOMPARE(boxes.texts.value(1), kFailedCheck);
            const QString saved = dir.filePath(QStringLiteral("updates/") + QFileInfo(path).fileName());
            QVERIFY(!QFile::exists(saved));
            QVERIFY(!QFile::exists(saved + QStringLiteral(".part")));
        }
        updater->downloader()->hide();
    }

    // The key the program ships with is one the download window accepts.
    void builtInKeyIsUsable()
    {
        Updater updater;
        // A new Updater's downloader has no key until setPublicKey gives it one.
        QVERIFY(!updater.downloader()->hasPublicKey());
        updater.setPublicKey(builtInUpdatePublicKey());
        QVERIFY(updater.downloader()->hasPublicKey());
    }

    void readsTheSignature_data()
    {
        QTest::addColumn<QJsonValue>("signature");
        QTest::addColumn<bool>("kept");
        // 64 bytes encode to 88 base64 characters; 63 bytes encode to 84 and are rejected.
        const QString valid = QString::fromLatin1(QByteArray(64, 's').toBase64());
        QTest::newRow("64 bytes") << QJsonValue(valid) << true;
        QTest::newRow("63 bytes") << QJsonValue(QString::fromLatin1(QByteArray(63, 's').toBase64())) << false;
        QTest::newRow("not base64") << QJsonValue(QString(88, '*')) << false;
        QTest::newRow("a number") << QJsonValue(64) << false;
        // QJsonValue() is null, so the signature key is left out (see below).
        QTest::newRow("absent") << QJsonValue() << false;
    }

    void readsTheSignature()
    {
        QFETCH(QJsonValue, signature);
        QFETCH(bool, kept);
        QJsonObject extra;
        if (!signature.isNull())
            extra.insert("signature", signature);
        Updater updater;
        updater.setModuleName(kModule);
        updater.setChannel(1);
        QVERIFY(updater.applyManifest(manifest({entry("2.0", extra)})));
        // Only a base64 string decoding to 64 bytes is kept; every other row leaves it empty.
        QCOMPARE(updater.signature(), kept ? signature.toString() : QString());
    }

    // The manifest's texts are shown as they are written, never as markup;
    // the change log is the box's detailed text.
    void manifestTextIsPlain()
    {
        // The version holds markup and a "%2" placeholder; both must appear literally in the box.
        auto updater = updaterFor(QStringLiteral("/markup.json"),
                                  manifest({entry("9.<a href='x'>%2</a>", {{"changelog", "<b>Faster</b> & more"}})}));
        updater->setModuleName(QStringLiteral("Pelvora VovU"));
        BoxAnswerer boxes({QMessageBox::No});
        QCOMPARE(check(updater.get()), 1);
        // In the heading, angle brackets are escaped while quotes and "%2" are left as written.
        QCOMPARE(boxes.texts.value(0).section(QLatin1Char('|'), 0, 0),
                 QStringLiteral("<h3>Version 9.&lt;a href='x'&gt;%2&lt;/a&gt; of Pelvora VovU has been "
                                "released!</h3>"));
        // The change log is kept unescaped, as the box's detailed text.
        QCOMPARE(boxes.details, QStringList{"<b>Faster</b> & more"});
    }

    // A mandatory update still asks; No asks the application to quit.
    void mandatoryDeclineAsksToQuit()
    {
        auto updater = updaterFor(QStringLiteral("/mandatory.json"),
                                  manifest({entry("1.8", {{"mandatory-update", true}})}));
        // Answering No to a mandatory update emits quitRequested once.
        QSignalSpy quit(updater.get(), &Updater::quitRequested);
        BoxAnswerer boxes({QMessageBox::No});
        QCOMPARE(check(updater.get()), 1);
        QCOMPARE(quit.size(), 1);
        QVERIFY(boxes.texts.value(0).endsWith(
            QLatin1String("This is a mandatory update, exiting now will close the application.")));
    }

    // A manifest without end, sent as fast as it is taken, is cut off at its
    // cap like any other network error, holding little memory meanwhile.
    void endlessManifest()
    {
        // Sends an endless manifest body for as long as the client reads it.
        FloodServer flood;
        QVERIFY(flood.isListening());
        Updater updater;
        updater.setUrl(flood.url("/update.json").toString());
        updater.setModuleName(kModule);
        updater.setChannel(1);
        BoxAnswerer boxes({QMessageBox::No});
        // Measures how much memory grows during the check.
        MemoryPeak peak;
        QVERIFY(peak.start());
        QCOMPARE(check(&updater), 1);
        const qint64 grownKb = peak.grown() / 1024;
        QVERIFY(!updater.updateAvailable());
        QVERIFY(boxes.texts.isEmpty());
        // The server sees the connection close once the cap is reached.
        QTRY_COMPARE_WITH_TIMEOUT(flood.closes.size(), 1, 10000);
        // The growth must stay under 50 MB (51,200 kB), far below what keeping the whole stream
        // would need.
        QVERIFY2(grownKb < 50 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grownKb)));
    }

    // Only an https manifest is fetched; any other address ends the check
    // without a request, and with a message that names it. No address ends
    // it as a check that found nothing.
    void onlyHttpsManifests_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        const QString latest = QStringLiteral("<h3>Congratulations! You are running the latest version of Pelvora "
                                              "VovU</h3>|No updates are available for the moment");
        QTest::newRow("http") << http->url("/update.json").toString()
                              << refusedText(kNoCheck, http->url("/update.json").toString());
        QTest::newRow("file") << "file:///etc/hostname" << refusedText(kNoCheck, "file:///etc/hostname");
        QTest::newRow("empty") << "" << latest;
    }

    void onlyHttpsManifests()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        Updater updater;
        updater.setUrl(url);
        // Makes the empty address show the "latest version" box rather than finishing silently.
        updater.setNotifyOnFinish(true);
        BoxAnswerer boxes({QMessageBox::Close});
        QCOMPARE(check(&updater), 1);
        QCOMPARE(boxes.texts, QStringList{shown});
        QVERIFY(!updater.updateAvailable());
        // The http row's address points at the plain server, yet it still sees no request.
        QCOMPARE(http->requestCount(), 0);
    }

    // The start's check, as the main window makes it, through a proxy that
    // sees every host asked for: with no address set (the built-in one) or
    // an example host nothing is asked, an address that is not https is
    // named in a message, and only a real https address goes out.
    void startWithoutAddressAsksNobody_data()
    {
        QTest::addColumn<QVariant>("setting");  // invalid: no key
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message");
        QTest::newRow("no key") << QVariant() << false << "";
        QTest::newRow("empty") << QVariant(QString()) << false << "";
        QTest::newRow("the built-in address") << QVariant(builtInUpdateUrl()) << false << "";
        QTest::newRow("example host") << QVariant("https://updates.example.org/update/update.json") << false << "";
        QTest::newRow("http") << QVariant("http://updates.pelvora.test/update.json") << false
                              << refusedText(kNoCheck, "http://updates.pelvora.test/update.json");
        QTest::newRow("https") << QVariant("https://updates.pelvora.test/update.json") << true << "";
    }

    void startWithoutAddressAsksNobody()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        // The settings key that updateUrl reads the manifest address from.
        const QString key = QStringLiteral("checkupdate/url");
        // An invalid setting means the key is removed, which tests the built-in fallback.
        if (setting.isValid())
            configSettings()->setValue(key, setting);
        else
            configSettings()->remove(key);
        const QString url = updateUrl();
        // Removed again at once, so no later run starts with it set.
        configSettings()->remove(key);
        if (!setting.isValid())
            QCOMPARE(url, builtInUpdateUrl());

        LoopbackServer proxy(false);
        QVERIFY(proxy.isListening());
        // Every host asked for during the check shows up in the proxy's requested paths.
        ProxyThrough through(proxy.url(QString()));
        IQUpdateRegistry* registry = IQUpdateRegistry::instance();
        registry->setModuleName(url, kModule);
        registry->setModuleChannel(url, 1);
        registry->setDownloadDir(url, dir.path());
        QSignalSpy finished(registry, &IQUpdateRegistry::checkingFinished);
        BoxAnswerer boxes({QMessageBox::Close});
        registry->checkForUpdates(url);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        // Only the real https row goes out, as a CONNECT to port 443; the built-in address and
        // example host ask nobody.
        QCOMPARE(proxy.requestedPaths(), asked ? QStringList{"updates.pelvora.test:443"} : QStringList());
        QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestUpdater in order.
QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
