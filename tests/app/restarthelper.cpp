// Usage: iq-restart-helper [language]
// A program like the real one: the instance guard, then the main window. With a
// language it switches to it at once and answers the restart question with Ok.
// Each first instance appends "<pid> <stored language>" to $IQ_RESTART_LOG and
// quits once the file $IQ_RESTART_LOG.quit exists. The switching one ends only
// after the restarted one has logged its start. $IQ_RESTART_TOKEN keeps the
// guard apart from any other program on the machine.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "app/iqapplication.h"
#include "app/mainwindow.h"
#include "core/iqidentity.h"
#include "core/iqsettings.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.7.0.140"));
    IQApplication app(argc, argv, false, IQApplication::PerUser, 1000,
                      qEnvironmentVariable("IQ_RESTART_TOKEN"));
    QApplication::setApplicationName(productName());
    QApplication::setApplicationDisplayName(productName());

    const QString log = qEnvironmentVariable("IQ_RESTART_LOG");
    QFile out(log);
    if (out.open(QIODevice::Append | QIODevice::Text)) {
        out.write(QByteArray::number(QCoreApplication::applicationPid()) + ' '
                  + QByteArray::number(IQSettings::instance()->language()) + '\n');
        out.close();
    }

    MainWindow window;
    window.show();

    QTimer quitWatch;
    QObject::connect(&quitWatch, &QTimer::timeout, &app, [&log] {
        if (QFile::exists(log + QStringLiteral(".quit")))
            QCoreApplication::quit();
    });
    quitWatch.start(50);

    QAction language;
    if (argc > 1) {
        language.setData(QByteArray(argv[1]).toInt());
        QTimer::singleShot(0, &window, [&window, &language] {
            auto* answer = new QTimer(&window);
            QObject::connect(answer, &QTimer::timeout, answer, [answer] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Ok)->click();
                    answer->deleteLater();
                }
            });
            answer->start(10);
            window.onLanguageTriggered(&language);
        });
    }
    const int status = app.exec();
    if (argc > 1) {
        // Stay, still holding whatever the guard holds, until the restarted
        // program has started (or clearly will not): a program that is slow to
        // end must not make the new one take it for a running instance.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && out.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const int starts = out.readAll().count('\n');
            out.close();
            if (starts > 1)
                break;
            QThread::msleep(20);
        }
    }
    if (out.open(QIODevice::Append | QIODevice::Text)) {
        out.write(QByteArray::number(QCoreApplication::applicationPid()) + " end\n");
        out.close();
    }
    return status;
}
