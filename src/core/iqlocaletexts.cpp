/*
 * Works around gaps in Qt's locale output. It rewrites CLDR day-period letters in short formats
 * into Qt's own marker, words byte counts below a kilobyte itself, and joins sentences without
 * adding a space after full-width punctuation.
 */
#include "core/iqlocaletexts.h"

namespace {

// Every run of "B" outside quotes becomes "AP".
QString withQtDayPeriod(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // A quote mark toggles quoting and is copied itself; a B inside quotes stays literal, so
        // "h:mm BBB" becomes "h:mm AP" while "'B'" is kept.
        if (quoted || c != QLatin1Char('B')) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('B'))
            ++i;
        result += QStringLiteral("AP");
    }
    return result;
}

} // namespace

QString IQLocaleTexts::shortDateTime(const QLocale& locale, const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    return locale.toString(time, withQtDayPeriod(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString IQLocaleTexts::dataSize(const QLocale& locale, qint64 bytes)
{
    // Negative sizes skip this branch and go to the locale, as large ones do.
    if (bytes >= 0 && bytes < 1024)
        return tr("%n bytes", nullptr, int(bytes));
    return locale.formattedDataSize(bytes, 2);
}

QString IQLocaleTexts::joinSentences(const QStringList& sentences)
{
    QString text;
    for (const QString& sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        if (!text.isEmpty()) {
            const QChar last = text.back();
            const bool fullWidth = last == QChar(0x3002) || last == QChar(0xFF01) || last == QChar(0xFF1F);
            if (!fullWidth)
                text += QLatin1Char(' ');
        }
        text += sentence;
    }
    return text;
}
