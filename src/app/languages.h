#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

// The sixteen interface languages: the map from language to its web code, in
// ascending order of the language value.
QMap<QLocale::Language, QString> uiLanguageCodes();
void buildUiLanguageCodes(QMap<QLocale::Language, QString>& codes);

// The language of the default locale.
QLocale::Language systemLanguage();

// The language's own name for the Language menu; "English" for any language
// outside the sixteen.
QString languageNativeName(QLocale::Language language);
