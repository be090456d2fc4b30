#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include "app/iqapplication.h"
#include "app/iqstartup.h"
#include "app/iqtranslators.h"
#include "app/mainwindow.h"
#include "core/iqheapsettings.h"
#include "core/iqidentity.h"
#include "pipeline/qheicmovie.h"
#include "pipeline/qicnsmovie.h"
#include "pipeline/qicomovie.h"
#include "pipeline/qstdmovie.h"

int main(int argc, char* argv[])
{
    // Before any thread allocates: the batch's memory budget relies on it.
    IQHeapSettings::apply();
    // Linux executables carry no version resource; the guard hashes the
    // version, so it must be set before the application object exists.
    QCoreApplication::setApplicationVersion(QStringLiteral(IQ_APP_VERSION));

    IQApplication app(argc, argv, false, IQApplication::PerUser, 1000, QString());

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    QApplication::setApplicationDisplayName(productName());
    QApplication::setApplicationName(productName());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // Linux executables carry no icon resource: the window manager and the
    // task bar take the window icon instead.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/gx/icon/icon_webp.png")));
    // Ties the windows to the installed launcher (resources/desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("pelvora-vovu"));

    installTranslators();

    qRegisterMetaType<QHEICMovie>();
    qRegisterMetaType<QStdMovie>();
    qRegisterMetaType<QIcnsMovie>();
    qRegisterMetaType<QIcoMovie>();

    MainWindow window;
    window.show();
    QTimer::singleShot(10, &window, &MainWindow::startUpdateCheck);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(centredTopLeft(screen->availableGeometry(), window.frameGeometry().size()));

    return app.exec();
}
