/*
 * Chooses the interface language, makes its locale the default and installs the translators for
 * the program, the update texts and Qt from resource files. Each language maps through one table
 * to a code for the program's own files and a code for Qt's. Languages that are not in the table
 * fall back to English. English is installed first as a fallback when another language is chosen.
 */
#include "app/iqtranslators.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

#include "app/helplinks.h"
#include "app/languages.h"
#include "core/iqsettings.h"

namespace {

struct LanguageCodes
{
    QLocale::Language language;
    const char* program;
    const char* qt;
};

// The program column names the program's own files and the qt column names Qt's files. For
// example, Chinese gives ":/qm/language_cn" and ":/qt/qtbase_zh_TW".
constexpr LanguageCodes kCodes[] = {
    {QLocale::Arabic, "ae", "ar"},
    {QLocale::Chinese, "cn", "zh_TW"},
    {QLocale::Danish, "da", "da"},
    {QLocale::Dutch, "du", "nl"},
    {QLocale::French, "fr", "fr"},
    {QLocale::German, "de", "de"},
    {QLocale::Greek, "gr", "el"},
    {QLocale::Italian, "it", "it"},
    {QLocale::Japanese, "jp", "ja"},
    {QLocale::NorwegianBokmal, "no", "nb"},
    {QLocale::Portuguese, "pr", "pt_PT"},
    {QLocale::Russian, "ru", "ru"},
    {QLocale::Spanish, "sp", "es"},
    {QLocale::Swedish, "sw", "sv"},
    {QLocale::Turkish, "tk", "tr"},
};

bool loadAndInstall(QTranslator* translator, const QString& file)
{
    // When a file fails to load, its translator is never installed; the callers ignore the result.
    if (!translator->load(file))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

TranslationFiles translationFiles(QLocale::Language language)
{
    QString program = QStringLiteral("en");
    QString qt = QStringLiteral("en");
    // The first matching row wins, and no match keeps "en".
    for (const LanguageCodes& row : kCodes) {
        if (row.language == language) {
            program = QLatin1String(row.program);
            qt = QLatin1String(row.qt);
            break;
        }
    }
    return {QStringLiteral(":/qm/language_") + program, QStringLiteral(":/update/update_") + program,
            QStringLiteral(":/qt/qtbase_") + qt};
}

QLocale interfaceLocale(QLocale::Language language)
{
    const QLocale system = QLocale::system();
    // Chinese always means the Traditional script. A system locale that is Chinese in another
    // script gets the Taiwan locale instead of its own.
    if (language == QLocale::Chinese)
        return system.language() == language && system.script() == QLocale::TraditionalHanScript
            ? system
            : QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    if (system.language() == language)
        return system;
    if (language == QLocale::Portuguese)
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return QLocale(language);
}

void installTranslators()
{
    // These static pointers live for the rest of the program, and a set program pointer turns
    // every later call into a no-op.
    static QTranslator* program = nullptr;
    static QTranslator* update = nullptr;
    static QTranslator* qt = nullptr;
    // A file lacking a message would show its raw key; English underneath
    // covers whatever the chosen file misses.
    static QTranslator* fallback = nullptr;
    if (program)
        return;
    program = new QTranslator;
    update = new QTranslator;
    qt = new QTranslator;
    fallback = new QTranslator;

    if (QTextCodec* codec = QTextCodec::codecForName("System"))
        QTextCodec::setCodecForLocale(codec);
    // When a GBK codec exists, it replaces the "System" codec set just above.
    if (QTextCodec* codec = QTextCodec::codecForName("GBK"))
        QTextCodec::setCodecForLocale(codec);

    QLocale::Language language = systemLanguage();
    // A non-zero stored language overrides the system's, and only then is the help link language
    // set.
    if (const int stored = IQSettings::instance()->language()) {
        language = static_cast<QLocale::Language>(stored);
        setHelpLinkLanguage(language);
    }
    // Dates, numbers and sizes follow the interface, not only the texts.
    QLocale::setDefault(interfaceLocale(language));
    const TranslationFiles files = translationFiles(language);

    const TranslationFiles english = translationFiles(QLocale::English);
    // Qt searches translators in reverse order of installation, so the chosen files are tried
    // before the English fallback. When the language already maps to English, no fallback is
    // installed.
    if (files.program != english.program)
        loadAndInstall(fallback, english.program);
    loadAndInstall(program, files.program);
    loadAndInstall(qt, files.qt);
    loadAndInstall(update, files.update);
}
