/*
 * Uses stat to tell regular files from folders, pipes, sockets and devices, so that only a regular
 * file reaches an image reader.
 */
#include "codecs/iqreadablefile.h"

#include <QFile>

#include <sys/stat.h>

bool IQReadableFile::isRegularFile(const QString& path, QString* reason)
{
    struct stat status;
    // An empty path, or one stat cannot read, passes too, and its reader reports it.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    if (reason) {
        if (S_ISDIR(status.st_mode))
            *reason = tr("This is a folder, not an image file.");
        else
            *reason = tr("This is a pipe, socket or device, not an image file.");
    }
    return false;
}
