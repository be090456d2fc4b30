#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

class QIODevice;

// Multi-size icon files. Both writers prepare every byte in memory before the
// first write, so an image that cannot be written leaves the device untouched;
// the caller opens and closes the device and decides what happens to a file
// whose write failed. The save functions write a file through a temporary one
// that replaces it only once every byte reached the disk, so a failed save
// leaves an existing file as it was; reason (optional) gets why it failed.

// A Windows icon: 32-bit BGRA bitmaps with an AND mask, at the images' own
// sizes (1 to 256 pixels a side). False for an empty list.
bool writeIcoImages(QIODevice* device, const QList<QImage>& images);

// A macOS icon: one PNG element per image, of the element type at the same
// position in types (a four-character code, "ic04" = 0x69633034). Images are
// scaled to the power-of-two square of their smaller side, 16 to 1024. An empty
// list gives a valid icon without elements.
bool writeIcnsImages(QIODevice* device, const QList<QImage>& images, const QList<quint32>& types);

bool saveIcoFile(const QString& path, const QList<QImage>& images, QString* reason = nullptr);
bool saveIcnsFile(const QString& path, const QList<QImage>& images, const QList<quint32>& types,
                  QString* reason = nullptr);
