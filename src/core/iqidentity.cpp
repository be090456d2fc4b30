#include "core/iqidentity.h"

#include <QDate>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
// A reserved example host, which the update checker never contacts: nothing
// is looked up until a real address is set.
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
    // An address that is not https is passed on as it is: the update checker
    // refuses it and says so, where swapping in the built-in one would hide
    // the mistake.
    return configSettings()->value(QStringLiteral("checkupdate/url"), builtInUpdateUrl()).toString();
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
