#pragma once

#include <QLocale>
#include <QString>

// The web paths of one product's pages.
struct HelpLinkRecord
{
    QString home;
    QString guide;
    QString faq;
    QString support;
};

// The language the help links follow: the one stored here (set once at start
// from the stored interface language), else the system's language.
void setHelpLinkLanguage(QLocale::Language language);
QLocale::Language helpLinkLanguage();

// The site base (ending in "/") for a web code: the root for "en", a subdomain
// named by the code otherwise.
QString languageSiteBaseUrl(const QString& webCode);

// The maker's home page, without a trailing "/" (the About box's links).
QString makerHomePageUrl();

QString helpHomeUrl();
QString helpGuideUrl();
QString helpFaqUrl();
QString helpSupportUrl();
