#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// Dates and sizes in the user's language where Qt's locale data falls short:
// some short time formats carry CLDR's day period "B" (Chinese in Taiwan),
// which Qt prints as a letter, and the unit of small sizes is English
// ("byte") in several languages.
class IQLocaleTexts
{
    Q_DECLARE_TR_FUNCTIONS(IQLocaleTexts)

public:
    // The locale's short date and time, with Qt's own morning/afternoon
    // marker where the format asks for CLDR's day period. Empty for an
    // invalid time.
    static QString shortDateTime(const QLocale& locale, const QDateTime& time);

    // A file size: whole bytes below a kilobyte in our own words, larger
    // sizes as the locale formats them, with two decimals.
    static QString dataSize(const QLocale& locale, qint64 bytes);

    // Sentences one after another: a space between them, save after a
    // full-width stop (Chinese, Japanese), which carries its own.
    static QString joinSentences(const QStringList& sentences);
};
