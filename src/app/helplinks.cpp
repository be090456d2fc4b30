/*
 * Builds the product's help URLs: a fixed table gives the page paths for the current
 * productEdition(), and each path is appended to the site base for the help language, which is the
 * stored language, else the system's, with English used when the interface has no code for it.
 */
#include "app/helplinks.h"

#include "app/languages.h"
#include "core/iqidentity.h"

#include <QMap>

namespace {

// A reserved example domain: no real site is contacted until a real one is set.
const char kSiteDomain[] = "pelvora.example";

QLocale::Language storedLanguage = QLocale::AnyLanguage;

const QMap<int, HelpLinkRecord>& helpLinkTable()
{
    // The maker's other products share the site; only this product's row is used.
    static const QMap<int, HelpLinkRecord> table = {
        {14, {QStringLiteral("webp"), QStringLiteral("webp/guide"), QStringLiteral("faq/webp"),
              QStringLiteral("support")}},
    };
    return table;
}

HelpLinkRecord productLinks()
{
    // An edition without a row gets an empty record, so each help link becomes the bare site base.
    return helpLinkTable().value(productEdition());
}

QString siteBaseForCurrentLanguage()
{
    const QMap<QLocale::Language, QString> codes = uiLanguageCodes();
    QLocale::Language language = helpLinkLanguage();
    // A language without an interface code would give an empty web code, so English stands in.
    if (!codes.contains(language))
        language = QLocale::English;
    return languageSiteBaseUrl(codes.value(language));
}

QString link(const QString& path)
{
    // arg with two arguments substitutes in one pass, so a % in the base is never taken for a
    // marker.
    return QStringLiteral("%1%2").arg(siteBaseForCurrentLanguage(), path);
}

} // namespace

void setHelpLinkLanguage(QLocale::Language language)
{
    storedLanguage = language;
}

QLocale::Language helpLinkLanguage()
{
    return storedLanguage != QLocale::AnyLanguage ? storedLanguage : systemLanguage();
}

QString languageSiteBaseUrl(const QString& webCode)
{
    if (webCode == QLatin1String("en"))
        return QStringLiteral("https://%1/").arg(QLatin1String(kSiteDomain));
    return QStringLiteral("https://%1.%2/").arg(webCode, QLatin1String(kSiteDomain));
}

QString makerHomePageUrl()
{
    return QStringLiteral("https://%1").arg(QLatin1String(kSiteDomain));
}

QString helpHomeUrl()
{
    return link(productLinks().home);
}

QString helpGuideUrl()
{
    return link(productLinks().guide);
}

QString helpFaqUrl()
{
    return link(productLinks().faq);
}

QString helpSupportUrl()
{
    return link(productLinks().support);
}
