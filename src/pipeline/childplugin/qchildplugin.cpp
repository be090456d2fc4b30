#include "pipeline/childplugin/qchildplugin.h"

#include "codecs/iqchildreader.h"
#include "pipeline/childplugin/childiohandler.h"

QImageIOPlugin::Capabilities QChildPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    // Only ever by its own keys: a file is never probed into a child.
    return IQChildReader::kindOfKey(format).isEmpty() ? Capabilities() : Capabilities(CanRead);
}

QImageIOHandler* QChildPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto handler = new ChildIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
