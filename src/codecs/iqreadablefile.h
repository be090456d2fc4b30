#pragma once

#include <QCoreApplication>
#include <QString>

// Only regular files are read as images: opening a pipe waits for a writer
// that may never come, and a device or socket streams without end. Such a
// path is refused before any reader touches it (IQFileCost::mayRead, which
// weighs the file as well).
class IQReadableFile
{
    Q_DECLARE_TR_FUNCTIONS(IQReadableFile)
public:
    // False for a path that exists but is no regular file (links are
    // followed); reason (optional) then says why. A missing file passes:
    // its reader reports it as usual.
    static bool isRegularFile(const QString& path, QString* reason = nullptr);
};
