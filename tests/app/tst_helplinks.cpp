/*
 * Checks that the home, guide, FAQ and support links are built on a language subdomain chosen from
 * a stored language or, when none is stored, from the default locale at the moment of each call.
 * Each data row pairs a stored and a system language with the four expected links. cleanup clears
 * the stored language and restores an English default so no row leaks into the next. The later
 * slots check the site base built from a raw code, the language table of the Language menu and the
 * native names shown there.
 */
#include <QtTest>

#include "app/helplinks.h"
#include "app/languages.h"

class TestHelpLinks : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row: rows with stored 0 pass AnyLanguage, which is 0 and means no language
    // was chosen.
    void cleanup()
    {
        setHelpLinkLanguage(QLocale::AnyLanguage);
        QLocale::setDefault(QLocale(QLocale::English));
    }

    void links_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("faq");
        QTest::addColumn<QString>("support");

        // A stored language wins over the system locale.
        QTest::newRow("stored German") << int(QLocale::German) << int(QLocale::French)
                                       << "https://de.pelvora.example/webp" << "https://de.pelvora.example/webp/guide"
                                       << "https://de.pelvora.example/faq/webp" << "https://de.pelvora.example/support";
        QTest::newRow("French system") << 0 << int(QLocale::French) << "https://fr.pelvora.example/webp"
                                       << "https://fr.pelvora.example/webp/guide"
                                       << "https://fr.pelvora.example/faq/webp" << "https://fr.pelvora.example/support";
        // Polish is not one of the sixteen menu languages, so the links fall back to the root site
        // without a subdomain.
        QTest::newRow("Polish system: root") << 0 << int(QLocale::Polish) << "https://pelvora.example/webp"
                                             << "https://pelvora.example/webp/guide"
                                             << "https://pelvora.example/faq/webp" << "https://pelvora.example/support";
        // The C locale matches no language of the table either and also gives the root site.
        QTest::newRow("C locale: root") << 0 << int(QLocale::C) << "https://pelvora.example/webp"
                                        << "https://pelvora.example/webp/guide" << "https://pelvora.example/faq/webp"
                                        << "https://pelvora.example/support";
        // English always gets the root site: no en subdomain is built even though the table maps
        // English to en.
        QTest::newRow("stored English: never en.") << int(QLocale::English) << int(QLocale::German)
                                                   << "https://pelvora.example/webp"
                                                   << "https://pelvora.example/webp/guide"
                                                   << "https://pelvora.example/faq/webp"
                                                   << "https://pelvora.example/support";
        // Chinese maps to zh-tw and Norwegian Bokmål to no, codes that are not the locale's own
        // two-letter name.
        QTest::newRow("stored Chinese") << int(QLocale::Chinese) << int(QLocale::English)
                                        << "https://zh-tw.pelvora.example/webp"
                                        << "https://zh-tw.pelvora.example/webp/guide"
                                        << "https://zh-tw.pelvora.example/faq/webp"
                                        << "https://zh-tw.pelvora.example/support";
        QTest::newRow("stored Norwegian") << int(QLocale::NorwegianBokmal) << int(QLocale::English)
                                          << "https://no.pelvora.example/webp" << "https://no.pelvora.example/webp/guide"
                                          << "https://no.pelvora.example/faq/webp"
                                          << "https://no.pelvora.example/support";
        // A stored language outside the table does not fall back to the system's German; it goes
        // straight to the root site.
        QTest::newRow("stored outside the sixteen") << int(QLocale::Polish) << int(QLocale::German)
                                                    << "https://pelvora.example/webp"
                                                    << "https://pelvora.example/webp/guide"
                                                    << "https://pelvora.example/faq/webp"
                                                    << "https://pelvora.example/support";
    }

    void links()
    {
        QFETCH(int, stored);
        QFETCH(int, system);
        QFETCH(QString, home);
        QFETCH(QString, guide);
        QFETCH(QString, faq);
        QFETCH(QString, support);
        // Both languages are set before any link is asked for, so each link sees the same pair.
        setHelpLinkLanguage(QLocale::Language(stored));
        QLocale::setDefault(QLocale(QLocale::Language(system)));
        QCOMPARE(helpHomeUrl(), home);
        QCOMPARE(helpGuideUrl(), guide);
        QCOMPARE(helpFaqUrl(), faq);
        QCOMPARE(helpSupportUrl(), support);
        // StrictMode rejects characters a tolerant parse would accept, so the guide link must be
        // well formed exactly as written.
        QVERIFY(QUrl(guide, QUrl::StrictMode).isValid());
    }

    // Nothing is stored after cleanup, so the link language comes from the default locale, and
    // changing that locale between calls must change the next link: nothing is cached.
    void followsTheSystemAtEachCall()
    {
        QLocale::setDefault(QLocale(QLocale::Italian));
        QCOMPARE(helpLinkLanguage(), QLocale::Italian);
        QCOMPARE(helpFaqUrl(), QStringLiteral("https://it.pelvora.example/faq/webp"));
        QLocale::setDefault(QLocale(QLocale::Spanish));
        QCOMPARE(helpFaqUrl(), QStringLiteral("https://es.pelvora.example/faq/webp"));
    }

    void siteBases()
    {
        QCOMPARE(languageSiteBaseUrl(QStringLiteral("en")), QStringLiteral("https://pelvora.example/"));
        // The code is inserted as given, not lower-cased; only lower-case en maps to the root
        // site.
        QCOMPARE(languageSiteBaseUrl(QStringLiteral("EN")), QStringLiteral("https://EN.pelvora.example/"));
        QCOMPARE(languageSiteBaseUrl(QStringLiteral("ja")), QStringLiteral("https://ja.pelvora.example/"));
        // The maker's home page has no trailing slash, unlike the site bases.
        QCOMPARE(makerHomePageUrl(), QStringLiteral("https://pelvora.example"));
    }

    void languageTable()
    {
        const QMap<QLocale::Language, QString> codes = uiLanguageCodes();
        // In ascending order of the language value, as the Language menu lists them.
        const QList<QPair<QLocale::Language, QString>> expected{
            {QLocale::Arabic, "ar"},  {QLocale::Chinese, "zh-tw"}, {QLocale::Danish, "da"},
            {QLocale::Dutch, "nl"},   {QLocale::English, "en"},    {QLocale::French, "fr"},
            {QLocale::German, "de"},  {QLocale::Greek, "el"},      {QLocale::Italian, "it"},
            {QLocale::Japanese, "ja"}, {QLocale::NorwegianBokmal, "no"}, {QLocale::Portuguese, "pt"},
            {QLocale::Russian, "ru"}, {QLocale::Spanish, "es"},    {QLocale::Swedish, "sv"},
            {QLocale::Turkish, "tr"}};
        // Pairing each key with its code lets one comparison catch both a wrong code and a wrong
        // order, since QMap iterates by ascending key.
        QList<QPair<QLocale::Language, QString>> actual;
        for (auto it = codes.constBegin(); it != codes.constEnd(); ++it)
            actual.append({it.key(), it.value()});
        QCOMPARE(actual, expected);
        // Only English may have the native name English; any other table language with that name
        // has no native name of its own.
        for (const auto& row : expected)
            QVERIFY2(languageNativeName(row.first) != QLatin1String("English") || row.first == QLocale::English,
                     qPrintable(row.second));
        // A language outside the table gets the English name as its fallback.
        QCOMPARE(languageNativeName(QLocale::Polish), QStringLiteral("English"));
        QCOMPARE(languageNativeName(QLocale::German), QStringLiteral("Deutsch"));
        // systemLanguage reads the default locale set just before.
        QLocale::setDefault(QLocale(QLocale::Dutch));
        QCOMPARE(systemLanguage(), QLocale::Dutch);
    }
};

QTEST_GUILESS_MAIN(TestHelpLinks)
#include "tst_helplinks.moc"
