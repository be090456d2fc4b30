/*
 * Keeps one process-wide registry that maps each update URL to a single Updater, created the first
 * time that URL is asked for. Every getter and setter goes through updaterForUrl, so even a read
 * creates the Updater. The two lists run in parallel: updaterUrls[i] is the URL of
 * updaterObjects[i], and entries are only ever added together. Each Updater's signals are
 * forwarded to the registry's own signals of the same name, so callers connect once to the
 * registry instead of to every Updater.
 */
#include "update/iqupdateregistry.h"

#include "update/updater.h"

#include <QList>
#include <QStringList>

namespace {

// Built before the instance, so they outlive it.
QStringList updaterUrls;
// The Updaters are created with new in updaterForUrl and scheduled for deletion in the destructor.
QList<Updater*> updaterObjects;

} // namespace

IQUpdateRegistry* IQUpdateRegistry::instance()
{
    // Built on the first call and destroyed at program exit, after the application object.
    static IQUpdateRegistry registry;
    return &registry;
}

IQUpdateRegistry::~IQUpdateRegistry()
{
    // This runs after the application object is gone: each Updater owns a
    // window, and deleting widgets then would crash, so they are only
    // scheduled for deletion.
    updaterUrls.clear();
    for (Updater* updater : std::as_const(updaterObjects))
        updater->deleteLater();
    updaterObjects.clear();
}

Updater* IQUpdateRegistry::updaterForUrl(const QString& url)
{
    // The lookup is a linear search; a URL seen before reuses its Updater.
    if (!updaterUrls.contains(url)) {
        auto* updater = new Updater;
        updater->setUrl(url);
        updaterUrls.append(url);
        updaterObjects.append(updater);
        // Connected once, at creation, so each Updater signal reaches the registry's listeners
        // exactly once.
        connect(updater, &Updater::checkingFinished, this, &IQUpdateRegistry::checkingFinished);
        connect(updater, &Updater::downloadFinished, this, &IQUpdateRegistry::downloadFinished);
        connect(updater, &Updater::appcastDownloaded, this, &IQUpdateRegistry::appcastDownloaded);
        connect(updater, &Updater::quitRequested, this, &IQUpdateRegistry::quitRequested);
    }
    // indexOf finds the URL just appended or found, and the same index picks its Updater from the
    // parallel list.
    return updaterObjects.at(updaterUrls.indexOf(url));
}

// Even these getters create an Updater with its default settings for a URL not seen before.
bool IQUpdateRegistry::useCustomAppcast(const QString& url) { return updaterForUrl(url)->useCustomAppcast(); }
bool IQUpdateRegistry::notifyOnUpdate(const QString& url) { return updaterForUrl(url)->notifyOnUpdate(); }
bool IQUpdateRegistry::notifyOnFinish(const QString& url) { return updaterForUrl(url)->notifyOnFinish(); }
bool IQUpdateRegistry::updateAvailable(const QString& url) { return updaterForUrl(url)->updateAvailable(); }
bool IQUpdateRegistry::downloaderEnabled(const QString& url) { return updaterForUrl(url)->downloaderEnabled(); }
bool IQUpdateRegistry::useCustomInstallProcedures(const QString& url)
{
    return updaterForUrl(url)->useCustomInstallProcedures();
}
QString IQUpdateRegistry::openUrl(const QString& url) { return updaterForUrl(url)->openUrl(); }
QString IQUpdateRegistry::changelog(const QString& url) { return updaterForUrl(url)->changelog(); }
QString IQUpdateRegistry::moduleName(const QString& url) { return updaterForUrl(url)->moduleName(); }
QString IQUpdateRegistry::downloadUrl(const QString& url) { return updaterForUrl(url)->downloadUrl(); }
QString IQUpdateRegistry::platformKey(const QString& url) { return updaterForUrl(url)->platformKey(); }
QString IQUpdateRegistry::latestVersion(const QString& url) { return updaterForUrl(url)->latestVersion(); }
QString IQUpdateRegistry::moduleVersion(const QString& url) { return updaterForUrl(url)->moduleVersion(); }
QString IQUpdateRegistry::userAgentString(const QString& url) { return updaterForUrl(url)->userAgentString(); }

void IQUpdateRegistry::checkForUpdates(QString url) { updaterForUrl(url)->checkForUpdates(); }
void IQUpdateRegistry::setModuleName(QString url, QString name) { updaterForUrl(url)->setModuleName(name); }
// The module channel is passed on as the Updater's channel, with the same int value.
void IQUpdateRegistry::setModuleChannel(QString url, int channel) { updaterForUrl(url)->setChannel(channel); }
void IQUpdateRegistry::setNotifyOnUpdate(QString url, bool notify) { updaterForUrl(url)->setNotifyOnUpdate(notify); }
void IQUpdateRegistry::setNotifyOnFinish(QString url, bool notify) { updaterForUrl(url)->setNotifyOnFinish(notify); }
void IQUpdateRegistry::setPlatformKey(QString url, QString platform) { updaterForUrl(url)->setPlatformKey(platform); }
void IQUpdateRegistry::setModuleVersion(QString url, QString version)
{
    updaterForUrl(url)->setModuleVersion(version);
}
void IQUpdateRegistry::setDownloaderEnabled(QString url, bool enabled)
{
    updaterForUrl(url)->setDownloaderEnabled(enabled);
}
void IQUpdateRegistry::setUserAgentString(QString url, QString agent)
{
    updaterForUrl(url)->setUserAgentString(agent);
}
void IQUpdateRegistry::setUseCustomAppcast(QString url, bool customAppcast)
{
    updaterForUrl(url)->setUseCustomAppcast(customAppcast);
}
void IQUpdateRegistry::setUseCustomInstallProcedures(QString url, bool custom)
{
    updaterForUrl(url)->setUseCustomInstallProcedures(custom);
}
void IQUpdateRegistry::setMandatoryUpdate(QString url, bool mandatory_update)
{
    updaterForUrl(url)->setMandatoryUpdate(mandatory_update);
}
void IQUpdateRegistry::setDownloadDir(QString url, QString downloadDir)
{
    updaterForUrl(url)->setDownloadDir(downloadDir);
}

// The key text is passed on unchanged to the Updater for this URL.
void IQUpdateRegistry::setPublicKey(QString url, QString key)
{
    updaterForUrl(url)->setPublicKey(key);
}
