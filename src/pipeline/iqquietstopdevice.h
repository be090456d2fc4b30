#pragma once

#include <QIODevice>

#include <functional>

// Between Qt's image writers and the file they write: once the stop is seen,
// what the writer writes is taken and dropped. A refused write makes libpng
// print its error and Qt's JPEG writer log one; a stop is no error, so the
// writer ends its picture quietly and its caller does not commit the file.
// A write the target refuses (a full disk) is taken and dropped too, and
// noted: libpng leaves Qt's PNG writer by a jump at a refused write, which
// loses the writer's buffers. The target keeps its reason.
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
    // Whether the target refused a write other than for the stop.
    bool refusedWrite() const { return refused; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* target;
    std::function<bool()> stopped;
    bool refused = false;
};
