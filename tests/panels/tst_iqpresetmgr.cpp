// The preset store on a real SQLite file in a temporary folder.
#include "panels/iqpresetmgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The statement the store is expected to run; the first 13 characters are "CREATE table ", so the
// comparison further down starts at the table name and checks the columns and the spacing exactly
// as written.
const char kCreate[] = "CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name VARCHAR(128),settings  TEXT,stampPath TEXT)";

// A 6x4 ARGB32 picture filled with a half-transparent colour and one opaque pixel in the top-left
// corner, so a round trip that dropped alpha or moved pixels fails the pixel-for-pixel comparison.
QImage stampPicture()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 10, 128));
    image.setPixelColor(0, 0, QColor(0, 0, 255, 255));
    return image;
}

// Sets each field to a fixed value that the round-trip test reads back field by field; the text
// holds a newline so a multi-line string must survive storage.
IQConvertSettings nonDefaultSettings()
{
    IQConvertSettings s;
    s.resizeMode = 3;
    s.resizeWidth = 640;
    s.resizeHeight = 480;
    s.resizePercent = 55;
    s.resolution = 72;
    s.enlarge = true;
    s.renamePrefix = QStringLiteral("pre");
    s.renameSuffix = QStringLiteral("suf");
    s.renameNewName = QStringLiteral("holiday");
    s.renameStart = 7;
    s.rotateMode = 2;
    s.flipVertical = true;
    s.borderWidth = 12;
    s.borderColor = QColor(1, 2, 3, 128);
    s.textEnabled = false;
    s.text = QStringLiteral("two\nlines");
    s.textColor = QColor(10, 20, 30, 40);
    s.textFontSize = 72;
    s.textSizeMode = 1;
    s.textScale = 0.4;
    s.textAngle = 45;
    s.textPosition = 7;
    s.textX = 20;
    s.textY = 40;
    s.stampOpacity = 99;
    s.stampScaleMode = 2;
    s.stampScale = 30;
    s.stampPercent = 70;
    s.stampAngle = 180;
    s.stampPosition = 5;
    return s;
}

// Every file below folder, as paths relative to it.
QStringList filesBelow(const QString& folder)
{
    // Hidden adds dot-files and Subdirectories makes the walk recursive, so a picture written
    // anywhere below the folder is counted.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the result independent of the iterator's order, so it can be compared with a
    // literal list.
    files.sort();
    return files;
}

} // namespace

class TestIQPresetMgr : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole class, deleted with the object; each test takes its
    // own subfolder through freshFolder.
    QTemporaryDir root;
    // Shared counter bumped before each use, so folders, connection names and store names never
    // repeat within a run.
    int serial = 0;

    // The second argument differs for every store, so two stores on the same folder, as in the
    // reopen and lock tests, can exist one after the other or side by side.
    std::unique_ptr<IQPresetMgr> makeStore(const QString& folder)
    {
        return std::make_unique<IQPresetMgr>(folder,
                                             QStringLiteral("tst_presets_%1").arg(++serial));
    }

    // A second connection on the store's file, for looking behind its back.
    void execRaw(const QString& file, const QString& sql, const QVariantList& values = {})
    {
        // Qt keeps connections in a process-wide registry by name, so each raw connection takes a
        // new one.
        const QString name = QStringLiteral("raw_%1").arg(++serial);
        {
            // The inner scope ends the QSqlDatabase and QSqlQuery before removeDatabase runs,
            // since Qt warns when a connection is removed while still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(sql));
            // Values are bound positionally, in order, to the statement's ? placeholders.
            for (const QVariant& v : values)
                query.addBindValue(v);
            // On failure the statement itself is printed, which tells the calling tests apart.
            QVERIFY2(query.exec(), qPrintable(sql));
        }
        QSqlDatabase::removeDatabase(name);
    }

    // The path is three levels below a profile folder that does not exist yet, e.g. serial 4 gives
    // root/profile4/share/app, so the store has to create every parent.
    QString freshFolder()
    {
        return root.filePath(QStringLiteral("profile%1/share/app").arg(++serial));
    }

