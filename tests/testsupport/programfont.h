#pragma once

// The default font the program sets at start, which text sizes and layouts
// in the tests are measured against.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

inline QFont programFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

inline void useProgramFont()
{
    QApplication::setFont(programFont());
}

// The whole look the program starts with: its font, style and style sheet
// (the sheet's resource must be linked into the test).
inline bool useProgramLook()
{
    useProgramFont();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    return true;
}
