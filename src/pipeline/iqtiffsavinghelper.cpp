#include "iqtiffsavinghelper.h"

#include <QImageWriter>

#include "iqoutputfile.h"

bool IQTiffSavingHelper::save(const QImage& image, const QString& path)
{
    failure.clear();
    if (image.isNull())
        return false;
    IQOutputFile file(path);
    if (!file.begin()) {
        failure = file.reason();
        return false;
    }
    QImageWriter writer(&file, QByteArrayLiteral("tiff"));
    // Qt's TIFF writer knows only 0 (none) and 1 (LZW); other values would silently mean none.
    if (writer.supportsOption(QImageIOHandler::CompressionRatio))
        writer.setCompression(compression != 0 ? 1 : 0);
    // Qt's TIFF writer does not look at what each write took; the file does.
    if (!writer.write(image)) {
        failure = file.reason().isEmpty() ? writer.errorString() : file.reason();
        return false;
    }
    if (!file.commit()) {
        failure = file.reason();
        return false;
    }
    return true;
}

bool IQTiffSavingHelper::saveTiff(const QImage& image, const QString& path, bool compression, QString* reason)
{
    if (image.isNull())
        return false;
    IQTiffSavingHelper helper;
    helper.compression = compression ? 1 : 0;
    const bool ok = helper.save(image, path);
    if (!ok && reason)
        *reason = helper.errorString();
    return ok;
}
