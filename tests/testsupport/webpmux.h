#pragma once

#include <QFile>
#include <QString>

#include <webp/mux.h>

// Assembles an animation put together frame by frame and writes it to path;
// the mux is deleted either way. Link PkgConfig::WEBP.
inline bool writeAssembledMux(WebPMux* mux, const QString& path, bool ok = true)
{
    WebPData assembled;
    WebPDataInit(&assembled);
    ok = ok && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
    QFile file(path);
    ok = ok && file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(assembled.bytes), qint64(assembled.size))
            == qint64(assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return ok;
}
