/*
 * Checks the interface-language machinery: which translation resources a language maps to, that a
 * stored choice is installed and drives the help links and the default locale, that counted texts
 * take each language's plural forms, and that Qt's own dialogs show translated texts. Several
 * cases load a QTranslator from the compiled resources, install it in front of whatever is already
 * installed, read one string through QCoreApplication::translate or a helper that builds a
 * message, then remove it again, so no case's language leaks into the next.
 * storedLanguageIsInstalled instead changes process-wide state: two environment variables, the
 * default locale and the stored setting.
 */
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/helplinks.h"
#include "app/iqtranslators.h"
#include "app/languages.h"
#include "codecs/iqfilecost.h"
#include "core/iqsettings.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqimagesavinghelper.h"


class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void storedLanguageIsInstalled();
    void localeFollowsLanguage_data();
    void localeFollowsLanguage();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void reasonsTakeThePluralForms_data();
    void reasonsTakeThePluralForms();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
};

void TestTranslations::fileNames_data()
{
    // The language travels as an int and is cast back in fileNames, so the column needs no
    // registered metatype for QLocale::Language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("qt");
    QTest::newRow("German") << int(QLocale::German) << "de" << "de";
    // A language without its own translation falls back to the English files for all three
    // resources.
    QTest::newRow("Polish has no row") << int(QLocale::Polish) << "en" << "en";
    QTest::newRow("English") << int(QLocale::English) << "en" << "en";
    // The program's resources use its own codes while Qt's files use Qt's locale names, so one
    // language can give two different suffixes, here sw and sv.
    QTest::newRow("Swedish") << int(QLocale::Swedish) << "sw" << "sv";
    QTest::newRow("Greek") << int(QLocale::Greek) << "gr" << "el";
    QTest::newRow("Norwegian") << int(QLocale::NorwegianBokmal) << "no" << "nb";
    // Chinese and Portuguese map to one regional Qt file each, the same regions
    // localeFollowsLanguage expects.
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "cn" << "zh_TW";
    QTest::newRow("Portuguese") << int(QLocale::Portuguese) << "pr" << "pt_PT";
    QTest::newRow("Arabic") << int(QLocale::Arabic) << "ae" << "ar";
}

void TestTranslations::fileNames()
{
    QFETCH(int, language);
    QFETCH(QString, program);
    QFETCH(QString, qt);
    // program and update share the program's code; qt alone uses Qt's name for the language.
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
    // Both homes point into a throwaway directory, so the setting stored below lands there and not
    // in the real home, as long as the settings storage follows these variables.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    // With English as the default, a German result below can only come from the stored choice.
    QLocale::setDefault(QLocale(QLocale::English));
    IQSettings::instance()->setLanguage(QLocale::German);

    // Called after setLanguage, so the stored German choice is what it installs.
    installTranslators();
    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_HELP"), QStringLiteral("Hilfe"));
    QCOMPARE(helpLinkLanguage(), QLocale::German);
    // Dates and numbers follow the chosen language too.
    QCOMPARE(QLocale().language(), QLocale::German);
    // A month name proves the default locale formats in German, not merely that it reports German
    // as its language.
    QCOMPARE(QLocale().toString(QDate(2026, 12, 12), QStringLiteral("MMMM")), QStringLiteral("Dezember"));
}

void TestTranslations::localeFollowsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << int(QLocale::German) << "de_DE";
    QTest::newRow("Chinese, as translated") << int(QLocale::Chinese) << "zh_TW";
    QTest::newRow("Portuguese, as translated") << int(QLocale::Portuguese) << "pt_PT";
    QTest::newRow("Norwegian") << int(QLocale::NorwegianBokmal) << "nb_NO";
    QTest::newRow("Arabic") << int(QLocale::Arabic) << "ar_EG";
}

void TestTranslations::localeFollowsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    const auto chosen = static_cast<QLocale::Language>(language);
    // When the system already speaks the chosen language its own locale is kept, so the country
    // expected here would not hold.
    if (QLocale::system().language() == chosen)
        QSKIP("the system speaks this language: its own locale is kept");
    // name() gives language_COUNTRY, e.g. German gives de_DE.
    QCOMPARE(interfaceLocale(chosen).name(), name);
}

