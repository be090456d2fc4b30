#pragma once

#include <QFile>
#include <QString>

#include <functional>

#include "codecs/iqstopsource.h"

// A file handed to Qt's image readers in place of its name. Qt decodes a
// picture in one call that cannot be told to stop, but its decoders read
// the file in small pieces all the way through: once the stop check says
// yes, reads fail and the decode gives up at its next read. A reader working
// in a child process asks it while it waits.
class IQStoppableFile : public QFile, public IQStopSource
{
public:
    explicit IQStoppableFile(std::function<bool()> stopped, const QString& path = QString());

    bool stopRequested() const override;

protected:
    qint64 readData(char* data, qint64 length) override;

private:
    std::function<bool()> stopped;
};
