// Usage: iq-instance-helper <token> [secondary] [notify]
// Prints "first <server name>" or "later <instance id>", then one "started"
// per announced instance and "message <bytes>" per message; quits on "quit"
// from stdin or when stdin closes.
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

#include "app/iqapplication.h"
#include "app/iqapplicationprivate.h"

int main(int argc, char* argv[])
{
    const QString token = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool secondary = false;
    int options = IQApplication::PerUser;
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "secondary") == 0)
            secondary = true;
        if (qstrcmp(argv[i], "notify") == 0)
            options |= IQApplication::NotifyOnSecondary;
    }
    IQApplication app(argc, argv, secondary, options, 1000, token);
    QTextStream out(stdout);
    if (app.isFirstInstance()) {
        out << "first " << IQApplicationPrivate::deriveServerName(options, app.hashUserData(),
                                                                   app.processUserName())
            << Qt::endl;
    } else {
        out << "later " << app.instanceId() << Qt::endl;
    }
    QObject::connect(&app, &IQApplication::instanceStarted, [&out] { out << "started" << Qt::endl; });
    QObject::connect(&app, &IQApplication::receivedMessage, [&out](uint, const QByteArray& message) {
        out << "message " << QString::fromUtf8(message) << Qt::endl;
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (n <= 0 || QByteArray(buffer, int(n)).contains("quit"))
            app.quit();
    });
    return app.exec();
}