void TestTranslations::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // English keeps one form for every count: 1 and 3 both read Photo(s).
    QTest::newRow("English one") << "en" << 1 << "1 Photo(s)";
    QTest::newRow("English many") << "en" << 3 << "3 Photo(s)";
    QTest::newRow("German one") << "de" << 1 << "1 Foto";
    QTest::newRow("German many") << "de" << 2 << "2 Fotos";
    // Russian has three forms: 3 takes the few form, 11 the many form, and 21, ending in 1 but not
    // in 11, the same form as 1.
    QTest::newRow("Russian few") << "ru" << 3 << QString::fromUtf8("3 фотографии");
    QTest::newRow("Russian many") << "ru" << 11 << QString::fromUtf8("11 фотографий");
    QTest::newRow("Russian 21") << "ru" << 21 << QString::fromUtf8("21 фотография");
    // The Arabic form for two carries no number at all.
    QTest::newRow("Arabic two") << "ae" << 2 << QString::fromUtf8("صورتان");
    QTest::newRow("Arabic few") << "ae" << 5 << QString::fromUtf8("5 صور");
    // The count sits between words, so a translation is more than a suffix after the number.
    QTest::newRow("Japanese word order") << "jp" << 4 << QString::fromUtf8("写真 4 枚");
}

void TestTranslations::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, text);
    QTranslator translator;
    // The path has no .qm suffix; QTranslator::load tries the name with that suffix when the plain
    // name is not found.
    QVERIFY(translator.load(":/qm/language_" + code));
    // Installed alone, ahead of whatever another case left installed.
    QCoreApplication::installTranslator(&translator);
    // The context must match the one the string is recorded under; the last argument selects the
    // plural form and fills in %n.
    const QString translated = QCoreApplication::translate("IQImageBrowserFrame", "%n Photo(s)", nullptr, count);
    // Removed before comparing, so a failing QCOMPARE, which returns at once, does not leave the
    // translator installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, text);
}

void TestTranslations::reasonsTakeThePluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // Expected numbers use the current default locale, which storedLanguageIsInstalled, run
    // earlier in declaration order, may have set; the messages format their numbers with that same
    // locale.
    const QString megapixels = QLocale().toString(2048);
    // English changes the verb with the count: is for 1, are for 3.
    QTest::newRow("English, one frame left out") << "en" << "frames" << 1
                                                 << "1 of 40 frames cannot be read and is left out.";
    QTest::newRow("English, three frames left out") << "en" << "frames" << 3
                                                    << "3 of 40 frames cannot be read and are left out.";
    QTest::newRow("German, one frame left out")
        << "de" << "frames" << 1 << "1 von 40 Einzelbildern kann nicht gelesen werden und fehlt.";
    QTest::newRow("Russian, 21 frames left out")
        << "ru" << "frames" << 21 << QString::fromUtf8("21 кадр из 40 не удаётся прочитать, он пропущен.");
    QTest::newRow("Russian, 3 frames left out")
        << "ru" << "frames" << 3 << QString::fromUtf8("3 кадра из 40 не удаётся прочитать, они пропущены.");
    QTest::newRow("Arabic, two frames left out")
        << "ae" << "frames" << 2 << QString::fromUtf8("لا يمكن قراءة إطارين من أصل 40، وقد تُركا خارج الملف.");
    QTest::newRow("Russian, more than 21 scans")
        << "ru" << "scans" << 21
        << QString::fromUtf8("Файл JPEG состоит более чем из 21 скана — гораздо больше, чем нужно изображению, "
                             "поэтому он не читается.");
    QTest::newRow("English, more than 20 scans")
        << "en" << "scans" << 20
        << "The JPEG file is made of more than 20 scans, far more than a picture needs, so it is not read.";
    QTest::newRow("Russian, 22 frames of an animation")
        << "ru" << "animation" << 22
        << QString::fromUtf8("Анимация слишком велика для преобразования: 22 кадра размером 100 x 50 пикселей. "
                             "Для всех кадров вместе можно преобразовать не более %1 мегапикселей.")
               .arg(megapixels);
    QTest::newRow("Russian, at most 65 500 pixels")
        << "ru" << "side" << 16383
        << QString::fromUtf8("Изображение размером %1 x 2 пикселей слишком велико для файла JPEG: он вмещает "
                             "не более %2 пикселей по каждой стороне.")
               .arg(QLocale().toString(70000), QLocale().toString(65500));
}

