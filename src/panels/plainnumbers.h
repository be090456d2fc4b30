#pragma once

#include <QLocale>
#include <QString>

// Whole numbers typed into the panels: digits only. The validators refuse a
// group separator ("1,000") instead of letting it through to a parser that
// would read it as 0.
inline QLocale plainNumberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

// 0 for an empty text, one that is no number, or one beyond 32 bits.
inline int plainNumber(const QString& text)
{
    bool ok = false;
    const int value = plainNumberLocale().toInt(text, &ok);
    return ok ? value : 0;
}
