#include "iqpipelinetypes.h"

#include "iqimagefile.h"
#include "qmovieproxy.h"

#include <QtPlugin>

// Every QImageReader of the program reads camera RAW files.
Q_IMPORT_PLUGIN(QRawPlugin)

void registerPipelineTypes()
{
    qRegisterMetaType<IQImageFile*>("IQImageFile*");
    qRegisterMetaType<QMovieProxy*>("QMovieProxy*");
}

namespace {
// Before main runs, so every queued connection of a worker can carry them.
const bool pipelineTypesRegistered = (registerPipelineTypes(), true);
} // namespace