// Reasons with a count read as the language words them for that count.
void TestTranslations::reasonsTakeThePluralForms()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(":/qm/language_" + code));
    QCoreApplication::installTranslator(&translator);
    // Removes the translator on every way out of the case, including the early return of a failed
    // check.
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QString translated;
    // The text column picks which message builder to call; count and the fixed values feed it.
    if (text == QLatin1String("frames")) {
        // Every frames row counts against 40 frames in all.
        translated = IQConvertThread::framesLeftOutText(count, 40);
    } else if (text == QLatin1String("scans")) {
        // Only the verdict and the scan count are set; they are what the expected message shows.
        IQFileCost::Weight weight;
        weight.verdict = IQFileCost::Verdict::TooManyScans;
        weight.mostScans = count;
        translated = IQFileCost::text(weight);
    } else if (text == QLatin1String("animation")) {
        translated = IQAnimationBound::tooLargeText(QSize(100, 50), count);
    } else {
        // JPEG's limit, 65 500.
        translated = IQImageSavingHelper::tooLargeText(QSize(70000, 2), "jpg");
    }
    QCOMPARE(translated, expected);
}

void TestTranslations::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    // One row per interface language, named with QLocale::languageToString; English is left out.
    const QList<QLocale::Language> languages = uiLanguageCodes().keys();
    for (QLocale::Language language : languages) {
        if (language != QLocale::English)
            QTest::newRow(qPrintable(QLocale::languageToString(language))) << int(language);
    }
}

// Qt's own dialogs (message boxes, the file dialog, the progress dialog) show
// their texts in every interface language: from the system's Qt where it has
// a file, from ours where it has none.
void TestTranslations::qtDialogsSpeakTheLanguage()
{
    QFETCH(int, language);
    const auto chosen = static_cast<QLocale::Language>(language);
    QTranslator qt;
    // On failure the message names the Qt file that would not load.
    QVERIFY2(qt.load(translationFiles(chosen).qt), qPrintable(translationFiles(chosen).qt));
    QCoreApplication::installTranslator(&qt);
    QStringList faults;
    // Compares what a dialog shows with what the loaded Qt file itself holds, so one check serves
    // every language; faults are gathered rather than failing at the first, so one run reports
    // every missing or wrong text.
    const auto expect = [&](const char* context, const char* source, const QString& shown) {
        const QString translated = qt.translate(context, source);
        // QTranslator::translate returns an empty string when the file has no entry for that
        // source.
        if (translated.isEmpty())
            faults << QStringLiteral("no translation of %1 \"%2\"").arg(QLatin1String(context), QLatin1String(source));
        else if (shown != translated)
            faults << QStringLiteral("\"%1\" shown for \"%2\"").arg(shown, translated);
    };

    // Four standard buttons, so each of their labels can be checked from one box.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Standard button texts are translated under the QPlatformTheme context.
    expect("QPlatformTheme", "&Yes", box.button(QMessageBox::Yes)->text());
    expect("QPlatformTheme", "&No", box.button(QMessageBox::No)->text());
    expect("QPlatformTheme", "OK", box.button(QMessageBox::Ok)->text());
    expect("QPlatformTheme", "Cancel", box.button(QMessageBox::Cancel)->text());
    box.hide();

    QFileDialog files;
    // Without this the widget-based dialog would not be used, and its labels, found below by
    // object name, would not be there.
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto label = [&](const char* name) {
        const QLabel* found = files.findChild<QLabel*>(QLatin1String(name));
        // A missing label gives an empty text, which then counts as a mismatch against any
        // translation.
        return found ? found->text() : QString();
    };
    expect("QFileDialog", "Look in:", label("lookInLabel"));
    expect("QFileDialog", "File &name:", label("fileNameLabel"));
    expect("QFileDialog", "Files of type:", label("fileTypeLabel"));

    QProgressDialog progress;
    // The progress dialog's only push button is its cancel button.
    const QPushButton* cancel = progress.findChild<QPushButton*>();
    QVERIFY(cancel);
    expect("QProgressDialog", "Cancel", cancel->text());
    // Removed before the verdict, so a failure on the faults does not leave Qt's translator
    // installed.
    QCoreApplication::removeTranslator(&qt);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
