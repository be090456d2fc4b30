#include "iqupdateregistry.h"

#include <QTimer>

IQUpdateRegistry* IQUpdateRegistry::instance()
{
    static IQUpdateRegistry registry;
    return &registry;
}

void IQUpdateRegistry::checkForUpdates(QString url)
{
    // Every check ends with checkingFinished, asynchronously, as the real one does.
    QTimer::singleShot(0, this, [this, url] { emit checkingFinished(url); });
}

void IQUpdateRegistry::setModuleName(QString, QString) {}
void IQUpdateRegistry::setModuleChannel(QString, int) {}
void IQUpdateRegistry::setDownloadDir(QString, QString) {}
