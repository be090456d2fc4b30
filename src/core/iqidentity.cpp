#include "core/iqidentity.h"

#include <QDate>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A reserved example host: nothing real is contacted until a real one is set.
const char kBuiltInUpdateUrl[] = "https://update.pelvora.example/update/update.json";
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
