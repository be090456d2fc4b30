#include "iqtiffsavinghelper.h"

#include <QImageWriter>
#include <QSaveFile>

bool IQTiffSavingHelper::save(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QByteArrayLiteral("tiff"));
    // Qt's TIFF writer knows only 0 (none) and 1 (LZW); other values would silently mean none.
    if (writer.supportsOption(QImageIOHandler::CompressionRatio))
        writer.setCompression(compression != 0 ? 1 : 0);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IQTiffSavingHelper::saveTiff(const QImage& image, const QString& path, bool compression)
{
    if (image.isNull())
        return false;
    IQTiffSavingHelper helper;
    helper.compression = compression ? 1 : 0;
    return helper.save(image, path);
}
