#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/iqheapsettings.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/pathreads.h"
#include "tests/testsupport/weighingcarriers.h"

// Files whose cost a weighing of their header must see however they are
// arranged: JPEG strips of a TIFF page, GIF frames past a screen of no
// pixels, an XBM's declared size; each path reads them within its bounds
// or refuses them, and all paths agree. Ordinary files of many pages, each
// with its own metadata, convert every page.

namespace {

using namespace pathreads;

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestHostileWeighing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        IQHeapSettings::apply();
        QVERIFY(files.isValid());
    }

    // Every path within 3 s and 400 MB, reading the file or refusing it
    // with a reason; where agree, all read it or all refuse it with the same
    // reason. (The file facts show an animation's first frame alone.)
    void everyPathWithinTheBound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("agree");
        // 8 000 x 8 000 in 8 strips of 99 scans: the same picture in one
        // strip is past the 32 scans its size allows.
        QTest::newRow("tiff of 8 jpeg strips of 99 scans")
            << "strips.tif" << weighing::jpegStripsTiff(8000, 8, 99) << true;
        QTest::newRow("gif of 500 frames of 4000 x 4000 on a 0 x 0 screen")
            << "noscreen.gif" << weighing::largeFramesOnNoScreenGif(4000, 500) << false;
        QTest::newRow("xbm declaring 40000 x 40000") << "huge.xbm" << weighing::declaringXbm(40000) << true;
    }

    void everyPathWithinTheBound()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, agree);
        const QString file = write(files, name, bytes);
        QVERIFY(!file.isEmpty());
        QStringList said;
        QStringList problems;
        int read = 0;
        for (const QString& path : kPaths) {
            QTemporaryDir output;
            const Outcome outcome = measured(path, file, output.path());
            qInfo("%s: %s", qPrintable(path), qPrintable(describe(outcome)));
            const QString problem = verdict(outcome, Expect::Either, QDir(output.path()).isEmpty());
            if (!problem.isEmpty())
                problems << path + ": " + problem;
            read += outcome.read ? 1 : 0;
            said << (outcome.read ? QString() : outcome.refusal);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        if (!agree)
            return;
        if (read == 0)
            QVERIFY2(said.count(said.first()) == said.size(), qPrintable("reasons differ: " + said.join(" | ")));
        else
            QVERIFY2(read == kPaths.size(), qPrintable("read on some paths only: " + said.join(" | ")));
    }

    // A refusal names the kind of file it weighed.
    void refusalNamesTheKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        hostile::PngPicture picture;
        picture.side = 16;
        QTest::newRow("ico of 30 000 entries")
            << "entries.ico" << hostile::inIco(hostile::png(picture), 16, 30000) << "ICO";
        QTest::newRow("icns of many blocks")
            << "blocks.icns" << hostile::composeStream("icns blocks", true).bytes << "ICNS";
        QTest::newRow("tiff of jpeg strips") << "strips.tif" << weighing::jpegStripsTiff(8000, 8, 99) << "TIFF";
    }

    void refusalNamesTheKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        const QString file = write(files, name, bytes);
        QVERIFY(!file.isEmpty());
        QTemporaryDir output;
        const Outcome outcome = runPath("batch", file, output.path());
        QVERIFY2(!outcome.read && isReason(outcome.refusal), qPrintable(describe(outcome)));
        QVERIFY2(outcome.refusal.contains(kind), qPrintable(outcome.refusal));
        for (const QString other : {"ICO", "ICNS", "TIFF", "JPEG", "GIF"})
            if (other != kind)
                QVERIFY2(!outcome.refusal.contains(other + " file"), qPrintable(outcome.refusal));
    }

    // Metadata a page holds counts for that page, as a reader holds it:
    // many pages of ordinary metadata each convert, every page, and every
    // other path reads the file.
    void manyPagesOfMetadataConvert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("pages");
        QTest::newRow("1 100 pages of a 64 KB XMP packet")
            << "xmp.tif" << weighing::pagesNamingOneBlobTiff(1100, 700, weighing::xmpPacket(64 * 1024)) << 1100;
        QTest::newRow("20 pages of a 4 MB colour profile")
            << "profiles.tif" << weighing::pagesNamingOneBlobTiff(20, 34675, weighing::largeProfile(4 * 1024 * 1024))
            << 20;
    }

    void manyPagesOfMetadataConvert()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, pages);
        const QString file = write(files, name, bytes);
        QVERIFY(!file.isEmpty());
        for (const QString& path : kPaths) {
            QTemporaryDir output;
            const Outcome outcome = measured(path, file, output.path());
            qInfo("%s: %s", qPrintable(path), qPrintable(describe(outcome)));
            QVERIFY2(outcome.read, qPrintable(path + ": " + describe(outcome)));
            if (path == "batch")
                QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), pages);
        }
    }

private:
    QTemporaryDir files;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHostileWeighing test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hostileweighing.moc"
