#include "pipeline/iqpipelinetypes.h"

#include "codecs/iqimagereaderlimit.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/qmovieproxy.h"

#include <QtPlugin>

// Every QImageReader of the program reads camera RAW files.
Q_IMPORT_PLUGIN(QRawPlugin)
// and hand the kinds no header bounds to a child process.
Q_IMPORT_PLUGIN(QChildPlugin)

void registerPipelineTypes()
{
    qRegisterMetaType<IQImageFile*>("IQImageFile*");
    qRegisterMetaType<QMovieProxy*>("QMovieProxy*");
}

namespace {
// Before main runs, so every queued connection of a worker can carry them,
// and every reader of the process, on any thread, has the same finite limit.
const bool pipelineTypesRegistered = (registerPipelineTypes(), applyImageReaderLimit(), true);
} // namespace
