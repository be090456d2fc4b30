#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "helplinks.h"
#include "iqsettings.h"
#include "iqtranslators.h"


class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void storedLanguageIsInstalled();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
};

void TestTranslations::fileNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("qt");
    QTest::newRow("German") << int(QLocale::German) << "de" << "de";
    QTest::newRow("Polish has no row") << int(QLocale::Polish) << "en" << "en";
    QTest::newRow("English") << int(QLocale::English) << "en" << "en";
    QTest::newRow("Swedish") << int(QLocale::Swedish) << "sw" << "sv";
    QTest::newRow("Greek") << int(QLocale::Greek) << "gr" << "en";
    QTest::newRow("Norwegian") << int(QLocale::NorwegianBokmal) << "no" << "en";
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "cn" << "zh_TW";
    QTest::newRow("Portuguese") << int(QLocale::Portuguese) << "pr" << "pt_PT";
    QTest::newRow("Arabic") << int(QLocale::Arabic) << "ae" << "ar";
}

void TestTranslations::fileNames()
{
    QFETCH(int, language);
    QFETCH(QString, program);
    QFETCH(QString, qt);
    const TranslationFiles files = translationFiles(static_cast<QLocale::Language>(language));
    QCOMPARE(files.program, ":/qm/language_" + program);
    QCOMPARE(files.update, ":/update/update_" + program);
    QCOMPARE(files.qt, ":/qt/qtbase_" + qt);
}

// A stored choice wins over the system's language and also moves the help
// links.
void TestTranslations::storedLanguageIsInstalled()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::English));
    IQSettings::instance()->setLanguage(QLocale::German);

    installTranslators();
    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_HELP"), QStringLiteral("Hilfe"));
    QCOMPARE(helpLinkLanguage(), QLocale::German);
}

void TestTranslations::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("English one") << "en" << 1 << "1 Photo(s)";
    QTest::newRow("English many") << "en" << 3 << "3 Photo(s)";
    QTest::newRow("German one") << "de" << 1 << "1 Foto";
    QTest::newRow("German many") << "de" << 2 << "2 Fotos";
    QTest::newRow("Russian few") << "ru" << 3 << QString::fromUtf8("3 фотографии");
    QTest::newRow("Russian many") << "ru" << 11 << QString::fromUtf8("11 фотографий");
    QTest::newRow("Russian 21") << "ru" << 21 << QString::fromUtf8("21 фотография");
    QTest::newRow("Arabic two") << "ae" << 2 << QString::fromUtf8("صورتان");
    QTest::newRow("Arabic few") << "ae" << 5 << QString::fromUtf8("5 صور");
    QTest::newRow("Japanese word order") << "jp" << 4 << QString::fromUtf8("写真 4 枚");
}

void TestTranslations::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(":/qm/language_" + code));
    // Installed alone, ahead of whatever another case left installed.
    QCoreApplication::installTranslator(&translator);
    const QString translated = QCoreApplication::translate("IQImageBrowserFrame", "%n Photo(s)", nullptr, count);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, text);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
