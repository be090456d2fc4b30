#pragma once

// Reading back what an export or a batch conversion wrote, and which of the
// output settings keys the settings store holds.

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "core/iqsettings.h"

// Every frame of a file, read the way a viewer would.
inline QList<QImage> framesOf(const QString& path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames << frame;
    }
    return frames;
}

// The delay of every frame of an animation file, in milliseconds.
inline QList<int> frameDelays(const QString& path)
{
    QImageReader reader(path);
    QList<int> result;
    while (reader.canRead() && !reader.read().isNull())
        result.append(reader.nextImageDelay());
    return result;
}

// The five quality and compression keys that an accepted dialog stores.
inline QStringList outputQualityKeys()
{
    return {QStringLiteral("batch/jpegquality"), QStringLiteral("batch/webpquality"),
            QStringLiteral("batch/gifquality"), QStringLiteral("batch/avifquality"),
            QStringLiteral("batch/tiffcompression")};
}

inline QStringList storedQualityKeys()
{
    QSettings ini(IQSettings::instance()->fileName(), QSettings::IniFormat);
    QStringList keys;
    for (const QString& key : outputQualityKeys())
        if (ini.contains(key))
            keys.append(key);
    return keys;
}

inline void clearQualityKeys()
{
    QSettings ini(IQSettings::instance()->fileName(), QSettings::IniFormat);
    for (const QString& key : outputQualityKeys())
        ini.remove(key);
}
