#include "core/iqidentity.h"

#include <QDate>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A reserved example host: nothing real is contacted until a real one is set.
const char kBuiltInUpdateUrl[] = "https://update.pelvora.example/update/update.json";
// The publisher's release key; its private half is kept off this repository
// by whoever signs releases.
const char kBuiltInUpdatePublicKey[] = "MCowBQYDK2VwAyEAleYoNb2DowXiaGmsMQRbgxmvufOpVDhOuUyVoGBYJSw=";
} // namespace

QString productName()
{
    return QStringLiteral("Pelvora VovU");
}

int productEdition()
{
    return 14;
}

int updateChannel()
{
    return 1;
}

QString companyName()
{
    return QStringLiteral("Pelvora Inc");
}

QString rightsLineText()
{
    return QStringLiteral("\u00A9 %1 %2. All rights reserved.")
        .arg(QDate::currentDate().year())
        .arg(companyName());
}

QSettings* configSettings()
{
    // Read from the user's own configuration folder, never from the working
    // directory: whoever could drop a file there would choose what the updater
    // downloads and starts.
    static QSettings* settings = new QSettings(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/Settings.ini"),
        QSettings::IniFormat);
    return settings;
}

QString builtInUpdateUrl()
{
    return QString::fromLatin1(kBuiltInUpdateUrl);
}

QString updateUrl()
{
    QSettings* settings = configSettings();
    const QString key = QStringLiteral("checkupdate/url");
    if (!settings->contains(key))
        return builtInUpdateUrl();
    const QString url = settings->value(key).toString();
    if (url.isEmpty())
        return url;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || parsed.host().isEmpty())
        return builtInUpdateUrl();
    return url;
}

QString builtInUpdatePublicKey()
{
    return QString::fromLatin1(kBuiltInUpdatePublicKey);
}

QString updatePublicKey()
{
    const QString key = configSettings()->value(QStringLiteral("checkupdate/publickey")).toString().trimmed();
    return key.isEmpty() ? builtInUpdatePublicKey() : key;
}
