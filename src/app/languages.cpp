/*
 * Lists the interface languages with their codes, reads the language of the current default locale
 * and gives each language's name as written in that language. A language that is not listed gets
 * "English" as its name.
 */
#include "app/languages.h"

QMap<QLocale::Language, QString> uiLanguageCodes()
{
    QMap<QLocale::Language, QString> codes;
    // Each call builds a fresh map.
    buildUiLanguageCodes(codes);
    return codes;
}

void buildUiLanguageCodes(QMap<QLocale::Language, QString>& codes)
{
    // QMap::insert replaces the value of a key that is already present and keeps the caller's
    // other entries. These codes are not the file codes of translationFiles: for example, Chinese
    // is "zh-tw" here but "cn" and "zh_TW" there.
    codes.insert(QLocale::English, QStringLiteral("en"));
    codes.insert(QLocale::Japanese, QStringLiteral("ja"));
    codes.insert(QLocale::German, QStringLiteral("de"));
    codes.insert(QLocale::French, QStringLiteral("fr"));
    codes.insert(QLocale::Danish, QStringLiteral("da"));
    codes.insert(QLocale::Turkish, QStringLiteral("tr"));
    codes.insert(QLocale::Greek, QStringLiteral("el"));
    codes.insert(QLocale::Italian, QStringLiteral("it"));
    codes.insert(QLocale::Swedish, QStringLiteral("sv"));
    codes.insert(QLocale::Portuguese, QStringLiteral("pt"));
    codes.insert(QLocale::Spanish, QStringLiteral("es"));
    codes.insert(QLocale::NorwegianBokmal, QStringLiteral("no"));
    codes.insert(QLocale::Dutch, QStringLiteral("nl"));
    codes.insert(QLocale::Arabic, QStringLiteral("ar"));
    codes.insert(QLocale::Chinese, QStringLiteral("zh-tw"));
    codes.insert(QLocale::Russian, QStringLiteral("ru"));
}

QLocale::Language systemLanguage()
{
    // A default-constructed QLocale follows QLocale::setDefault. installTranslators calls this
    // before setting its default, so the call there still sees the system's language.
    return QLocale().language();
}

QString languageNativeName(QLocale::Language language)
{
    switch (language) {
    case QLocale::Arabic: return QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629");
    case QLocale::Chinese: return QStringLiteral("\u4E2D\u6587");
    case QLocale::Danish: return QStringLiteral("Dansk");
    case QLocale::Dutch: return QStringLiteral("Nederlands");
    case QLocale::French: return QStringLiteral("Fran\u00E7ais");
    case QLocale::German: return QStringLiteral("Deutsch");
    case QLocale::Greek: return QStringLiteral("\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC");
    case QLocale::Italian: return QStringLiteral("Italiano");
    case QLocale::Japanese: return QStringLiteral("\u65E5\u672C\u8A9E");
    case QLocale::NorwegianBokmal: return QStringLiteral("Norsk");
    case QLocale::Portuguese: return QStringLiteral("Portugu\u00EAs");
    case QLocale::Russian: return QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439");
    case QLocale::Spanish: return QStringLiteral("Espa\u00F1ol");
    case QLocale::Swedish: return QStringLiteral("Svenska");
    case QLocale::Turkish: return QStringLiteral("T\u00FCrk\u00E7e");
    default: return QStringLiteral("English");
    }
}
