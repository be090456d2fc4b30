#include "codecs/iqreadablefile.h"

#include <QFile>

#include "codecs/iqfilecost.h"

#include <sys/stat.h>

bool IQReadableFile::check(const QString& path, QString* reason)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    if (S_ISREG(status.st_mode)) {
        const IQFileCost::Verdict verdict = IQFileCost::check(path);
        if (verdict == IQFileCost::Verdict::Allowed)
            return true;
        if (reason)
            *reason = IQFileCost::text(verdict);
        return false;
    }
    if (reason) {
        if (S_ISDIR(status.st_mode))
            *reason = tr("This is a folder, not an image file.");
        else
            *reason = tr("This is a pipe, socket or device, not an image file.");
    }
    return false;
}
