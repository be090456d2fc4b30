#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QTimer>

#include "iqidentity.h"
#include "mainwindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setApplicationName(productName());
    QApplication::setApplicationDisplayName(productName());
    QApplication::setApplicationVersion(QStringLiteral(IQ_APP_VERSION));
    QApplication::setStyle(QStringLiteral("fusion"));

    MainWindow window;
    window.show();
    QTimer::singleShot(10, &window, &MainWindow::startUpdateCheck);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.topLeft() + QPoint((screen.width() - window.width()) / 2,
                                          (screen.height() - window.height()) / 2));
    return app.exec();
}
