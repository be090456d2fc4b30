#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

// One size an icon file can hold, as the icon composer offers it.
struct IconSizeEntry
{
    QSize size;
    QString label;  // shown as it stands, not translated
    quint32 iconType = 0;  // ICNS element type (four characters, big-endian); 0 for ICO
    int dpi = 0;  // resolution given to the icon image; 0 keeps the image's own
    bool checked = false;  // written unless the user unchecks it
};

// The sizes of a Windows icon and of a macOS icon, in the order they are written.
extern QList<IconSizeEntry> icoSizeEntries;
extern QList<IconSizeEntry> icnsSizeEntries;
