#include "pipeline/iqshrunkread.h"

#include "codecs/iqscaledpngreader.h"
#include "pipeline/qscaledwebpmovie.h"

QImage readShrunkPicture(const QString& path, const QSize& box, QSize* storedSize)
{
    const QImage frame = QScaledWebpMovie::firstFrame(path, box, storedSize);
    if (!frame.isNull())
        return frame;
    return IQScaledPngReader::read(path, box, storedSize);
}
