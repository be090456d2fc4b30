#pragma once

#include <QFile>

class QImageReader;

// Qt's image readers pick their handler under one lock shared by every
// reader of the process, the style sheet's images on the GUI thread
// included, and the handlers probe the file's bytes while it is held. Here
// the handler is picked on a copy of the file's first bytes, in Qt's own
// order (the name's suffix, then the bytes), and the reader is told its
// kind: the lock is held for a probe of memory (only a probe that looks
// past those bytes reads the disk), and a slow disk or share is read
// outside it. The reader goes on reading from the same file. A kind whose
// cost no header bounds is handed to the reader under the key of the
// handler that reads it in a child process (IQChildReader::readerKey): here
// is where every reader of the program is given its handler.
class IQProbedFile
{
public:
    // Hands file, opened for reading, to reader with the kind found so
    // (format, when given, is kept as Qt would keep it). When the file does
    // not open, or its first bytes tell nothing, the reader is left to
    // probe as it always does, so it reports what it always reports. file
    // must outlive reader's use of it.
    static void setSource(QImageReader& reader, QFile& file, const QByteArray& format = QByteArray());
    // The key Qt's reader is given for the file at path of size bytes, of
    // which head are the first: the kind it picks, or the key of its child
    // handler; empty when none.
    static QByteArray kindOf(const QString& path, const QByteArray& head, qint64 size);
};