private slots:
    void freshProfileCreatesDatabaseTableAndFolder()
    {
        // The parents are missing too, as on a fresh account.
        const QString folder = freshFolder();
        {
            auto store = makeStore(folder);
            QVERIFY(store->isOpen());
            // The database file always has this fixed name inside the folder.
            QCOMPARE(store->databasePath(), folder + QStringLiteral("/settings_v1.database"));
            // The stamp subfolder is created at opening, before any picture is stored.
            QVERIFY(QFileInfo(folder + QStringLiteral("/imageStamp")).isDir());
            QVERIFY(store->presetNames().isEmpty());
            QVERIFY(store->addPreset(QStringLiteral("A"), IQConvertSettings()));
        }
        // The file stays after the store is destroyed at the end of the block.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/settings_v1.database")));
        // A preset without a picture writes no file into the stamp folder.
        QCOMPARE(filesBelow(folder + QStringLiteral("/imageStamp")), QStringList());

        // The table is made by exactly our statement, and a second start
        // keeps what is there.
        const QString name = QStringLiteral("check");
        {
            // A separate connection reads the schema SQLite recorded, without going through the
            // store.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder + QStringLiteral("/settings_v1.database"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE type='table' AND name='preset_entity'")));
            QVERIFY(query.next());
            // SQLite keeps the statement as written, but for the keyword's case.
            QCOMPARE(query.value(0).toString().mid(13), QString::fromLatin1(kCreate).mid(13));
        }
        QSqlDatabase::removeDatabase(name);

        // A second store on the same folder must find the existing row, so opening does not
        // recreate or empty the table.
        auto again = makeStore(folder);
        QCOMPARE(again->presetNames(), QStringList{QStringLiteral("A")});
    }

    void roundTripKeepsModulesButNotResize()
    {
        auto store = makeStore(freshFolder());
        IQConvertSettings saved = nonDefaultSettings();
        saved.stampImage = stampPicture();
        QVERIFY(store->addPreset(QStringLiteral("Logo"), saved));

        // Starting from NotFound means a load that never set the status fails the comparison with
        // Loaded.
        IQPresetMgr::LoadStatus status = IQPresetMgr::NotFound;
        // Passing true asks for the stamp picture to be read from disk as well.
        const IQPreset withStamp = store->loadPreset(QStringLiteral("Logo"), true, &status);
        QCOMPARE(status, IQPresetMgr::Loaded);
        QCOMPARE(withStamp.name, QStringLiteral("Logo"));
        const IQConvertSettings& s = withStamp.settings;
        QCOMPARE(s.renamePrefix, saved.renamePrefix);
        QCOMPARE(s.renameNewName, saved.renameNewName);
        QCOMPARE(s.renameStart, 7);
        QCOMPARE(s.rotateMode, 2);
        QCOMPARE(s.flipVertical, true);
        QCOMPARE(s.borderColor, saved.borderColor);
        QCOMPARE(s.textEnabled, false);
        QCOMPARE(s.text, saved.text);
        QCOMPARE(s.textColor, saved.textColor);
        QCOMPARE(s.textScale, 0.4);
        QCOMPARE(s.textX, 20);
        QCOMPARE(s.stampPercent, 70);
        QCOMPARE(s.stampPosition, 5);
        // Resize never travels with a preset.
        const IQConvertSettings defaults;
        // The saved record had mode 3, 640x480, 55 percent, resolution 72 and enlarge on; the
        // loaded one matches a default-constructed record instead.
        QCOMPARE(s.resizeMode, defaults.resizeMode);
        QCOMPARE(s.resizeWidth, defaults.resizeWidth);
        QCOMPARE(s.resizePercent, defaults.resizePercent);
        QCOMPARE(s.resolution, defaults.resolution);
        QCOMPARE(s.enlarge, defaults.enlarge);
        // resizeEnabled comes back true whatever was saved.
        QCOMPARE(s.resizeEnabled, true);
        // The picture comes back pixel for pixel, alpha included.
        QCOMPARE(s.stampImage.convertToFormat(QImage::Format_ARGB32), saved.stampImage);

        // The file is the store's own, named by the row, the path absolute.
        QVERIFY(QFileInfo(withStamp.stampPath).isAbsolute());
        // The picture sits directly in the stamp folder, not in a subfolder.
        QCOMPARE(QFileInfo(withStamp.stampPath).absolutePath(), store->stampFolder());
        QVERIFY(QFileInfo(withStamp.stampPath).fileName().endsWith(QStringLiteral(".png")));
        // The preset name never appears in the file name, so names with slashes or ".." cannot
        // steer where the picture lands.
        QVERIFY(!withStamp.stampPath.contains(QStringLiteral("Logo")));

        // With false the path is still known but the picture is not read, so the image stays null.
        QVERIFY(store->loadPreset(QStringLiteral("Logo"), false).settings.stampImage.isNull());

        IQConvertSettings plain;
        QVERIFY(store->addPreset(QStringLiteral("Plain"), plain));
        // A preset saved without a picture stores an empty path, and the folder still holds only
        // Logo's file.
        QCOMPARE(store->loadPreset(QStringLiteral("Plain"), true).stampPath, QString());
        QCOMPARE(filesBelow(store->stampFolder()).size(), 1);
    }

    void namesAreDataNotPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quote") << QStringLiteral("a'b");
        QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE preset_entity;--");
        QTest::newRow("parent") << QStringLiteral("../x");
        QTest::newRow("deep parent") << QStringLiteral("../../../../Pictures/holiday");
        QTest::newRow("slash") << QStringLiteral("a/b");
        // Longer than the declared VARCHAR(128); SQLite does not enforce that length, and the name
        // must come back whole.
        QTest::newRow("long") << QString(300, QLatin1Char('n'));
        // Differs from "Logo" only in case, so it must be stored as a separate preset rather than
        // refused as a duplicate.
        QTest::newRow("case twin") << QStringLiteral("logo");
    }

    void namesAreDataNotPaths()
    {
        QFETCH(QString, name);
        const QString folder = freshFolder();
        auto store = makeStore(folder);
        IQConvertSettings settings;
        settings.stampImage = stampPicture();
        QVERIFY(store->addPreset(QStringLiteral("Logo"), settings));
        QVERIFY(store->addPreset(name, settings));

        // The newest preset is listed first, so the name added second comes before "Logo".
        QCOMPARE(store->presetNames(), (QStringList{name, QStringLiteral("Logo")}));
        QCOMPARE(store->loadPreset(name, false).name, name);
        // Two pictures, both inside the stamp folder, nothing anywhere else.
        const QStringList files = filesBelow(QFileInfo(folder).absolutePath());
        QCOMPARE(files.size(), 3);
        QCOMPARE(files.filter(QStringLiteral("app/imageStamp/")).size(), 2);
        QVERIFY(files.contains(QStringLiteral("app/settings_v1.database")));
        QVERIFY(!store->loadPreset(QStringLiteral("Logo"), true).settings.stampImage.isNull());

        // Removing the second preset deletes its picture and leaves Logo's.
        QVERIFY(store->removePreset(name));
        QCOMPARE(store->presetNames(), QStringList{QStringLiteral("Logo")});
        QCOMPARE(filesBelow(store->stampFolder()).size(), 1);
    }

    void newestFirstAndDuplicatesRefused()
    {
        auto store = makeStore(freshFolder());
        IQConvertSettings withStamp;
        withStamp.stampImage = stampPicture();
        QVERIFY(store->addPreset(QStringLiteral("A"), withStamp));
        QVERIFY(store->addPreset(QStringLiteral("B"), IQConvertSettings()));
        // B was added after A, so it is listed first.
        QCOMPARE(store->presetNames(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));

        // A second "A" is refused and leaves neither a row nor a picture.
        QVERIFY(!store->addPreset(QStringLiteral("A"), withStamp));
        QCOMPARE(store->presetNames(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
        // The one remaining picture is the first A's; the refused add wrote none.
        QCOMPARE(filesBelow(store->stampFolder()).size(), 1);
        // The full listing agrees with the names: two entries.
        QCOMPARE(store->allPresets(false).size(), 2);
    }

    void removeOnlyWhatIsStored()
    {
        auto store = makeStore(freshFolder());
        // Removing from an empty store reports false.
        QVERIFY(!store->removePreset(QStringLiteral("nothing")));

        IQConvertSettings settings;
        settings.stampImage = stampPicture();
        QVERIFY(store->addPreset(QStringLiteral("A"), settings));
        // The stamp path is filled in even when the picture is not loaded.
        const QString png = store->loadPreset(QStringLiteral("A"), false).stampPath;
        QVERIFY(QFileInfo::exists(png));
        QVERIFY(store->removePreset(QStringLiteral("A")));
        // Removing the preset also deletes its picture file.
        QVERIFY(!QFileInfo::exists(png));
        QVERIFY(store->presetNames().isEmpty());
        // A second removal finds no row and reports false.
        QVERIFY(!store->removePreset(QStringLiteral("A")));
    }

    void tamperedStampPathStaysInsideTheFolder()
    {
        const QString folder = freshFolder();
        auto store = makeStore(folder);
        IQConvertSettings settings;
        settings.stampImage = stampPicture();
        QVERIFY(store->addPreset(QStringLiteral("A"), settings));

        // A picture of the user's outside the folder, named in the row.
        const QString outside = root.filePath(QStringLiteral("holiday%1.png").arg(serial));
        QVERIFY(stampPicture().save(outside));
        // The row is rewritten through a second connection while the store's own connection stays
        // open.
        execRaw(store->databasePath(),
                QStringLiteral("UPDATE preset_entity SET stampPath = ? WHERE name = 'A'"),
                {outside});

        // A path outside the stamp folder is not read: the picture comes back null.
        QVERIFY(store->loadPreset(QStringLiteral("A"), true).settings.stampImage.isNull());
        // The row can still be removed, but the file it names outside the folder is left on disk.
        QVERIFY(store->removePreset(QStringLiteral("A")));
        QVERIFY(QFileInfo::exists(outside));
    }

    void damagedSettingsAreNoPreset_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Three kinds of bytes: none at all, 20 bytes of 0x01, and a complete serialised default
        // record followed by four extra bytes.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray(20, '\1');
        QByteArray longer;
        {
            // The stream writes into longer; its scope ends before the bytes are copied into the
            // row.
            QDataStream out(&longer, QIODevice::WriteOnly);
            out << IQConvertSettings() << qint32(1);
        }
        QTest::newRow("trailing bytes") << longer;
    }

    void damagedSettingsAreNoPreset()
    {
        QFETCH(QByteArray, bytes);
        auto store = makeStore(freshFolder());
        QVERIFY(store->addPreset(QStringLiteral("A"), nonDefaultSettings()));
        execRaw(store->databasePath(),
                QStringLiteral("UPDATE preset_entity SET settings = ? WHERE name = 'A'"), {bytes});

        // Starting from Loaded, the opposite of the expected value, so a load that never set the
        // status fails.
        IQPresetMgr::LoadStatus status = IQPresetMgr::Loaded;
        const IQPreset preset = store->loadPreset(QStringLiteral("A"), true, &status);
        QCOMPARE(status, IQPresetMgr::Damaged);
        // A damaged row yields an empty preset rather than a partly filled one.
        QVERIFY(preset.name.isEmpty());
        // It can still be removed.
        QVERIFY(store->removePreset(QStringLiteral("A")));
    }

    void failedStampSaveAddsNothing()
    {
        const QString folder = freshFolder();
        auto store = makeStore(folder);
        // The stamp folder is a file: no picture can be written.
        QVERIFY(QDir(store->stampFolder()).removeRecursively());
        QFile blocker(store->stampFolder());
        // Opening for writing creates the empty file.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        IQConvertSettings settings;
        settings.stampImage = stampPicture();
        // Saving the picture fails, so the whole add fails.
        QVERIFY(!store->addPreset(QStringLiteral("A"), settings));
        QVERIFY(store->presetNames().isEmpty());
        // Without a picture the same name goes in: the failed one left no row.
        QVERIFY(store->addPreset(QStringLiteral("A"), IQConvertSettings()));
    }

    void unopenableDatabaseFailsEveryOperation()
    {
        // The folder is a file, so nothing below it can be made.
        const QString file = root.filePath(QStringLiteral("not-a-folder%1").arg(++serial));
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        auto store = makeStore(file);
        // The store reports itself closed, and each operation below fails or returns empty.
        QVERIFY(!store->isOpen());
        QVERIFY(store->presetNames().isEmpty());
        QVERIFY(!store->addPreset(QStringLiteral("A"), IQConvertSettings()));
        QVERIFY(!store->removePreset(QStringLiteral("A")));
        IQPresetMgr::LoadStatus status = IQPresetMgr::Loaded;
        QVERIFY(store->loadPreset(QStringLiteral("A"), true, &status).name.isEmpty());
        // A closed store reports NotFound, not Damaged.
        QCOMPARE(status, IQPresetMgr::NotFound);
    }

    // Another holder of an exclusive lock (here a second connection, which
    // SQLite locks against like another process): the store gives up after
    // its short wait, stays closed and its presets are unavailable; once the
    // lock is gone a new store opens with the presets kept.
    void lockedDatabaseLeavesPresetsUnavailable()
    {
        const QString folder = freshFolder();
        {
            // The first store is destroyed, closing its connection, before the lock is taken.
            auto store = makeStore(folder);
            QVERIFY(store->addPreset(QStringLiteral("A"), IQConvertSettings()));
        }
        const QString lockName = QStringLiteral("locker_%1").arg(++serial);
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
            locker.setDatabaseName(folder + QStringLiteral("/settings_v1.database"));
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            // In exclusive locking mode SQLite keeps a lock once taken until the connection
            // closes, not just until the transaction ends.
            QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            // BEGIN EXCLUSIVE takes the write lock at once, so the store's later attempt to open
            // the file has to wait and then give up.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(lock.exec(QStringLiteral("SELECT count(*) FROM preset_entity")));

            auto blocked = makeStore(folder);
            QVERIFY(!blocked->isOpen());
            QVERIFY(blocked->presetNames().isEmpty());
            QVERIFY(!blocked->addPreset(QStringLiteral("B"), IQConvertSettings()));

            // Because of the exclusive locking mode, ending the transaction does not drop the
            // lock; closing the connection does.
            lock.exec(QStringLiteral("ROLLBACK"));
            // finish releases the query's statement so the connection can close.
            lock.finish();
            locker.close();
        }
        // Removed only after locker has gone out of scope at the end of the block.
        QSqlDatabase::removeDatabase(lockName);
        auto store = makeStore(folder);
        QVERIFY(store->isOpen());
        QCOMPARE(store->presetNames(), QStringList{QStringLiteral("A")});
    }
};

// Creates the application object and runs the private slots in the order they are declared; the
// moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestIQPresetMgr)
#include "tst_iqpresetmgr.moc"
