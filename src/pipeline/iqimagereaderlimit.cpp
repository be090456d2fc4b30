#include "pipeline/iqimagereaderlimit.h"

#include <QImageReader>

#include <mutex>

void applyImageReaderLimit()
{
    // The limit is one plain process-wide value: write it once, not per job.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(IQImageReaderAllocationLimit); });
}
