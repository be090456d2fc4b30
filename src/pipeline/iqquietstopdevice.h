#pragma once

#include <QIODevice>

#include <functional>

// Between Qt's image writers and the file they write: once the stop is seen,
// what the writer writes is taken and dropped. A refused write makes libpng
// print its error and Qt's JPEG writer log one; a stop is no error, so the
// writer ends its picture quietly and its caller does not commit the file.
// Seeks go to the target (Qt's TIFF writer seeks).
class IQQuietStopDevice : public QIODevice
{
    Q_OBJECT
public:
    // stopped is asked before each write, and again when the target refuses one.
    IQQuietStopDevice(QIODevice* target, std::function<bool()> stopped);

    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* target;
    std::function<bool()> stopped;
};
