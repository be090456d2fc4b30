/*
 * Checks IQLocaleTexts with data-driven Qt tests. shortDateTime must render 13 December 2026,
 * 13:56 in each locale's short form without a bare "B" day-period letter, and must give an empty
 * string for an invalid QDateTime. joinSentences must put one space after Latin stops and none
 * after full-width ones, and must skip empty entries. Each *_data slot fills rows that the
 * matching slot fetches and checks.
 */
#include <QtTest>

#include "core/iqlocaletexts.h"

// Dates as the information panel shows them, in languages whose locale data
// Qt reads only in part.
class TestIQLocaleTexts : public QObject
{
    Q_OBJECT

private slots:
    void shortDateTime_data();
    void shortDateTime();
    void joinSentences_data();
    void joinSentences();
};

void TestIQLocaleTexts::shortDateTime_data()
{
    // Each row holds a piece the text must contain, not the whole text, so parts around it such as
    // the date order for Taiwan are not pinned.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");

    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    // The day period CLDR gives Taiwan ("B") becomes Qt's afternoon marker.
    QTest::newRow("Chinese, Taiwan") << taiwan << taiwan.pmText() + QStringLiteral("1:56");
    // For Greek only the twelve-hour time is pinned, not the date or the period marker.
    QTest::newRow("Greek") << QLocale(QLocale::Greek) << QStringLiteral("1:56");
    QTest::newRow("German") << QLocale(QLocale::German) << QStringLiteral("13.12.26 13:56");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("12/13/26 1:56 PM");
}

void TestIQLocaleTexts::shortDateTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    // 13:56 shows as 1:56 in the twelve-hour locales and as 13:56 in German.
    const QString text = IQLocaleTexts::shortDateTime(locale, QDateTime(QDate(2026, 12, 13), QTime(13, 56)));
    QVERIFY2(text.contains(shown), qPrintable(text));
    // No row may leave the day-period letter "B" in the text, whatever its language.
    QVERIFY2(!text.contains(QLatin1Char('B')), qPrintable(text));
    // A default-constructed QDateTime is invalid, and the helper must give an empty string for it
    // in every locale.
    QVERIFY(IQLocaleTexts::shortDateTime(locale, QDateTime()).isEmpty());
}

void TestIQLocaleTexts::joinSentences_data()
{
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QString>("text");

    QTest::newRow("English") << QStringList{QStringLiteral("3 files could not be renamed."),
                                            QStringLiteral("2 stay hidden.")}
                             << QStringLiteral("3 files could not be renamed. 2 stay hidden.");
    // Japanese and Chinese stops are full width and take no space after them.
    QTest::newRow("Japanese") << QStringList{QStringLiteral("3 個のファイルの名前を変更できませんでした。"),
                                             QStringLiteral("2 個は隠れたままです。")}
                              << QStringLiteral("3 個のファイルの名前を変更できませんでした。2 個は隠れたままです。");
    QTest::newRow("Chinese question") << QStringList{QStringLiteral("要繼續嗎？"), QStringLiteral("好。")}
                                      << QStringLiteral("要繼續嗎？好。");
    // The null QString in the middle is dropped rather than leaving a double space between the two
    // sentences.
    QTest::newRow("empty one left out") << QStringList{QStringLiteral("One."), QString(), QStringLiteral("Two.")}
                                        << QStringLiteral("One. Two.");
}

void TestIQLocaleTexts::joinSentences()
{
    QFETCH(QStringList, sentences);
    QFETCH(QString, text);
    QCOMPARE(IQLocaleTexts::joinSentences(sentences), text);
}

QTEST_MAIN(TestIQLocaleTexts)
#include "tst_iqlocaletexts.moc"
