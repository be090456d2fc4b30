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

// Chooses the language and installs the program, Qt and update translators.
// Call once, before the first window is built.
void installTranslators();
