/*
 * Exercises the choice of output paths for converted images. It covers the search for a free name
 * with _N counters and the rules on which existing files may be overwritten. It also covers batch
 * renaming with a prefix, new name, suffix and running number, keeping that number below int
 * overflow, canonical paths through links, and rejecting path separators in name parts. A naming
 * object remembers every path it has claimed, so a second claim gives a different path even when
 * nothing was written. Each test makes its own temporary folder, so files seeded in one row never
 * reach another.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

#include "pipeline/iqoutputnaming.h"

class TestIQOutputNaming : public QObject
{
    Q_OBJECT

private:
    // Creates an empty file; a failed open is recorded as a test failure, but QVERIFY only returns
    // from this helper, so the caller carries on.
    static void touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void freeName_data()
    {
        QTest::addColumn<QStringList>("existingFiles");
        QTest::addColumn<QStringList>("existingFolders");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        // The lowest free counter wins, so a gap at _1 is filled before _3. A folder blocks a name
        // as a file does. The counter goes between stem and extension, even when the stem has dots
        // of its own. An empty extension adds no dot.
        QTest::newRow("free") << QStringList() << QStringList() << "photo" << "jpg" << "photo.jpg";
        QTest::newRow("two taken") << QStringList{"photo.jpg", "photo_1.jpg"} << QStringList() << "photo" << "jpg"
                                   << "photo_2.jpg";
        QTest::newRow("gap is filled") << QStringList{"photo.jpg", "photo_2.jpg"} << QStringList() << "photo"
                                       << "jpg" << "photo_1.jpg";
        QTest::newRow("no extension, no dot") << QStringList{"name"} << QStringList() << "name" << ""
                                              << "name_1";
        QTest::newRow("folder in the way") << QStringList() << QStringList{"shot.png"} << "shot" << "png"
                                           << "shot_1.png";
        QTest::newRow("dots in the stem") << QStringList{"a.tar.gz"} << QStringList() << "a.tar" << "gz"
                                          << "a.tar_1.gz";
        // frameStem("anim", 2) must give anim_2, since that file is taken and the free name is
        // anim_2_1.png: the counter follows the frame number.
        QTest::newRow("frame name steps after its number") << QStringList{"anim_2.png"} << QStringList()
                                                           << IQOutputNaming::frameStem("anim", 2) << "png"
                                                           << "anim_2_1.png";
    }
    void freeName()
    {
        QFETCH(QStringList, existingFiles);
        QFETCH(QStringList, existingFolders);
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& f : existingFiles)
            touch(dir.filePath(f));
        for (const QString& f : existingFolders)
            QVERIFY(QDir(dir.path()).mkdir(f));
        IQOutputNaming naming;
        const QString result = naming.claim(dir.path(), stem, extension);
        // claim() joins folder and name with a forward slash and returns a path that does not
        // exist yet.
        QCOMPARE(result, dir.path() + QLatin1Char('/') + expected);
        QVERIFY(!QFileInfo::exists(result));
        // Claimed once, a name is not handed out again.
        QVERIFY(naming.claim(dir.path(), stem, extension) != result);
    }

    void overwriteRules()
    {
        QTemporaryDir dir;
        touch(dir.filePath("old.jpg"));
        touch(dir.filePath("a.jpg"));
        IQConvertSettings settings;
        settings.renameEnabled = false;
        // Built with true where batchNames passes false; with it, a file that existed before the
        // batch is handed back as it is.
        IQOutputNaming naming(settings, IQOutputFormat::Jpg, dir.path(), true, 3);
        // Protected paths are sources of this batch: a.png's own output a.jpg is another source,
        // so it moves to a_1.jpg, while a.jpg converting to itself may keep its name.
        naming.protect({dir.filePath("a.png"), dir.filePath("a.jpg")});
        // A file from before the batch is replaced; another source is not,
        // a source by its own output is.
        QCOMPARE(naming.claim(dir.path(), "old", "jpg"), dir.filePath("old.jpg"));
        QCOMPARE(naming.claimSource(dir.filePath("a.png"), 1), QStringList{dir.filePath("a_1.jpg")});
        QCOMPARE(naming.claimSource(dir.filePath("a.jpg"), 1), QStringList{dir.filePath("a.jpg")});
    }

    void batchNames()
    {
        QTemporaryDir dir;
        IQConvertSettings settings;
        settings.renamePrefix = "trip_";
        settings.renameSuffix = "_web";
        IQOutputNaming own(settings, IQOutputFormat::Jpg, dir.path(), false, 2);
        // The prefix and suffix wrap the source's base name, and three frames into jpg, a format
        // that holds one image, give three files numbered from 1.
        QCOMPARE(own.claimSource("/in/anim.gif", 3),
                 (QStringList{dir.filePath("trip_anim_web_1.jpg"), dir.filePath("trip_anim_web_2.jpg"),
                              dir.filePath("trip_anim_web_3.jpg")}));
        // An animation format keeps one file; formats without a batch writer give none.
        IQOutputNaming gif(settings, IQOutputFormat::Gif, dir.path(), false, 1);
        QCOMPARE(gif.claimSource("/in/anim.gif", 3), QStringList{dir.filePath("trip_anim_web.gif")});
        IQOutputNaming pdf(settings, IQOutputFormat::Pdf, dir.path(), false, 1);
        QVERIFY(pdf.claimSource("/in/anim.gif", 3).isEmpty());

        // A new name replaces the base name and a running number follows it. Starting at INT_MAX -
        // 1 with three sources, the start is moved down to INT_MAX - 2 (2147483645), so two
        // nextSource() calls reach exactly 2147483647 without wrapping.
        settings.renameNewName = "holiday";
        settings.renameStart = INT_MAX - 1;
        IQOutputNaming numbered(settings, IQOutputFormat::Png, dir.path(), false, 3);
        QCOMPARE(numbered.sourceStem("/in/x.png"), QStringLiteral("trip_holiday_web_2147483645"));
        numbered.nextSource();
        numbered.nextSource();
        QCOMPARE(numbered.sourceStem("/in/x.png"), QStringLiteral("trip_holiday_web_2147483647"));
    }

    void firstNumber_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // The start stays when start + count - 1 fits in an int, negative starts included.
        // Otherwise it moves down so the last number is INT_MAX: INT_MAX - 1 with 3 gives INT_MAX
        // - 2. With no files, nothing is moved.
        QTest::newRow("ordinary") << 5 << 3 << 5;
        QTest::newRow("negative stays") << -4 << 3 << -4;
        QTest::newRow("at the limit") << INT_MAX << 1 << INT_MAX;
        QTest::newRow("would wrap") << INT_MAX - 1 << 3 << INT_MAX - 2;
        QTest::newRow("no files") << INT_MAX << 0 << INT_MAX;
    }
    void firstNumber()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(IQOutputNaming::firstNumber(start, count), expected);
    }

    void canonicalPaths()
    {
        QTemporaryDir root;
        // The temporary folder's own path is canonicalised first, so expected paths still match
        // when that folder is reached through a link.
        const QString real = QFileInfo(root.path()).canonicalFilePath() + "/real";
        QVERIFY(QDir().mkpath(real + "/sub"));
        QVERIFY(QFile::link(real, root.filePath("lnk")));
        QVERIFY(QFile::link(real + "/sub", root.filePath("deep")));
        touch(real + "/a.jpg");
        QVERIFY(QFile::link(real + "/a.jpg", root.filePath("file.jpg")));
        QVERIFY(QFile::link(real + "/gone.jpg", root.filePath("dangling.jpg")));

        // Existing parts of a path are resolved through links, and parts that do not exist yet are
        // kept after them: new.jpg and none/x.jpg land under real, and a dangling link gives its
        // target's path.
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("lnk/a.jpg")), real + "/a.jpg");
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("lnk/new.jpg")), real + "/new.jpg");
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("file.jpg")), real + "/a.jpg");
        // Through the file system, deep/.. is real, not the folder that holds deep.
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("deep/../a.jpg")), real + "/a.jpg");
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("deep/../none/x.jpg")), real + "/none/x.jpg");
        QCOMPARE(IQOutputNaming::canonicalPath(root.filePath("dangling.jpg")), real + "/gone.jpg");
    }

    void separators_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "a_" << "b" << "_c" << true;
        // Dots alone pass; a forward or back slash in any of the three parts makes the settings
        // invalid.
        QTest::newRow("dots alone") << ".." << ".." << ".." << true;
        QTest::newRow("slash in prefix") << "../" << "" << "" << false;
        QTest::newRow("backslash in new name") << "" << "a\\b" << "" << false;
        QTest::newRow("slash in suffix") << "" << "" << "/x" << false;
    }
    void separators()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, newName);
        QFETCH(QString, suffix);
        QFETCH(bool, valid);
        IQConvertSettings settings;
        settings.renamePrefix = prefix;
        settings.renameNewName = newName;
        settings.renameSuffix = suffix;
        QCOMPARE(IQOutputNaming::validNameParts(settings), valid);
    }
};

QTEST_GUILESS_MAIN(TestIQOutputNaming)
#include "tst_iqoutputnaming.moc"
