#pragma once

#include <QFile>
#include <QString>

#include <functional>

// A file handed to Qt's image readers in place of its name. Qt decodes a
// picture in one call that cannot be told to stop, but its decoders read
// the file in small pieces all the way through: once the stop check says
// yes, reads fail and the decode gives up at its next read.
class IQStoppableFile : public QFile
{
public:
    explicit IQStoppableFile(std::function<bool()> stopped, const QString& path = QString());

protected:
    qint64 readData(char* data, qint64 length) override;

private:
    std::function<bool()> stopped;
};
