#pragma once

#include <QObject>
#include <QString>

// Stand-in for the update checker until it lands: the registry interface the
// main window uses. A check contacts nothing and ends at once.
class IQUpdateRegistry : public QObject
{
    Q_OBJECT

public:
    static IQUpdateRegistry* instance();

public slots:
    void checkForUpdates(QString url);
    void setModuleName(QString url, QString name);
    void setModuleChannel(QString url, int channel);
    void setDownloadDir(QString url, QString downloadDir);

signals:
    void checkingFinished(QString url);

private:
    IQUpdateRegistry() = default;
};
