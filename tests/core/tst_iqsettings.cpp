/*
 * Tests IQSettings, the process-wide settings store, and the update helpers from iqidentity
 * against a throwaway test-mode folder. initTestCase wipes that folder so that firstRunDefaults
 * sees a first run. The later slots share the one store and run in declaration order. Each writes
 * through setters or straight into the INI file and reads back through the getters or through
 * storedOnDisk, which parses a fresh copy of the bytes. Edits made through configSettings drive
 * the update address and public-key lookups.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/iqidentity.h"
#include "core/iqsettings.h"

namespace {

// What another process would read: the store's bytes as they are on disk,
// parsed from a copy, so that Qt's per-file cache in this process plays no part.
QVariant storedOnDisk(const QString& key)
{
    // A store that cannot be opened yields an invalid QVariant, so the caller's comparison fails
    // instead of passing on a stale value.
    QFile store(IQSettings::instance()->fileName());
    if (!store.open(QIODevice::ReadOnly))
        return QVariant();
    // The temporary folder and the copy in it are removed when the function returns, after the
    // value has been read.
    QTemporaryDir dir;
    const QString copyPath = dir.path() + QStringLiteral("/copy.ini");
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(store.readAll()) < 0)
        return QVariant();
    copy.close();
    const QSettings parsed(copyPath, QSettings::IniFormat);
    return parsed.value(key);
}

} // namespace

class TestIQSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test-only locations, so the removals below leave the
        // user's real settings alone.
        QStandardPaths::setTestModeEnabled(true);
        // A folder of its own: other suites run at the same time and keep
        // their own stores.
        QCoreApplication::setApplicationName(QStringLiteral("tst_iqsettings"));
        // Both the data and the config folders are cleared, so the first slot meets no store left
        // from an earlier run.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    }

    // Must run before any slot that writes, since every value is expected at its built-in default.
    void firstRunDefaults()
    {
        // instance() must return the same object on every call.
        IQSettings* s = IQSettings::instance();
        QCOMPARE(IQSettings::instance(), s);
        QCOMPARE(s->jpegQuality(), 90);
        QCOMPARE(s->webpQuality(), 90);
        QCOMPARE(s->gifQuality(), 100);
        QCOMPARE(s->avifQuality(), 60);
        QCOMPARE(s->tiffCompression(), 0);
        QCOMPARE(s->overwrite(), 1);
        QCOMPARE(s->showGuide(), 1);
        QCOMPARE(s->combineAsGif(), 1);
        QCOMPARE(s->language(), 0);
        // Every remembered folder falls back to defaultDir when nothing is stored, and that folder
        // must already exist on disk.
        const QString fallback = IQSettings::defaultDir();
        QVERIFY(QDir(fallback).exists());
        for (const QString& dir : {s->lastOpenDir(), s->lastStampDir(), s->lastPdfDir(),
                                   s->lastSuperResSaveDir(), s->lastSaveDir(), s->lastBatchDir(),
                                   s->lastBatchSuperResDir(), s->lastBatchRenameDir()})
            QCOMPARE(dir, fallback);
        // The folder exists even though nothing was written yet: writes must not be lost.
        QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).exists());
    }

    // Each setter must reach the file before it returns: storedOnDisk reads the bytes without any
    // sync from this side.
    void settersWriteThroughAtOnce()
    {
        IQSettings* s = IQSettings::instance();
        s->setJpegQuality(85);
        s->setLanguage(94);
        // The INI file keeps the quality as text, hence the string comparison; the keys sit under
        // the batch and app groups.
        QCOMPARE(storedOnDisk(QStringLiteral("batch/jpegquality")).toString(), QStringLiteral("85"));
        QCOMPARE(storedOnDisk(QStringLiteral("app/language")).toInt(), 94);
        QCOMPARE(s->jpegQuality(), 85);
        QCOMPARE(s->language(), 94);
    }

    void badValuesFallBack()
    {
        IQSettings* s = IQSettings::instance();
        {
            // Writes the bad value past IQSettings through a separate QSettings on the same file;
            // sync() puts it on disk before the getter reads.
            QSettings file(s->fileName(), QSettings::IniFormat);
            file.setValue(QStringLiteral("batch/webpquality"), QStringLiteral("abc"));
            file.sync();
        }
        // A non-number quality reads as the default, never as 0.
        QCOMPARE(s->webpQuality(), 90);

        // A stored folder counts only while it exists: after the folder is removed, the getter
        // gives defaultDir.
        QTemporaryDir tmp;
        const QString gone = tmp.path() + QStringLiteral("/gone");
        QVERIFY(QDir().mkpath(gone));
        s->setLastOpenDir(gone);
        QCOMPARE(s->lastOpenDir(), gone);
        QVERIFY(QDir(gone).removeRecursively());
        QCOMPARE(s->lastOpenDir(), IQSettings::defaultDir());

        // An empty stored folder also reads as defaultDir.
        s->setLastSaveDir(QString());
        QCOMPARE(s->lastSaveDir(), IQSettings::defaultDir());
    }

    // Folder names the user may have: the INI format must give them back as stored.
    void folderNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma") << QStringLiteral("holiday, 2026");
        QTest::newRow("leading space") << QStringLiteral(" lead");
        // QSettings' INI format writes values of other types as @Variant(...), so a folder named
        // like that must still come back as plain text.
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
        QTest::newRow("semicolon and quote") << QStringLiteral("a;b\"c");
        QTest::newRow("non-latin") << QStringLiteral("Фото 写真");
    }

    void folderNamesRoundTrip()
    {
        QFETCH(QString, name);
        QTemporaryDir tmp;
        // The folder is created first because the getter drops folders that do not exist.
        const QString dir = tmp.path() + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(dir));
        IQSettings::instance()->setLastBatchDir(dir);
        QCOMPARE(IQSettings::instance()->lastBatchDir(), dir);
        QCOMPARE(storedOnDisk(QStringLiteral("batch/lastBatchDir")).toString(), dir);
    }

    void identity()
    {
        QCOMPARE(productName(), QStringLiteral("Pelvora VovU"));
        QCOMPARE(productEdition(), 14);
        QCOMPARE(updateChannel(), 1);
        const QString rights = rightsLineText();
        QVERIFY(rights.startsWith(QChar(0x00A9)));
        QVERIFY(rights.contains(QString::number(QDate::currentDate().year())));
        QVERIFY(rights.contains(QStringLiteral("Pelvora Inc")));
    }

    void updateAddress_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        // With no stored key, the built-in address is used.
        QTest::newRow("absent") << QVariant() << builtInUpdateUrl();
        QTest::newRow("https") << QVariant(QStringLiteral("https://example.org/u.json"))
                               << QStringLiteral("https://example.org/u.json");
        // An empty stored value comes back empty and is not replaced by the built-in address.
        QTest::newRow("empty") << QVariant(QString()) << QString();
        // Passed on as set, for the update checker to refuse with a message.
        QTest::newRow("http, as set") << QVariant(QStringLiteral("http://example.org/u.json"))
                                      << QStringLiteral("http://example.org/u.json");
        QTest::newRow("file, as set") << QVariant(QStringLiteral("file:///tmp/u.json"))
                                      << QStringLiteral("file:///tmp/u.json");
    }

    void updateAddress()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        QSettings* config = configSettings();
        // Rows run in turn on the same config file, so the absent row must remove whatever an
        // earlier row set.
        if (stored.isValid())
            config->setValue(QStringLiteral("checkupdate/url"), stored);
        else
            config->remove(QStringLiteral("checkupdate/url"));
        QCOMPARE(updateUrl(), expected);
        // Whatever is stored, the built-in address stays https and ends in the update file's path.
        QVERIFY(builtInUpdateUrl().endsWith(QStringLiteral("/update/update.json")));
        QVERIFY(builtInUpdateUrl().startsWith(QStringLiteral("https://")));
    }

    // The installers' key: the setting when it holds anything, the built-in
    // key when it is absent or empty. A wrong key is kept, so that nothing
    // verifies, rather than trusting the built-in one in its place.
    void updatePublicKey_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        const QString own = QStringLiteral("MCowBQYDK2VwAyEANdIJKjV90et/BhS333eeGJr9PnXzmeXsvkuvorYOasI=");
        QTest::newRow("absent") << QVariant() << builtInUpdatePublicKey();
        QTest::newRow("empty") << QVariant(QString()) << builtInUpdatePublicKey();
        QTest::newRow("own key") << QVariant(own) << own;
        // Whitespace around a stored key is trimmed away.
        QTest::newRow("spaces around") << QVariant(QStringLiteral("  ") + own + QStringLiteral(" ")) << own;
        QTest::newRow("not a key, kept") << QVariant(QStringLiteral("nonsense")) << QStringLiteral("nonsense");
    }

    void updatePublicKey()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        QSettings* config = configSettings();
        const QString key = QStringLiteral("checkupdate/publickey");
        if (stored.isValid())
            config->setValue(key, stored);
        else
            config->remove(key);
        QCOMPARE(::updatePublicKey(), expected);
        // The key is removed after each row, so later rows and slots see the built-in key.
        config->remove(key);
    }

    // A Settings.ini in the current folder must not be read as configuration: with the real
    // setting removed, the built-in address comes back.
    void workingDirectoryFileIgnored()
    {
        QTemporaryDir tmp;
        {
            QSettings planted(tmp.path() + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
            planted.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://evil.example/u.json"));
        }
        const QString old = QDir::currentPath();
        // The working folder is switched only for the lookup and set back afterwards.
        QDir::setCurrent(tmp.path());
        configSettings()->remove(QStringLiteral("checkupdate/url"));
        QCOMPARE(updateUrl(), builtInUpdateUrl());
        QDir::setCurrent(old);
    }
};

QTEST_GUILESS_MAIN(TestIQSettings)
#include "tst_iqsettings.moc"
