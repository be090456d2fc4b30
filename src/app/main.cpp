#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QScreen>

#include "iqidentity.h"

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

    QMainWindow window;
    window.setWindowTitle(productName());
    window.resize(1200, 800);
    window.show();
    window.move(QGuiApplication::primaryScreen()->geometry().center() - window.rect().center());
    return app.exec();
}
