#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>

class IQApplicationPrivate;

// The application object, and the guard that keeps one instance per user: a
// later start announces itself to the first instance and ends inside the
// constructor.
class IQApplication : public QApplication
{
    Q_OBJECT

public:
    enum Option {
        PerUser = 1,
        NotifyOnSecondary = 4,
        ExcludeVersion = 8,
        ExcludeExePath = 16,
    };

    IQApplication(int& argc, char* argv[], bool allowLaterInstances, int options, int timeout,
                  const QString& hashUserData);
    ~IQApplication() override;

    bool isFirstInstance() const;
    bool isLaterInstance() const;
    quint32 instanceId() const;
    qint64 firstInstancePid() const;
    QString firstInstanceUser() const;
    QString processUserName() const;
    bool sendToFirstInstance(const QByteArray& message, int timeout);
    QStringList hashUserData() const;

    // Gives the guard up while the program still runs, so that a program
    // started now (a restart in another language) becomes the first instance.
    void releaseGuard();

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, QByteArray message);

private:
    friend class IQApplicationPrivate;
    IQApplicationPrivate* d;
};
