#include "codecs/iqprobedfile.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// One read of the device's own buffer size: more than any handler's probe
// looks at.
constexpr qint64 probedBytes = 16 * 1024;

}

bool IQProbedFile::open(QFile& file)
{
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return false;
    char probe[probedBytes];
    return file.peek(probe, probedBytes) >= 0;
}

void IQProbedFile::setSource(QImageReader& reader, QFile& file, const QByteArray& format)
{
    if (!open(file)) {
        reader.setFileName(file.fileName());
        reader.setFormat(format);
        return;
    }
    reader.setDevice(&file);
    reader.setFormat(format);
    if (!format.isEmpty())
        return;
    // Handlers that do not match seek back to the start, which empties the
    // file's buffer: the kind is found on a copy of the first bytes instead
    // and told to the reader, whose handler then probes nothing.
    QByteArray head = file.peek(probedBytes);
    QBuffer copy(&head);
    if (!copy.open(QIODevice::ReadOnly))
        return;
    const QByteArray kind = QImageReader::imageFormat(&copy);
    if (kind.isEmpty())
        return;
    reader.setFormat(kind);
    reader.setAutoDetectImageFormat(false);
}
