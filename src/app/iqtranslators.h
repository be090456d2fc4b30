#pragma once

#include <QLocale>
#include <QString>

// The three translation files of one interface language, as names for
// QTranslator::load (no suffix).
struct TranslationFiles
{
    QString program;
    QString update;
    QString qt;
};

// Files for a language; languages without a row of their own (English
// included) get the English files.
TranslationFiles translationFiles(QLocale::Language language);

// The locale that dates and numbers follow for an interface language: the
// system's own when it speaks that language, else the language's usual one
// (Chinese is the Traditional script of Taiwan, Portuguese that of Portugal,
// as their translations are).
QLocale interfaceLocale(QLocale::Language language);

// Chooses the language, makes its locale the default and installs the
// program, Qt and update translators.
// Call once, before the first window is built.
void installTranslators();
