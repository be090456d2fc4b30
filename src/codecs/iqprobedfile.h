#pragma once

#include <QFile>

class QImageReader;

// Qt's image readers pick their handler under one lock shared by every
// reader of the process, the style sheet's images on the GUI thread
// included, and each handler probes the file's first bytes while it is
// held. A file opened here has those bytes in its buffer already: the probe
// is served from memory, and a slow disk or share is read outside the lock.
// The reader goes on reading from the same file afterwards.
class IQProbedFile
{
public:
    // Opens file for buffered reading and fills its buffer with the first
    // bytes; false when it does not open or the read fails.
    static bool open(QFile& file);
    // Hands file to reader opened so, with its kind found from the buffered
    // bytes (format, when given, is tried first as Qt would); when it does
    // not open, its path, so the reader reports the failure as it always
    // does. file must outlive reader's use of it.
    static void setSource(QImageReader& reader, QFile& file, const QByteArray& format = QByteArray());
};
