#include "codecs/iqprobedfile.h"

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

void IQProbedFile::setSource(QImageReader& reader, QFile& file)
{
    if (open(file))
        reader.setDevice(&file);
    else
        reader.setFileName(file.fileName());
}
