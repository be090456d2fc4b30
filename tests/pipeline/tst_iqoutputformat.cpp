/*
 * Checks how output format indexes and file suffixes map to each other, how batch file names are
 * put together, and how the shared batch options object starts, loads and resets. The suffix table
 * runs from jpg at 0 to pdf at 8. Indexes outside it fall back to jpg. Suffixes are matched
 * without regard to case, and an unknown one gives -1. The two option tests share one process-wide
 * instance and the same settings store, so they rely on running in their declared order: defaults
 * first, then load and reset.
 */
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/iqsettings.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqoutputformat.h"

class TestIQOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode plus a program name of its own gives this test a private data location;
        // removing it first keeps settings left by an earlier run out of the default checks.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_iqoutputformat"));
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void suffixOfIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("suffix");
        // Both out-of-range rows, -1 and 9, expect jpg, the entry at index 0.
        QTest::newRow("negative") << -1 << "jpg";
        QTest::newRow("jpg") << 0 << "jpg";
        QTest::newRow("png") << 1 << "png";
        QTest::newRow("bmp") << 2 << "bmp";
        QTest::newRow("tif") << 3 << "tif";
        QTest::newRow("gif") << 4 << "gif";
        QTest::newRow("webp") << 5 << "webp";
        QTest::newRow("avif") << 6 << "avif";
        QTest::newRow("avifs") << 7 << "avifs";
        QTest::newRow("pdf") << 8 << "pdf";
        QTest::newRow("past the end") << 9 << "jpg";
    }
    void suffixOfIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, suffix);
        QCOMPARE(formatSuffix(index), suffix);
    }

    void indexOfSuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("index");
        QTest::newRow("jpg") << "jpg" << 0;
        QTest::newRow("upper case") << "WEBP" << 5;
        QTest::newRow("mixed case") << "Avifs" << 7;
        QTest::newRow("pdf") << "pdf" << 8;
        QTest::newRow("empty") << "" << -1;
        // No aliases are accepted: jpeg and tiff miss, as does a suffix with its leading dot, so
        // only the bare table entry, in any case, matches.
        QTest::newRow("jpeg is not in the table") << "jpeg" << -1;
        QTest::newRow("tiff is not in the table") << "tiff" << -1;
        QTest::newRow("with a dot") << ".png" << -1;
    }
    void indexOfSuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(int, index);
        QCOMPARE(formatIndex(suffix), index);
    }

    void batchName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        // The expected names show the layout prefix, name, suffix, underscore, number, dot,
        // extension: "a_", "photo", "_b", 7 and "jpg" give a_photo_b_7.jpg. With an empty
        // extension the dot still ends the name, and numbers are not padded.
        QTest::newRow("all parts") << "photo" << "a_" << "_b" << "jpg" << 7 << "a_photo_b_7.jpg";
        QTest::newRow("no extension") << "name" << "" << "" << "" << 1 << "name_1.";
        QTest::newRow("no padding") << "x" << "" << "" << "png" << 1234 << "x_1234.png";
        // Percent signs in the prefix, suffix or name come through as written, so none of the
        // parts is read as a placeholder for another.
        QTest::newRow("percent in prefix stays") << "photo" << "%2%1" << "%5" << "gif" << 3
                                                 << "%2%1photo%5_3.gif";
        QTest::newRow("percent in name stays") << "50%1" << "" << "" << "bmp" << 2 << "50%1_2.bmp";
    }
    void batchName()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, extension);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(batchFileName(name, prefix, suffix, extension, number), expected);
    }

    // Runs before anything else touches the settings of this test program.
    void batchOptionsFirstInstance()
    {
        IQBatchOptions* options = IQBatchOptions::instance();
        QVERIFY(options);
        // Each call hands back the same object.
        QCOMPARE(IQBatchOptions::instance(), options);
        QCOMPARE(options->format, 0);
        QCOMPARE(options->quality, 90);
        QCOMPARE(options->gifQuality, 100);
        QCOMPARE(options->webpQuality, 90);
        QCOMPARE(options->avifQuality, 60);
        QCOMPARE(options->frameDuration, 100);
        QCOMPARE(options->tiffCompression, 0);
        QCOMPARE(options->overwrite, false);
        QCOMPARE(options->outputFolder, IQSettings::defaultDir());
    }

    void batchOptionsLoadKeepsUserChoices()
    {
        IQBatchOptions* options = IQBatchOptions::instance();
        QTemporaryDir out;
        // The values are written through the settings singleton, and load() copies quality, gif
        // quality, tiff compression and the last batch folder into the options.
        IQSettings::instance()->setJpegQuality(77);
        IQSettings::instance()->setGifQuality(40);
        IQSettings::instance()->setTiffCompression(1);
        IQSettings::instance()->setLastBatchDir(out.path());
        options->format = 4;
        options->frameDuration = 250;
        options->overwrite = true;
        options->load();
        QCOMPARE(options->quality, 77);
        QCOMPARE(options->gifQuality, 40);
        QCOMPARE(options->tiffCompression, 1);
        QCOMPARE(options->outputFolder, out.path());
        // load() leaves the dialog's own choices alone.
        QCOMPARE(options->format, 4);
        QCOMPARE(options->frameDuration, 250);
        QCOMPARE(options->overwrite, true);

        // reset() puts format, frame duration and overwrite back to their defaults but keeps the
        // quality that load() brought in (77); avifQuality was never loaded and stays at its
        // default of 60.
        options->reset();
        QCOMPARE(options->format, 0);
        QCOMPARE(options->frameDuration, 100);
        QCOMPARE(options->overwrite, false);
        QCOMPARE(options->quality, 77);
        QCOMPARE(options->avifQuality, 60);
    }
};

QTEST_GUILESS_MAIN(TestIQOutputFormat)
#include "tst_iqoutputformat.moc"
