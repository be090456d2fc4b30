#pragma once

// The default font the program sets at start, which text sizes and layouts
// in the tests are measured against.

#include <QApplication>
#include <QFont>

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
