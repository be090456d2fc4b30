/*
 * Checks the free functions that decide which files count as images and that build dialog filters
 * and free output names. A file is judged by its suffix, raw camera suffixes in either case, and
 * otherwise by its content, as the suffixless JPEG and text files written in initTestCase show.
 * Filters lower-case the format keys, add the short forms of jpeg and tiff, and leave out portable
 * and X11 maps. availableFilePath adds _1, _2 and so on before the last dot until the name is free
 * in the folder.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqsupportedformats.h"
#include "tests/pipeline/readingfixtures.h"

class TestIQSupportedFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void supportedFile_data();
    void supportedFile();
    void rawSuffix_data();
    void rawSuffix();
    void commonSuffix_data();
    void commonSuffix();
    void allImagesFilter_data();
    void allImagesFilter();
    void installedReadersFilter();
    void rawFilter();
    void availablePath_data();
    void availablePath();

private:
    QTemporaryDir m_dir;
};

void TestIQSupportedFormats::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QFile jpeg(m_dir.filePath(QStringLiteral("jpegnosuffix")));
    QVERIFY(jpeg.open(QIODevice::WriteOnly));
    // Without a suffix, only these bytes can mark the file as JPEG; QFile closes on leaving the
    // function, so the bytes are on disk before the rows use it.
    jpeg.write(ReadingFixtures::imageBytes("JPG"));
    QFile text(m_dir.filePath(QStringLiteral("textnosuffix")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain words");
}

void TestIQSupportedFormats::supportedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    // Nothing exists under /nowhere, so the suffix alone decides these rows.
    QTest::newRow("photo.CR2") << "/nowhere/photo.CR2" << true;
    QTest::newRow("photo.rw2") << "/nowhere/photo.rw2" << true;
    QTest::newRow("x.raw") << "/nowhere/x.raw" << true;
    QTest::newRow("IMG.NEF") << "/nowhere/IMG.NEF" << true;
    QTest::newRow("photo.JPG") << "/nowhere/photo.JPG" << true;
    QTest::newRow("anim.gif") << "/nowhere/anim.gif" << true;
    QTest::newRow("icon.icns") << "/nowhere/icon.icns" << true;
    QTest::newRow("notes.txt") << "/nowhere/notes.txt" << false;
    QTest::newRow("movie.mp4") << "/nowhere/movie.mp4" << false;
    QTest::newRow("jpeg content without suffix") << m_dir.filePath(QStringLiteral("jpegnosuffix")) << true;
    QTest::newRow("text without suffix") << m_dir.filePath(QStringLiteral("textnosuffix")) << false;
    // The folder exists but is not an image file.
    QTest::newRow("folder") << m_dir.path() << false;
}

void TestIQSupportedFormats::supportedFile()
{
    QFETCH(QString, path);
    QFETCH(bool, supported);
    QCOMPARE(isSupportedImageFile(path), supported);
}

void TestIQSupportedFormats::rawSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("raw");
    // Each of the 16 raw suffixes gets a lower-case and an upper-case row, 32 rows in all.
    for (const char* s : { "arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "x3f", "crw", "cr2", "cr3", "raw", "rw2",
                           "pef", "raf", "mrw" }) {
        QTest::addRow("%s", s) << QStringLiteral("/a/b.%1").arg(QLatin1String(s)) << true;
        QTest::addRow("%s upper", s) << QStringLiteral("/a/b.%1").arg(QLatin1String(s).toString().toUpper()) << true;
    }
    QTest::newRow("tif") << "/a/b.tif" << false;
    // Only a dot in the file name itself makes a suffix: "/a/dng" has none, and in "/a.dng/b" the
    // dot belongs to the folder.
    QTest::newRow("no suffix") << "/a/dng" << false;
    QTest::newRow("dotted folder") << "/a.dng/b" << false;
}

void TestIQSupportedFormats::rawSuffix()
{
    QFETCH(QString, path);
    QFETCH(bool, raw);
    QCOMPARE(isRawFileSuffix(path), raw);
}

void TestIQSupportedFormats::commonSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("common");
    QTest::newRow("JPEG") << "a.JPEG" << true;
    QTest::newRow("tiff") << "a.tiff" << true;
    // gif and webp count as supported files, yet not as common suffixes.
    QTest::newRow("gif") << "a.gif" << false;
    QTest::newRow("webp") << "a.webp" << false;
}

void TestIQSupportedFormats::commonSuffix()
{
    QFETCH(QString, path);
    QFETCH(bool, common);
    QCOMPARE(isCommonImageSuffix(path), common);
}

void TestIQSupportedFormats::allImagesFilter_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QString>("filter");
    QTest::newRow("jpeg and tiff add their short forms")
        << QList<QByteArray> { "bmp", "jpeg", "jpg", "tif", "tiff" }
        << "All Images (*.bmp *.jpeg *.jpg *.jpg *.tif *.tiff *.tif )";
    QTest::newRow("x11 and portable maps left out")
        << QList<QByteArray> { "pbm", "pgm", "png", "ppm", "xbm", "xpm" } << "All Images (*.png )";
    QTest::newRow("keys lower-cased") << QList<QByteArray> { "DNG" } << "All Images (*.dng )";
    QTest::newRow("nothing") << QList<QByteArray>() << "All Images ()";
}

void TestIQSupportedFormats::allImagesFilter()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QString, filter);
    QCOMPARE(::allImagesFilter(formats), filter);
}

void TestIQSupportedFormats::installedReadersFilter()
{
    // Depends on the installed image plugins; the build must read cr2 and webp for these checks to
    // pass.
    const QString filter = ::allImagesFilter(readableImageFormats());
    QVERIFY(filter.startsWith(QStringLiteral("All Images (")));
    QVERIFY(filter.endsWith(QStringLiteral(" )")));
    QVERIFY(filter.contains(QStringLiteral("*.tiff *.tif ")));
    QVERIFY(filter.contains(QStringLiteral("*.jpeg *.jpg ")));
    QVERIFY(filter.contains(QStringLiteral("*.cr2 ")));
    QVERIFY(filter.contains(QStringLiteral("*.webp ")));
    QVERIFY(!filter.contains(QStringLiteral("*.xpm")));
    QVERIFY(!filter.contains(QStringLiteral("*.ppm")));
}

void TestIQSupportedFormats::rawFilter()
{
    // A fixed list: common formats, then raw suffixes, then webp, compared in exact order.
    QCOMPARE(rawFileNameFilter(),
             QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf *.arw *.srf "
                            "*.sr2 *.raw *.rw2 *.nrw *.pef *.mrw *.raf *.x3f *.webp)"));
}

void TestIQSupportedFormats::availablePath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "a.png" << QStringList() << "a.png";
    QTest::newRow("taken") << "b.png" << QStringList { "b.png" } << "b_1.png";
    QTest::newRow("taken twice") << "c.png" << QStringList { "c.png", "c_1.png" } << "c_2.png";
    // Only the last dot splits the stem from the suffix, so the number goes before ".gz".
    QTest::newRow("last dot splits") << "d.tar.gz" << QStringList { "d.tar.gz" } << "d.tar_1.gz";
    QTest::newRow("no dot") << "readme" << QStringList { "readme" } << "readme_1";
}

void TestIQSupportedFormats::availablePath()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    // A fresh folder for each row keeps earlier rows' files from taking names.
    QTemporaryDir dir;
    for (const QString& name : existing) {
        QFile file(dir.filePath(name));
        // Opening for writing creates the empty file, which is enough to take the name.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(availableFilePath(fileName, dir.path()), dir.filePath(expected));
}

QTEST_MAIN(TestIQSupportedFormats)
#include "tst_iqsupportedformats.moc"
