#include "iqimagesavinghelper.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

bool IQImageSavingHelper::save(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    // Qt maps PNG "quality" onto the zlib level inversely, so 90 would write an
    // almost uncompressed file; PNG keeps Qt's default compression.
    if (format != "png" && writer.supportsOption(QImageIOHandler::Quality))
        writer.setQuality(quality);
    if (!authorText.isEmpty() && writer.supportsOption(QImageIOHandler::Description))
        writer.setText(QStringLiteral("Author"), authorText);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
